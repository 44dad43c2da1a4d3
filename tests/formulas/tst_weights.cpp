// The weight windows as a student uses them: the chooser, the molecular
// weight calculator with its live formatting, and the weight calculations.
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QSqlQuery>
#include <QTest>

#include "MessageTexts.h"
#include "TestSupport.h"
#include "formulas/Module2.h"
#include "platform/NumberText.h"
#include "formulas/frmWeightCalculations.h"
#include "formulas/frmWeightChoice.h"
#include "formulas/frmWeights.h"
#include "refdata/ReferenceDatabase.h"

using namespace Qt::StringLiterals;

namespace {
// An empty form registered under the help window's name, so F1 can be checked by whether that name
// is loaded, without showing any real help.
class Stub : public Form {};
// Sends one real key press to the widget, so the window's own key handling runs just as it would
// for a student.
void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }
void typeIn(QWidget* w, const QString& text) {
    // Each character is sent as its Latin-1 key code, so typed text is plain ASCII; characters
    // outside that range reach the box only by pasting through the clipboard.
    for (QChar c : text) QTest::keyClick(w, c.toLatin1());
}
bool loaded(const QString& name) { return Forms::isLoaded(name); }
// The title of the named window if it is showing, else "(not shown)".
QString showing(const QString& name) {
    // The literal "(not shown)" is returned both when the window is unloaded and when it is loaded
    // but hidden, so tests can compare one string in either case.
    return loaded(name) && Forms::loaded(name)->isVisible() ? Forms::loaded(name)->windowTitle() : u"(not shown)"_s;
}
// The box's text with each character's place: '-' on the line, 'v' lowered, '^' raised.
QString placing(QTextEdit* box) {
    // One mark per character of the plain text, so the result can be compared position for
    // position with the formula.
    QString out;
    QTextCursor c(box->document());
    // Positions run from 1 to the text's length because a cursor's charFormat is that of the
    // character before it; position i therefore reads character i-1. For "H2O" this gives "-v-".
    for (int i = 1; i <= int(box->toPlainText().size()); ++i) {
        c.setPosition(i);
        const auto v = c.charFormat().verticalAlignment();
        out += v == QTextCharFormat::AlignSubScript ? 'v' : v == QTextCharFormat::AlignSuperScript ? '^' : '-';
    }
    return out;
}
// Formats with the current locale and exactly three decimals, so expected strings use the same
// decimal point as the window's boxes.
QString fixed3(double v) { return QLocale().toString(v, 'f', 3); }
// A positive decimal rounded once to 3 places, half away from zero.
using Dec = boost::multiprecision::cpp_dec_float_50;
// Adding 0.5 and flooring rounds halves upward, which matches "away from zero" only because the
// value is positive. For 118.9045 the scaled value 118904.5 becomes 118905, printed as "118", the
// decimal point and "905". The fraction is zero-padded, so 53.966 stays "966" and 2.016 stays
// "016".
QString fixed3(const Dec& v) {
    const auto n = static_cast<long long>(boost::multiprecision::floor(v * 1000 + Dec("0.5")));
    return QLocale().toString(n / 1000) + QLocale().decimalPoint() + QString::number(n % 1000).rightJustified(3, u'0');
}
// A stored weight as the decimal it stands for (its shortest text).
Dec dec(double v) { return Dec(QString::number(v, 'g', QLocale::FloatingPointShortest).toStdString()); }
}  // namespace

// Atomic weights are read from the reference database once, in initTestCase, and every expected
// weight below is built from them. Each test slot then starts with all windows unloaded and no
// recorded messages.
class TstWeights : public QObject {
    Q_OBJECT
    QHash<QString, double> atomic;
    // The recorded message boxes: what the windows showed instead of blocking dialogs. Tests read
    // the text, icon and title of the last entry.
    FakeMessages& msgs() { return TestSupport::messages(); }
    // Looks up a symbol's atomic weight; a symbol missing from the table yields 0.0 from
    // QHash::value.
    double a(const char* s) const { return atomic.value(QLatin1String(s)); }
    // One H2O unit from the table's weights, used for every expected hydrate share.
    double water() const { return 2 * a("H") + a("O"); }
    template <class F> F* open(const QString& name) {
        auto* f = Forms::showAs<F>(name);
        // Activating the window makes it the active one, so key clicks and the
        // QApplication::focusWidget checks refer to this form.
        f->activateWindow();
        QApplication::setActiveWindow(f);
        return f;
    }
    frmWeights* weights() { return open<frmWeights>(u"frmWeights"_s); }
    frmWeightCalculations* calc() { return open<frmWeightCalculations>(u"frmWeightCalculations"_s); }
    // Checks that a message was shown at all before reading the last one, then that its text, icon
    // and window title all match.
    void expectMsg(const QString& text, Msg::Icon icon) {
        QVERIFY(!msgs().shown.isEmpty());
        QCOMPARE(msgs().lastText(), text);
        QCOMPARE(msgs().shown.last().icon, icon);
        QCOMPARE(msgs().shown.last().title, u"Tessival"_s);
    }

private slots:
    // Runs once before all slots; the help stub must be registered before any F1 press, and the
    // weight table must be read before any data function uses a().
    void initTestCase() {
        TestSupport::init();
        Forms::registerKind(u"frmHelp"_s, [] { return new Stub; });
        QSqlQuery q(ReferenceDatabase::currentDatabase());
        QVERIFY(q.exec(u"SELECT Symbol, AtomicWeight FROM GeneralInfo"_s));
        while (q.next()) atomic.insert(q.value(0).toString(), q.value(1).toDouble());
    }
    // Runs before each slot, so a window opened by weights() or calc() is always freshly loaded
    // and message counts start from zero.
    void init() {
        TestSupport::unloadAll();
        msgs().clear();
    }

