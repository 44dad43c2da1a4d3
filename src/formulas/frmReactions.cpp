/*
 * Counts the atoms on each side of a typed equation. EquationBox drops or refuses characters that
 * cannot be part of an equation. The checks added in the constructor refuse an empty box and any
 * text without exactly one "=>". calculate loads the element symbols, splits the text at the arrow
 * and passes each side to AtomCounter::countSide. Each side's counts fill a column of symbol and
 * count rows that list grows or shrinks, and fitRows resizes the frames and the window to match.
 * calculate returns no result, so the answer lives only in the two columns, which emptyAnswer and
 * cleared empty.
 */
#include "frmReactions.h"

#include "formulas/Module2.h"
#include "formulas/FormulaBox.h"
#include "platform/MessageBox.h"
#include "platform/TextGuard.h"
#include "refdata/ReferenceDatabase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The separator between the sides. The second check demands exactly one, and calculate splits the
// text at its index.
const QString Arrow = QStringLiteral("=>");

// There are no enabling inputs: RichTextBox1_Change enables Ok and Print on any edit instead.
// Leaving the window goes back to the reaction chooser.
CalculatorForm::Design reactions() {
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Chemical Reactions");
    s.messages.checkStyle = {.title = QStringLiteral("Reactions")};
    s.messages.trapStyle = {.title = QStringLiteral("Reactions")};
    s.enablingInputs = {};  // the equation box enables Ok and Print
    s.leaving.parent = QStringLiteral("frmReactionChoice");
    s.leaving.unloadBeforeShow = true;
    s.messages.help =
        QStringLiteral("Balancing an equation requires counting how many of each type of atom there is on each side "
                       "of the equal sign. ")
        + QStringLiteral("If the number of each type of atom is not the same, then you must add the proper "
                         "coefficient to the ")
        + QStringLiteral("begining of the correct molecule.  Add a coefficient to the begining of a molecule and "
                         "press Ok. Check ")
        + QStringLiteral("the counts of atoms and if the numbers are not equal change the coefficient of that "
                         "molecule or another ")
        + QStringLiteral("molecule. Many times it is a matter of trial and error. ");
    return s;
}

// The element symbols of GeneralInfo; a table without one is a fault, not a
// reason to refuse every symbol the student types.
QSet<QString> elementSymbols() {
    QSet<QString> symbols;
    // Every row of GeneralInfo is read. Rows with an empty Symbol are skipped, and a repeated
    // symbol collapses in the set.
    ReferenceDatabase::fullWalk(QStringLiteral("SELECT Symbol FROM GeneralInfo"), [&](const Recordset& rs) {
        const QString s = rs.fieldText(QStringLiteral("Symbol"));
        if (!s.isEmpty()) symbols.insert(s);
    });
    // An empty set would make every typed symbol unknown, so it is thrown instead. calculate
    // catches it and shows its description.
    if (symbols.isEmpty())
        throw DbError(RuntimeFault::InvalidUseOfNull, Module2::ElementTableMessage(QStringLiteral("it holds no element symbols")));
    return symbols;
}
}  // namespace

// ---- Equation box ----------------------------------------------------------

EquationBox::EquationBox(QWidget* parent) : QLineEdit(parent) {
    // The guard checks text that arrives whole against admitted. A null character in the callback
    // means the text was too long; any other character is a refused one, named in the message.
    new TextGuard(this, &EquationBox::admitted, [](QChar c) {
        if (c.isNull()) TextGuard::tellTooLong(TextGuard::DefaultLimit, QStringLiteral("Reactions"));
        else Msg::plain(FormulaBox::pasteRefusal(c), QStringLiteral("Reactions"));
    });
}

