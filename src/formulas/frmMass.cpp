/*
 * The mass-mass calculator passes a Design built by mass() to CalculatorForm, which provides the
 * boxes, layout, buttons and messages. The constructor adds the checks that need this window's own
 * boxes. prepare reads the grams from whichever gram box is filled and sets empty or zero
 * coefficients to 1. calculate then chooses the same filled side, converts its grams to moles,
 * scales by the coefficient ratio and converts back with the other molecular weight.
 */
#include "frmMass.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
CalculatorForm::Design mass(frmMass& w) {
    using Input = CalculatorForm::Input;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Mass - Mass Relationships");
    s.heading = QStringLiteral("Enter data from a BALANCED equation in all boxes except the gram entry you wish to find.");
    s.headingName = BIND(w, Label1);
    // Each column accepts different extra keys: gram boxes also take '.', 'E', '+' and '-',
    // molecular weights take only '.', and coefficients take neither.
    const QString coefficientKeys = QStringLiteral("\b\r");
    const QString gramKeys = QStringLiteral(".E+-\b\r");
    const QString weightKeys = QStringLiteral(".\b\r");
    s.inputs = {
        Input{.name = BIND(w, Text14), .prompt = QStringLiteral("Coefficient for the reactant."),
              .promptName = BIND(w, Label15),
              .toolTip = QStringLiteral("Enter the coefficient of one of the reactant molecules."),
              .keys = coefficientKeys},
        Input{.name = BIND(w, Text1), .prompt = QStringLiteral("Grams"), .promptName = BIND(w, Label2),
              .toolTip = QStringLiteral("Enter a valid number unless you wish to find this value."),
              .keys = gramKeys},
        Input{.name = BIND(w, Text6), .prompt = QStringLiteral("M.W."), .promptName = BIND(w, Label7),
              .toolTip = QStringLiteral("Enter the molecular weight of the reactant molecule."),
              .keys = weightKeys},
        Input{.name = BIND(w, Text17), .prompt = QStringLiteral("Coefficient for the other substance."),
              .promptName = BIND(w, Label18),
              .toolTip = QStringLiteral("Enter the coefficient of the other molecule."),
              .keys = coefficientKeys},
        Input{.name = BIND(w, Text4), .prompt = QStringLiteral("Grams"), .promptName = BIND(w, Label5),
              .toolTip = QStringLiteral("Enter a valid number if other gram entry is empty or leave empty if you wish "
                                        "to find this value."),
              .keys = gramKeys},
        Input{.name = BIND(w, Text9), .prompt = QStringLiteral("M.W."), .promptName = BIND(w, Label10),
              .toolTip = QStringLiteral("Enter the molecular weight of the other molecule."),
              .keys = weightKeys},
    };
    // Text2 receives the work line that calculate builds.
    s.answer.box = BIND(w, Text13);
    s.answer.caption = BIND(w, Label14);
    s.answer.captionText = QStringLiteral("The result is ");
    s.answer.unit = BIND(w, Label22);
    s.answer.unitText = QStringLiteral("grams");
    s.answer.workLine = BIND(w, Text2);
    s.messages.checkStyle = Form::InformationStyle;
    s.messages.trap = QStringLiteral("Data entry error");
    // Leaving this window unloads it before showing the reaction chooser.
    s.leaving.parent = QStringLiteral("frmReactionChoice");
    s.leaving.unloadBeforeShow = true;
    s.enablingInputs = {CalculatorForm::AnyInput};
    // Each substance on one row: coefficient, grams, molecular weight; the
    // answer row below them.
    s.layout.inputColumns = 3;
    s.layout.resultColumn = 2;
    s.layout.tabOrder = {QStringLiteral("Text14"), QStringLiteral("Text1"), QStringLiteral("Text6"),
                         QStringLiteral("Text17"), QStringLiteral("Text4"), QStringLiteral("Text9"),
                         QStringLiteral("cmdOk"),  QStringLiteral("cmdClear"), QStringLiteral("cmdCancel"),
                         QStringLiteral("cmdPrint"), QStringLiteral("cmdHelp")};
    s.messages.help = QStringLiteral("Once an equation is balanced, you can determine a couple of important quantities. "
                                "For example, you can find out ")
                 + QStringLiteral("how many grams of a substance are required to produce a certain quantity of another "
                                  "substance. You ")
                 + QStringLiteral("can determine how many grams of a substance are produced from a specific amount of a "
                                  "reactant.  ");
    return s;
}

// An empty coefficient, or one of 0, counts as 1 and shows it.
void defaultCoefficient(QLineEdit* box) {
    double v = 0;
    // Text such as "0.0" parses to 0 and becomes "1". Text that does not parse is left as it is.
    if (box->text().isEmpty() || (Num::parse(box->text(), &v) && v == 0)) box->setText(QStringLiteral("1"));
}
}  // namespace

frmMass::frmMass() : CalculatorForm(mass(*this)) {
    // "?" at the right end of the answer row.
    inputGrid->setAlignment(cmdHelp, Qt::AlignRight);

    const QString weight = QStringLiteral("You must enter a valid number for molecular weight.");
    // Together with the next check, this requires exactly one gram box to be filled. calculate
    // relies on that to decide which side is the given one.
    addCheck([this] { return !isEmpty(Text1) && !isEmpty(Text4); },
             QStringLiteral("You must leave one of the gram boxes empty."));
    addCheck([this] { return isEmpty(Text1) && isEmpty(Text4); },
             QStringLiteral("You must enter data in one of the gram boxes."));
    addCheck([this] { return Num::notAboveZero(Text6->text()); }, weight);
    addCheck([this] { return Num::notAboveZero(Text9->text()); }, weight);
    // m_given is set only in prepare, so this check reads the grams prepare found.
    addCheck([this] { return m_given < 0; }, QStringLiteral("You must enter a valid number for grams."));
}

void frmMass::prepare() {
    // Text1 takes priority when both gram boxes are filled; the checks reject that case anyway.
    m_given = 0;
    if (!isEmpty(Text1)) m_given = number(Text1);
    else if (!isEmpty(Text4)) m_given = number(Text4);
    // Coefficients are set to 1 before calculate divides by them, so a coefficient of 0 never
    // becomes a divisor.
    defaultCoefficient(Text14);
    defaultCoefficient(Text17);
}

std::optional<CalculatorForm::Result> frmMass::calculate() {
    // This is the same priority prepare uses, so g and m_given always come from the same box.
    const bool first = !isEmpty(Text1);
    QLineEdit* c = first ? Text14 : Text17;  // coefficient of the given substance
    QLineEdit* m = first ? Text6 : Text9;
    QLineEdit* cOther = first ? Text17 : Text14;
    QLineEdit* mOther = first ? Text9 : Text6;
    QLineEdit* g = first ? Text1 : Text4;
    // Example: 4 g with M.W. 2 and coefficient 2, other coefficient 1 and M.W. 32. That gives 4 /
    // 2 = 2 moles, times the ratio 1 / 2, gives 1 mole, times 32, gives 32 g.
    const Num::Real ratio = Num::div(number(cOther), number(c));
    const Num::Real grams = Num::checked(Num::checked(Num::div(m_given, number(m)) * ratio) * number(mOther));
    // The work line repeats the typed text, not the parsed values, for example "(4 / 2) * (1 / 2)
    // * 32".
    const QString work = QStringLiteral("(") + g->text() + QStringLiteral(" / ") + m->text() + QStringLiteral(") * (") +
                         cOther->text() + QStringLiteral(" / ") + c->text() + QStringLiteral(") * ") + mOther->text();
    return Result{grams, work};
}