    // Walks the chooser's two buttons and the ways of leaving each window, checking which windows
    // are loaded or showing after each step.
    void chooserCancelEscapeAndF1() {
        // The chooser unloads itself and shows its choice; Escape just closes it.
        auto choose = [](auto act) {
            // showAs is used directly rather than open because only the chooser's buttons and keys
            // are driven here.
            auto* ch = Forms::showAs<frmWeightChoice>(u"frmWeightChoice"_s);
            QCOMPARE(ch->windowTitle(), u"Molecular Weight Calculations"_s);
            QCOMPARE(ch->cmdCalculateWeight->text(), u"Calculate MolecularWeight"_s);
            act(ch);
            // The chooser's unload is checked only after settle, so the check sees the state once
            // pending work has run.
            TestSupport::settle();
            QVERIFY(!loaded(u"frmWeightChoice"_s));
        };
        choose([](frmWeightChoice* ch) { ch->cmdCalculateWeight->click(); });
        QCOMPARE(showing(u"frmWeights"_s), u"Molecular Weights"_s);
        auto* w = weights();
        // In the molecular weight window Escape leaves the window loaded, unlike in the
        // calculations window below.
        key(w->RichTextBox1, Qt::Key_Escape);  // does nothing in the calculator
        TestSupport::settle();
        QVERIFY(loaded(u"frmWeights"_s));
        key(w->RichTextBox1, Qt::Key_F1);
        // F1 in the formula box loads whatever is registered as frmHelp, here the stub.
        QVERIFY(loaded(u"frmHelp"_s));
        Forms::unload(u"frmHelp"_s);
        // Cancel unloads the weights window and puts the chooser back on screen, with the main
        // window still showing.
        w->cmdCancel->click();
        TestSupport::settle();
        QVERIFY(!loaded(u"frmWeights"_s));
        QCOMPARE(showing(u"frmWeightChoice"_s), u"Molecular Weight Calculations"_s);
        QVERIFY(showing(u"frmMain"_s) != u"(not shown)"_s);
        choose([](frmWeightChoice* ch) { ch->cmdCalculate->click(); });
        QCOMPARE(showing(u"frmWeightCalculations"_s), u"Molecular Weight Calculations"_s);
        key(calc()->Text2, Qt::Key_F1);
        QVERIFY(loaded(u"frmHelp"_s));
        // Escape in either text box of the calculations window unloads it and returns to the
        // chooser.
        key(calc()->Text1, Qt::Key_Escape);
        TestSupport::settle();
        QVERIFY(!loaded(u"frmWeightCalculations"_s));
        QCOMPARE(showing(u"frmWeightChoice"_s), u"Molecular Weight Calculations"_s);
        // Escape on the chooser's own button closes it; choose then checks that it is unloaded.
        choose([](frmWeightChoice* ch) { key(ch->cmdCalculate, Qt::Key_Escape); });
    }

    // ---- Molecular weight calculator ------------------------------------

    void typingEnablesOkAndFormatsTheFormula() {
        // Follows one typed formula through the enabled buttons, the live subscript and
        // superscript formatting, the formula and coefficient kept in Module2, and Enter running
        // Ok.
        auto* w = weights();
        auto* box = w->RichTextBox1;
        // With an empty box both Ok and Print start disabled; typing the first character enables
        // them.
        QVERIFY(!w->cmdOk->isEnabled() && !w->cmdPrint->isEnabled());
        QCOMPARE(box->toolTip(), u"Here is an example of an entry: 2Mn(NO3)2.10H2O"_s);  // the letter O
        QCOMPARE(box->accessibleName(), u"Enter a formula using correct form with capital/small letters."_s);
        QCOMPARE(w->lblWeights1->buddy(), box);
        QCOMPARE(QApplication::focusWidget(), box);
        typeIn(box, u"2Mn(NO3)2.10H2O"_s);
        QVERIFY(w->cmdOk->isEnabled() && w->cmdPrint->isEnabled());
        QCOMPARE(box->toPlainText(), u"2Mn(NO3)2.10H2O"_s);
        // The leading 2 and the 10 after the dot stay on the line as counts, the dot is raised,
        // and the digits after an element or ")" are lowered: '2','M','n','(','N','O' stay on the
        // line, '3' is lowered, and so on.
        QCOMPARE(placing(box), u"------v-v^---v-"_s);
        // Module2 keeps the formula without its leading coefficient.
        QCOMPARE(Module2::FormulaText, u"Mn(NO3)2.10H2O"_s);
        // The coefficient is held as text beginning with 0; after Clear it is just "0", and here
        // the 2 is appended to give "02".
        QCOMPARE(Module2::FormulaCoefficient, u"02"_s);
        // The caret ends after all 15 characters, so the formatting has not moved it.
        QCOMPARE(box->textCursor().position(), 15);
        // The tool tip's example, typed as it reads, weighs two Mn(NO3)2.10H2O.
        QCOMPARE(box->toPlainText(), box->toolTip().section(u' ', -1));
        key(box, Qt::Key_Return);
        // Text1 shows the weight of both formula units, twice the weight of one Mn(NO3)2.10H2O.
        QCOMPARE(w->Text1->text(), u"718.192"_s);
        w->cmdPrint->click();
        // The fake printer records the window it was asked to print.
        QCOMPARE(TestSupport::printer().printed.last(), w);
    }

    // Edits in the middle and at the start of the formula must restyle every character and keep
    // Module2's formula in step with the box.
    void editingAnywhereKeepsBoxAndFormulaTheSame() {
        auto* w = weights();
        auto* box = w->RichTextBox1;
        // The expected formula drops one leading digit when there is one; the texts used here have
        // at most one.
        auto expect = [&](const QString& text, const QString& places, int caret) {
            QCOMPARE(box->toPlainText(), text);
            QCOMPARE(placing(box), places);
            QCOMPARE(box->textCursor().position(), caret);
            QCOMPARE(Module2::FormulaText, text.mid(text.front().isDigit() ? 1 : 0));
        };
        typeIn(box, u"CuSO45H2O"_s);
        // Caret back to just after the 4, then the dot: the 5 becomes a count on the line.
        for (int i = 0; i < 4; ++i) key(box, Qt::Key_Left);
        typeIn(box, u"."_s);
        // With the dot in place, 45 splits: 4 stays lowered as the count of O, the dot is raised,
        // and 5 is now a count on the line.
        expect(u"CuSO4.5H2O"_s, u"----v^--v-"_s, 6);
        key(box, Qt::Key_Backspace);  // the 5 is lowered again
        // Without the dot, 4 and 5 are read as one count and both are lowered; the caret steps
        // back to 5.
        expect(u"CuSO45H2O"_s, u"----vv-v-"_s, 5);
        key(box, Qt::Key_Home);
        key(box, Qt::Key_Delete);
        // Deleting the C leaves a formula that starts with a small letter; it is still formatted,
        // and the caret is at 0.
        expect(u"uSO45H2O"_s, u"---vv-v-"_s, 0);
        typeIn(box, u"3C"_s);  // a digit at the very start is the coefficient, on the line
        // Typing at the start puts 3 first as the coefficient, so it stays on the line, and C
        // restores the element.
        expect(u"3CuSO45H2O"_s, u"-----vv-v-"_s, 2);
        QCOMPARE(Module2::FormulaCoefficient, u"03"_s);
        // The Clear handler is called directly rather than through its button.
        w->cmdClear_Click();
        key(box, Qt::Key_Backspace);  // harmless in an empty box
        QCOMPARE(box->toPlainText(), QString());
        QCOMPARE(Module2::FormulaText, QString());
    }

