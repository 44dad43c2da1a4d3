/*
 * Half-life calculator with two options sharing three boxes. Time finds the years needed to decay
 * from an initial to a final quantity; Quantity finds what remains of an initial quantity after a
 * period. The design sets each option's prompts, caption and unit, and the constructor adds the
 * checks. cleared restores the Time wording after a clear, and calculate picks an Energy formula
 * by option() and builds the matching work line.
 */
#include "frmHalfLife.h"

#include "EnergyFormulas.h"

namespace {
CalculatorForm::Design halfLife(frmHalfLife& w) {
    using Input = CalculatorForm::Input;
    using Option = CalculatorForm::Option;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Half Life Calculations");
    // '-' is accepted in the half-life and last boxes, but Text2's keys leave it out; the first
    // check still rejects any value not above 0.
    const QString signedKeys = QStringLiteral("E+-.\b\r");
    s.inputs = {
        Input{.name = BIND(w, Text1), .promptName = BIND(w, Label2), .keys = signedKeys},
        Input{.name = BIND(w, Text2), .promptName = BIND(w, Label3),
              .keys = QStringLiteral("E+.\b\r")},
        Input{.name = BIND(w, Text4), .promptName = BIND(w, Label5), .keys = signedKeys},
    };
    const QString halfLife = QStringLiteral("Enter the half life of the isotope in years.");
    const QString start = QStringLiteral("Enter the initial quantity of material.");
    s.frameCaption = QStringLiteral("Select one of the following options");
    s.frameName = BIND(w, Frame1);
    s.options = {
        Option{.name = BIND(w, opt1), .caption = QStringLiteral("Time"),
               .prompts = {halfLife, start, QStringLiteral("Enter the final quantity")},
               .result = QStringLiteral("The time required is"), .unit = QStringLiteral("years"),
               .emptied = {0, 1, 2}},
        Option{.name = BIND(w, opt2), .caption = QStringLiteral("Quantity"),
               .prompts = {halfLife, start, QStringLiteral("Enter the time period in years.")},
               .result = QStringLiteral("The final quantity is "), .unit = QStringLiteral("atoms"),
               .emptied = {0, 1, 2}},
    };
    s.layout.optionsInRow = true;
    s.answer.box = BIND(w, Text3);
    s.answer.caption = BIND(w, Label4);
    s.answer.unit = BIND(w, Label6);
    s.layout.helpLeftOfResult = true;
    s.answer.workLine = BIND(w, Text5);
    // The answer is shown with the DefaultDouble format instead of the base's usual one.
    s.answer.format = CalculatorForm::Format::DefaultDouble;
    s.messages.checkStyle = Form::InformationStyle;
    s.messages.trap = QStringLiteral("Data Entry Error.");
    s.leaving.parent = QStringLiteral("frmEnergy");
    s.leaving.unloadBeforeShow = true;
    // Clear selects the first option, Time, and cleared then resets its prompt, caption and unit.
    s.clearSelectsFirstOption = true;
    s.layout.tabOrder = QStringList{"Text1", "Text2", "Text4", "cmdOk", "cmdClear", "cmdCancel", "Text3", "opt1", "opt2",
                                    "Text5", "cmdPrint", "cmdHelp"};
    s.messages.help = QStringLiteral(
        "Unstable nuclei tend to breakdown into a more stable form. In the process, new elements are formed due to "
        "the new nuclei that are formed. The half life of an isotope is the time in which half of the nuclei of a "
        "sample break down. Different isotopes break down at different rates. Knowing the half life, the original "
        "amount and the amount left allows you to "
        "determine the age of the substance. Knowing the half life and the time allows you to determine the quantity. ");
    return s;
}
}  // namespace

frmHalfLife::frmHalfLife() : CalculatorForm(halfLife(*this)) {
    // In screen order; a text that is no number goes to the trap.
    addCheck(
        [this] {
            // Boxes are tested in screen order, and isEmpty comes first, so number is only read
            // from a box with text.
            for (const QLineEdit* box : {Text1, Text2, Text4})
                if (isEmpty(box) || !(number(box) > 0)) return true;
            return false;
        },
        QStringLiteral("You must enter valid data in all boxes."));
    // A quantity only decays: the time to reach the final quantity needs less than the initial one.
    addCheck([this] { return option() == Time && !(number(Text4) < number(Text2)); },
             QStringLiteral("The final quantity must be smaller than the initial quantity."));
}

// After the first option (Time) is selected again.
void frmHalfLife::cleared() {
    // The prompt adds a final period that the design's Time prompt lacks.
    setPrompt(2, QStringLiteral("Enter the final quantity."));
    setResultCaption(QStringLiteral("The time required is "));
    unitLabel->setText(QStringLiteral("years"));
}

std::optional<CalculatorForm::Result> frmHalfLife::calculate() {
    // last is the final quantity under Time and the time period under Quantity.
    const Num::Real h = number(Text1), i = number(Text2), last = number(Text4);
    // For example, 100 with a half life of 5 over 10 years gives the work line "100 * (1/2) ^ (10
    // / 5)", which evaluates to 25.
    if (option() == Quantity)
        return Result{Energy::halfLifeQuantity(h, i, last), Num::text(number(Text2)) + QStringLiteral(" * (1/2) ^ (") +
                                                                 Num::text(number(Text4)) + QStringLiteral(" / ") + Num::text(number(Text1)) +
                                                                 QStringLiteral(")")};
    // For example, a half life of 5 from 100 down to 25 gives the work line "5 * log2(100 / 25)",
    // which evaluates to 10 years.
    return Result{Energy::halfLifeTime(h, i, last), Num::text(number(Text1)) + QStringLiteral(" * log2(") + Num::text(number(Text2)) +
                                                        QStringLiteral(" / ") + Num::text(number(Text4)) + QStringLiteral(")")};
}

