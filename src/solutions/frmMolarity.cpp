/*
 * Divides moles of solute by either liters of solution or kilograms of solvent, and the radio
 * buttons choose which. molarity fills the Design: each option replaces the second prompt and sets
 * the answer caption and unit, and on load the frmSolutions chooser is hidden and then unloaded.
 * The constructor adds one check over both boxes. calculate returns the same quotient under either
 * option, and only its work line differs.
 */
#include "frmMolarity.h"

namespace {
CalculatorForm::Design molarity(frmMolarity& w) {
    using Input = CalculatorForm::Input;
    using Option = CalculatorForm::Option;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Molarity / Molality");
    s.layout.fontFamily = QStringLiteral("Times New Roman");
    s.layout.pointSize = 9.75;
    const QString keys = QStringLiteral(".\b");
    s.inputs = {
        Input{.name = BIND(w, Text1), .prompt = QStringLiteral("Enter the moles of solute"),
              .promptName = BIND(w, Label2), .toolTip = QStringLiteral("Enter a number of moles."),
              .keys = keys},
        Input{.name = BIND(w, Text2), .promptName = BIND(w, Label3),
              .toolTip = QStringLiteral("Enter liters or kilograms."), .keys = keys},
    };
    // Frame1 groups opt1 and opt2. Each Option's prompts list lines up with the inputs, and its
    // empty first entry pairs with Text1, whose prompt is set in its Input above.
    s.frameName = BIND(w, Frame1);
    s.options = {
        Option{.name = BIND(w, opt1), .caption = QStringLiteral("Molarity"),
               .prompts = {QString(), QStringLiteral("Enters the liters of solution.")},
               .result = QStringLiteral("The molarity is "), .unit = QStringLiteral("M")},
        Option{.name = BIND(w, opt2), .caption = QStringLiteral("Molality"),
               .prompts = {QString(), QStringLiteral("Enters the kilograms of solvent.")},
               .result = QStringLiteral("The molality is "), .unit = QStringLiteral("m")},
    };
    s.answer.box = BIND(w, Text3);
    s.answer.caption = BIND(w, Label4);
    s.answer.unit = BIND(w, Label5);
    s.answer.workLine = BIND(w, Text4);
    s.messages.trap = QStringLiteral("Data entry error");
    s.leaving.parent = QStringLiteral("frmSolutions");
    s.leaving.onLoad = {Form::Step{.window = QStringLiteral("frmSolutions"), .action = Form::Action::Hide},
                        Form::Step{.window = QStringLiteral("frmSolutions"), .action = Form::Action::Unload}};
    s.messages.help = QStringLiteral(
        "Determining the concentration of a solution is an important chemical function. Materials must be of a "
        "certain concentration in order to react properly. Molarity refers to the number of moles per liter of "
        "solution. Molality is the number of moles per kilogram of solvent. Knowing these allows you to prepare a "
        "solution correctly.");
    return s;
}
}  // namespace

// The last argument puts focus back on Text1 when the check fails.
frmMolarity::frmMolarity() : CalculatorForm(molarity(*this)) {
    // Both boxes must hold a number above 0 (0.0 and 00 are 0 too).
    addCheck([this] { return Num::notAboveZero(Text1->text()) || Num::notAboveZero(Text2->text()); },
             QStringLiteral("You must enter valid data into both boxes."), std::nullopt,
             [this] { Text1->setFocus(); });
}

std::optional<CalculatorForm::Result> frmMolarity::calculate() {
    // For 0.5 mol and 2 the quotient is 0.25, shown in M under opt1 and in m under opt2.
    const Num::Real quotient = Num::div(number(Text1), number(Text2));
    // The molality work line carries units, as in "0.5 mol / 2 kg", and the molarity one is the
    // bare "0.5 / 2". Both are built from the box text as typed.
    if (opt2->isChecked())
        return Result{quotient, Text1->text() + QStringLiteral(" mol / ") + Text2->text() + QStringLiteral(" kg")};
    return Result{quotient, Text1->text() + QStringLiteral(" / ") + Text2->text()};
}
