/*
 * Builds the ideal-gas-law window, which solves PV = nRT for whichever of pressure, volume, moles
 * or temperature the selected option names. It uses the three input rows Text2 to Text4, and Text1
 * shows the constant R. Each option's prompt list sets what each row means, and calculate's switch
 * on option() reads the rows with that meaning. The constructor's checks run in order: an option
 * must be chosen, every row must be filled, and then each row must hold a value suited to what it
 * holds under that option.
 */
#include "frmIdeal.h"

#include "GasFormulas.h"

namespace {
const QString Volume = QStringLiteral("Enter the volume in liters.");
const QString Moles = QStringLiteral("Enter the number of moles.");
const QString Kelvin = QStringLiteral("Enter the temperature in K.");
const QString Pressure = QStringLiteral("Pressure in atmospheres.");

CalculatorForm::Design ideal(frmIdeal& w) {
    using Input = CalculatorForm::Input;
    using Option = CalculatorForm::Option;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Ideal Gas Law");
    const QString tip = QStringLiteral("Be sure to enter the requested quantity.");
    // These inputs have no prompts of their own; the selected option's three prompts label Text2,
    // Text3 and Text4 in order.
    s.inputs = {
        Input{.name = BIND(w, Text2), .promptName = BIND(w, Label3), .toolTip = tip},
        Input{.name = BIND(w, Text3), .promptName = BIND(w, Label4), .toolTip = tip},
        Input{.name = BIND(w, Text4), .promptName = BIND(w, Label5), .toolTip = tip,
              .keys = QStringLiteral(".-\b\r")},
    };
    s.constants = {{.name = BIND(w, Text1),
                    .prompt = QStringLiteral("Ideal Gas Constant (R)"),
                    .promptName = BIND(w, Label2),
                    .text = QLatin1String(GasFormulas::RAtmosphereText)}};
    s.frameName = BIND(w, Frame1);
    // Row meanings per option: opt1 V, n, T; opt2 P, n, T; opt3 V, P, T; opt4 V, n, P. Row 3 is a
    // temperature under every option except opt4.
    s.options = {
        Option{.name = BIND(w, opt1), .caption = QStringLiteral("Pressure"), .prompts = {Volume, Moles, Kelvin},
               .result = QStringLiteral(" The final pressure is "), .unit = QStringLiteral("atmospheres")},
        Option{.name = BIND(w, opt2), .caption = QStringLiteral("Volume"), .prompts = {Pressure, Moles, Kelvin},
               .result = QStringLiteral(" The final volume is "), .unit = QStringLiteral("Liters")},
        Option{.name = BIND(w, opt3), .caption = QStringLiteral("# of Moles"),
               .prompts = {Volume, Pressure, Kelvin}, .result = QStringLiteral(" The final number of moles is "),
               .unit = QStringLiteral("moles")},
        Option{.name = BIND(w, opt4), .caption = QStringLiteral("Temperature"),
               .prompts = {Volume, Moles, Pressure}, .result = QStringLiteral(" The final temperature is "),
               .unit = QStringLiteral("Kelvin")},
    };
    s.answer.box = BIND(w, Text5);
    s.answer.caption = BIND(w, Label6);
    s.answer.unit = BIND(w, Label7);
    s.answer.workLine = BIND(w, Text6);
    s.layout.helpLeftOfResult = true;
    // Clearing does not move focus to an input, but it does reselect the first option.
    s.clearFocusesInput = false;
    s.clearSelectsFirstOption = true;
    s.leaving.parent = QStringLiteral("frmGasLaws");
    s.leaving.onLoad = {{.window = QStringLiteral("frmGasLaws"), .action = Form::Action::Hide}};
    s.messages.help = QStringLiteral("The ideal gas equation combines four factors (pressure, temperature, volume,# moles) "
                                "plus R into one equation. ") +
                 QStringLiteral("The value of R depends upon the units used to measure the four factors. With liters, "
                                "atmospheres, moles and kelvins it is .0821 L·atm/(mol·K), the value this window "
                                "uses. Knowing ") +
                 QStringLiteral("three of the factors, you can determine the other. You can also determine the "
                                "molecular mass of a gas ") +
                 QStringLiteral("and its density. ");
    return s;
}
}  // namespace

frmIdeal::frmIdeal() : CalculatorForm(ideal(*this)) {
    // A negative option() means no option is selected; calculate's switch handles only 0 to 3.
    addCheck([this] { return option() < 0; }, QStringLiteral("You must select one of the options."));
    // Empty rows are caught before any value test, and focus returns to the first row.
    addCheck([this] { return isEmpty(Text2) || isEmpty(Text3) || isEmpty(Text4); },
             QStringLiteral("You must enter data into all the boxes."), std::nullopt, [this] { Text2->setFocus(); });
    // Box by box: no gas has a pressure, volume, amount or kelvin temperature
    // of 0 or less. A text that is no number goes to the trap.
    const QString valid = QStringLiteral("You must enter valid data into all the boxes.");
    // Row 1 is a volume or a pressure and row 2 is moles or a pressure; both must pass notPositive
    // under every option.
    addCheck([this] { return Num::notPositive(Text2->text()); }, valid);
    addCheck([this] { return Num::notPositive(Text3->text()); }, valid);
    // Row 3 gets the kelvin test unless opt4 makes it a pressure, which the next check tests with
    // notPositive instead.
    addCheck([this] { return !opt4->isChecked() && Num::notKelvin(Text4->text()); }, KelvinMessage,
             InformationStyle);
    addCheck([this] { return opt4->isChecked() && Num::notPositive(Text4->text()); }, valid);
}

std::optional<CalculatorForm::Result> frmIdeal::calculate() {
    const Num::Real a = number(Text2);
    const Num::Real b = number(Text3);
    const Num::Real c = number(Text4);
    // The same R value computes the result and, formatted as rText, appears in every work line.
    const Num::Real& r = GasFormulas::rAtmosphere();
    const QString rText = Num::text(r);
    const QString x = Num::text(a), y = Num::text(b), z = Num::text(c);
    switch (option()) {
    case 0:  // V, n, T: P = R × n × T ÷ V
    case 1:  // P, n, T: V = R × n × T ÷ P
        // Pressure and volume share R × n × T divided by row 1. With R 0.0821, n 1, T 273 and V
        // 22.4, P = 22.41 ÷ 22.4 ≈ 1.0006 atm. The work line reads "(n * T * R) / row 1".
        return Result{GasFormulas::nrtOver(r, b, c, a),
                      QStringLiteral("(") + y + QStringLiteral(" * ") + z + QStringLiteral(" * ") + rText +
                          QStringLiteral(") / ") + x};
    case 2:  // V, P, T: n = P × V ÷ (R × T)
        // With P 1, V 22.4, T 273 and R 0.0821, n = 22.4 ÷ 22.41 ≈ 0.9994 mol.
        return Result{GasFormulas::moles(r, b, a, c), QStringLiteral("(") + y + QStringLiteral(" * ") + x +
                                                          QStringLiteral(") / (") + rText + QStringLiteral(" * ") + z +
                                                          QStringLiteral(")")};
    case 3:  // V, n, P: T = P × V ÷ (n × R)
        // Here the rows are V, n, P, so c is the pressure and b the moles.
        return Result{GasFormulas::temperature(r, c, a, b), QStringLiteral("(") + z + QStringLiteral(" * ") + x +
                                                                QStringLiteral(") / (") + y + QStringLiteral(" * ") +
                                                                rText + QStringLiteral(")")};
    }
    // Any other option index gives no result.
    return std::nullopt;
}
