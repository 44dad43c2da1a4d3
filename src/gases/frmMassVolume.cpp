/*
 * Builds the Mass - Volume window and gives it its checks and its calculation. massVolume fills
 * the Design that the CalculatorForm base is built from: it binds the inputs, the two options and
 * the answer boxes to this window's controls. The constructor then adds the checks, and calculate
 * reads the boxes for whichever option is checked. In the Volume option, input rows 4 and 5
 * (Text6, Text7) are hidden but keep their space and their text, so each check and each read of
 * those boxes is limited to opt2. cleared rewrites the first prompt after Clear.
 */
#include "frmMassVolume.h"

#include "GasFormulas.h"

namespace {
// Shared by the Volume option's first two prompts; Weight also prompts row 4 in the Mass option.
const QString Grams = QStringLiteral("Enter the mass of the reactant in grams.");
const QString Weight = QStringLiteral("Enter the molecular weight of the reactant.");

CalculatorForm::Design massVolume(frmMassVolume& w) {
    using Input = CalculatorForm::Input;
    using Option = CalculatorForm::Option;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Mass - Volume");
    // Option fields index these rows in this order: 0 Text1, 1 Text2, 2 Text3, 3 Text5, 4 Text6, 5
    // Text7.
    s.inputs = {
        Input{.name = BIND(w, Text1), .promptName = BIND(w, Label1)},
        Input{.name = BIND(w, Text2), .promptName = BIND(w, Label2),
              .keys = QStringLiteral(".-\b\r")},
        Input{.name = BIND(w, Text3), .promptName = BIND(w, Label3), .keys = QStringLiteral("\b\r")},
        // The ratio row: product coefficient "to" reactant coefficient.
        Input{.name = BIND(w, Text5), .prompt = QStringLiteral("to"), .promptName = BIND(w, Label5),
              .keys = QStringLiteral("\b\r"), .besidePrevious = true},
        Input{.name = BIND(w, Text6), .promptName = BIND(w, Label6)},
        Input{.name = BIND(w, Text7), .promptName = BIND(w, Label7)},
    };
    s.frameCaption = QStringLiteral("Select one of the following options");
    s.frameName = BIND(w, Frame1);
    // A new option starts from empty boxes; the hidden ones keep their text.
    s.options = {
        Option{.name = BIND(w, opt1), .caption = QStringLiteral("Volume"),
               .prompts = {Grams, Weight, QStringLiteral("Enter the ratio of product to reactant.")},
               .result = QStringLiteral("The volume of the gas at STP is "), .unit = QStringLiteral("Liters"),
               .hidden = {4, 5}, .emptied = {0, 1, 2, 3}},
        Option{.name = BIND(w, opt2), .caption = QStringLiteral("Mass"),
               .prompts = {QStringLiteral("Enter the volume in liters."),
                           QStringLiteral("Enter the initial temperature in Kelvin."),
                           QStringLiteral("Enter the product to reactant ratio."), QString(), Weight,
                           QStringLiteral("Enter the initial pressure in kPa.")},
               .result = QStringLiteral("The mass of the reactant is "), .unit = QStringLiteral("grams"),
               .emptied = {0, 1, 2, 3, 4, 5}},
    };
    // The answer box, its caption, its unit label and the work line are filled from the chosen
    // option's result and unit texts.
    s.answer.box = BIND(w, Text4);
    s.answer.caption = BIND(w, Label4);
    s.answer.unit = BIND(w, Label8);
    s.answer.workLine = BIND(w, Text8);
    s.layout.helpLeftOfResult = true;
    // Clear returns to Volume, whose first prompt cleared() then replaces.
    s.clearSelectsFirstOption = true;
    s.messages.checkStyle = Form::InformationStyle;
    s.messages.trap = QStringLiteral("Data entry error");
    s.leaving.unloadBeforeShow = true;
    s.leaving.parent = QStringLiteral("frmGasLaws");
    s.messages.help = QStringLiteral("Gases are involved in many chemical reactions. In some problems you are given a mass "
                                "of a substance and are ") +
                 QStringLiteral("asked to determine the volume of a gas that is produced. Likewise, you may be given a "
                                "volume of a ") +
                 QStringLiteral("gas and asked to determine the mass of a substance. Keep in mind that 1 mole of a gas "
                                "occupies a ") +
                 QStringLiteral("volume of 22.4 liters at STP (0 °C and 101.3 kPa): the volume this window finds is at STP. "
                                "For the mass it uses the temperature and pressure you type (PV = nRT). ");
    return s;
}
}  // namespace