void EquationBox::keyPressEvent(QKeyEvent* e) {
    // A typed character that cannot be part of an equation is dropped without a word.
    const QString t = e->text();
    // Only single printable characters typed without Control, Alt or Meta are filtered. Shortcuts
    // such as Ctrl+V and the editing keys still reach QLineEdit.
    if (t.size() == 1 && t.at(0).isPrint() && !admitted(t.at(0)) &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Accepting the event without passing it on swallows the key, so it neither edits the box
        // nor reaches the parent.
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// Every admitted character is ASCII, so text made of them passes through toLatin1 in calculate
// unchanged.
bool EquationBox::admitted(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '=' || u == '>' ||
           u == '(' || u == ')' || u == '+' || u == '.' || u == ' ';
}

// ---- Window ----------------------------------------------------------------

frmReactions::frmReactions() : CalculatorForm(reactions()) {
    bind(BIND(*this, Label1), new QLabel(QStringLiteral("Enter a chemical reaction to balance"), this));
    bind(BIND(*this, Label4), new QLabel(QStringLiteral("Ex.  CO2 + H2O => C6H12O6 + O2"), this));
    bind(BIND(*this, RichTextBox1), new EquationBox(this));
    RichTextBox1->setToolTip(QStringLiteral(
        "Be careful to enter the equation as in the example above using the = sign and the > sign."));
    RichTextBox1->setAccessibleName(Label1->text());
    Label1->setBuddy(RichTextBox1);
    QFont big = RichTextBox1->font();
    // Enlarges the equation font by a quarter; for example, 8 pt becomes 10 pt.
    big.setPointSizeF(big.pointSizeF() * 1.25);
    RichTextBox1->setFont(big);

    rowsAbove->addWidget(Label1);
    rowsAbove->addWidget(Label4);
    rowsAbove->addWidget(RichTextBox1);

    // The five read-only tip lines. Form_Load sets their texts.
    const Bound<QLineEdit> tips[] = {BIND(*this, txtReactions2), BIND(*this, txtReactions3), BIND(*this, txtReactions4),
                                     BIND(*this, txtReactions5), BIND(*this, txtReactions6)};
    for (int i = 0; i < 5; ++i) {
        auto* t = bind(tips[i], new QLineEdit(this));
        t->setReadOnly(true);
        t->setFrame(false);
        t->setAccessibleName(QStringLiteral("Tip %1").arg(i + 1));
        rowsAbove->addWidget(t);
    }

    // Each column points at the public row lists, so addRow and list keep Label2/Text1 and
    // Label3/Text2 in step with the widgets. name and boxName give the row object names, such as
    // "Text1_3".
    m_left = Column{.symbols = &Label2, .counts = &Text1, .name = QStringLiteral("Label2"),
                    .boxName = QStringLiteral("Text1")};
    m_right = Column{.symbols = &Label3, .counts = &Text2, .name = QStringLiteral("Label3"),
                     .boxName = QStringLiteral("Text2")};
    bind(BIND(*this, fraFrame1), makeColumn(m_left, QStringLiteral("Atoms on the left")));
    bind(BIND(*this, fraFrame2), makeColumn(m_right, QStringLiteral("Atoms on the right")));
    auto* frames = new QHBoxLayout;
    frames->addWidget(fraFrame1);
    frames->addWidget(fraFrame2);
    rowsAbove->addLayout(frames);

    // "?" at the right end of its row.
    inputGrid->setAlignment(cmdHelp, Qt::AlignRight);

    // Any edit enables Ok and Print, even one that empties the box; the empty-box check catches
    // that on Ok.
    connect(RichTextBox1, &QLineEdit::textChanged, this, &frmReactions::RichTextBox1_Change);
    answerFollows(RichTextBox1);

    // A refused equation lists nothing: no rows of an earlier one beside it.
    const auto refused = [this] {
        // Both columns shrink back to DesignRows blank rows.
        list(m_left, {});
        list(m_right, {});
        fitRows();
        RichTextBox1->setFocus();
    };
    addCheck([this] { return RichTextBox1->text().isEmpty(); }, QStringLiteral("You must enter a formula."),
             std::nullopt, refused);
    // count finds non-overlapping matches. "A=>B" gives 1 and passes; "A=>B=>C" gives 2 and "A=B"
    // gives 0, and both are refused.
    addCheck([this] { return RichTextBox1->text().count(Arrow) != 1; },
             QStringLiteral("You must use the = and > symbols."),
             Style{.icon = Msg::Icon::Information, .title = QStringLiteral("Invalid symbol in equation.")}, refused);

    orderTabs({RichTextBox1, cmdOk, cmdClear, cmdPrint, cmdHelp, cmdCancel});
    // Sizes the frames and window for the DesignRows rows built above.
    fitRows();
}

QGroupBox* frmReactions::makeColumn(Column& c, const QString& caption) {
    // c.frame is set before any addRow, because nameCount reads the frame's title to name empty
    // rows.
    c.frame = new QGroupBox(caption, this);
    auto* v = new QVBoxLayout(c.frame);
    c.scroll = new QScrollArea(c.frame);
    c.scroll->setFrameShape(QFrame::NoFrame);
    // There is no horizontal bar. fitRows instead widens the scroll area by the width of a
    // vertical bar.
    c.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.scroll->setWidgetResizable(true);
    auto* rows = new QWidget;
    c.grid = new QGridLayout(rows);
    c.grid->setContentsMargins(0, 0, 0, 0);
    c.grid->setVerticalSpacing(4);
    // The count column takes the spare width, and rows pack at the top when the area is taller
    // than they need.
    c.grid->setColumnStretch(1, 1);
    c.grid->setAlignment(Qt::AlignTop);
    c.scroll->setWidget(rows);
    v->addWidget(c.scroll);
    for (int r = 0; r < DesignRows; ++r) addRow(c);
    return c.frame;
}

void frmReactions::addRow(Column& c) {
    // The new row's index is the current number of rows, so rows are numbered 0, 1, 2 in grid
    // order and in the lists.
    const int r = int(c.counts->size());
    QWidget* rows = c.scroll->widget();
    auto* symbol = new QLabel(rows);
    symbol->setObjectName(QStringLiteral("%1_%2").arg(c.name).arg(r));
    symbol->setMinimumWidth(symbol->fontMetrics().horizontalAdvance(QStringLiteral("Mmm")));
    auto* count = new QLineEdit(rows);
    count->setObjectName(QStringLiteral("%1_%2").arg(c.boxName).arg(r));
    count->setReadOnly(true);
    // Room for the largest count the counter gives.
    count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('0'))) + 12);
    symbol->setBuddy(count);
    c.grid->addWidget(symbol, r, 0);
    c.grid->addWidget(count, r, 1);
    symbol->show();  // rows added to a shown window stay hidden until told
    count->show();
    c.symbols->append(symbol);
    c.counts->append(count);
    // nameCount reads symbols->at(r), so it must come after both appends.
    nameCount(c, r);
}

