/*
 * Builds the Dalton's-law window from a declarative design. It corrects a gas collected over water
 * by subtracting the water's vapour pressure, looked up from the Celsius temperature in Text1,
 * from the total pressure. The constructor adds one required-data check whose rule depends on the
 * selected option, and option_Click enables Text5 only for the volume option. calculate then
 * returns either the dry gas's pressure or its volume rescaled to the final pressure in Text5,
 * each with a work line built from the typed texts and the computed values.
 */
#include "frmDalton.h"

#include "WaterVapourLookup.h"

namespace {
// Used as the Text3 design prompt, as the volume option's third prompt and as the pressure
// option's second prompt, so all three read alike.
const QString TotalPressure = QStringLiteral("Enter the total gas pressure in kPa.");
const QString Required = QStringLiteral("You must enter valid data into all required boxes.");
const QString NoDryGas =
    QStringLiteral("The total pressure must be larger than the water vapor pressure at this temperature.");

CalculatorForm::Design dalton(frmDalton& w) {
    using Input = CalculatorForm::Input;
    using Option = CalculatorForm::Option;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Dalton's Law Of Partial Pressure");
    // The options' four-entry prompt lists line up with these four inputs by position: Text1,
    // Text2, Text3, Text5.
    s.inputs = {
        Input{.name = BIND(w, Text1), .prompt = QStringLiteral("Enter the initial temperature in Celsius."),
              .promptName = BIND(w, Label1), .keys = QStringLiteral(".-\b\r")},
        Input{.name = BIND(w, Text2), .prompt = QStringLiteral("Enter the initial volume in liters."),
              .promptName = BIND(w, Label2)},
        Input{.name = BIND(w, Text3), .prompt = TotalPressure, .promptName = BIND(w, Label3)},
        Input{.name = BIND(w, Text5), .prompt = QStringLiteral("Enter the total pressure in kPa"),
              .promptName = BIND(w, Label5)},
    };
    s.frameName = BIND(w, Frame1);
    // Text2 holds a volume under one option and a pressure under the other.
    s.options = {
        Option{.name = BIND(w, opt1), .caption = QStringLiteral("Calculate volume"),
               .prompts = {QString(), QStringLiteral("Enter the initial volume in liters"), TotalPressure,
                           QStringLiteral("Enter the final pressure in kPa")},
               .result = QStringLiteral("The final volume is "), .unit = QStringLiteral("Liters"),
               .emptied = {1, 3}},
        // The dry gas's pressure needs the temperature and the total pressure only.
        Option{.name = BIND(w, opt2), .caption = QStringLiteral("Calculate pressure"),
               .prompts = {QString(), TotalPressure, QStringLiteral(""), QStringLiteral("")},
               .result = QStringLiteral("The final pressure is "), .unit = QStringLiteral("kPa"), .focusInput = true,
               .hidden = {2, 3}, .emptied = {1}},
    };
    s.answer.box = BIND(w, Text6);
    s.answer.caption = BIND(w, Label6);
    s.answer.captionText = QStringLiteral("The final volume is");
    s.answer.unit = BIND(w, Label7);
    s.answer.workLine = BIND(w, Text7);
    s.leaving.parent = QStringLiteral("frmGasLaws");
    s.leaving.unloadBeforeShow = true;
    s.layout.tabOrder = {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text5"),
                         QStringLiteral("cmdOk"), QStringLiteral("cmdClear"), QStringLiteral("cmdCancel"),
                         QStringLiteral("Text6"), QStringLiteral("Frame1"), QStringLiteral("opt1"), QStringLiteral("opt2"),
                         QStringLiteral("Text7"), QStringLiteral("cmdPrint"), QStringLiteral("cmdHelp")};
    s.messages.help = QStringLiteral(
        "In a mixture of gases, each gas exerts a pressure the same as if it were the only gas in the container. Many "
        "times gas is collected by a method called water displacement and so we need to take the pressure of the "
        "water vapor off the total pressure. ");
    return s;
}
}  // namespace

frmDalton::frmDalton() : CalculatorForm(dalton(*this)) {
    addCheck(
        [this] {
            // The pressure option needs only the temperature and a total pressure in Text2 that
            // passes notAboveZero. Text3 and Text5 are hidden under this option and are not looked
            // at.
            if (opt2->isChecked()) return isEmpty(Text1) || Num::notAboveZero(Text2->text());
            // The volume option needs all four boxes filled. Volume and total pressure are tested
            // with notPositive. The final pressure, which calculate divides by, is tested with
            // notAboveZero.
            return isEmpty(Text1) || isEmpty(Text2) || isEmpty(Text3) || isEmpty(Text5) || Num::notPositive(Text2->text()) ||
                   Num::notPositive(Text3->text()) || Num::notAboveZero(Text5->text());
        },
        Required);
}

// Runs the base option handling first, then enables Text5 only for index 0 (opt1, Calculate
// volume), the one option that reads a final pressure.
void frmDalton::option_Click(int index) {
    CalculatorForm::option_Click(index);
    Text5->setEnabled(index == 0);
}

std::optional<CalculatorForm::Result> frmDalton::calculate() {
    // A temperature with no table entry stops the calculation with the lookup's own message, which
    // names the entered text, before any other box is read.
    const std::optional<Num::Real> vp = WaterVapourLookup::pressure(number(Text1));
    if (!vp) {
        Msg::info(WaterVapourLookup::noEntryMessage(Text1->text()));
        return std::nullopt;
    }
    // Under opt2 the total pressure sits in Text2, under opt1 in Text3. totalBox also supplies the
    // typed text for the pressure work line.
    const bool pressureOnly = opt2->isChecked();
    QLineEdit* totalBox = pressureOnly ? Text2 : Text3;
    const Num::Real total = number(totalBox);
    // A total equal to the vapour pressure leaves no gas.
    if (!(total > *vp)) {
        Msg::info(NoDryGas);
        return std::nullopt;
    }
    // If the lookup gave 3.2 kPa and the total were 101.3 kPa, dry is 98.1 kPa.
    const Num::Real dry = total - *vp;
    // The pressure option's work line is the total as typed minus the formatted vapour pressure,
    // for example "101.3 - 3.2".
    if (pressureOnly) return Result{dry, totalBox->text() + QStringLiteral(" - ") + Num::text(*vp)};
    // Rescales the collected volume from the dry pressure to the final pressure. With V 0.5 L, dry
    // 98.1 kPa and a final pressure of 101.3 kPa, 0.5 × (98.1 ÷ 101.3) ≈ 0.484 L. The division
    // goes through Num::div and the product through Num::checked.
    const Num::Real volume = Num::checked(number(Text2) * Num::div(dry, number(Text5)));
    // The work line shows the volume and final pressure as typed and the dry pressure as formatted
    // by Num::text, and ends with a trailing space.
    return Result{volume, Text2->text() + QStringLiteral(" x ") + Num::text(dry) + QStringLiteral(" / ") +
                              Text5->text() + QStringLiteral(" ")};
}
