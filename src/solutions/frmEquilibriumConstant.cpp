/*
 * Equilibrium-constant calculator built from the shared EquilibriumShape design. The design binds
 * eight boxes, a coefficient and a concentration for each of two reactants and two products. The
 * constructor then moves them out of the shape's grid into a reactants frame and a products frame,
 * and adds the checks. prepare writes 1 into coefficient boxes that need one. calculate raises
 * each concentration to its coefficient, multiplies within each side and divides products by
 * reactants.
 */
#include "frmEquilibriumConstant.h"

#include <utility>

#include "EquilibriumShape.h"

#include <QGridLayout>

namespace {
// Title is the caption for key, check and trap messages alike.
const QString Title = QStringLiteral("Equilibrium constant.");

CalculatorForm::Design equilibrium(frmEquilibriumConstant& w) {
    using Input = CalculatorForm::Input;
    CalculatorForm::Design s = EquilibriumShape::design(QStringLiteral("Equilibrium Constant"));
    const QString coefficientTip = QStringLiteral("Be sure to enter all coefficients even if they are 1's.");
    const QString molarityTip = QStringLiteral("Enter the molarity at equilibrium, not at the start.");
    const QString coefficientKeys = QStringLiteral("\b\r");
    const QString concentrationKeys = QStringLiteral(".E-+\b\r");
    // Reactants, then products: each a coefficient and its concentration.
    s.inputs = {
        Input{.name = BIND(w, Text2), .prompt = QStringLiteral("1st coefficient"),
              .promptName = BIND(w, Label3), .toolTip = coefficientTip, .keys = coefficientKeys},
        Input{.name = BIND(w, Text5), .prompt = QStringLiteral("1st concentration (M)"),
              .promptName = BIND(w, Label6), .toolTip = molarityTip, .keys = concentrationKeys},
        Input{.name = BIND(w, Text3), .prompt = QStringLiteral("2nd Coefficient"),
              .promptName = BIND(w, Label4), .toolTip = coefficientTip, .keys = coefficientKeys},
        Input{.name = BIND(w, Text4), .prompt = QStringLiteral("2nd Concentration (M)"),
              .promptName = BIND(w, Label5), .toolTip = molarityTip, .keys = concentrationKeys},
        Input{.name = BIND(w, Text8), .prompt = QStringLiteral("1st coefficient"),
              .promptName = BIND(w, Label9), .toolTip = coefficientTip, .keys = coefficientKeys},
        Input{.name = BIND(w, Text11), .prompt = QStringLiteral("1st concentration (M)"),
              .promptName = BIND(w, Label12), .toolTip = molarityTip, .keys = concentrationKeys},
        Input{.name = BIND(w, Text9), .prompt = QStringLiteral("2nd coefficient"),
              .promptName = BIND(w, Label10), .toolTip = coefficientTip, .keys = coefficientKeys},
        Input{.name = BIND(w, Text12), .prompt = QStringLiteral("2nd concentration (M)"),
              .promptName = BIND(w, Label13), .toolTip = molarityTip, .keys = concentrationKeys},
    };
    s.heading = QStringLiteral("Enter the coefficients and the concentrations at equilibrium for each\n"
                               "reactant and product from a BALANCED equation.");
    // Indexes count entries of s.inputs, not box numbers: entry 1 is Text5, the second in the
    // list.
    s.enablingInputs = {1};  // the first reactant concentration
    s.answer.box = BIND(w, Text1);
    s.answer.caption = BIND(w, Label2);
    s.answer.captionText = QStringLiteral("The equilibrium constant is ");
    s.layout.helpLeftOfResult = true;
    s.answer.workLine = BIND(w, Text14);
    s.headingName = BIND(w, Label1);
    s.messages.keyStyle = {Msg::Icon::None, Title};
    s.messages.checkStyle = {Msg::Icon::None, Title};
    s.messages.trapStyle = {Msg::Icon::None, Title};
    s.messages.trap = QStringLiteral("Missing data.");
    // Tab order follows the frames, coefficient then concentration for each species, rather than
    // the box numbers.
    s.layout.tabOrder = {QStringLiteral("Text2"),  QStringLiteral("Text5"),  QStringLiteral("Text3"),   QStringLiteral("Text4"),
                         QStringLiteral("Text8"),  QStringLiteral("Text11"), QStringLiteral("Text9"),   QStringLiteral("Text12"),
                         QStringLiteral("cmdOk"),  QStringLiteral("cmdPrint"), QStringLiteral("cmdClear"),
                         QStringLiteral("cmdCancel"), QStringLiteral("cmdHelp")};
    s.messages.help = QStringLiteral(
        "The equilibrium  constant shows the extent to which the reactants are converted into products. Every "
        "reaction at equilibrium has its constant; a constant equal to 1 only means that the products' terms and the "
        "reactants' terms are equal. A large value means that most of the reactants are being "
        "converted into products. A small value means that only a small amount of reactant is being converted into "
        "a product. K uses the concentrations at equilibrium, not the starting ones: from starting amounts, first "
        "take off what reacted (0.100 M of H2 and of I2 at the start and 0.156 M of HI at equilibrium leave 0.100 - 0.078 = "
        "0.022 M of each, so K = 0.156^2 / (0.022 x 0.022) = 50.3). ");
    return s;
}

// A frame holding two rows of coefficient and concentration, taken out of the
// shape's input grid.
QGroupBox* side(CalculatorForm* form, const Form::Bound<QGroupBox>& name, const QString& caption, int first) {
    // The loop relies on prompts and inputs following the order of s.inputs, four per side
    // starting at first. With i / 2 as row and (i % 2) * 2 as column, i = 0 puts the coefficient
    // at (0,0) and (0,1), and i = 1 puts its concentration at (0,2) and (0,3). i = 2 and 3 fill
    // row 1, so each row holds one species.
    auto* frame = form->bind(name, new QGroupBox(caption, form));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 4; ++i) {
        QWidget* prompt = form->prompts.at(first + i);
        QWidget* box = form->inputs.at(first + i);
        // Each widget leaves the shape's grid before joining the frame's grid, so it sits in one
        // layout only.
        form->inputGrid->removeWidget(prompt);
        form->inputGrid->removeWidget(box);
        grid->addWidget(prompt, i / 2, (i % 2) * 2);
        grid->addWidget(box, i / 2, (i % 2) * 2 + 1);
    }
    return frame;
}