void frmReactions::nameCount(Column& c, int r) {
    // A screen reader names a count by its symbol, and an empty row by its place.
    const QString symbol = c.symbols->at(r)->text();
    // For example, an empty first row on the left is named "Atoms on the left, row 1".
    c.counts->at(r)->setAccessibleName(symbol.isEmpty() ? QStringLiteral("%1, row %2").arg(c.frame->title()).arg(r + 1)
                                                        : symbol);
}

void frmReactions::list(Column& c, const std::vector<AtomCounter::Count>& counts) {
    // Never fewer than DesignRows rows. With 9 counts on a 6-row column, rows 6 to 8 are added. A
    // later 2 counts deletes back to 6 rows and blanks rows 2 to 5.
    const int rows = std::max<int>(DesignRows, int(counts.size()));
    while (c.counts->size() > rows) {
        // Deleting a widget removes it from its grid, and takeLast drops the pointer from the
        // public list, so the two stay in step.
        delete c.symbols->takeLast();
        delete c.counts->takeLast();
    }
    while (c.counts->size() < rows) addRow(c);
    for (int r = 0; r < rows; ++r) {
        const bool used = size_t(r) < counts.size();
        const QString symbol = used ? QString::fromStdString(counts[size_t(r)].symbol) : QString();
        c.symbols->at(r)->setText(symbol);
        // Counts are written as unsigned 64-bit decimals.
        c.counts->at(r)->setText(used ? QString::number(qulonglong(counts[size_t(r)].atoms)) : QString());
        nameCount(c, r);
    }
}

void frmReactions::fitRows() {
    // Both columns get the same height, so the frames line up. Rows beyond MaxShownRows scroll.
    // Each list holds at least DesignRows rows, so rows is between 6 and 12.
    const int rows = std::min<int>(MaxShownRows, std::max<int>(Text1.size(), Text2.size()));
    // m_fittedRows starts at 0, so the first call always sizes. Later calls skip the relayout when
    // the row count is unchanged.
    if (rows == m_fittedRows) return;
    m_fittedRows = rows;
    const int rowHeight = Text1.first()->sizeHint().height();
    // For example, with a row height of 22 and spacing of 4, 6 rows give 6*22 + 5*4 = 152 pixels.
    const int height = rows * rowHeight + (rows - 1) * m_left.grid->verticalSpacing();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (Column* c : {&m_left, &m_right}) {
        // The grid is activated so its minimum size includes rows just added.
        c->grid->activate();
        c->scroll->setFixedHeight(height);
        c->scroll->setMinimumWidth(c->grid->minimumSize().width() + bar);
        c->frame->layout()->activate();
        c->frame->updateGeometry();
    }
    // The window takes the size the rows need.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->invalidate();
    layout()->activate();
    adjustSize();
    setFixedSize(sizeHint());
}