frmMassVolume::frmMassVolume() : CalculatorForm(massVolume(*this)) {
    // Centres the fixed "to" between the two coefficient boxes.
    Label5->setAlignment(Qt::AlignCenter);

    // The Mass rows keep their place while the Volume option hides them.
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(Text6), static_cast<QWidget*>(Label7),
                       static_cast<QWidget*>(Text7)}) {
        // sizePolicy returns a copy, so the copy is changed and set back on each widget.
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    const QString first = QStringLiteral("You must enter a valid, positive number.");
    const QString positive = QStringLiteral("You must enter a valid, positive number .");
    addCheck([this] { return Num::notAboveZero(Text1->text()); }, first);
    // Text2 holds kelvin only in the Mass option, so only then does it get the Kelvin check, ahead
    // of the positive check on the same box.
    addCheck([this] { return opt2->isChecked() && Num::notKelvin(Text2->text()); }, KelvinMessage);
    addCheck([this] { return Num::notAboveZero(Text2->text()); }, positive);
    addCheck([this] { return Num::notAboveZero(Text3->text()); }, positive);
    addCheck([this] { return Num::notAboveZero(Text5->text()); }, positive);
    // Text6 and Text7 are hidden in the Volume option and may still hold old text, so only opt2
    // checks them.
    addCheck([this] { return opt2->isChecked() && Num::notAboveZero(Text6->text()); }, positive);
    addCheck([this] { return opt2->isChecked() && Num::notAboveZero(Text7->text()); }, positive);
}

std::optional<CalculatorForm::Result> frmMassVolume::calculate() {
    // The coefficients are read for both options: Text3 is the product, Text5 the reactant.
    const Num::Real product = number(Text3);
    const Num::Real reactant = number(Text5);
    const QString ratio = Text3->text() + QStringLiteral(" / ") + Text5->text();
    if (opt1->isChecked()) {
        const Num::Real grams = number(Text1);
        const Num::Real mw = number(Text2);
        // With 10 g, MW 20 and a ratio of 1 to 2, the work line reads "10 / 20 * 1 / 2 * 22.4".
        return Result{GasFormulas::gasVolume(grams, mw, product, reactant),
                      Text1->text() + QStringLiteral(" / ") + Text2->text() + QStringLiteral(" * ") + ratio +
                          QStringLiteral(" * 22.4")};
    }
    // In the Mass option the first two boxes hold litres and kelvin instead of grams and MW.
    const Num::Real litres = number(Text1);
    const Num::Real kelvin = number(Text2);
    const Num::Real mw = number(Text6);
    const Num::Real kpa = number(Text7);
    // The work line puts the reactant coefficient over the product. For 101.3 kPa, 22.4 L, 273 K,
    // 2 to 1 and MW 18 it reads "101.3 * 22.4 / (8.314 * 273) * 1 / 2 * 18".
    return Result{GasFormulas::reactantMass(kpa, litres, kelvin, product, reactant, mw),
                  Text7->text() + QStringLiteral(" * ") + Text1->text() + QStringLiteral(" / (8.314 * ") +
                      Text2->text() + QStringLiteral(") * ") + Text5->text() + QStringLiteral(" / ") + Text3->text() +
                      QStringLiteral(" * ") + Text6->text()};
}

// Runs after Clear. Clear has left the first box with the Volume option's prompt, and this
// replaces it.
void frmMassVolume::cleared() {
    // Clear has selected the first option; the first box then has Clear's own prompt.
    setPrompt(0, QStringLiteral("Enter the mass of the reactant."));
}