    // Typed characters that no formula holds are dropped silently, while a paste is trimmed of a
    // trailing line end.
    void refusedKeysAndPasting() {
        auto* w = weights();
        auto* box = w->RichTextBox1;
        typeIn(box, u"C +a-,"_s);
        key(box, Qt::Key_Tab);
        // Space, '+', '-' and ',' are dropped and Tab inserts nothing, leaving only C and a.
        QCOMPARE(box->toPlainText(), u"Ca"_s);
        // Refused typed keys raise no message, unlike the refused pastes below.
        QVERIFY(msgs().shown.isEmpty());
        // The line end a copy brings along is not part of the formula.
        QApplication::clipboard()->setText(u"(NO3)2\n"_s);
        key(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), u"Ca(NO3)2"_s);
        // The digits after O and after ")" are lowered, while '(' and ')' stay on the line.
        QCOMPARE(placing(box), u"-----v-v"_s);
        QCOMPARE(box->textCursor().position(), 8);
        QCOMPARE(Module2::FormulaText, u"Ca(NO3)2"_s);
        key(box, Qt::Key_Return);
        // The expected weight is Ca plus twice one NO3, rounded to three places.
        QCOMPARE(w->txtWeights2->text(), fixed3(a("Ca") + 2 * (a("N") + 3 * a("O"))));
    }

    // A pasted text with a character no formula holds is refused whole,
    // never weighed with its neighbours joined.
    void pasteWithForeignCharactersIsRefusedWhole_data() {
        // The pasted text, and how the message names the refused character: the character itself,
        // or the word "blank" for a space.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("named");
        QTest::newRow("middle dot") << u"CuSO4\u00b75H2O"_s << u"\u00b7"_s;
        QTest::newRow("asterisk") << u"CuSO4*5H2O"_s << u"*"_s;
        QTest::newRow("brackets") << u"Fe4[Fe(CN)6]3"_s << u"["_s;
        QTest::newRow("subscript two") << u"H\u2082O"_s << u"\u2082"_s;
        QTest::newRow("inner blank") << u"Ca (OH)2"_s << u"blank"_s;
    }
    // NaCl is weighed first, so the test can check that a refused paste changes neither the box,
    // the formula nor the shown weight.
    void pasteWithForeignCharactersIsRefusedWhole() {
        QFETCH(QString, pasted);
        QFETCH(QString, named);
        auto* w = weights();
        typeIn(w->RichTextBox1, u"NaCl"_s);
        w->cmdOk->click();
        const QString weight = w->txtWeights2->text();
        QApplication::clipboard()->setText(pasted);
        key(w->RichTextBox1, Qt::Key_V, Qt::ControlModifier);
        // The refusal message is checked only after settle, once the paste has finished.
        TestSupport::settle();  // told once the paste has ended
        // Exactly one message per refused paste, even if the paste holds more than one refused
        // character.
        QCOMPARE(msgs().shown.size(), 1);
        // A blank is named as one, not shown as an invisible character.
        expectMsg(named == u"blank"_s ? u"A blank cannot be part of a formula."_s
                                      : u"The character %1 cannot be part of a formula."_s.arg(named),
                  Msg::Icon::Information);
        QCOMPARE(w->RichTextBox1->toPlainText(), u"NaCl"_s);
        QCOMPARE(Module2::FormulaText, u"NaCl"_s);
        QCOMPARE(w->txtWeights2->text(), weight);
    }

    // A long paste is formatted and weighed whole; beyond the box's limit it is refused.
    void longFormulas() {
        // A formula exactly at FormulaBox::Limit must paste, format and weigh in full; one key
        // more is dropped, and a paste of twice that length is refused.
        auto* w = weights();
        // A diol of 1,000 characters: C332 H666 O2.
        const QString formula = u"HOCH2"_s + u"CH2"_s.repeated(330) + u"CH2OH"_s;
        QCOMPARE(formula.size(), FormulaBox::Limit);
        QApplication::clipboard()->setText(formula);
        key(w->RichTextBox1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->RichTextBox1->toPlainText(), formula);
        QCOMPARE(placing(w->RichTextBox1).count(u'v'), 332);
        w->cmdOk->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().lastText()));
        // The expected sum is built in decimals from each weight's shortest text and rounded once,
        // so hundreds of binary additions cannot shift the third decimal.
        QCOMPARE(w->txtWeights2->text(), fixed3(332 * dec(a("C")) + 666 * dec(a("H")) + 2 * dec(a("O"))));
        typeIn(w->RichTextBox1, u"O"_s);  // the box is full: the key is dropped
        QCOMPARE(w->RichTextBox1->toPlainText(), formula);
        w->cmdClear_Click();
        // Clear first empties the box, so the refused paste can be checked by the box staying
        // empty.
        QApplication::clipboard()->setText(formula + formula);
        key(w->RichTextBox1, Qt::Key_V, Qt::ControlModifier);
        TestSupport::settle();
        expectMsg(u"A formula can hold at most 1,000 characters."_s, Msg::Icon::Information);
        QVERIFY(w->RichTextBox1->toPlainText().isEmpty());
    }

    // Both boxes show one rounding of one value; a tie is settled on the
    // decimal sum of the stored weights (Rh 102.9055 + O 15.999 = 118.9045,
    // V 50.9415 + 3 x H 1.008 = 53.9655).
    void bothBoxesAgreeAtRoundingTies_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("weight");
        // The expected texts are written out as the decimal tie rounded up, rather than computed
        // with fixed3 on a binary sum.
        QTest::newRow("RhO") << "RhO" << "118.905";
        QTest::newRow("VH3") << "VH3" << "53.966";
    }
    void bothBoxesAgreeAtRoundingTies() {
        QFETCH(QString, formula);
        QFETCH(QString, weight);
        // These guards tie the written-out answers to the weights actually stored in the table.
        QCOMPARE(a("Rh"), 102.9055);
        QCOMPARE(a("V"), 50.9415);
        auto* w = weights();
        typeIn(w->RichTextBox1, formula);
        w->cmdOk->click();
        QCOMPARE(w->txtWeights2->text(), weight);
        // With no coefficient, the per-unit box and the total box must show the same rounded text.
        QCOMPARE(w->Text1->text(), weight);
    }

    // The % hydrate is the water of hydration: the H2O parts after a dot,
    // not a salt or ammonia after one.
    void hydrateCountsOnlyWater_data() {
        QTest::addColumn<QString>("formula");
        // Either the number of water units, from which the expected percentage is computed, or an
        // exact expected text in the third column.
        QTest::addColumn<QString>("water");     // the water's formula units, as "6"
        QTest::addColumn<QString>("shown");     // empty: computed from the water
        QTest::newRow("Mohr's salt written with a dot") << u"(NH4)2SO4.FeSO4.6H2O"_s << u"6"_s << QString();
        QTest::newRow("Mohr's salt in one part") << u"(NH4)2Fe(SO4)2.6H2O"_s << u"6"_s << QString();
        QTest::newRow("potassium alum") << u"K2SO4.Al2(SO4)3.24H2O"_s << u"24"_s << QString();
        // A bare count after the dot is taken as that many waters.
        QTest::newRow("a count alone is water") << u"CuSO4.5"_s << u"5"_s << QString();
        // frmWeights::NoWater is the box's text when no water of hydration is found.
        QTest::newRow("ammonia is no water") << u"CaCl2.8NH3"_s << QString() << frmWeights::NoWater;
        QTest::newRow("no dot") << u"NaCl"_s << QString() << frmWeights::NoWater;
        // Water however it is bracketed, worked by hand: 5 x 18.015 / 249.677,
        // 2 x 18.015 / 172.164.
        QTest::newRow("water written plain") << u"CuSO4.5H2O"_s << QString() << u"36.077%"_s;
        QTest::newRow("water in a group after its count") << u"CuSO4.5(H2O)"_s << QString() << u"36.077%"_s;
        QTest::newRow("water in a group before its count") << u"CaSO4.(H2O)2"_s << QString() << u"20.928%"_s;
        QTest::newRow("water in nested groups") << u"CuSO4.((H2O)5)"_s << QString() << u"36.077%"_s;
        // A count before the group is accepted, and 2(H2O) means two waters.
        QTest::newRow("counts on both sides") << u"CaSO4.2(H2O)"_s << u"2"_s << QString();
        QTest::newRow("ammonia in a group is no water") << u"CaCl2.(NH3)8"_s << QString() << frmWeights::NoWater;
        QTest::newRow("peroxide in a group is no water") << u"Na2CO3.(H2O2)"_s << QString() << frmWeights::NoWater;
        QTest::newRow("water beside another group is no water") << u"CaSO4.(H2O)(OH)"_s << QString()
                                                                << frmWeights::NoWater;
    }
    // chk2 is set before Ok, so the hydrate box is filled by the Ok itself.
    void hydrateCountsOnlyWater() {
        QFETCH(QString, formula);
        QFETCH(QString, water);
        QFETCH(QString, shown);
        auto* w = weights();
        typeIn(w->RichTextBox1, formula);
        w->chk2->setChecked(true);
        w->cmdOk->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().lastText()));
        if (shown.isEmpty()) {
            // The total comes from Module2::Weigh on the same text, so these rows check only how
            // the water is counted, not the total weight.
            const double total = Module2::Weigh(formula).weight.toDouble();
            shown = fixed3(water.toDouble() * this->water() / total * 100) + u"%"_s;
        }
        QCOMPARE(w->txtHydrate->text(), shown);
    }

    // Mohr's salt, worked by hand: 6 x 18.015 / 392.125 = 27.565 %.
    void mohrsSaltByHand() {
        auto* w = weights();
        typeIn(w->RichTextBox1, u"(NH4)2SO4.FeSO4.6H2O"_s);
        w->chk2->setChecked(true);
        w->cmdOk->click();
        QCOMPARE(w->txtHydrate->text(), u"27.565%"_s);
    }

    // A formula a screen reader sets that the box refuses leaves the formula
    // and its weights as they were.
    void refusedScreenReaderTextKeepsTheFormula() {
        auto* w = weights();
        typeIn(w->RichTextBox1, u"H2O"_s);
        w->cmdOk->click();
        const QString weight = w->txtWeights2->text(), mole = w->Text1->text();
        QVERIFY(!weight.isEmpty());
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w->RichTextBox1);
        QVERIFY(i);
        // "+" and spaces are characters the box refuses, so the whole new value is rejected.
        i->setText(QAccessible::Value, u"H2O + NaCl"_s);
        TestSupport::settle();
        QCOMPARE(w->RichTextBox1->formula(), u"H2O"_s);
        QCOMPARE(w->txtWeights2->text(), weight);
        QCOMPARE(w->Text1->text(), mole);
        QVERIFY(!msgs().shown.isEmpty());
    }

    // The boxes follow their check boxes however these are set.
    void hydrateCountsEveryPartAfterTheDot() {
        auto* w = weights();
        typeIn(w->RichTextBox1, u"CaCl2.2H2O.2H2O"_s);
        w->cmdOk->click();
        // The two ".2H2O" parts add up to four waters in the total and in the hydrate share.
        const double total = a("Ca") + 2 * a("Cl") + 4 * water();
        w->chk2->setChecked(true);
        QCOMPARE(w->txtHydrate->text(), fixed3(4 * water() / total * 100) + u"%"_s);
        w->chk1->setChecked(true);
        // Composition entries read as the symbol, a space, then the percentage with three
        // decimals.
        QCOMPARE(w->txtComposition[0]->text(), u"Ca "_s + fixed3(a("Ca") / total * 100) + u"%"_s);
        w->chk2->setChecked(false);
        QVERIFY(w->txtHydrate->text().isEmpty());
    }

    // A table that cannot be read is reported as such, not as the student's symbol.
    void unreadableElementTable() {
        TempDatabase db({"CREATE TABLE GeneralInfo (AtomicNumber INTEGER, Symbol TEXT)",
                         "INSERT INTO GeneralInfo VALUES (1, 'H'), (8, 'O')"});
        QVERIFY(db.opened);
        auto* w = weights();
        const QString told = u"The element table could not be read: no such column: AtomicWeight"_s;
        // The window reports the failure as it opens, before anything is typed.
        expectMsg(told, Msg::Icon::Information);
        msgs().clear();
        typeIn(w->RichTextBox1, u"H2O"_s);
        w->cmdOk->click();
        // Ok gives the same message once more and leaves both weight boxes empty.
        QCOMPARE(msgs().shown.size(), 1);
        expectMsg(told, Msg::Icon::Information);
        QVERIFY(w->txtWeights2->text().isEmpty() && w->Text1->text().isEmpty());
        // The windows are unloaded before db goes out of scope at the end of this slot.
        TestSupport::unloadAll();
    }

    // An element the table names without a readable weight stops Ok with the
    // table's own message, not as the student's symbol.
    // A weight no atom can have is a missing one.
    void unreadableAtomicWeight_data() {
        QTest::addColumn<QString>("oxygen");
        QTest::newRow("missing") << u"NULL"_s;
        QTest::newRow("negative") << u"-15.999"_s;
        QTest::newRow("zero") << u"0"_s;
    }
    void unreadableAtomicWeight() {
        QFETCH(QString, oxygen);
        TempDatabase db({"CREATE TABLE GeneralInfo (AtomicNumber INTEGER, Symbol TEXT, AtomicWeight REAL)",
                         u"INSERT INTO GeneralInfo VALUES (1, 'H', 1.008), (8, 'O', %1)"_s.arg(oxygen),
                         "CREATE TABLE MolecularWeights (Substance TEXT, Weight REAL)"});
        QVERIFY(db.opened);
        auto* w = weights();
        // Unlike a missing column, a bad value does not raise a message when the window opens.
        QVERIFY(msgs().shown.isEmpty());
        typeIn(w->RichTextBox1, u"H2"_s);
        w->cmdOk->click();
        // H2 weighs 2 x 1.008 = 2.016 from the temporary table.
        QCOMPARE(w->txtWeights2->text(), u"2.016"_s);
        // The O is typed at the end after H2, giving H2O, so the second Ok weighs a formula that
        // needs oxygen.
        typeIn(w->RichTextBox1, u"O"_s);
        w->cmdOk->click();
        QCOMPARE(msgs().shown.size(), 1);
        expectMsg(u"The element table holds no atomic weight for O."_s, Msg::Icon::Information);
        QVERIFY(w->txtWeights2->text().isEmpty() && w->Text1->text().isEmpty());
        // The student's text stays in the box after the message.
        QCOMPARE(w->RichTextBox1->toPlainText(), u"H2O"_s);
        TestSupport::unloadAll();
    }

    // Tab runs from the formula through the buttons to the check boxes and help.
    void tabOrder() {
        auto* w = weights();
        typeIn(w->RichTextBox1, u"NaCl"_s);
        QCOMPARE(QApplication::focusWidget(), w->RichTextBox1);
        QStringList visited;
        for (int i = 0; i < 7; ++i) {
            key(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({u"cmdOk"_s, u"cmdClear"_s, u"cmdPrint"_s, u"cmdCancel"_s, u"chk2"_s, u"chk1"_s,
                                       u"cmdHelp"_s}));
        QCOMPARE(w->RichTextBox1->toPlainText(), u"NaCl"_s);
    }

    // The MolecularWeights table has no Weight column, so group weights cannot be read; NO3 is
    // then weighed from its atoms and no message is shown.
    void unreadableGroupTableWeighsGroupsFromTheirAtoms() {
        TempDatabase db({"CREATE TABLE GeneralInfo (AtomicNumber INTEGER, Symbol TEXT, AtomicWeight REAL)",
                         "INSERT INTO GeneralInfo VALUES (7, 'N', 14.007), (8, 'O', 15.999), (20, 'Ca', 40.078)",
                         "CREATE TABLE MolecularWeights (Substance TEXT)", "INSERT INTO MolecularWeights VALUES ('NO3')"});
        QVERIFY(db.opened);
        auto* w = weights();
        typeIn(w->RichTextBox1, u"Ca(NO3)2"_s);
        w->cmdOk->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().lastText()));
        QCOMPARE(w->txtWeights2->text(), u"164.086"_s);  // 40.078 + 2 x (14.007 + 3 x 15.999)
        TestSupport::unloadAll();
    }

    // Each row gives the formula, the weight of one unit, and the leading coefficient k the answer
    // is multiplied by.
    void okWeighsWhatTheBoxShows_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("weight");
        QTest::addColumn<int>("k");
        QTest::newRow("H2O") << "H2O" << water() << 1;
        QTest::newRow("2H2O") << "2H2O" << water() << 2;
        QTest::newRow("CuSO4.5H2O") << "CuSO4.5H2O" << a("Cu") + a("S") + 4 * a("O") + 5 * water() << 1;
        // 3C12H22O11 weighs more than 1,000, so its answer checks the formatting of large totals.
        QTest::newRow("sugar, 1,000 and more") << "3C12H22O11" << 12 * a("C") + 22 * a("H") + 11 * a("O") << 3;
    }
    void okWeighsWhatTheBoxShows() {
        QFETCH(QString, formula);
        QFETCH(double, weight);
        QFETCH(int, k);
        auto* w = weights();
        typeIn(w->RichTextBox1, formula);
        key(w->RichTextBox1, Qt::Key_Return);
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().lastText()));
        // The per-unit weight is rounded to three places first and then multiplied by k, so the
        // expected total for k = 3 is three times the rounded unit weight.
        const double r3 = std::round(weight * 1000) / 1000;
        // With one unit the box shows exactly three decimals; with a coefficient both boxes show
        // the multiplied total as formatted by Num::text.
        QCOMPARE(w->txtWeights2->text(), k == 1 ? fixed3(weight) : Num::text(r3 * k));
        QCOMPARE(w->Text1->text(), Num::text(r3 * k));
    }

    // Weighed, then the box edited without Ok: no weight or % stays beside a formula it was not weighed for.
    void anEditEmptiesTheAnswers_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("typed over") << "type NaCl";
        QTest::newRow("one key added") << "type 2";
        QTest::newRow("Backspace") << "key Backspace";
        QTest::newRow("Delete inside") << "key Home Right Right Delete";
        QTest::newRow("pasted over") << "paste NaCl";
    }
    // After a full weighing with both check boxes on, any change to the box must empty every
    // answer box without a message.
    void anEditEmptiesTheAnswers() {
        QFETCH(QString, edit);
        auto* w = weights();
        typeIn(w->RichTextBox1, u"CuSO4.5H2O"_s);
        w->chk1->setChecked(true);
        w->chk2->setChecked(true);
        w->cmdOk->click();
        QCOMPARE(w->txtWeights2->text(), fixed3(a("Cu") + a("S") + 4 * a("O") + 5 * water()));
        QVERIFY(!w->txtComposition[0]->text().isEmpty() && !w->txtHydrate->text().isEmpty());
        const QStringList words = edit.split(u' ');
        if (words[0] == u"type") {
            // Replacing the text selects it all first; "type 2" adds a 2 at the end instead.
            if (words[1] == u"NaCl") w->RichTextBox1->selectAll();
            typeIn(w->RichTextBox1, words[1]);
        } else if (words[0] == u"key") {
            // Home, Right, Right then Delete removes the S at index 2; a lone Backspace removes
            // the final O.
            for (const QString& k : words.mid(1))
                key(w->RichTextBox1, k == u"Home"     ? Qt::Key_Home
                                     : k == u"Right"  ? Qt::Key_Right
                                     : k == u"Delete" ? Qt::Key_Delete
                                                      : Qt::Key_Backspace);
        } else {
            // Pasting over a selection replaces the whole formula.
            w->RichTextBox1->selectAll();
            QApplication::clipboard()->setText(words[1]);
            key(w->RichTextBox1, Qt::Key_V, Qt::ControlModifier);
        }
        QVERIFY(w->RichTextBox1->toPlainText() != u"CuSO4.5H2O"_s);
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().lastText()));
        // The answer boxes are joined into one string so a single comparison shows which box was
        // left filled.
        QStringList shown{w->txtWeights2->text(), w->Text1->text(), w->txtHydrate->text()};
        for (QLineEdit* b : w->txtComposition) shown << b->text();
        QCOMPARE(shown.join(QString()), QString());
        // Ok weighs the new formula; the check boxes still hold.
        w->cmdOk->click();
        // A new Ok fills the composition again because chk1 is still checked.
        QVERIFY(!w->txtWeights2->text().isEmpty() && !w->txtComposition[0]->text().isEmpty());
    }

    void okStopsWithAMessageAndNoAnswer_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("selected");
        // Each row's tag is its own formula.
        auto row = [](const char* f, const char* m, const char* sel) {
            QTest::newRow(f) << QString(f) << QString(m) << QString(sel);
        };
        row("Xx2", "The element symbol Xx was not found. Check the capital and small letters.", "Xx");
        // C is a known symbol, so scanning reaches L and reports that.
        row("CL2", "The element symbol L was not found. Check the capital and small letters.", "L");
        row("Na(Qq)", "The group (Qq) was not found, and the element symbol Qq in it was not found either.", "(Qq)");
        row("Ca(NO3", "The group (NO3 has no closing \")\".", "(NO3");
        row("CaNO3)2", "The formula has a \")\" without its opening \"(\".", ")");
        row("22", "The formula holds no element symbol.", "22");
    }
    // NaCl is weighed first with both check boxes on, so every answer box holds text that the
    // failed Ok must empty.
    void okStopsWithAMessageAndNoAnswer() {
        QFETCH(QString, formula);
        QFETCH(QString, message);
        auto* w = weights();
        typeIn(w->RichTextBox1, u"NaCl"_s);
        w->chk1->setChecked(true);
        w->chk2->setChecked(true);
        w->cmdOk->click();
        QVERIFY(!w->txtWeights2->text().isEmpty() && !w->txtComposition[0]->text().isEmpty());
        msgs().clear();
        // The box is emptied through the window before the bad formula is typed.
        w->setFormulaText(QString());
        typeIn(w->RichTextBox1, formula);
        w->cmdOk->click();
        QCOMPARE(msgs().shown.size(), 1);
        // Formula errors use no icon, unlike the Information icon of refused pastes.
        expectMsg(message, Msg::Icon::None);
        // No weight stands beside a formula it does not belong to; the fault is selected in the box.
        QVERIFY(w->txtWeights2->text().isEmpty() && w->Text1->text().isEmpty());
        QVERIFY(w->txtComposition[0]->text().isEmpty() && w->txtHydrate->text().isEmpty());
        // The part of the formula the message names is left selected in the box.
        QTEST(w->RichTextBox1->textCursor().selectedText(), "selected");
        QCOMPARE(QApplication::focusWidget(), w->RichTextBox1);
    }

    // A one-character formula is refused and the box emptied; Ok on the empty box then asks for a
    // formula.
    void emptyAndOneCharacterFormulas() {
        auto* w = weights();
        typeIn(w->RichTextBox1, u"H"_s);
        w->cmdOk->click();
        expectMsg(u"Formula must be larger than 1 character."_s, Msg::Icon::None);
        QCOMPARE(w->RichTextBox1->toPlainText(), QString());
        w->cmdOk->click();  // Ok stays enabled after Clear
        QCOMPARE(msgs().lastText(), u"You must enter data into the Enter Formula box."_s);
        QCOMPARE(QApplication::focusWidget(), w->RichTextBox1);
        QVERIFY(w->txtWeights2->text().isEmpty());
        // Calling init here unloads the window, so weights() loads a fresh one with Ok disabled
        // again.
        init();
        w = weights();
        QVERIFY(!w->cmdOk->isEnabled());
        // Return runs Ok's checks even while the Ok button is disabled.
        key(w->RichTextBox1, Qt::Key_Return);  // Enter with Ok still disabled runs Ok too
        QCOMPARE(msgs().lastText(), u"You must enter data into the Enter Formula box."_s);
        QCOMPARE(w->RichTextBox1->toPlainText(), QString());
    }

    // The manual's catalogue of the weigher's messages holds what the weigher
    // says, its variable parts named as the manual names them, and nothing else.
    void manualCatalogueIsWhatTheWeigherSays() {
        QStringList said;
        // add drops duplicates, so a text produced twice appears once in the sorted comparison.
        auto add = [&said](const QString& text) {
            if (!said.contains(text)) said.append(text);
        };
        // Typed, Ok: the two formulas too short to weigh.
        auto* w = weights();
        typeIn(w->RichTextBox1, u"H"_s);
        w->cmdOk->click();
        // The first Ok refuses the one-character formula and clears it; the second then meets the
        // empty box, giving the two messages.
        w->cmdOk->click();
        QCOMPARE(msgs().shown.size(), 2);
        for (const Msg::Box& box : std::as_const(msgs().shown)) add(box.text);
        // This title is added by hand because no step here displays it.
        add(u"Data entry error"_s);
        using F = FormulaScan::Fault;
        // One row per formula error kind, with "<s>", "<g>", "<n>" and "<c>" standing in for the
        // parts the message names.
        const struct {
            F fault;
            const char* subject;
            const char* inner;
        } refusals[] = {{F::NoElement, "", ""},          {F::UnknownSymbol, "<s>", ""},  {F::LowerCaseSymbol, "<s>", ""},
                        {F::UnknownGroup, "<g>", "<s>"}, {F::UnclosedGroup, "(<g>", ""}, {F::UnopenedGroup, "", ""},
                        {F::EmptyGroup, "", ""},         {F::StrayNumber, "<n>", ""},    {F::ZeroCount, "<n>", "<s>"},
                        {F::ZeroCount, "0", "."},        {F::NumberTooLarge, "<n>", ""}, {F::EmptyPart, "", ""},
                        {F::BadCharacter, "<c>", ""},    {F::TooLarge, "", ""}};
        for (const auto& r : refusals) {
            FormulaScan::Result form;
            form.fault = r.fault;
            form.subject = r.subject;
            form.inner = r.inner;
            // A Result holding only the error kind and its parts is enough to produce its message
            // text.
            add(QString::fromStdString(form.message()));
        }
        add(FormulaBox::pasteRefusal(u"<c>"_s));
        add(FormulaBox::tooLong());
        // A space and a line end are named in words rather than as invisible characters.
        add(FormulaBox::pasteRefusal(QChar(u' ')));
        add(FormulaBox::pasteRefusal(QChar(u'\n')));
        add(Module2::ElementTableMessage(u"<reason>"_s));

        QStringList catalogue = TestSupport::messageTexts(w);
        catalogue.sort();
        said.sort();
        // Both lists are sorted, so only their contents matter, not the order the texts were found
        // in.
        QCOMPARE(catalogue, said);
    }

    // The six composition boxes and the hydrate box for CuSO4.5H2O, then the limit of six
    // elements, then Clear.
    void compositionAndHydrateBoxes() {
        auto* w = weights();
        typeIn(w->RichTextBox1, u"CuSO4.5H2O"_s);
        w->chk1->click();
        w->chk2->click();
        w->cmdOk->click();
        const double total = a("Cu") + a("S") + 4 * a("O") + 5 * water();
        auto pct = [&](double m) { return fixed3(m / total * 100.0) + QLatin1Char('%'); };
        // Elements are listed in order of first appearance. O counts 4 from the sulphate plus 5
        // from the water, giving 9, and H counts 10; the last two of the six boxes stay empty.
        const QStringList shares = {"Cu " + pct(a("Cu")), "S " + pct(a("S")), "O " + pct(9 * a("O")),
                                    "H " + pct(10 * a("H")), QString(), QString()};
        for (int i = 0; i < 6; ++i) QCOMPARE(w->txtComposition[i]->text(), shares[i]);
        QCOMPARE(w->txtHydrate->text(), pct(5 * water()));
        // Unchecking empties; checking again fills from the same weighing.
        w->chk1->click();
        QCOMPARE(w->txtComposition[0]->text(), QString());
        // Checking again fills the box from the same weighing without another Ok.
        w->chk1->click();
        QCOMPARE(w->txtComposition[0]->text(), shares[0]);
        w->chk2->click();
        QCOMPARE(w->txtHydrate->text(), QString());
        // Seven elements: the first six are shown; no water of hydration says so.
        w->setFormulaText(u"KNaLiCsRbFrH"_s);
        w->cmdOk->click();
        // Seven elements leave H out, and Fr, the sixth, is in the last box.
        QCOMPARE(w->txtComposition[5]->text().section(' ', 0, 0), u"Fr"_s);
        w->chk2->click();
        // With no dot there is no water of hydration, so the box shows NoWater.
        QCOMPARE(w->txtHydrate->text(), frmWeights::NoWater);
        w->cmdClear_Click();
        QVERIFY(!w->chk1->isChecked() && !w->chk2->isChecked());
        for (QLineEdit* e : {w->txtComposition[0], w->txtHydrate, w->txtWeights2, w->Text1})
            QCOMPARE(e->text(), QString());
        // Clear resets the coefficient to "0" and unchecks both check boxes.
        QCOMPARE(Module2::FormulaCoefficient, u"0"_s);
    }

    void helpParagraphs() {
        weights()->cmdHelp->click();
        // The help text is read back from the last message, so expectMsg here checks only its icon
        // and title.
        const QString text = msgs().lastText();
        expectMsg(text, Msg::Icon::Information);
        QVERIFY(text.startsWith(u"The molecular weight, as the name implies, is the weight of the molecule. To "
                                u"determine the weight of the molecule,  you must add"_s));
        QVERIFY(text.contains(u"Once  you have"_s));
        QVERIFY(text.endsWith(u"percent of the molecule is made up of H2O."_s));
        calc()->cmdHelp->click();
        // The calculations window's help is compared in full, including its trailing space.
        expectMsg(u"If you are given a quantity of a molecule in one unit, sometimes you need to have that quantity in "
                  u"another unit. For example, if you are given a quantity of a molecule in grams, you might want to "
                  u"know how many moles there are or how many molecules are involved. Enter the molecular weight of "
                  u"the molecule in question, enter the quantity, select what unit it is in and finally select what "
                  u"unit you want to convert it to. Press Ok and the new quantity is given. "_s,
                  Msg::Icon::Information);
    }

    // ---- Weight calculations ---------------------------------------------

    void calculationsWindowAtLoad() {
        // Unlike the molecular weight window, Ok and Print are already enabled when this window
        // opens.
        auto* c = calc();
        QVERIFY(c->cmdOk->isEnabled() && c->cmdPrint->isEnabled());
        // The "from molecules" and "to molecules" options are the defaults.
        QVERIFY(c->Option1->isChecked() && c->Option4->isChecked());
        QCOMPARE(c->Text4->accessibleName(), u"Work line"_s);
        // Label3 follows only the "to" option.
        QCOMPARE(c->Label3->text(), u"The number of molecules is "_s);
        c->Option5->click();
        QCOMPARE(c->Label3->text(), u"The number of grams is "_s);
        c->Option6->click();
        QCOMPARE(c->Label3->text(), u"The number of moles is "_s);
        c->Option2->click();
        QCOMPARE(c->Label3->text(), u"The number of moles is "_s);
        // Clicking Option2 leaves Option6 checked, so the "from" and "to" options are exclusive
        // only within their own group.
        QVERIFY(c->Option6->isChecked());  // separate groups
        // Clear restores both defaults and the label, and puts focus back in the weight box.
        c->cmdClear->click();
        QCOMPARE(c->Label3->text(), u"The number of molecules is "_s);
        QVERIFY(c->Option4->isChecked() && c->Option1->isChecked());
        QCOMPARE(QApplication::focusWidget(), c->Text1);
        // The key filter refuses a letter with its message, and a sign.
        typeIn(c->Text1, u"1a"_s);
        // The letter is dropped and a message shown, while the digit before it stays.
        QCOMPARE(c->Text1->text(), u"1"_s);
        expectMsg(u"You must enter a valid numerical expression"_s, Msg::Icon::None);
        msgs().clear();
        typeIn(c->Text2, u"2.5e3"_s);
        key(c->Text2, Qt::Key_Backspace);
        // Backspace removed the 3 of "2.5e3", so the minus now follows e directly and is accepted.
        typeIn(c->Text2, u"-3"_s);  // a minus directly after the exponent's e, as 2.5e-3
        QCOMPARE(c->Text2->text(), u"2.5e-3"_s);
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().lastText()));
        // A second minus, no longer right after e, is refused with the same message.
        typeIn(c->Text2, u"-"_s);  // and nowhere else
        QCOMPARE(c->Text2->text(), u"2.5e-3"_s);
        expectMsg(u"You must enter a valid numerical expression"_s, Msg::Icon::None);
    }

    void conversionsBothWays_data() {
        // Columns are the molecular weight, the quantity, the from and to units, the expected
        // answer and the expected work line.
        for (const char* c : {"weight", "quantity", "from", "to", "answer", "work"}) QTest::addColumn<QString>(c);
        auto row = [](const char* tag, const QStringList& r) {
            auto& d = QTest::newRow(tag);
            for (const QString& v : r) d << v;
        };
        // The conversions use 6.02E+23 as the number of molecules in a mole; 6.02E23 molecules of
        // weight 18 are 18 grams.
        row("molecules to grams", {"18", "6.02E23", "molecules", "grams", "18", "6.02E+23 / 6.02E+23 * 18"});
        row("molecules to moles", {"18", "3.01E23", "molecules", "moles", "0.5", "3.01E+23 / 6.02E+23"});
        row("grams to moles", {"18", "36", "grams", "moles", "2", "36 / 18"});
        row("grams to molecules", {"18", "9", "grams", "molecules", "3.01E+23", "9 / 18 * 6.02E+23"});
        row("moles to grams", {"18.015", "2", "moles", "grams", "36.03", "2 * 18.015"});
        row("moles to molecules", {"18", "0.5", "moles", "molecules", "3.01E+23", "0.5 * 6.02E+23"});
        row("grams to grams", {"18", "4.5", "grams", "grams", "4.5", "4.5"});
        // The typed 3.6E-2 appears as 0.036 in the work line, and 0.036 / 18 = 0.002.
        row("negative exponent typed", {"18", "3.6E-2", "grams", "moles", "0.002", "0.036 / 18"});
        row("weight 1000 accepted", {"1000", "2", "moles", "grams", "2000", "2 * 1000"});
        row("vitamin B12, above 1000", {"1355.4", "2", "moles", "grams", "2710.8", "2 * 1355.4"});
        row("C100H202 as weighed", {"1404.716", "1", "moles", "grams", "1404.716", "1 * 1404.716"});
    }
    // The options are set with setChecked, not click, and the label and the answer box's
    // accessible name must still follow them.
    void conversionsBothWays() {
        QFETCH(QString, weight);
        QFETCH(QString, quantity);
        QFETCH(QString, from);
        QFETCH(QString, to);
        auto* c = calc();
        typeIn(c->Text1, weight);
        typeIn(c->Text2, quantity);
        // Selected as a screen reader does, without a click.
        (from == u"molecules" ? c->Option1 : from == u"grams" ? c->Option2 : c->Option3)->setChecked(true);
        (to == u"molecules" ? c->Option4 : to == u"grams" ? c->Option5 : c->Option6)->setChecked(true);
        QCOMPARE(c->Label3->text(), to == u"molecules" ? u"The number of molecules is "_s
                                    : to == u"grams"   ? u"The number of grams is "_s
                                                       : u"The number of moles is "_s);
        // A screen reader announces the answer box with the same text the label shows.
        QCOMPARE(c->Text3->accessibleName(), c->Label3->text());
        // Return in the quantity box runs Ok.
        key(c->Text2, Qt::Key_Return);  // Enter reaches Ok
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().lastText()));
        QTEST(c->Text3->text(), "answer");
        QTEST(c->Text4->text(), "work");
    }

    // Empty, zero and negative inputs, clearing the answer on edits, an overflow and a non-number
    // in the weight box, each traced to its message and to what the answer boxes hold.
    void calculationChecksAndFaults() {
        auto* c = calc();
        typeIn(c->Text2, u"5"_s);
        c->cmdOk->click();  // no weight
        expectMsg(u"You must enter a valid molecular weight."_s, Msg::Icon::Critical);
        // After the message, focus goes to the box that needs fixing.
        QCOMPARE(QApplication::focusWidget(), c->Text1);
        c->Text1->setText(u"18"_s);
        c->Text2->clear();
        c->cmdOk->click();
        expectMsg(u"You must enter a valid quantity."_s, Msg::Icon::Critical);
        QCOMPARE(QApplication::focusWidget(), c->Text2);
        QVERIFY(c->Text3->text().isEmpty());
        // A fault in the sum keeps the answer and work line shown.
        c->Text2->setText(u"36"_s);
        // From grams to moles: 36 / 18 = 2.
        c->Option2->click();
        c->Option6->click();
        c->cmdOk->click();
        QCOMPARE(c->Text3->text(), u"2"_s);
        QCOMPARE(c->Text4->text(), u"36 / 18"_s);
        // Weights not above 0 and negative amounts get the window's own
        // messages; the edit emptied the answer, and the failed Ok keeps that.
        for (const char* weight : {"0", "0.0", "-18"}) {
            // setText counts as an edit, so the previous answer is emptied before the failed Ok.
            c->Text1->setText(QLatin1String(weight));
            c->cmdOk->click();
            expectMsg(u"You must enter a valid molecular weight."_s, Msg::Icon::Critical);
            QCOMPARE(c->Text3->text(), QString());
            QCOMPARE(c->Text4->text(), QString());
        }
        c->Text1->setText(u"18"_s);
        c->Text2->setText(u"-36"_s);
        c->cmdOk->click();
        expectMsg(u"You must enter a valid quantity."_s, Msg::Icon::Critical);
        QCOMPARE(c->Text3->text(), QString());
        // Changing the quantity and then the "to" option each empty the answer and work line.
        c->Text2->setText(u"1.8E300"_s);
        c->Option4->setChecked(true);
        QVERIFY(c->Text3->text().isEmpty() && c->Text4->text().isEmpty());
        c->Option6->setChecked(true);
        c->cmdOk->click();
        // With grams still the "from" unit, 1.8E300 / 18 = 1E+299 moles.
        QCOMPARE(c->Text3->text(), u"1E+299"_s);
        c->Option3->setChecked(true);
        c->Option4->setChecked(true);
        // From moles to molecules, 1.8E300 x 6.02E+23 exceeds the largest double, and the window
        // reports "Overflow" instead of an answer.
        c->cmdOk->click();
        QCOMPARE(msgs().lastText(), u"Overflow"_s);
        QCOMPARE(msgs().shown.last().icon, Msg::Icon::Information);
        QVERIFY(c->Text3->text().isEmpty());
        c->Text2->setText(u"36"_s);
        c->Option2->setChecked(true);
        c->Option6->setChecked(true);
        c->cmdOk->click();
        QCOMPARE(c->Text3->text(), u"2"_s);
        // setText bypasses the key filter, so a lone E reaches the weight box; it empties the
        // answer straight away.
        c->Text1->setText(u"E"_s);
        QCOMPARE(c->Text3->text(), QString());
        // Ok on that weight reports "Type mismatch" and leaves the answer empty.
        c->cmdOk->click();
        QCOMPARE(msgs().lastText(), u"Type mismatch"_s);
        QCOMPARE(c->Text3->text(), QString());
    }
};

// Creates the application object the widgets need and runs each private slot, with init before
// each one.
QTEST_MAIN(TstWeights)
#include "tst_weights.moc"