void frmReactions::Form_Load() {
    // Clearing the box may fire textChanged and enable Ok and Print. The base Form_Load runs
    // later, so both end up disabled.
    RichTextBox1->clear();
    list(m_left, {});
    list(m_right, {});
    fitRows();
    txtReactions2->setText(QStringLiteral("1.  Make sure all molecules are written correctly."));
    txtReactions3->setText(QStringLiteral("2.  Correct reactants and products?"));
    txtReactions4->setText(QStringLiteral("3.  Change only the coefficients!"));
    txtReactions5->setText(QStringLiteral("4.  Do not change subscripts!"));
    txtReactions6->setText(QStringLiteral("5.  Do not change molecular formula!"));
    CalculatorForm::Form_Load();  // disables Ok and Print
    RichTextBox1->setFocus();
}

bool frmReactions::Form_KeyDown(QKeyEvent* e) {
    // Enter in the equation box runs Ok, also while Ok is disabled.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && RichTextBox1->hasFocus()) {
        // Calling the handler directly runs Ok even while its button is disabled. Returning true
        // marks the key as handled.
        cmdOk_Click();
        return true;
    }
    return false;
}

void frmReactions::RichTextBox1_Change() {
    cmdOk->setEnabled(true);
    cmdPrint->setEnabled(true);
}

QString frmReactions::sideFault(const QString& side, const AtomCounter::Tally& t) {
    // For example: "Left side, molecule H2O: " followed by the counter's fault text.
    return QStringLiteral("%1 side, molecule %2: %3")
        .arg(side, QString::fromStdString(t.molecule), QString::fromStdString(t.fault));
}

std::optional<CalculatorForm::Result> frmReactions::calculate() {
    const QString text = RichTextBox1->text();
    // The checks have already ensured exactly one arrow. For "CO2 + H2O => C6H12O6 + O2", the left
    // side is "CO2 + H2O " and the right is " C6H12O6 + O2".
    const int arrow = int(text.indexOf(Arrow));
    QSet<QString> symbols;
    try {
        // The symbols are read from the database again on each Ok.
        symbols = elementSymbols();
    } catch (const RuntimeFault& f) {
        say(f.description(), InformationStyle);
        return std::nullopt;
    }
    // The lambda captures symbols by reference, so it is used only within this call.
    const AtomCounter::SymbolTest isElement = [&symbols](std::string_view s) {
        return symbols.contains(QString::fromLatin1(s.data(), qsizetype(s.size())));
    };
    const AtomCounter::Tally left = AtomCounter::countSide(text.left(arrow).toLatin1().toStdString(), isElement);
    const AtomCounter::Tally right =
        AtomCounter::countSide(text.mid(arrow + Arrow.size()).toLatin1().toStdString(), isElement);

    // Both columns are filled with each tally's counts, whatever ok() says.
    list(m_left, left.counts);
    list(m_right, right.counts);
    fitRows();

    QStringList faults;
    if (!left.ok()) faults << sideFault(QStringLiteral("Left"), left);
    if (!right.ok()) faults << sideFault(QStringLiteral("Right"), right);
    // The faults of both sides appear in one message, joined by "\n\r".
    if (!faults.isEmpty()) say(faults.join(QStringLiteral("\n\r")), InformationStyle);
    // Returns no result, because the answer is the two columns.
    return std::nullopt;
}

void frmReactions::emptyAnswer() {
    // The base part runs first, then both columns are blanked and fitRows shrinks the window back.
    CalculatorForm::emptyAnswer();
    list(m_left, {});
    list(m_right, {});
    fitRows();
}

void frmReactions::cleared() {
    RichTextBox1->clear();
    // Clearing the box and the columns, then returning focus to the box.
    emptyAnswer();
    RichTextBox1->setFocus();
}
