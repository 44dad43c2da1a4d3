/*
 * Builds the ionization-constant calculator: ionization() fills a Design with six input boxes
 * (reactant concentration and coefficient, then each product's concentration and coefficient), the
 * answer box, work line and help, and the base constructor takes that Design. The constructor then
 * adds checks on the typed text, and calculate() finds the reactant left at equilibrium, divides
 * the products' powers by its power and returns the value with a work line that repeats the typed
 * numbers.
 */
#include "frmionizationConstant.h"

#include "EquilibriumShape.h"

#include <cmath>

namespace {
// The shared equilibrium design supplies the window's common parts; this function only fills in
// the boxes, texts and options specific to this constant.
CalculatorForm::Design ionization(frmionizationConstant& w) {
    using Input = CalculatorForm::Input;
    CalculatorForm::Design s = EquilibriumShape::design(QStringLiteral("Ionization Constant"));
    const QString molar = QStringLiteral("Equilibrium concentration, moles per liter.");
    const QString integer = QStringLiteral("Enter an integer from a balanced equation.");
    const QString coefficientKeys = QStringLiteral(".E-\b\r");
    // Enter in a coefficient box does not run Ok.
    s.inputs = {
        Input{.name = BIND(w, Text1), .prompt = QStringLiteral("Enter the starting concentration of the reactant."),
              .promptName = BIND(w, Label1),
              .toolTip = QStringLiteral("Starting (initial) concentration, moles per liter."), .keys = QStringLiteral(".E-+\b\r")},
        Input{.name = BIND(w, Text6), .prompt = QStringLiteral("Enter the coefficient of the reactant."),
              .promptName = BIND(w, Label5), .toolTip = integer, .keys = coefficientKeys,
              .enterSubmits = false},
        Input{.name = BIND(w, Text2), .prompt = QStringLiteral("Enter the equilibrium concentration of product 1."),
              .promptName = BIND(w, Label2), .toolTip = molar, .keys = QStringLiteral(".E-+\b\r")},
        Input{.name = BIND(w, Text7), .prompt = QStringLiteral("Enter the coefficient of product 1."),
              .promptName = BIND(w, Label6), .toolTip = integer, .keys = coefficientKeys,
              .enterSubmits = false},
        Input{.name = BIND(w, Text3), .prompt = QStringLiteral("Enter the equilibrium concentration of product 2."),
              .promptName = BIND(w, Label3), .toolTip = molar, .keys = QStringLiteral(".E-\b\r")},
        Input{.name = BIND(w, Text8), .prompt = QStringLiteral("Enter the coefficient of product 2."),
              .promptName = BIND(w, Label7), .toolTip = integer, .keys = coefficientKeys,
              .enterSubmits = false},
    };
    s.heading = QStringLiteral("Enter all of the following data from a balanced equation.");
    s.headingName = BIND(w, Label8);
    // The index counts from zero in s.inputs, so it names Text2, not Text1.
    s.enablingInputs = {2};  // the concentration of product 1
    s.answer.box = BIND(w, Text4);
    s.answer.caption = BIND(w, Label4);
    s.answer.captionText = QStringLiteral("The ionization constant is ");
    s.layout.helpLeftOfResult = true;
    s.answer.workLine = BIND(w, Text5);
    s.messages.checkStyle = Form::InformationStyle;
    s.messages.trap = QStringLiteral("Data Entry Error");
    s.leaving.unloadBeforeShow = true;
    s.messages.help = QStringLiteral(
        "When a weak acid or base dissolves in water, part of it separates into ions. The ionization constant is  the "
        "equilibrium concentrations of the products raised to their coefficients divided by the equilibrium "
        "concentration of the reactant raised to its coefficient. Type the reactant's starting (initial) "
        "concentration: the window takes off what formed product 1 to find the reactant left at equilibrium.  The "
        "larger the ionization constant, the more of the ions that are produced before equilibrium is reached. ");
    return s;
}
}  // namespace

// The Design is built from this window's own controls before the base class takes it.
frmionizationConstant::frmionizationConstant() : CalculatorForm(ionization(*this)) {
    // A 0 is accepted; an empty box or a negative concentration or coefficient
    // is refused, and so are products that use up the reactant.
    const QString valid = QStringLiteral("You must enter a valid number.");
    // One check per input box, in the order the boxes are listed in the Design.
    for (QLineEdit* box : {Text1, Text6, Text2, Text7, Text3, Text8})
        addCheck([box] { return isEmpty(box) || Num::negative(box->text()); }, valid);
    // This check only reports a failure once all four values read as finite numbers; until then it
    // stays silent and leaves the text to the trap.
    addCheck(
        [this] {
            const std::optional<double> r = Num::value(Text1->text()), x = Num::value(Text6->text()), p1 = Num::value(Text2->text()), y = Num::value(Text7->text());
            // Text that is no number, or a coefficient of 0 to divide by, goes to the trap.
            if (!r || !x || !p1 || !y || *y == 0) return false;
            if (!std::isfinite(*r) || !std::isfinite(*x) || !std::isfinite(*p1) || !std::isfinite(*y)) return false;
            const auto real = [](const QLineEdit* box) { return Num::toReal(box->text()); };
            // Fails when the reactant left would be zero or below: with [R] = 0.1, x = 1, y = 1,
            // [P1] = 0.1 the difference is 0 and the entry is refused, while [P1] = 0.02 leaves
            // 0.08 and passes.
            return !(real(Text1) - real(Text6) / real(Text7) * real(Text2) > 0);
        },
        valid);
}

std::optional<CalculatorForm::Result> frmionizationConstant::calculate() {
    // The six values are read in the same pairs the checks validated: concentration with its
    // coefficient.
    const Num::Real r = number(Text1), x = number(Text6), p1 = number(Text2), y = number(Text7), p2 = number(Text3),
                 z = number(Text8);
    // The reactant left at equilibrium: [R] less x/y of product 1.
    const Num::Real left = Num::checked(r - Num::div(x, y) * p1);
    // The power of the reactant left becomes the divisor; Num::checked is applied before the
    // result is passed to Num::zeroBelowRange.
    const Num::Real denominator = Num::zeroBelowRange(Num::checked(Num::pow(left, x)));
    const Num::Real second = Num::pow(p2, z);
    const Num::Real numerator = Num::zeroBelowRange(Num::checked(second * Num::pow(p1, y)));
    const QString raised = QStringLiteral(" ^ ");
    // Example: [R] = 0.1, x = 1, [P1] = 0.01, y = 1, [P2] = 0.01, z = 1 leaves 0.09, so K = 0.0001
    // / 0.09 ≈ 0.00111, and the work line reads "(0.01 ^ 1 * 0.01 ^ 1) / (0.1 - (1 / 1) * 0.01) ^
    // 1".
    return Result{Num::zeroBelowRange(Num::div(numerator, denominator)),
                  QStringLiteral("(") + Text2->text() + raised + Text7->text() + QStringLiteral(" * ") + Text3->text() +
                      raised + Text8->text() + QStringLiteral(") / (") + Text1->text() + QStringLiteral(" - (") +
                      Text6->text() + QStringLiteral(" / ") + Text7->text() + QStringLiteral(") * ") + Text2->text() +
                      QStringLiteral(")") + raised + Text6->text()};
}
