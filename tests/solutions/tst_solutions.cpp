// The solutions and energy choosers, molarity, heat transfer, and pH.
#include <QAction>
#include <QtTest>

#include "CalculatorCases.h"
#include "TestSupport.h"
#include "shell/frmMain.h"
#include "solutions/frmAcids.h"
#include "solutions/frmEnergyChange.h"
#include "solutions/frmMolarity.h"

using TestSupport::expectOne;
using TestSupport::messages;
using TestSupport::open;
using TestSupport::shown;

namespace {
// Shows the main window through Forms::show and casts it without a check, so the form registered
// as frmMain must be of type frmMain. Callers then reach its named buttons, such as cmdSolutions
// and cmdAcids, directly.
frmMain* mainWindow() { return static_cast<frmMain*>(Forms::show(QStringLiteral("frmMain"))); }

// The help paragraph by its button, then F1 for the help window.
void expectHelp(Form* f, const QString& start, const QString& end) {
    // Cleared first so the count of one below is the help paragraph alone, not a message left by
    // an earlier step. The form must have a cmdHelp button and a Text1 box, since child<> looks
    // both up by name.
    messages().clear();
    TestSupport::child<QPushButton>(f, "cmdHelp")->click();
    QCOMPARE(messages().shown.size(), 1);
    QVERIFY(messages().lastText().startsWith(start));
    QVERIFY(messages().lastText().endsWith(end));
    QCOMPARE(messages().shown.last().icon, Msg::Icon::Information);
    // F1 is sent to the first input box rather than to the form, so the key is handled from a
    // focused box.
    TestSupport::press(TestSupport::child<QLineEdit>(f, "Text1"), Qt::Key_F1);
    QVERIFY(shown("frmHelp"));
}

// Main window button, chooser, Enter opens the calculator, Escape comes back, Escape closes the chooser;
// from the menu the chooser is never seen, but the calculator's Cancel shows it.
void road(QPushButton* button, const char* chooser, const QString& title, const char* calc, const char* menu,
          bool chooserKept, const char* idleButton) {
    // chooserKept says whether the chooser stays loaded but hidden while the calculator is open
    // (true for frmEnergy) or is unloaded (false for frmSolutions). idleButton names a chooser
    // button whose click must leave the chooser showing, or is nullptr to skip that step.
    frmMain* m = mainWindow();
    button->click();
    TestSupport::settle();
    Form* c = Forms::loaded(QLatin1String(chooser));
    QVERIFY(c && c->isVisible());
    QCOMPARE(c->windowTitle(), title);
    // Return goes to whatever widget holds the chooser's focus, so the chooser must open with
    // focus on the control that leads to this calculator.
    TestSupport::press(c->focusWidget(), Qt::Key_Return);
    TestSupport::settle();
    QVERIFY(shown(calc));
    QCOMPARE(Forms::isLoaded(QLatin1String(chooser)), chooserKept);
    if (chooserKept) QVERIFY(!c->isVisible());
    // Escape from the calculator's first box must unload the calculator and bring the chooser
    // back, whether the chooser was hidden or had been unloaded.
    TestSupport::press(TestSupport::child<QLineEdit>(Forms::loaded(QLatin1String(calc)), "Text1"), Qt::Key_Escape);
    TestSupport::settle();
    QVERIFY(!Forms::isLoaded(QLatin1String(calc)));
    QVERIFY(shown(chooser));
    // Fetched again because the chooser may have been unloaded and loaded anew, which would leave
    // the earlier pointer stale.
    c = Forms::loaded(QLatin1String(chooser));
    if (idleButton) {  // a window not in the program yet: the chooser stays as it is
        TestSupport::child<QPushButton>(c, idleButton)->click();
        QVERIFY(c->isVisible());
    }
    TestSupport::press(c->focusWidget(), Qt::Key_Escape);
    TestSupport::settle();
    QVERIFY(!Forms::isLoaded(QLatin1String(chooser)));
    QVERIFY(m->isVisible());
    // The menu action is looked up by object name on the main window, so the name passed in must
    // match that action's object name.
    m->findChild<QAction*>(QLatin1String(menu))->trigger();
    TestSupport::settle();
    QVERIFY(shown(calc));
    QVERIFY(!Forms::isLoaded(QLatin1String(chooser)));
    TestSupport::child<QPushButton>(Forms::loaded(QLatin1String(calc)), "cmdCancel")->click();
    TestSupport::settle();
    QVERIFY(shown(chooser));
}

// Rows: option index, typed boxes, answer, work line, and the message with its icon ("" for none).
using CalculatorCases::columns;
// Builds one data row: option picks the radio button by index, typed fills the input boxes in
// order, and answer and work are what the answer box and work line must show afterwards.
// CalculatorCases::said pairs the message with its icon; the defaults, an empty message and
// Msg::Icon::None, stand for a row that must raise no message.
void row(const char* name, int option, const QStringList& typed, const QString& answer, const QString& work,
         const QString& message = QString(), Msg::Icon icon = Msg::Icon::None) {
    CalculatorCases::row(name, option, typed, answer, work, CalculatorCases::said(message, icon));
}

// The row's option, a first answer from the texts typed key by key, then the pasted texts and Enter in the last
// box (Ok is enabled: the default button runs it once).
CalculatorCases::Run firstTyped(const char* window, const QStringList& first) {
    // With typeFirst set, the first answer's texts go in key by key, so they pass through each
    // box's key filter before the row's texts are pasted.
    return {.window = window, .first = {first}, .typeFirst = true, .press = CalculatorCases::Run::EnterInLastTyped};
}

// The refusal shown when a key the box does not accept is typed; the key is dropped and the box
// keeps its text.
const QString KeyMessage = QStringLiteral("You must enter a valid numerical expression");
// Refusals raised by the windows' own checks before any arithmetic: molarity uses Both, heat
// transfer All, and pH Valid.
const QString Both = QStringLiteral("You must enter valid data into both boxes.");
const QString All = QStringLiteral("You must enter valid data into all required boxes.");
const QString Valid = QStringLiteral("You must enter valid data.");
// The title expected on the molarity and heat transfer refusals; the pH window's refusals carry
// the title Acids instead.
const QString Tessival = QStringLiteral("Tessival");
}  // namespace

