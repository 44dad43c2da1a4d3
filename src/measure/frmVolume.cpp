/*
 * Computes the volume of a sphere, a cube or a cylinder from one or two typed lengths. The design
 * gives two input rows, a row of three options, an answer box and a work line; selecting an option
 * makes CalculatorForm apply that option's prompts and result caption and show or hide the second
 * row. The constructor adds input checks, and on Ok the base runs them in the order added before
 * calling calculate. calculate reads the selected option and returns the value with a work line
 * that repeats the typed text.
 */
#include "frmVolume.h"

namespace {
CalculatorForm::Design volume(frmVolume& w) {
    using Input = CalculatorForm::Input;
    using Option = CalculatorForm::Option;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Volume Calculation");
    s.inputs = {
        Input{.name = BIND(w, Text1), .promptName = BIND(w, Label2)},
        Input{.name = BIND(w, Text2), .promptName = BIND(w, Label3)},
    };
    s.frameCaption = QStringLiteral("Select one of the following options");
    s.frameName = BIND(w, Frame1);
    s.layout.optionsInRow = true;
    // The cylinder alone reads the second box.
    s.options = {
        Option{.name = BIND(w, opt1), .caption = QStringLiteral("Sphere"),
               .prompts = {QStringLiteral("Enter the radius of the sphere."), QStringLiteral("")},
               .result = QStringLiteral("The volume of the sphere is : "), .hidden = {1}},
        Option{.name = BIND(w, opt2), .caption = QStringLiteral("Block"),
               .prompts = {QStringLiteral("Enter the length of the side of the block."), QStringLiteral("")},
               .result = QStringLiteral("The volume of the block is: "), .hidden = {1}},
        Option{.name = BIND(w, opt3), .caption = QStringLiteral("Cylinder"),
               .prompts = {QStringLiteral("Enter the height of the cylinder."),
                           QStringLiteral("Enter the radius of the cylinder.")},
               .result = QStringLiteral("The volume of the cylinder is: ")},
    };
    s.answer.box = BIND(w, Text3);
    s.answer.caption = BIND(w, Label4);
    s.answer.workLine = BIND(w, Text4);
    s.messages.trap = QStringLiteral("Data Entry Error.");
    // Clear goes back to Sphere, which also restores the sphere's prompts and hides the second
    // row.
    s.clearSelectsFirstOption = true;
    s.leaving.parent = QStringLiteral("frmGeneralChoice");
    s.layout.tabOrder = {QStringLiteral("Text1"),  QStringLiteral("Text2"), QStringLiteral("cmdOk"),
                         QStringLiteral("cmdClear"), QStringLiteral("cmdCancel"), QStringLiteral("Text3"),
                         QStringLiteral("opt1"), QStringLiteral("opt2"), QStringLiteral("opt3"),
                         QStringLiteral("Text4"), QStringLiteral("cmdPrint"), QStringLiteral("cmdHelp")};
    s.messages.help = QStringLiteral(
        "Volume refers to the amount of space an object takes up or contains. Volume is an essential part of density. "
        "Many calculations, particularly gas and pressure problems,  utilize volume. ");
    return s;
}
}  // namespace

// Checks run in the order added and the first one that fails stops Ok. Example: Cylinder with
// height "-2" and a blank radius fails the second check, in information style, before the
// blank-box check at the end is reached.
frmVolume::frmVolume() : CalculatorForm(volume(*this)) {
    const QString valid = QStringLiteral("You must enter valid data.");
    addCheck([this] { return opt1->isChecked() && isEmpty(Text1); }, valid);
    // This test applies to every option, because Text1 holds the radius, the side or the height.
    addCheck([this] { return !isEmpty(Text1) && Num::notAboveZero(Text1->text()); }, valid, InformationStyle);
    // The cylinder's radius box is read (and shown) only for the cylinder.
    addCheck([this] { return opt3->isChecked() && !isEmpty(Text2) && Num::notAboveZero(Text2->text()); }, valid,
             InformationStyle);
    addCheck([this] { return opt2->isChecked() && isEmpty(Text1); }, valid);
    // This catches a cylinder with either box blank; the blank-box cases for sphere and block are
    // covered by the checks above.
    addCheck([this] { return opt3->isChecked() && (isEmpty(Text1) || isEmpty(Text2)); }, valid);
}

std::optional<CalculatorForm::Result> frmVolume::calculate() {
    // Pi is parsed from the same text the window shows, so the work line and the computed value
    // use the same pi.
    const Num::Real piValue(PiText);
    const QString pi = Num::text(piValue);
    if (opt1->isChecked()) {
        const Num::Real r = number(Text1);
        // Example: r = 2 gives 2 × 2 × 2 = 8, then 8 × 4/3 × 3.14159265 ≈ 33.51032.
        return Result{Num::checked(r * r * r * (Num::Real(4) / 3 * piValue)),
                      QStringLiteral(" (4 / 3) * ") + pi + QStringLiteral(" * ") + Text1->text() + QStringLiteral("^3")};
    }
    if (opt2->isChecked()) {
        const Num::Real side = number(Text1);
        return Result{Num::checked(side * side * side), Text1->text() + QStringLiteral("^3")};
    }
    // Any option other than Sphere or Block is treated as the cylinder. Text1 is the height and
    // Text2 the radius: h = 10 and r = 3 give 10 × 3.14159265 × 9 ≈ 282.74334.
    const Num::Real h = number(Text1), r = number(Text2);
    return Result{Num::checked(h * piValue * (r * r)), QStringLiteral("(") + pi + QStringLiteral(" * ") + Text1->text() +
                                        QStringLiteral(" * ") + Text2->text() + QStringLiteral(" ^ 2)")};
}