// c^a, with the second pair's factor first when it is there; below the
// double range 0, so a side of nothing is a division by zero.
Num::Real term(const Num::Real& c1, const Num::Real& a1, bool second, const Num::Real& c2, const Num::Real& a2) {
    // Without a second species the side is just c1^a1.
    if (!second) return Num::zeroBelowRange(Num::pow(c1, a1));
    const Num::Real other = Num::pow(c2, a2);
    // For example, c1 = 0.022 and c2 = 0.022, both to the power 1, give 0.000484.
    return Num::zeroBelowRange(Num::checked(other * Num::pow(c1, a1)));
}

// An empty box gives a default-built Num::Real instead of going through toReal.
Num::Real amount(const QLineEdit* box) { return box->text().isEmpty() ? Num::Real() : Num::toReal(box->text()); }
}  // namespace

frmEquilibriumConstant::frmEquilibriumConstant() : CalculatorForm(equilibrium(*this)) {
    // Under the heading: the reactants' frame, then the products'.
    side(this, BIND(*this, Frame1), QStringLiteral("Reactants (maximum of 2)"), 0);
    side(this, BIND(*this, Frame2), QStringLiteral("Products (maximum of 2)"), 4);
    // rowsAbove stacks the frames in this order, reactants over products.
    rowsAbove->addWidget(Frame1);
    rowsAbove->addWidget(Frame2);

    // Each check stops Ok at its first failure.
    const QString reactant = QStringLiteral("You must enter valid numeric data into the reactant concentration box");
    addCheck([this] { return isEmpty(Text5); }, reactant);
    // A second coefficient without its concentration fails here. A concentration without its
    // coefficient passes, and prepare gives it the coefficient 1.
    addCheck([this] { return !isEmpty(Text3) && isEmpty(Text4); }, reactant);
    addCheck([this] { return isEmpty(Text11); },
             QStringLiteral("You must enter valid numeric data into at least 1 product box"));
    addCheck([this] { return !isEmpty(Text9) && isEmpty(Text12); },
             QStringLiteral("You must enter valid numeric data into the product concentration box"));
    // No concentration is below 0.
    for (QLineEdit* box : {Text5, Text4, Text11, Text12})
        addCheck([box] { return Num::negative(box->text()); }, QStringLiteral("You must enter valid data."));
}

void frmEquilibriumConstant::prepare() {
    // A first coefficient left empty (or 0) is 1, and the box says so.
    for (QLineEdit* box : {Text2, Text8})
        if (Num::notAboveZero(box->text())) box->setText(QStringLiteral("1"));
    // A second coefficient left empty beside a typed concentration is 1 too.
    for (auto [coefficient, concentration] : {std::pair{Text3, Text4}, std::pair{Text9, Text12}})
        if (isEmpty(coefficient) && !isEmpty(concentration)) coefficient->setText(QStringLiteral("1"));
}

std::optional<CalculatorForm::Result> frmEquilibriumConstant::calculate() {
    // a and b are the reactants' and products' coefficients, c and d their concentrations;
    // suffixes 1 and 2 mark the first and second species.
    const Num::Real a1 = amount(Text2), c1 = amount(Text5), b1 = amount(Text8), d1 = amount(Text11);
    const Num::Real a2 = amount(Text3), c2 = amount(Text4), b2 = amount(Text9), d2 = amount(Text12);
    // The second factor counts only when Text3 holds text, either typed or written by prepare.
    const Num::Real reactants = Num::checked(term(c1, a1, !isEmpty(Text3), c2, a2));
    const Num::Real products = Num::checked(term(d1, b1, !isEmpty(Text9), d2, b2));
    // With the help's numbers, products 0.156^2 = 0.024336 and reactants 0.022 * 0.022 = 0.000484,
    // so K = 50.28.
    return Result{Num::zeroBelowRange(Num::div(products, reactants)), Num::text(products, Num::ShortDigits) + QStringLiteral(" / ") +
                                                     Num::text(reactants, Num::ShortDigits)};
}
