// The whole program: every window the main window and its choosers name is built,
// F1 in every calculator and conversion window reaches the real user manual, and the manual keeps
// its topic whoever shows it.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <functional>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "TestSupport.h"
#include "help/frmHelp.h"
#include "platform/CalculatorForm.h"
#include "platform/ConversionForm.h"
#include "platform/ChooserForm.h"
#include "refdata/viewers/OptionHubForm.h"
#include "shell/frmMain.h"

// A Qt Test suite that drives the program's windows by name through the Forms registry and then
// inspects what a user would see. Each test shows a window, lets pending events settle, and acts
// the way a user would: clicking buttons, pressing F1 or triggering menu items. It then checks
// which windows became visible, the text of the message boxes and tool tips, and what the help
// viewer shows. TestSupport keeps two shared records: messages() holds the message boxes shown and
// launcher() holds the outside programs started. Both are cleared before an action so that
// afterwards they hold only what that action caused. Unloading every form between windows gives
// each check a fresh program, because Forms::show then builds the window anew.
class TstProgram : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test function, to prepare TestSupport for every later show.
    void initTestCase() { TestSupport::init(); }
    // Runs after each test function and after each data row, so no window or viewer from one case
    // leaks into the next.
    void cleanup() { TestSupport::unloadAll(); }

    // What a window's "?" (or Description) says, and the captions beside its
    // answer, teach true chemistry: no row's wrong words stay, its right ones show.
    void sentencesTeachTrueChemistry_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");  // a button showing a message, a label, or "tip:" a control's tool tip
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        // Window and control names are converted as Latin-1, but the sentences are converted as
        // UTF-8 because some hold non-ASCII text such as the "·" in the gas-constant row.
        auto row = [](const char* tag, const char* window, const char* control, const char* wrong, const char* right) {
            QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(control)
                               << QString::fromUtf8(wrong) << QString::fromUtf8(right);
        };
        row("molarity is per litre of solution", "frmMolarity", "cmdHelp", "moles per liter of solvent",
            "moles per liter of solution");
        row("every equilibrium has its K", "frmEquilibriumConstant", "cmdHelp",
            "constant is equal to 1, then the reaction is at equilibrium", "Every reaction at equilibrium has its constant");
        row("acids go below 0", "frmAcids", "cmdHelp", "low (0-6)", "below 7");
        row("Graham's help says what the window computes", "frmGrahams", "cmdHelp", "larger weight by the smaller",
            "weight in box two by the weight in box one");
        row("Graham's caption says what the window computes", "frmGrahams", "Label6", "The diffusion rate is",
            "Rate of #1 / rate of #2 is");
        // An empty wrong string skips the absence check in sentencesTeachTrueChemistry, so a row
        // like this one only requires that the right words appear.
        row("Raoult's answer in kPa", "frmRaoults", "Label8", "", "kPa");
        row("affinity is not electronegativity", "frmPTable4", "cmdDescription", "electronegativity", "energy");
        row("the solubility products' column holds Ksp", "frmSolConstants", "Label1", "Solubility", "Ksp");
        row("the ionization reactant box takes the starting concentration", "frmionizationConstant", "Label1", "",
            "starting concentration of the reactant");
        row("the ionization products are at equilibrium", "frmionizationConstant", "Label2", "",
            "equilibrium concentration");
        row("the ionization help says which concentration to type", "frmionizationConstant", "cmdHelp",
            "ionic molecule", "starting (initial)");
        row("the freezing-point box asks for the solvent's constant", "frmFreezing", "Label2", "temperature changes",
            "constant");
        row("an ionic solute changes the freezing point more", "frmFreezing", "cmdHelp",
            "molality determine the total temperature change", "number of ions");
        row("the combined gas law multiplies", "frmCombinedLaws", "cmdHelp", "add two ratios", "multiply it by two ratios");
        row("22.4 liters only at STP", "frmMassVolume", "cmdHelp", "volume of 22.4 liters. ", "22.4 liters at STP");
        row("the solid is not in Ksp", "frmSolubilityConstants", "cmdHelp", "molarity of the reactant and its products",
            "does not appear in Ksp");
        row("an age needs the amount left", "frmHalfLife", "cmdHelp", "half life and the original amount allows",
            "the amount left");
        row("isotopes count by their fraction", "frmAverageMass", "cmdHelp", "times the percent", "divided by 100");
        row("the heat typed is the equation's", "frmMassEnergy", "cmdHelp", "is for a mole of the substance",
            "divides it by the coefficient");
        row("density is not thickness", "frmDensity", "cmdHelp", "thickness", "closely the matter");
        row("metric steps are powers of ten", "frmMetrics", "cmdHelp", "multiples of 10", "powers of 10");
        row("the last significant figure is estimated", "frmSigfig", "cmdHelp", "It is not a guess", "estimated digit");
        row("gas laws need kelvins", "frmTemperatures", "cmdHelp", "work better mathematically", "only work when");
        row("water vapor adds pressure", "frmDalton", "cmdHelp", "on the volume", "pressure of the water vapor");
        row("the specific heat's unit", "frmEnergyChange", "Label3", "", "J/(g");
        row("K takes equilibrium concentrations: heading", "frmEquilibriumConstant", "Label1", "",
            "concentrations at equilibrium");
        // The "tip:" prefix makes the test read Text11's tool tip instead of treating Text11 as a
        // label or button.
        row("K takes equilibrium concentrations: tool tip", "frmEquilibriumConstant", "tip:Text11", "Enter the molarity.",
            "at equilibrium");
        row("K takes equilibrium concentrations: help", "frmEquilibriumConstant", "cmdHelp", "", "not the starting ones");
        row("22.4 L/mol is the molar volume at STP", "frmMolarVolume", "Label3", "", "liters at STP");
        row("a half-life is a time", "frmHalfLife", "cmdHelp", "The rate that a nucleus breaks down is its half life",
            "the time in which half of the nuclei");
        row("isotopes, not elements, have half-lives", "frmHalfLife", "cmdHelp", "Different elements",
            "Different isotopes");
        row("the half-life box names the isotope", "frmHalfLife", "Label2", "element", "isotope");
        row("R is the window's own", "frmIdeal", "cmdHelp", "it is .082.", ".0821 L·atm/(mol·K)");
        row("the mole calculator returns to its chooser", "fmrMoles", "tip:cmdCancel", "main screen", "mole chooser");
        row("From is any amount", "fmrMoles", "tip:Frame1", "mass", "amount");
        row("To is any amount", "fmrMoles", "tip:Frame2", "mass", "amount");
        row("iron weighs as the table says", "fmrMoles", "cmdHelp", "55.847", "55.845 grams of iron");
        row("hydrogen weighs as the table says", "fmrMoles", "cmdHelp", "1.007", "1.008 grams");
        row("a heat of formation is per mole", "frmThermoData", "Label1", "", "in kJ/mol.");
        row("mass-mass row 2 is any other substance", "frmMass", "Label18", "product", "other substance");
        row("Henry's solubility is a molality", "frmHenrys", "Label1", "", "mol/kg");
        row("the new volume's unit", "frmVolumeVolume", "Label5", "", "liters");
        row("a concentrated base goes above 14", "frmAcids", "cmdHelp", "", "base can go above 14");
        row("electrons per mole of the substance", "frmFaradays", "Label3", "", "transferred per mole");
        row("the mass-volume answer is at STP", "frmMassVolume", "Label4", "", "volume of the gas at STP");
        row("the heat typed is the equation's: prompt", "frmMassEnergy", "Label4", "", "equation as written");
        row("Boyle's law holds at constant temperature", "frmBoyles", "cmdHelp", "", "at constant temperature");
        // The two adjacent literals join at compile time into one sentence, which must appear
        // whole in the message.
        row("Charles's law holds at constant pressure", "frmCharlesLaw", "cmdHelp", "", "Kelvin temperature and the "
            "volume of a gas at constant pressure");
        row("a gas's density is PM / RT", "frmGasDensity", "cmdHelp", "mass of the gas is replaced",
            "divided by R times Temperature");
        row("affinities return to Atomic Data", "frmAffinities", "tip:cmdCancel", "main screen", "Atomic Data");
        row("an ionic solute lowers the vapor pressure by each ion", "frmRaoults", "cmdHelp", "",
            "counts each ion");
        row("bond characters return to Atomic Data", "frmCharacter", "tip:cmdCancel", "main screen", "Atomic Data");
    }
    void sentencesTeachTrueChemistry() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        // Forms::show returns the shown form, or null when the name is not registered, and the
        // QVERIFY below stops the row in that case.
        Form* f = Forms::show(window);
        QVERIFY(f);
        TestSupport::settle();
        QString text;
        // The control is resolved in a fixed order: a "tip:" name first, then a QLabel, and only
        // then a QPushButton. If a label and a button shared a name, the label's text would be the
        // one checked.
        if (control.startsWith(QLatin1String("tip:"))) {
            auto* w = f->findChild<QWidget*>(control.mid(4));
            QVERIFY(w);
            text = w->toolTip();
        } else if (auto* l = f->findChild<QLabel*>(control)) {
            text = l->text();
        } else {
            auto* b = f->findChild<QPushButton*>(control);
            QVERIFY(b);
            // The message record is cleared first, so the count of exactly one below belongs to
            // this click alone; a button showing no message or two messages fails the row.
            TestSupport::messages().clear();
            b->click();
            QCOMPARE(TestSupport::messages().shown.size(), 1);
            text = TestSupport::messages().lastText();
        }
        // Both checks are plain substring searches, and on failure the whole text is printed so
        // the offending sentence can be seen.
        if (!wrong.isEmpty()) QVERIFY2(!text.contains(wrong), qPrintable(text));
        QVERIFY2(text.contains(right), qPrintable(text));
    }

    // Every window of the program opens: the bindings of its design, its
    // members left to rows, and every name it writes as text (tab order, rows
    // of buttons, default button, the windows it returns to or opens) are
    // checked at the first open, which stops the program naming the window and
    // the name. No button of it stands over another.
    void everyWindowOpensWithEveryNameFound() {
        for (const QString& window : Forms::registeredKinds()) {
            Form* f = Forms::show(window);
            QVERIFY2(f && f->isVisible(), qPrintable(window));
            TestSupport::settle();
            QList<QPushButton*> buttons;
            // Only buttons visible relative to the form are compared, so hidden buttons stacked in
            // the same place do not fail the check.
            for (QPushButton* b : f->findChildren<QPushButton*>())
                if (b->isVisibleTo(f)) buttons.append(b);
            // Every pair is compared once. Five visible buttons, for example, give 5·4/2 = 10
            // comparisons.
            for (qsizetype i = 0; i < buttons.size(); ++i)
                for (qsizetype j = i + 1; j < buttons.size(); ++j) {
                    // Mapping each button's origin to form coordinates lets buttons inside
                    // different frames be compared in one space. QRect::intersects is false for
                    // rectangles that only touch, so a button ending at x=9 and another starting
                    // at x=10 pass.
                    const QRect a(buttons[i]->mapTo(f, QPoint()), buttons[i]->size());
                    const QRect b(buttons[j]->mapTo(f, QPoint()), buttons[j]->size());
                    QVERIFY2(!a.intersects(b), qPrintable(window + ": " + buttons[i]->objectName() + " over " +
                                                          buttons[j]->objectName()));
                }
            // Unloading before the next kind makes the next Forms::show build its window fresh,
            // not reuse one left open.
            TestSupport::unloadAll();
        }
    }

    // F1 in every calculator and conversion window, in the main window, the
    // weigher and the periodic table shows the manual without a topic.
    void f1ShowsTheManual() {
        const QStringList others{QStringLiteral("frmMain"), QStringLiteral("frmWeights"), QStringLiteral("frmPeriodic")};
        int calculators = 0, conversions = 0, named = 0;
        for (const QString& name : Forms::registeredKinds()) {
            Form* f = Forms::show(name);
            // Only answer windows and the three named windows are pressed with F1. Every other
            // registered kind is unloaded and skipped at once.
            if (!qobject_cast<AnswerForm*>(f) && !others.contains(name)) {
                TestSupport::unloadAll();
                continue;
            }
            // Each bool adds 0 or 1, so these counters total how many calculators and conversions
            // were actually reached.
            calculators += qobject_cast<CalculatorForm*>(f) != nullptr;
            conversions += qobject_cast<ConversionForm*>(f) != nullptr;
            named += others.contains(name);
            // F1 goes to the form's first line edit when it has one, so the key arrives as it
            // would while typing. A form without one receives the key itself.
            QWidget* focus = f->findChild<QLineEdit*>();
            QTest::keyClick(focus ? focus : static_cast<QWidget*>(f), Qt::Key_F1);
            auto* help = Forms::get<frmHelp>(QStringLiteral("frmHelp"));
            QVERIFY2(help && help->isVisible(), qPrintable(name));
            QCOMPARE(help->windowTitle(), QStringLiteral("Tessival Help"));
            // An empty rich-text pane is how "without a topic" is checked.
            QVERIFY(help->RTB1->toPlainText().isEmpty());
            // The window stays open behind it.
            QVERIFY(Forms::loaded(name) == f && f->isVisible());
            TestSupport::unloadAll();
        }
        // These floors make the test fail if the casts or the registry stop matching, instead of
        // passing after an empty loop.
        QVERIFY(calculators >= 5);
        QVERIFY(conversions >= 4);
        // Each of the three named windows must have been visited once, so one missing from the
        // registry fails here.
        QCOMPARE(named, others.size());
    }

    void theManualKeepsItsTopicWhoeverShowsIt() {
        auto* m = static_cast<frmMain*>(Forms::show(QStringLiteral("frmMain")));
        // The manual is opened from the main window's menu item, which is a different route from
        // the F1 route used below.
        m->menuItem(QStringLiteral("mnuAssistance"))->trigger();
        auto* help = Forms::get<frmHelp>(QStringLiteral("frmHelp"));
        QVERIFY(help);
        help->TreeView1->expandAll();
        // Exactly one match is required, so the selected topic is not ambiguous.
        QList<QTreeWidgetItem*> graham = help->TreeView1->findItems(QStringLiteral("Graham's Law"), Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(graham.size(), 1);
        help->TreeView1->setCurrentItem(graham.first());
        // The double-click handler is called directly instead of simulating a mouse double click.
        // It loads the current tree item's topic into RTB1.
        help->TreeView1_DblClick();
        const QString topic = help->RTB1->toPlainText();
        QVERIFY(topic.contains(QStringLiteral("Sqr(32 / 2)")));
        // F1 in a calculator brings the same viewer with the same topic.
        Form* calc = Forms::show(QStringLiteral("frmGrahams"));
        QTest::keyClick(calc->findChild<QLineEdit*>(QStringLiteral("Text1")), Qt::Key_F1);
        // Pointer equality shows that F1 reused the open viewer rather than creating a second one.
        QCOMPARE(Forms::get<frmHelp>(QStringLiteral("frmHelp")), help);
        QCOMPARE(help->RTB1->toPlainText(), topic);
        // The tree's selection must also stay put, not just the text.
        QVERIFY(help->TreeView1->currentItem() == graham.first());
    }

    // Every button and menu item of the main window, and every button of each
    // chooser they reach, opens a window (or shows its message, starts the
    // calculator, or ends the program): none names a window that is not built.
    void everyWindowTheMainWindowNamesIsBuilt() {
        // Collects the names of the loaded forms that are currently visible; loaded but hidden
        // forms are left out.
        auto visible = [] {
            QSet<QString> names;
            for (Form* f : Forms::loadedForms())
                if (f->isVisible()) names << f->formName();
            return names;
        };
        // Runs `act` on a fresh program with `window` shown; the windows it brought up.
        auto run = [&](const QString& window, const std::function<void(Form*)>& act) {
            // All three resets run before the window is shown, so the records and the window set
            // afterwards reflect only `act`.
            TestSupport::unloadAll();
            TestSupport::messages().clear();
            TestSupport::launcher().started.clear();
            Form* f = Forms::show(window);
            TestSupport::settle();
            const QSet<QString> before = visible();
            act(f);
            TestSupport::settle();
            // A set difference keeps only newly visible windows. If a click hides frmMain and
            // shows a chooser, the result is just the chooser's name.
            return visible() - before;
        };

        QStringList choosers;
        auto mainItem = [&](const QString& what, const std::function<void(frmMain*)>& act) {
            const QSet<QString> opened = run(QStringLiteral("frmMain"), [&](Form* f) { act(static_cast<frmMain*>(f)); });
            // An item that opens no window still counts when it showed a message, started an
            // outside program, or unloaded frmMain, which ends the program.
            const bool other = !TestSupport::messages().shown.isEmpty() || !TestSupport::launcher().started.isEmpty() ||
                               !Forms::isLoaded(QStringLiteral("frmMain"));
            QVERIFY2(!opened.isEmpty() || other, qPrintable(what + QStringLiteral(" opens nothing")));
            for (const QString& name : opened) {
                Form* shown = Forms::loaded(name);
                // Choosers and option hubs reached from the main window are recorded once each for
                // the second phase below.
                if ((qobject_cast<ChooserForm*>(shown) || qobject_cast<OptionHubForm*>(shown)) && !choosers.contains(name))
                    choosers << name;
            }
        };
        int items = 0;
        auto* m = static_cast<frmMain*>(Forms::show(QStringLiteral("frmMain")));
        QStringList buttons, actions;
        for (QPushButton* b : m->findChildren<QPushButton*>()) buttons << b->objectName();
        // Submenu holders, unnamed actions and separators are dropped, leaving the named leaf
        // actions a user can trigger.
        for (QAction* a : m->menuBar->findChildren<QAction*>())
            if (!a->menu() && !a->objectName().isEmpty() && !a->isSeparator()) actions << a->objectName();
        // All push buttons are counted, hidden ones included, so adding or removing one changes
        // this pinned count.
        QCOMPARE(buttons.size(), 22);
        for (const QString& b : std::as_const(buttons)) {
            ++items;
            // The lambda captures the name by reference, which is fine here because run calls it
            // at once, before the loop moves on.
            mainItem(b, [&b](frmMain* f) { f->findChild<QPushButton*>(b)->click(); });
        }
        for (const QString& a : std::as_const(actions)) {
            ++items;
            mainItem(a, [&a](frmMain* f) { f->menuItem(a)->trigger(); });
        }
        // With 22 buttons counted, this requires at least 49 menu actions.
        QVERIFY(items > 70);
        // The choosers the main window reaches: each button but Cancel opens a window.
        QVERIFY(choosers.size() >= 10);
        for (const QString& chooser : std::as_const(choosers)) {
            Form* c = Forms::show(chooser);
            QStringList targets;
            // A hub's targets are its radio options, and a plain chooser's targets are its buttons
            // list.
            if (auto* hub = qobject_cast<OptionHubForm*>(c))
                for (QRadioButton* o : hub->options) targets << o->objectName();
            else
                for (QPushButton* b : static_cast<ChooserForm*>(c)->buttons) targets << b->objectName();
            QVERIFY2(!targets.isEmpty(), qPrintable(chooser));
            for (const QString& t : std::as_const(targets)) {
                // A hub needs its option checked and then OK clicked, while a chooser opens its
                // target with a single click.
                const QSet<QString> opened = run(chooser, [&t](Form* f) {
                    if (auto* hub = qobject_cast<OptionHubForm*>(f)) {
                        f->findChild<QRadioButton*>(t)->setChecked(true);
                        hub->cmdOK->click();
                    } else {
                        f->findChild<QPushButton*>(t)->click();
                    }
                });
                // Exactly one new window must appear; zero or several both fail.
                QVERIFY2(opened.size() == 1, qPrintable(chooser + QLatin1Char(' ') + t + QStringLiteral(" opens nothing")));
                // The name of the one new window must also be a registered kind.
                QVERIFY(Forms::isRegistered(*opened.begin()));
            }
        }
    }
};

// Expands to a main function that creates the application object and runs every private slot of
// TstProgram as a test.
QTEST_MAIN(TstProgram)
#include "tst_program.moc"