class TestSolutions : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test function.
    void initTestCase() { TestSupport::initWindows(); }
    // Runs after each test function and each data row, so the next one starts without windows or
    // messages left over.
    void cleanup() { TestSupport::reset(); }

    // ---- worked examples and refusals: each row starts from a first answer, which a refused row leaves

    void molarity_data() {
        // 2 mol in 0.5 L gives 2 / 0.5 = 4.000; 1 / 3 rounds to 0.333 at three decimals; 5000 / 2
        // shows as 2,500.000 with a group separator; option 1 gives molality, 3 mol / 1.5 kg =
        // 2.000.
        columns();
        row("molarity", 0, {"2", "0.5"}, "4.000", "2 / 0.5");
        row("thirds", 0, {"1", "3"}, "0.333", "1 / 3");
        row("grouped", 0, {"5000", "2"}, "2,500.000", "5000 / 2");
        row("molality", 1, {"3", "1.5"}, "2.000", "3 mol / 1.5 kg");
        // The answer and work line of the first answer, 1 / 3, which every refused row must leave
        // in place.
        const QString k = QStringLiteral("0.333"), w = QStringLiteral("1 / 3");
        const QString fault = QStringLiteral("Data entry error");
        row("empty", 0, {"", ""}, k, w, Both);
        row("moles 0", 0, {"0", "2"}, k, w, Both);
        row("liters 0", 0, {"2", "0"}, k, w, Both);
        // The check reads the number, not the text: every form of 0 is refused, .5 is not.
        row("liters 0.0", 0, {"2", "0.0"}, k, w, Both);
        row("moles 00", 0, {"00", "2"}, k, w, Both);
        row("moles 0.000", 0, {"0.000", "2"}, k, w, Both);
        row("liters .0", 0, {"2", ".0"}, k, w, Both);
        row("lone point", 0, {".", "2"}, k, w, Both);
        row("half a liter", 0, {"2", ".5"}, "4.000", "2 / .5");
        row("molality of .5 kg", 1, {".5", ".5"}, "1.000", ".5 mol / .5 kg");
        // The moles are 1E200 and the liters 1E-201, so the quotient 1E401 is beyond the largest
        // double and the window reports a data entry error instead of an answer.
        row("overflow", 0, {"1" + QString(200, QLatin1Char('0')), "0." + QString(200, QLatin1Char('0')) + "1"}, k, w,
            fault);
    }
    void molarity() {
        // The first answer, 1 / 3 = 0.333, is computed before each row; this is the k and w a
        // refusal must leave.
        CalculatorCases::Run run = firstTyped("frmMolarity", {"1", "3"});
        run.after = [](CalculatorForm* f) {  // a refusal of the window's own goes back to the first box
            QFETCH(QStringList, said);
            // Only refusals from the window's own checks start with "You must"; other messages,
            // such as the data entry error, are not checked for focus here.
            if (!said.isEmpty() && said.first().startsWith(QLatin1String("You must")))
                QCOMPARE(f->focusWidget(), f->inputs.first());
        };
        CalculatorCases::run(run);
    }

    void heatTransfer_data() {
        columns();
        // Mass times temperature change times specific heat: 10 * 5 * 4.18 = 209.000, and a
        // negative change gives a negative heat.
        row("water", 0, {"10", "5", "4.18"}, "209.000", "10 * 5 * 4.18");
        row("cooling", 0, {"10", "-5", "4.18"}, "-209.000", "10 * -5 * 4.18");
        // The work line shows the numbers as read, not as typed: 10.0 becomes 10, 05 becomes 5 and
        // 0.450 becomes 0.45, giving 22.500.
        row("converted numbers", 0, {"10.0", "05", "0.450"}, "22.500", "10 * 5 * 0.45");
        // A specific heat of 0 is accepted and gives 0.000, while a mass of 0 is refused with the
        // positive-amount message.
        row("no specific heat", 0, {"3", "2", "0"}, "0.000", "3 * 2 * 0");
        const QString k = QStringLiteral("209.000"), w = QStringLiteral("10 * 5 * 4.18");
        const QString positive = QStringLiteral("You must enter a positive amount.");
        const QString tm = QStringLiteral("Type mismatch");
        row("mass empty", 0, {"", "5", "4.18"}, k, w, All);
        row("change empty", 0, {"10", "", "4.18"}, k, w, All);
        row("heat empty", 0, {"10", "5", ""}, k, w, All);
        row("mass 0", 0, {"0", "5", "4.18"}, k, w, positive);
        row("mass a lone point", 0, {".", "5", "4.18"}, k, w, tm);
        row("lone minus", 0, {"10", "-", "4.18"}, k, w, tm);
        // 3E304 * 100 * 100 = 3E308 exceeds the largest double, so the product overflows even
        // though each input fits.
        row("product beyond double", 0, {"3" + QString(304, QLatin1Char('0')), "100", "100"}, k, w, "Overflow");
        // Here the specific heat, 1E309, is beyond a double on its own, so reading it already
        // overflows.
        row("input beyond double", 0, {"1", "1", "1" + QString(309, QLatin1Char('0'))}, k, w, "Overflow");
    }
    void heatTransfer() { CalculatorCases::run(firstTyped("frmEnergyChange", {"10", "5", "4.18"})); }

    void acids_data() {
        columns();
        // pH is -log10 of the concentration, computed as -Log(x) / Log(10): 1E-7 gives 7.000 and
        // 14 gives -1.146. Options 3 and 4 invert it as 10 ^ -(x), shown in scientific form, so 10
        // ^ -7 = 1.00E-07.
        row("pH neutral", 0, {"1E-7"}, "7.000", "-Log(1E-7) / Log(10)");
        row("pH of 14", 0, {"14"}, "-1.146", "-Log(14) / Log(10)");
        row("pOH", 1, {"1E-3"}, "3.000", "-Log(1E-3) / Log(10)");
        row("H3O+ from pH", 2, {"7"}, "1.00E-07", "10 ^ -(7)");
        row("OH- from pOH", 3, {"2.5"}, "3.16E-03", "10 ^ -(2.5)");
        row("pH 0", 2, {"0"}, "1.00E+00", "10 ^ -(0)");
        // What the preload shows under each option, which a refused row keeps.
        const QString k = QStringLiteral("7.000"), w = QStringLiteral("-Log(1E-7) / Log(10)");
        // With 1E-7 left from the preload under options 3 and 4, 10 ^ -(1E-7) is just under 1 and
        // rounds to 1.00E+00.
        const QString k3 = QStringLiteral("1.00E+00"), w3 = QStringLiteral("10 ^ -(1E-7)");
        const QString range = QStringLiteral("You must enter a number between 0 and 14.");
        // The limits are -log10(14), about -1.14613, and 14 + log10(14), about 15.14613, shown
        // rounded to three places.
        const QString phRange = QStringLiteral("You must enter a number between -1.146 and 15.146.");
        for (int o = 0; o < 2; ++o)
            row(qPrintable(QStringLiteral("15, option %1").arg(o + 1)), o, {"15"}, k, w, range, Msg::Icon::Information);
        // A negative concentration is refused; a pH or pOH runs from -log10(14)
        // to 14 + log10(14), compared with those ends, not the message's rounding.
        for (int o = 0; o < 2; ++o)
            row(qPrintable(QStringLiteral("-1, option %1").arg(o + 1)), o, {"-1"}, k, w, range, Msg::Icon::Information);
        // 10 ^ 0.301 is about 2, so a slightly negative pH is inside the range.
        row("pH below 0", 2, {"-0.301"}, "2.00E+00", "10 ^ -(-0.301)");
        row("pOH of 14 M", 3, {"-1.146"}, "1.40E+01", "10 ^ -(-1.146)");
        // -1.1461 lies just above -1.14613 and is accepted, giving about 14.0, while -1.1462 in
        // the loop below lies just under it and is refused.
        row("pH of 13.996 M", 2, {"-1.1461"}, "1.40E+01", "10 ^ -(-1.1461)");
        row("pH of 2.0 M NaOH", 2, {"14.301"}, "5.00E-15", "10 ^ -(14.301)");
        row("pH 15", 2, {"15"}, "1.00E-15", "10 ^ -(15)");
        // 15.1461 is just under 15.14613 and accepted; 15.1462 in the loop below is just over and
        // refused.
        row("pOH just below the top", 3, {"15.1461"}, "7.14E-16", "10 ^ -(15.1461)");
        // Options 3 and 4 refuse values outside the pH range with the information icon and keep
        // the preloaded 1.00E+00 answer.
        for (int o = 2; o < 4; ++o) {
            row(qPrintable(QStringLiteral("-1.2, option %1").arg(o + 1)), o, {"-1.2"}, k3, w3, phRange,
                Msg::Icon::Information);
            row(qPrintable(QStringLiteral("-1.1462, option %1").arg(o + 1)), o, {"-1.1462"}, k3, w3, phRange,
                Msg::Icon::Information);
            row(qPrintable(QStringLiteral("15.1462, option %1").arg(o + 1)), o, {"15.1462"}, k3, w3, phRange,
                Msg::Icon::Information);
        }
        // Errors from the arithmetic itself: the logarithm of 0, text that is not a number, and
        // 1E+999, which is beyond a double when read.
        row("zero has no logarithm", 0, {"0"}, k, w, "Invalid procedure call or argument");
        row("lone E", 0, {"E"}, k, w, "Type mismatch");
        row("lone minus", 1, {"-"}, k, w, "Type mismatch");
        row("overflow", 0, {"1E+999"}, k, w, "Overflow");
    }
    // The first answer, the pH of 1E-7, is 7.000 and is computed before each row.
    void acids() { CalculatorCases::run(firstTyped("frmAcids", {"1E-7"})); }

    // ---- molarity and molality

    void molarityOptionsRecaption() {
        // The window opens on option 1, captioned for molarity with the unit M.
        auto* f = open<frmMolarity>("frmMolarity");
        QVERIFY(f->opt1->isChecked());
        QCOMPARE(f->Label4->text(), QStringLiteral("The molarity is "));
        QCOMPARE(f->Label5->text(), QStringLiteral("M"));
        TestSupport::type(f->Text1, QStringLiteral("2"));
        TestSupport::type(f->Text2, QStringLiteral("0.5"));
        // Ok fills the molarity here, so the switch to option 2 can be seen to clear it.
        f->cmdOk->click();
        f->opt2->click();
        QCOMPARE(f->Label3->text(), QStringLiteral("Enters the kilograms of solvent."));
        QCOMPARE(f->Text2->accessibleName(), QStringLiteral("Enters the kilograms of solvent."));
        QCOMPARE(f->Label4->text(), QStringLiteral("The molality is "));
        QCOMPARE(f->Label5->text(), QStringLiteral("m"));
        // The moles stay, the liters do not stand under the kilograms' prompt, and
        // the molarity does not stand beside the molality caption.
        QCOMPARE(f->Text1->text(), QStringLiteral("2"));
        QVERIFY(f->Text2->text().isEmpty() && f->Text3->text().isEmpty() && f->Text4->text().isEmpty());
        // Only the kilograms are typed again: with the moles 2 kept, 2 / 0.5 = 4.000 mol/kg.
        TestSupport::type(f->Text2, QStringLiteral("0.5"));
        f->cmdOk->click();
        QCOMPARE(f->Text3->text(), QStringLiteral("4.000"));
        QCOMPARE(f->Text4->text(), QStringLiteral("2 mol / 0.5 kg"));
        // Going back to option 1 clears the molality answer and work line the same way.
        f->opt1->click();
        QCOMPARE(f->Label3->text(), QStringLiteral("Enters the liters of solution."));
        QVERIFY(f->Text3->text().isEmpty() && f->Text4->text().isEmpty());
        // Clear empties the boxes, checks option 1 again and leaves Ok and Print enabled, with
        // focus in the first box.
        f->cmdClear->click();
        QVERIFY(f->Text1->text().isEmpty() && f->Text4->text().isEmpty());
        QVERIFY(f->opt1->isChecked());
        QVERIFY(f->cmdOk->isEnabled() && f->cmdPrint->isEnabled());
        QCOMPARE(f->focusWidget(), f->Text1);
    }

    void molarityKeys() {
        auto* f = open<frmMolarity>("frmMolarity");
        // Enter is not among the box's keys, yet with Ok disabled it runs Ok, and only Ok.
        TestSupport::type(f->Text2, QStringLiteral("2"));
        QVERIFY(!f->cmdOk->isEnabled());
        TestSupport::press(f->Text2, Qt::Key_Return);
        // The refusal has no icon and carries the window's title, and focus moves back to the
        // moles box.
        expectOne(Both, Tessival, Msg::Icon::None);
        QCOMPARE(f->focusWidget(), f->Text1);
        messages().clear();
        // Text1 holds 0 before the keys, so its text can be checked unchanged afterwards.
        TestSupport::type(f->Text1, QStringLiteral("0"));
        // Minus, exponent, plus and a letter are each refused with one message, four in all, and
        // none reaches the box.
        for (const char* key : {"-", "E", "+", "a"}) {
            TestSupport::type(f->Text1, QLatin1String(key));
            QCOMPARE(messages().lastText(), KeyMessage);
        }
        QCOMPARE(messages().shown.size(), 4);
        QCOMPARE(f->Text1->text(), QStringLiteral("0"));
    }

    void molarityRoadAndHelp() {
        // false: the Solutions chooser is unloaded once molarity opens; nullptr skips the
        // idle-button check.
        road(mainWindow()->cmdSolutions, "frmSolutions", QStringLiteral("Solutions"), "frmMolarity",
             "mnuMolarityMolality", false, nullptr);
        // Only the help paragraph's first and last words are compared, not its full text.
        expectHelp(open<frmMolarity>("frmMolarity"), QStringLiteral("Determining the concentration of a solution"),
                   QStringLiteral("prepare a solution correctly."));
    }

    // ---- heat transfer

    void heatTransferKeysAndEnabling() {
        auto* f = open<frmEnergyChange>("frmEnergyChange");
        QVERIFY(!f->cmdOk->isEnabled() && !f->cmdPrint->isEnabled());
        // "-" only in the temperature change.
        TestSupport::type(f->Text2, QStringLiteral("-5"));
        QCOMPARE(f->Text2->text(), QStringLiteral("-5"));
        QVERIFY(messages().shown.isEmpty());
        QVERIFY(!f->cmdOk->isEnabled());
        // Enter in the second box with Ok disabled runs the checks.
        TestSupport::press(f->Text2, Qt::Key_Return);
        expectOne(All, Tessival, Msg::Icon::None);
        messages().clear();
        // In the mass and specific heat boxes a minus is refused, the boxes stay empty, and one
        // message is shown for each.
        for (QLineEdit* box : {f->Text1, f->Text3}) {
            TestSupport::type(box, QStringLiteral("-"));
            QVERIFY(box->text().isEmpty());
        }
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().lastText(), KeyMessage);
        // A digit in the mass box is enough to enable both Ok and Print, though the specific heat
        // is still empty.
        TestSupport::type(f->Text1, QStringLiteral("1"));
        QVERIFY(f->cmdOk->isEnabled() && f->cmdPrint->isEnabled());
        // Clear empties all five boxes but leaves Ok and Print enabled, with focus in the mass
        // box.
        f->cmdClear->click();
        for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5}) QVERIFY(b->text().isEmpty());
        QVERIFY(f->cmdOk->isEnabled() && f->cmdPrint->isEnabled());
        QCOMPARE(f->focusWidget(), f->Text1);
    }

    void energyRoadAndHelp() {
        // true: frmEnergy stays loaded but hidden while the calculator is open.
        road(mainWindow()->cmdHelp, "frmEnergy", QStringLiteral("Energy Calculations"), "frmEnergyChange",
             "mnuEnergychange", true, nullptr);  // the main window's "Energy" button
        // The expected end keeps the paragraph's two trailing spaces, since endsWith compares
        // exactly.
        expectHelp(open<frmEnergyChange>("frmEnergyChange"), QStringLiteral("When an object gains heat energy"),
                   QStringLiteral("and the specific heat.  "));
    }

    // ---- pH and pOH

    void acidsOptionsRecaption() {
        auto* f = open<frmAcids>("frmAcids");
        QCOMPARE(f->windowTitle(), QStringLiteral("Acids / Bases"));
        QVERIFY(f->opt1->isChecked());
        TestSupport::type(f->Text1, QStringLiteral("1E-7"));
        // The first answer, 1E-7 as the H3O+ concentration, gives a pH of 7.000 in Text2.
        f->cmdOk->click();
        const QStringList prompts{"Enter the H3O+ ion concentration in mol/L", "Enter the OH-  ion concentration in mol/L",
                                  "Enter the pH", "Enter the pOH"};
        const QStringList results{" The pH is ", " The pOH is ", " The H3O+  concentration is ",
                                  " The OH-  concentration is "};
        QCOMPARE(f->Text2->text(), QStringLiteral("7.000"));
        // The order 1, 2, 3, 0 visits every option and ends on option 1, so its rule about focus
        // can be checked last.
        for (int i : {1, 2, 3, 0}) {
            // A switch may have emptied the first box, so it is filled again to show that the next
            // switch clears it.
            if (f->Text1->text().isEmpty()) TestSupport::type(f->Text1, QStringLiteral("1E-7"));
            // Focus is moved to Help first, so that a move of focus to Text1 on the switch can be
            // seen.
            f->cmdHelp->setFocus();
            // Selected without a click, as a screen reader's toggle does.
            f->options[i]->setChecked(true);
            QCOMPARE(f->Label1->text(), prompts[i]);
            QCOMPARE(f->Label2->text(), results[i]);
            // The answer box's accessible name follows the result caption, so a screen reader
            // announces the same words.
            QCOMPARE(f->Text2->accessibleName(), results[i]);
            // The previous option's answer never stands under the new caption.
            QVERIFY(f->Text2->text().isEmpty() && f->Text3->text().isEmpty());
            // A concentration never stands under a pH's prompt.
            QVERIFY(f->Text1->text().isEmpty());
            if (i != 0) QCOMPARE(f->focusWidget(), f->Text1);
        }
        QCOMPARE(f->focusWidget(), f->cmdHelp);  // option 1 leaves the focus where it was
    }

    void acidsKeysAndEmptyClears() {
        auto* f = open<frmAcids>("frmAcids");
        QVERIFY(!f->cmdOk->isEnabled());
        TestSupport::press(f->Text1, Qt::Key_Return);  // Ok disabled: the box's Enter runs it
        // The refusal's title is Acids, not the Tessival title of the other two windows.
        expectOne(Valid, QStringLiteral("Acids"), Msg::Icon::None);
        messages().clear();
        // A leading plus, a capital E, a minus and a point are all accepted keys, and typing them
        // raises no message.
        TestSupport::type(f->Text1, QStringLiteral("+1.5E-3"));
        QCOMPARE(f->Text1->text(), QStringLiteral("+1.5E-3"));
        QVERIFY(messages().shown.isEmpty());
        QVERIFY(f->cmdOk->isEnabled() && f->cmdPrint->isEnabled());
        // A lower-case e, a letter and a comma are each refused: three messages, and the text
        // stays unchanged.
        for (const char* key : {"e", "x", ","}) TestSupport::type(f->Text1, QLatin1String(key));
        QCOMPARE(messages().shown.size(), 3);
        QCOMPARE(messages().lastText(), KeyMessage);
        QCOMPARE(f->Text1->text(), QStringLiteral("+1.5E-3"));
        messages().clear();
        // Ok on an emptied box clears the answer and the work line too.
        f->cmdOk->click();
        // The first Ok fills the answer, so the next Ok can be seen to clear it.
        QVERIFY(!f->Text2->text().isEmpty());
        f->Text1->clear();
        // Focus is moved away, so the refusal's return of focus to Text1 can be seen.
        f->cmdHelp->setFocus();
        f->cmdOk->click();
        expectOne(Valid, QStringLiteral("Acids"), Msg::Icon::None);
        QVERIFY(f->Text1->text().isEmpty() && f->Text2->text().isEmpty() && f->Text3->text().isEmpty());
        QCOMPARE(f->focusWidget(), f->Text1);
    }

    void acidsFromMainAndBack() {
        frmMain* m = mainWindow();
        // The Acids button opens the calculator directly, with no chooser between.
        m->cmdAcids->click();
        TestSupport::settle();
        QVERIFY(shown("frmAcids"));
        auto* f = Forms::get<frmAcids>(QStringLiteral("frmAcids"));
        expectHelp(f, QStringLiteral("A pH value is an indication"),
                   QStringLiteral("for pH is the -Log(Hydronium Ion Concentration)."));
        // The middle of the paragraph is checked too, since the start and the end alone could
        // match a shorter text.
        QVERIFY(messages().lastText().contains(QStringLiteral("hydroxide ions.  The equations for pH is")));
        f->cmdCancel->click();
        TestSupport::settle();
        // Cancel unloads the window and leaves the main window showing.
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmAcids")) && m->isVisible());
        m->findChild<QAction*>(QStringLiteral("mnuAcids"))->trigger();
        TestSupport::settle();
        // The window opened from the menu is loaded anew, so it starts empty with option 1
        // checked.
        f = Forms::get<frmAcids>(QStringLiteral("frmAcids"));
        QVERIFY(f && f->isVisible());
        QVERIFY(f->Text1->text().isEmpty() && f->opt1->isChecked());
        // Escape in the first box unloads the window.
        TestSupport::press(f->Text1, Qt::Key_Escape);
        TestSupport::settle();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmAcids")));
    }
};

QTEST_MAIN(TestSolutions)
#include "tst_solutions.moc"
