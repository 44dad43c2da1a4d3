// Enthalpy, entropy and Gibbs free energy; Faraday's law; change of state; half-life.
#include <QtTest>

#include "CalculatorCases.h"
#include "Roads.h"
#include "TestSupport.h"
#include "solutions/frmChangeOfState.h"
#include "solutions/frmFaradays.h"
#include "solutions/frmHalfLife.h"
#include "solutions/frmThermoData.h"

using TestSupport::messages;

namespace {
// Tags for the expected message's icon: row turns Info into Msg::Icon::Information and any other
// tag, Plain included, into Msg::Icon::None.
const QString Info = QStringLiteral("i"), Plain = QStringLiteral("p");

// Rows: option, the input boxes' texts, answer, work line, message ("" none) and its icon.
using CalculatorCases::columns;
// Adds one data row for the calculator tests; message and icon default to an empty text with the
// Info tag.
void row(const char* name, int option, const QStringList& typed, const QString& answer, const QString& work,
         const QString& message = QString(), const QString& icon = Info) {
    CalculatorCases::row(name, option, typed, answer, work,
                         CalculatorCases::said(message, icon == Info ? Msg::Icon::Information : Msg::Icon::None));
}

// A first answer from the option's texts, then the row's texts (hidden boxes
// too) and Enter in the first box.
void runRow(const char* window, const QList<QStringList>& first) {
    // Only the window name and the first answers are set here; every other field of the run keeps
    // its default.
    CalculatorCases::run({.window = window, .first = first});
}

// Gives "1" followed by 309 zeros, which is 10^309 and lies above the largest double (about
// 1.8e308), so reading it as a number must fail.
QString huge() { return QStringLiteral("1") + QString(309, QLatin1Char('0')); }

}  // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name without it.
class TestEnergyWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initWindows(); }
    // Runs after every test function, so windows and recorded messages from one test never reach
    // the next.
    void cleanup() { TestSupport::reset(); }

    void thermo_data() {
        columns();
        // The two texts differ only by the word "in"; each row expects exactly the wording its box
        // produces.
        const QString all = QStringLiteral("You must enter a valid value all boxes.");
        const QString inAll = QStringLiteral("You must enter a valid value in all boxes.");
        const QString coefficient = QStringLiteral("You must enter an integer coefficient of one or greater.");
        // (-241.8 * 1) - (1 * -285.8) gives 44; the answer must read "44" with no trailing digits.
        row("evaporation, no float residue", 0, {"-285.8", "-241.8", "1", "1"}, "44", "(-241.8 * 1) - (1 * -285.8)");
        // A coefficient of .5 is accepted: (50 * 1) - (.5 * 100) = 50 - 50 = 0.
        row("half coefficient", 0, {"100", "50", ".5", "1"}, "0", "(50 * 1) - (.5 * 100)");
        // H2 + 1/2 O2 -> H2O(l), CODATA Key Values for Thermodynamics (Cox, Wagman, Medvedev 1989):
        // S(H2O,l) 69.95, S(H2) 130.680, S(O2) 205.152 J/(mol K); dfH(H2O,l) -285.830 kJ/mol.
        // dS = 69.95 - 233.256 = -163.306 J/K; dG = -285.830 + 298.15 * 0.163306 = -237.140 kJ (dfG -237.14).
        row("entropy of water", 1, {"69.95", "233.256", "0", "0"}, "-163.306", "(69.95) - (233.256)");
        // The division by 1000 turns J/K into kJ: 298.15 * 163.306 / 1000 = 48.6897, and -285.830
        // + 48.6897 = -237.1403, shown to four decimals.
        row("gibbs of water", 2, {"-285.830", "298.15", "-163.306", "0"}, "-237.1403",
            "-285.830 - (298.15 * -163.306 / 1000)");
        // The fourth box is left empty because option 2 reads only three boxes, so no message is
        // expected.
        row("no entropy change", 2, {"-100", "300", "0", ""}, "-100", "-100 - (300 * 0 / 1000)");
        // A refused row keeps the answer of the option's first run, {"100", "50", "2", "3"}: (50 *
        // 3) - (2 * 100) = -50.
        const QString k = QStringLiteral("-50"), w = QStringLiteral("(50 * 3) - (2 * 100)");
        row("reactant empty", 0, {"", "50", "2", "3"}, k, w, all);
        // An element in its standard state: a formation enthalpy (or free energy) of 0.
        row("reactant 0.0", 0, {"0.0", "50", "2", "3"}, "150", "(50 * 3) - (2 * 0.0)");
        // "00" reads as 0, giving 0 - 200 = -200, while the work line keeps the text as it was
        // typed.
        row("product 0", 0, {"100", "00", "2", "3"}, "-200", "(00 * 3) - (2 * 100)");
        row("2 H2 + O2 -> 2 H2O", 0, {"0", "-285.8", "1", "2"}, "-571.6", "(-285.8 * 2) - (1 * 0)");
        // 0 - (298.15 * 10 / 1000) = -2.9815; only three texts are typed for option 2.
        row("gibbs of no enthalpy change", 2, {"0", "298.15", "10"}, "-2.9815", "0 - (298.15 * 10 / 1000)");
        row("product empty", 0, {"100", "", "2", "3"}, k, w, inAll);
        row("ratio empty", 0, {"100", "50", "2", ""}, k, w, QStringLiteral("You must enter a valid value in the ratio boxes."));
        // Both a zero coefficient and a negative one get the same refusal.
        row("reactant coefficient 0", 0, {"100", "50", "0", "3"}, k, w, coefficient);
        row("negative coefficient", 0, {"100", "50", "-1", "3"}, k, w, coefficient);
        // A text that cannot be parsed gets "Data entry error." with no icon, unlike the empty-box
        // messages, which use the information icon.
        row("lone minus", 0, {"-", "50", "2", "3"}, k, w, "Data entry error.", Plain);
        row("beyond double", 0, {huge(), "50", "1", "1"}, k, w, "Data entry error.", Plain);
        // These are the answer and work line of option 2's first run in thermo().
        const QString kg = QStringLiteral("-237.1403"), wg = QStringLiteral("-285.830 - (298.15 * -163.306 / 1000)");
        // Zero and negative temperatures are both refused.
        row("kelvin negative", 2, {"-285.830", "-5", "-163.306", "0"}, kg, wg,
            QStringLiteral("The temperature in Kelvin must be larger than 0."));
        row("kelvin 0", 2, {"-285.830", "0", "-163.306", "0"}, kg, wg,
            QStringLiteral("The temperature in Kelvin must be larger than 0."));
        row("entropy box empty", 2, {"-285.830", "298.15", "", "0"}, kg, wg,
            QStringLiteral("You must enter a valid value in the entropy box."));
    }
    void thermo() {
        // One list of first texts per option, in option order; each list holds only as many texts
        // as that option reads.
        runRow("frmThermoData", {{"100", "50", "2", "3"}, {"69.95", "233.256"},
                                                {"-285.830", "298.15", "-163.306"}});
    }

    void faraday_data() {
        columns();
        // 96500 / 96500 / 2 * 63.5 = 31.75, shown with three decimals.
        const QString g = QStringLiteral("31.750"), wg = QStringLiteral("96500 / 96500 / 2 * 63.5");
        for (const char* minutes : {"", "5", "0"})  // the charge is already the whole charge
            row(qPrintable(QStringLiteral("grams, minutes '%1'").arg(QLatin1String(minutes))), 0,
                {"96500", "63.5", "2", minutes}, g, wg);
        // Amps times minutes times 60 gives coulombs: 10 * 30 * 60 = 18000, and 18000 / 96500 =
        // 0.18653, which shows as 0.187.
        row("moles", 1, {"10", "30", "1", "1"}, "0.187", "10 * 30 * 60 / 96500 / 1");
        // 18000 / 96500 / 2 * 22.4 = 2.0891, which shows as 2.089.
        row("liters", 2, {"10", "30", "2", "1"}, "2.089", "10 * 30 * 60 / 96500 / 2 * 22.4");
        const QString all = QStringLiteral("You must enter valid data in all boxes."), missing = QStringLiteral("Missing data.");
        // The answer kept is the one from option 1's first run.
        row("amps empty", 1, {"", "30", "1"}, "0.187", "10 * 30 * 60 / 96500 / 1", all);
        row("no electrons", 0, {"96500", "63.5", "0"}, g, wg, missing, Plain);
        // The kept 4.178 comes from option 2's first run with one electron: 18000 / 96500 * 22.4 =
        // 4.1782.
        row("no electrons, liters", 2, {"10", "30", "0"}, "4.178", "10 * 30 * 60 / 96500 / 1 * 22.4", missing, Plain);
        // Here a lone point counts as missing data, not as an entry error.
        row("lone point", 0, {".", "63.5", "2"}, g, wg, missing, Plain);
    }
    void faraday() {
        runRow("frmFaradays", {{"96500", "63.5", "2"}, {"10", "30", "1"}, {"10", "30", "1"}});
    }

    void changeOfState_data() {
        columns();
        // 36 / 18.015 = 1.99833 moles, and 1.99833 * 40.65 = 81.232 kJ.
        row("boiling water", 1, {"36", "40.65", "18.015"}, "81.232", "36 / 18.015 * 40.65");
        row("half a gram", 0, {".5", "6.01", "18.015"}, "0.167", ".5 / 18.015 * 6.01");
        // An answer of exactly 0.8 still shows three decimals.
        row("small heat", 1, {"18.015", "0.8", "18.015"}, "0.800", "18.015 / 18.015 * 0.8");
        // The answer kept after a refusal is option 0's first run: 36 / 18.015 * 6.01 = 12.010.
        const QString k = QStringLiteral("12.010"), w = QStringLiteral("36 / 18.015 * 6.01");
        const QString positive = QStringLiteral("You need to enter positive data in all boxes.");
        row("mass empty", 0, {"", "6.01", "18.015"}, k, w, QStringLiteral("You need to enter valid data in all boxes."));
        row("mass 0", 0, {"0", "6.01", "18.015"}, k, w, positive);
        // "0.0" counts as zero and is refused like "0".
        row("heat 0.0", 0, {"36", "0.0", "18.015"}, k, w, positive);
        // This window's entry-error text has no final period.
        row("lone point", 0, {"36", ".", "18.015"}, k, w, "Data entry error", Plain);
    }
    void changeOfState() {
        runRow("frmChangeOfState", {{"36", "6.01", "18.015"}, {"36", "40.65", "18.015"}});
    }

    void halfLife_data() {
        columns();
        // t = half-life * log2(initial / final), not rounded to whole half-lives.
        row("carbon-14", 0, {"5730", "100", "25"}, "11460", "5730 * log2(100 / 25)");
        // log2(100 / 30) = 1.73697, and 5730 * 1.73697 = 9952.81; the answer keeps all fifteen
        // significant digits.
        row("carbon-14 to 30 %", 0, {"5730", "100", "30"}, "9952.81285457236", "5730 * log2(100 / 30)");
        row("iodine-131 to 70 %", 0, {"8.02", "100", "70"}, "4.12687684609466", "8.02 * log2(100 / 70)");
        row("ratio 3", 0, {"10", "100", "30"}, "17.3696559416621", "10 * log2(100 / 30)");
        row("ratio 2.5", 0, {"10", "5", "2"}, "13.2192809488736", "10 * log2(5 / 2)");
        // The ratio 1E+5 needs log2 of 16.6096, above 16, and 5730 * 16.6096 = 95173.24.
        row("beyond 16 bits", 0, {"5730", "1E+20", "1E+15"}, "95173.2399185229", "5730 * log2(1E+20 / 1E+15)");
        row("quantity", 1, {"5730", "100", "11460"}, "25", "100 * (1/2) ^ (11460 / 5730)");
        // 1E+20 * 2^-0.5 = 7.07E+19; large answers use exponent form.
        row("quantity of atoms", 1, {"10", "1E+20", "5"}, "7.07106781186548E+19", "1E+20 * (1/2) ^ (5 / 10)");
        // Below the smallest double: nothing left, as a typed value so small reads.
        row("decayed past the double range", 1, {"1", "561456", "820000"}, "0", "561456 * (1/2) ^ (820000 / 1)");
        // The answer kept after a refusal comes from option 0's first run: 10 * log2(100 / 25) =
        // 20.
        const QString k = QStringLiteral("20"), w = QStringLiteral("10 * log2(100 / 25)");
        const QString all = QStringLiteral("You must enter valid data in all boxes.");
        row("half-life empty", 0, {"", "100", "25"}, k, w, all);
        row("half-life 0.0", 0, {"0.0", "100", "25"}, k, w, all);
        row("final negative", 0, {"10", "100", "-25"}, k, w, all);
        // A time of 0 is refused; the kept 25 is option 1's first run, 100 * (1/2)^(20 / 10).
        row("time 0", 1, {"10", "100", "0"}, "25", "100 * (1/2) ^ (20 / 10)", all);
        const QString smaller = QStringLiteral("The final quantity must be smaller than the initial quantity.");
        row("final twice initial", 0, {"10", "100", "200"}, k, w, smaller);
        row("final above initial", 0, {"10", "100", "150"}, k, w, smaller);
        // The comparison is numeric, so "100.0" equals an initial quantity of 100 and is refused.
        row("final equals initial", 0, {"10", "100", "100.0"}, k, w, smaller);
        // A lone "E" is an entry error, and this window writes it with capitals.
        row("lone E", 0, {"10", "E", "25"}, k, w, "Data Entry Error.", Plain);
    }
    void halfLife() {
        runRow("frmHalfLife", {{"10", "100", "25"}, {"10", "100", "20"}});
    }

    // What each window's own option and Clear handlers do to its boxes and captions.
    void thermoOptions() {
        auto* f = Forms::showAs<frmThermoData>(QStringLiteral("frmThermoData"));
        for (auto [box, text] : {std::pair{f->Text1, "100"}, {f->Text2, "50"}, {f->Text3, "2"}, {f->Text5, "3"}})
            box->setText(text);
        // The click runs option 1 first, so the boxes hold worked values before the option
        // changes.
        f->cmdOk->click();
        // Each box means something else under every option: a change empties them all.
        const auto typed = [f] {
            return f->Text1->text() + f->Text2->text() + f->Text3->text() + f->Text5->text();
        };
        f->opt2->setChecked(true);
        QVERIFY(!f->Text3->isVisible() && !f->Text5->isVisible());
        QCOMPARE(typed(), QString());
        // The switch also empties Text4 and Text6, not only the input boxes.
        QVERIFY(f->Text4->text().isEmpty() && f->Text6->text().isEmpty());
        QCOMPARE(f->Label6->text(), QStringLiteral("J/K"));
        for (auto [box, text] : {std::pair{f->Text1, "70"}, {f->Text2, "233.3"}}) box->setText(text);
        f->opt3->setChecked(true);
        QCOMPARE(typed(), QString());
        QCOMPARE(f->Label6->text(), QStringLiteral("kJ"));
        for (auto [box, text] : {std::pair{f->Text1, "-285.8"}, {f->Text2, "298.15"}, {f->Text3, "-163.3"}})
            box->setText(text);
        // Going back to option 1 shows Text5 again, but it stays empty.
        f->opt1->setChecked(true);
        QVERIFY(f->Text5->isVisible());
        QCOMPARE(typed(), QString());
        f->cmdClear->click();
        QCOMPARE(f->Label2->text() + f->Label5->text(),
                 QStringLiteral("Enter the enthalpy value for the product in kJ/mol. To "));
        // Two messages are expected, one for "." and one for "-"; only the digit stays.
        TestSupport::type(f->Text5, QStringLiteral("2.-"));  // digits only, refused under the title ThermoData
        QCOMPARE(f->Text5->text(), QStringLiteral("2"));
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown.last().title, QStringLiteral("ThermoData"));
    }

    void faradayOptions() {
        auto* f = Forms::showAs<frmFaradays>(QStringLiteral("frmFaradays"));
        f->cmdClear->click();
        // Clear puts "1" into the minutes box and restores that box's prompt.
        QCOMPARE(f->Text5->text() + f->Label5->text(), QStringLiteral("1Enter the number of minutes."));
        TestSupport::type(f->Text1, QStringLiteral("10"));
        f->opt3->setChecked(true);
        // Option 3 hides the minutes box and empties the amps box typed just before.
        QVERIFY(!f->Text5->isVisible() && f->Text1->text().isEmpty());
        QCOMPARE(f->Label6->text(), QStringLiteral("The volume released at STP is "));  // worked with 22.4 L/mol
        f->cmdClear->click();
        // Clear under option 3 leaves the unit in liters.
        QCOMPARE(f->Label4->text(), QStringLiteral("liters"));
        f->opt1->setChecked(true);
        // The minutes box comes back empty, without the "1" that Clear had put there.
        QVERIFY(f->Text5->isVisible() && f->Text5->text().isEmpty());
    }

    void changeOfStateClear() {
        auto* f = Forms::showAs<frmChangeOfState>(QStringLiteral("frmChangeOfState"));
        TestSupport::type(f->Text1, QStringLiteral("36"));
        f->opt2->setChecked(true);  // neither option empties a box
        QCOMPARE(f->Text1->text(), QStringLiteral("36"));
        f->cmdClear->click();  // Boiling: back to Melting with its full prompts
        QVERIFY(f->opt1->isChecked() && f->Text1->text().isEmpty());
        QCOMPARE(f->Label2->text(), QStringLiteral("Enter the heat of fusion in kJ/mol"));
        f->cmdClear->click();  // Melting: the prompts keep their units
        QCOMPARE(f->Label1->text() + f->Label2->text(),
                 QStringLiteral("Enter the mass of the material in gramsEnter the heat of fusion in kJ/mol"));
    }

    void halfLifeOptions() {
        auto* f = Forms::showAs<frmHalfLife>(QStringLiteral("frmHalfLife"));
        // A value in exponent form is accepted as typed.
        TestSupport::type(f->Text1, QStringLiteral("1.5E+3"));
        f->opt2->setChecked(true);  // a new option empties every box
        QVERIFY(f->Text1->text().isEmpty());
        f->cmdClear->click();
        QVERIFY(f->opt1->isChecked());
        // After Clear, the prompts and captions read as they do for option 1.
        QCOMPARE(f->Label5->text() + f->Label4->text() + f->Label6->text(),
                 QStringLiteral("Enter the final quantity.The time required is years"));
        // A fifteen-digit answer in exponent form is seen whole.
        f->opt2->setChecked(true);
        for (auto [box, text] : {std::pair{f->Text1, "10"}, {f->Text2, "1E+20"}, {f->Text4, "5"}}) box->setText(text);
        f->cmdOk->click();
        // The answer must fit with at least 8 pixels to spare inside the box's inner width.
        QVERIFY(f->Text3->fontMetrics().horizontalAdvance(f->Text3->text()) < f->Text3->contentsRect().width() - 8);
    }

    // From the chooser and the Energy menu: the chooser's button for the change of
    // state unloads the chooser, the others hide it. Enter in the second box runs Ok while it is disabled.
    void roads_data() {
        // Four text columns: the window, the chooser button, the menu item and the window's
        // empty-box refusal.
        for (const char* c : {"window", "button", "item", "refusal"}) QTest::addColumn<QString>(c);
        QTest::newRow("thermo") << "frmThermoData" << "cmdThermodynamics" << "mnuThermodynamics"
                                << "You must enter a valid value all boxes.";
        QTest::newRow("faraday") << "frmFaradays" << "cmdFaradays" << "mnuFaradays"
                                 << "You must enter valid data in all boxes.";
        QTest::newRow("state") << "frmChangeOfState" << "cmdChangeOfState" << "mnuChangeOfState"
                               << "You need to enter valid data in all boxes.";
        QTest::newRow("half-life") << "frmHalfLife" << "cmdHalfLife" << "mnuHalfLife"
                                   << "You must enter valid data in all boxes.";
    }
    void roads() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, refusal);
        // The window's name is passed both first and last in the list; only the first word of the
        // expected outcome depends on the window.
        QCOMPARE(Roads::drive({window, "cmdHelp", "frmEnergy", button, item}),
                 (window == QLatin1String("frmChangeOfState") ? "unloaded" : "hidden") +
                     QStringLiteral(" shown shown shown unloaded shown"));
        // The expected string joins four results with "|"; the second one is the refusal text
        // taken from the data row.
        QCOMPARE(Roads::firstKeys(window, "Text2", "Text1"), "off|" + refusal + "|off|on");
    }
};

// Builds the application object that the windows need, then runs every slot of the test class.
QTEST_MAIN(TestEnergyWindows)
#include "tst_energywindows.moc"
