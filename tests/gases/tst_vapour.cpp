// The water vapour-pressure lookup and the three windows that use it:
// Dalton's law, the combined gas law and Raoult's law, driven as a student would.
#include <QCheckBox>
#include <QtTest>

#include "CalculatorCases.h"
#include "Roads.h"
#include "TestSupport.h"
#include "gases/WaterVapourLookup.h"
#include "gases/frmCombinedLaws.h"
#include "gases/frmDalton.h"
#include "refdata/ReferenceDatabase.h"

using TestSupport::messages;
using TestSupport::open;

namespace {
// Shown with no icon, so rows using it pass `info` false. Those rows keep the example's answer,
// and zero volumes and pressures land here too rather than getting a message of their own.
const QString Required = QStringLiteral("You must enter valid data into all required boxes.");
// Equal counts as too low: at 20 degrees the table gives 2.339, so a total of exactly 2.339 is
// refused just like 2.
const QString NoDryGas =
    QStringLiteral("The total pressure must be larger than the water vapor pressure at this temperature.");
// Only the combined law over water shows this one, for example an original pressure of 3 at 298 K,
// where 25 degrees gives 3.17.
const QString NoOriginalGas =
    QStringLiteral("The original pressure must be larger than the water vapor pressure at this temperature.");
const QString Kelvin = QStringLiteral("The temperature in Kelvin must be larger than 0.");
const QString Positive = QStringLiteral("You must enter a positive number.");

// The temperature appears as the window formats it, not as typed in kelvin, so 298.5 K reports
// "25.35".
QString noEntry(const QString& t) {
    return QStringLiteral("The water vapor pressure table has no entry for ") + t +
           QStringLiteral(" degrees Celsius. It lists whole degrees from 0 to 100.");
}

// Pairs boxes and texts by index; a text list shorter than `boxes` pastes empty strings into the
// remaining boxes. Each failure message names the text that would not paste.
void fill(const QList<QLineEdit*>& boxes, const QStringList& texts) {
    for (int i = 0; i < boxes.size(); ++i) QVERIFY2(TestSupport::paste(boxes.at(i), texts.value(i)), qPrintable(texts.value(i)));
}

// A scratch reference database whose VaporPressure table is built by `vapour`.
QStringList scratch(const QStringList& vapour) {
    // Puts one GeneralInfo row ahead of the given statements, so an empty `vapour` list gives a
    // database that opens but has no VaporPressure table.
    return QStringList{QStringLiteral("CREATE TABLE GeneralInfo (AtomicNumber INTEGER, Symbol TEXT)"),
                       QStringLiteral("INSERT INTO GeneralInfo VALUES (1, 'H')")} +
           vapour;
}
}  // namespace

// Each test opens its windows afresh; `cleanup` runs after every test function and after every
// data row.
class TestVapour : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initWindows(); }
    void cleanup() { TestSupport::reset(); }

    // Temperatures are read as numbers: every whole degree 0 to 100, nothing between.
    void lookupKeys() {
        // Each pair is a typed temperature and the expected kPa, with 0 meaning no entry. "25.0",
        // "025" and "-0" match as numbers, while 101 and 25.5 fall outside the whole degrees.
        const QList<std::pair<const char*, double>> typed = {{"25", 3.17}, {"25.0", 3.17}, {"025", 3.17},
                                                            {"-0", 0.6112}, {"100", 101.4}, {"101", 0}, {"25.5", 0}};
        for (const auto& [t, kPa] : typed) {
            const std::optional<double> p = WaterVapourLookup::pressure(QLatin1String(t));
            QCOMPARE(p.value_or(0), kPa);
            // Without this check, a lookup that returned an actual 0 would be indistinguishable
            // from a miss under `value_or(0)`.
            QCOMPARE(p.has_value(), kPa != 0);
            // The shared recordset is closed after every lookup, whether it hits or misses.
            QVERIFY(!ReferenceDatabase::sharedRecordset().isOpen());
        }
    }

    // A table that cannot be read is a fault with a description, never a value.
    void lookupOverScratchTables_data() {
        QTest::addColumn<QStringList>("tables");
        // A non-empty fault means the lookup must throw a DbError with exactly that description.
        QTest::addColumn<QString>("fault");  // empty: 25 degrees gives `kPa`
        QTest::addColumn<double>("kPa");
        const QString table = "CREATE TABLE VaporPressure (Temperature REAL, Pressure REAL)";
        const QString rows = "INSERT INTO VaporPressure VALUES ";
        QTest::newRow("missing table") << QStringList{} << "no such table: VaporPressure" << 0.0;
        QTest::newRow("empty table") << QStringList{table} << "No current record." << 0.0;
        QTest::newRow("no pressure field") << QStringList{"CREATE TABLE VaporPressure (Temperature REAL, Kpa REAL)",
                                                          rows + "(25, 3.17)"}
                                           << "Item not found in this collection." << 0.0;
        // Null, negative and zero pressures all give the same fault, so a caller never gets a
        // non-positive value back.
        QTest::newRow("null pressure found") << QStringList{table, rows + "(25, NULL)"} << "Invalid use of Null" << 0.0;
        // No vapour pressure is zero or below: such a value is a missing one.
        QTest::newRow("negative pressure found") << QStringList{table, rows + "(25, -3.17)"} << "Invalid use of Null" << 0.0;
        QTest::newRow("zero pressure found") << QStringList{table, rows + "(25, 0)"} << "Invalid use of Null" << 0.0;
        // A NULL temperature never matches. "25.0" and "25" both match 25, and the first match
        // wins, giving 4.5 rather than 5.5.
        QTest::newRow("first of two rows, null temperature skipped")
            << QStringList{table, rows + "(NULL, 9.5), (25.0, 4.5), (25, 5.5)"} << "" << 4.5;
    }
    void lookupOverScratchTables() {
        QFETCH(QStringList, tables);
        QFETCH(QString, fault);
        QFETCH(double, kPa);
        // A hit against the real table first, so the rows below show that the scratch table is
        // still read afterwards.
        QCOMPARE(WaterVapourLookup::pressure(QStringLiteral("25")), std::optional<double>(3.17));  // cached
        {
            // The scratch database is in force only inside this block; leaving the block restores
            // the real one.
            TempDatabase db(scratch(tables));
            QVERIFY(db.opened);
            // Reading twice shows that a fault leaves nothing behind that changes the next read.
            for (int twice = 0; twice < 2; ++twice) {
                try {
                    const std::optional<double> p = WaterVapourLookup::pressure(QStringLiteral("25"));
                    // Reaching this line when a fault was expected fails the row, with the
                    // expected fault as the message.
                    QVERIFY2(fault.isEmpty(), qPrintable(fault));
                    QCOMPARE(p, std::optional<double>(kPa));
                } catch (const DbError& e) {
                    QCOMPARE(e.description(), fault);
                }
                QVERIFY(!ReferenceDatabase::sharedRecordset().isOpen());
            }
        }
        // The real table is read again once it is back.
        QCOMPARE(WaterVapourLookup::pressure(QStringLiteral("25")), std::optional<double>(3.17));
    }

    // Dry, the combined law never reads the table; over water it reports the table's fault.
    void combinedLawReadsTheTableOnlyOverWater() {
        auto* c = open<frmCombinedLaws>("frmCombinedLaws");
        // Dry: 2 * 100 / 50 * 600 / 298 = 2400 / 298 = 8.054, shown as 8.05.
        fill(c->inputs, {"2", "100", "298", "50", "600"});
        TempDatabase db(scratch({}));
        c->cmdOk->click();
        QVERIFY(messages().shown.isEmpty());
        QCOMPARE(c->Text7->text(), QStringLiteral("8.05"));
        // The water check makes the same click look up 25 degrees in the empty scratch database,
        // so the window shows the database's fault with no icon.
        c->chk1->setChecked(true);
        c->cmdOk->click();
        TestSupport::expectOne(QStringLiteral("no such table: VaporPressure"), QStringLiteral("Tessival"),
                               Msg::Icon::None);
    }

    // Each row starts from the window's worked example (with the pressure
    // option or the water check when `mode` is set), which a refused row keeps:
    // the examples' answers are those of the refused rows.
    void calculations_data() {
        // Adds the shared columns first; `window` is appended last, to match the `<< window` at
        // the end of each row.
        CalculatorCases::columns();
        QTest::addColumn<QString>("window");
        const QString tess = QStringLiteral("Tessival"), laws = QStringLiteral("Combined Laws");
        // `a`, `w`, `title` and `mode` are the current defaults. The lambda captures them by
        // reference, so each row uses their values at the moment it is added.
        QString window, a, w, title = tess;
        bool mode = false;
        auto row = [&](const char* name, const QStringList& in, const QString& message = QString(),
                       const QString& answer = QString(), const QString& work = QString(), bool info = true) {
            // A null answer or work string means the example's own. `info` picks the Information
            // icon; otherwise the message is expected with no icon.
            CalculatorCases::row(qPrintable(window + ": " + name), mode ? 1 : 0, in, answer.isNull() ? a : answer,
                                 work.isNull() ? w : work,
                                 CalculatorCases::said(message, info ? Msg::Icon::Information : Msg::Icon::None), title)
                << window;
        };
        // 101.3 - 2.339 = 98.961 kPa of dry gas, and 2 x 98.961 / 101.3 = 1.954.
        window = "frmDalton", a = "1.954", w = "2 x 98.961 / 101.3 ";
        // 197.922 / .5 = 395.844.
        row("final .5", {"20", "2", "101.3", ".5"}, "", "395.844", "2 x 98.961 / .5 ");
        for (const char* t : {"101", "25.5", "-5"}) row(t, {t, "2", "101.3", "101.3"}, noEntry(QLatin1String(t)));
        row("total below vapour", {"20", "2", "2", "101.3"}, NoDryGas);
        row("total equals vapour", {"20", "2", "2.339", "101.3"}, NoDryGas);
        // Clears one box per row, so each required box is tested alone.
        for (int i = 0; i < 4; ++i) {
            QStringList in{"20", "2", "101.3", "101.3"};
            in[i].clear();
            row(qPrintable(QStringLiteral("box %1 empty").arg(i + 1)), in, Required, a, w, false);
        }
        row("final 0.0", {"20", "2", "101.3", "0.0"}, Required, a, w, false);
        row("volume 0", {"20", "0", "101.3", "101.3"}, Required, a, w, false);
        row("total pressure 0.0", {"20", "2", "0.0", "101.3"}, Required, a, w, false);
        // Unparsable text gives "Type mismatch" with no icon, and the example's answer stays.
        row("total no number", {"20", "2", "1.2.3", "101.3"}, "Type mismatch", a, w, false);
        row("temperature no number", {"-", "2", "101.3", "101.3"}, "Type mismatch", a, w, false);
        // The dry gas at the digits the total holds: 3.2 - 3.17 is 0.03.
        row("dry pressure held to the total's digits", {"25", "2", "3.2", "1"}, "", "0.0600", "2 x 0.03 / 1 ");
        // Calculate pressure: Text2 is the total pressure, Text3 and Text5 are hidden.
        mode = true, a = "98.961", w = "101.3 - 2.339";
        // "25.0" finds the 25-degree entry, 100 - 3.17 = 96.830, and the work shows the table
        // value 3.17.
        row("hidden boxes neither block nor feed", {"25.0", "100", "", ""}, "", "96.830", "100 - 3.17");
        row("pressure, not listed", {"101", "101.3", "", ""}, noEntry("101"));
        row("pressure, total too low", {"20", "1", "", ""}, NoDryGas);
        row("pressure, temperature empty", {"", "101.3", "", ""}, Required, a, w, false);
        row("pressure, total empty", {"20", "", "", ""}, Required, a, w, false);
        row("pressure, total 0", {"20", "0", "", ""}, Required, a, w, false);

        // 2 * 100 / 50 * 600 / 300 = 8.00.
        window = "frmCombinedLaws", mode = false, a = "8.00", w = "2 * 100 / 50 * 600 / 300";
        // "02" is used as the number 2, but "0300" appears in the work exactly as typed.
        row("V1 from its number, T1 as typed", {"02", "100", "0300", "50", "600"}, "", a, "2 * 100 / 50 * 600 / 0300");
        // Validation messages carry the window's own title; "Type mismatch" below carries Tessival
        // again.
        title = laws;
        for (int i = 0; i < 5; ++i) {
            QStringList in{"2", "100", "300", "50", "600"};
            in[i].clear();
            row(qPrintable(QStringLiteral("box %1 empty").arg(i + 1)), in, Required, a, w, false);
        }
        row("T1 0", {"2", "100", "0", "50", "600"}, Kelvin);
        row("T2 0.0", {"2", "100", "300", "50", "0.0"}, Kelvin);
        // No gas has a volume or pressure of 0 (the boxes take no minus sign).
        row("V1 0", {"0", "100", "300", "50", "600"}, Required, a, w, false);
        row("P2 0", {"2", "100", "300", "0", "600"}, Required, a, w, false);
        // With both T1 and P2 at zero, the Kelvin message wins over Required.
        row("P2 0.0 after T1 0", {"2", "100", "0", "0.0", "600"}, Kelvin);
        title = tess;
        row("no number", {"2", "1.2.3", "300", "50", "600"}, "Type mismatch", a, w, false);
        // 298 K is 24.85 C, matched to 25 (3.17 kPa): 100 - 3.17 = 96.83, then 2 * 96.83 / 50 *
        // 600 / 298 = 7.80.
        mode = true, a = "7.80", w = "2 * 96.83 / 50 * 600 / 298";
        // 323.0 - 273.15 = 49.85, which matches 50. The work shows 87.65, and 2 * 87.65 / 50 * 600
        // / 323 = 6.51.
        row("over water at 323.0 K", {"2", "100", "323.0", "50", "600"}, "", "6.51", "2 * 87.65 / 50 * 600 / 323.0");
        // Kelvin less 273.15, within 0.2 degrees of the table's whole degree.
        row("over water, 298.15 K is 25 C", {"2", "100", "298.15", "50", "600"}, "", "7.79",
            "2 * 96.83 / 50 * 600 / 298.15");
        // 25.05 C; 298.35 K gives 25.2 C, which is exactly on the 0.2 limit and still matches.
        row("over water, 298.2 K is 25 C", {"2", "100", "298.2", "50", "600"}, "", "7.79",
            "2 * 96.83 / 50 * 600 / 298.2");
        row("over water, 298.35 K is 25 C", {"2", "100", "298.35", "50", "600"}, "", "7.79",
            "2 * 96.83 / 50 * 600 / 298.35");
        // 25.35 C is 0.35 from 25; 297.9 K gives 24.75 C, which is 0.25 away.
        row("over water, 298.5 K not listed", {"2", "100", "298.5", "50", "600"}, noEntry("25.35"));
        row("over water, 297.9 K not listed", {"2", "100", "297.9", "50", "600"}, noEntry("24.75"));
        // The Celsius temperature at the digits the kelvin one holds.
        row("over water, 273.5 K not listed", {"2", "100", "273.5", "50", "600"}, noEntry("0.35"));
        // Below freezing the message still carries the signed Celsius value; -0.65 is 0.65 from 0.
        row("over water, 272.5 K not listed", {"2", "100", "272.5", "50", "600"}, noEntry("-0.65"));
        row("over water, 273.6 K not listed", {"2", "100", "273.6", "50", "600"}, noEntry("0.45"));
        // 99.45 C is 0.45 from 99 and 0.55 from 100.
        row("over water, 372.6 K not listed", {"2", "100", "372.6", "50", "600"}, noEntry("99.45"));
        // Every figure of the Celsius temperature, none rounded into one the kelvin text lacks.
        row("over water, at the double range's top", {"2", "100", "1797693134862315" + QString(293, u'0'), "50", "600"},
            noEntry("1.797693134862315E+308"));
        // 3.2 - 3.17 = 0.03, and 2 * 0.03 / 50 * 600 / 298 = 0.002416, shown as 0.00242.
        row("over water, dry pressure held to the total's digits", {"2", "3.2", "298", "50", "600"}, "", "0.00242",
            "2 * 0.03 / 50 * 600 / 298");
        title = laws;
        // 3 is below the 3.17 of 25 degrees.
        row("over water, pressure too low", {"2", "3", "298", "50", "600"}, NoOriginalGas);
        // A negative kelvin value gives the Kelvin message even with the water check on.
        row("over water, T1 negative", {"2", "100", "-5", "50", "600"}, Kelvin);

        // The example has 1 mol of solute and 90 / 18 = 5 mol of water: 3.17 * 5 / 6 = 2.642.
        window = "frmRaoults", mode = false, a = "2.642", w = "3.17 * 5 / (1 + 5)", title = tess;
        // 5 g glucose in 100 g water at 20 C: 2.339 x 5.5556 / (0.027778 + 5.5556) = 2.3274 kPa.
        row("glucose by hand", {"20", "5", "180", "100", "18"}, "", "2.327",
            "2.339 * 5.555556 / (0.02777778 + 5.555556)");
        row("not listed", {"101", "10", "10", "90", "18"}, noEntry("101"));
        // Each empty box has its own message with the Information icon, unlike the other two
        // windows.
        row("temperature empty", {"", "10", "10", "90", "18"}, "You must enter a temperature.");
        row("solute mass empty", {"25", "", "10", "90", "18"}, "You must enter a mass for solutes.");
        // The zero solute mass is reported before the empty boxes that follow it are checked.
        row("solute mass 0", {"25", "0", "", "", ""}, Positive);
        row("solute weight empty", {"25", "10", "", "90", "18"}, "You must enter the molecular weight of the solute.");
        row("solute weight 0.0", {"25", "10", "0.0", "90", "18"}, Positive);
        row("solvent mass empty", {"25", "10", "10", "", "18"}, "You must enter the mass of the solvent.");
        row("solvent weight empty", {"25", "10", "10", "90", ""}, "You must enter the molecular weight of the solvent.");
        row("solvent weight 0", {"25", "10", "10", "90", "0"}, Positive);
        // Unreadable input gives this message with no icon, and the example's answer stays.
        row("temperature no number", {"1.2.3", "10", "10", "90", "18"}, "Error in data entry.", a, w, false);
    }
    void calculations() {
        QFETCH(QString, window);
        // The first list is each window's example for mode 0; the second is for mode 1. frmRaoults
        // has no mode 1.
        static const QHash<QString, QList<QStringList>> examples = {
            {"frmDalton", {{"20", "2", "101.3", "101.3"}, {"20", "101.3", "", ""}}},
            {"frmCombinedLaws", {{"2", "100", "300", "50", "600"}, {"2", "100", "298", "50", "600"}}},
            {"frmRaoults", {{"25", "10", "10", "90", "18"}}}};
        const QByteArray name = window.toLatin1();
        // Every row is run by pressing Enter in the last box rather than by clicking Ok.
        CalculatorCases::run({.window = name.constData(),
                              .first = examples.value(window),
                              .press = CalculatorCases::Run::EnterInLastBox,
                              .choose = [](CalculatorForm* f, int mode) {  // the pressure option, the water check
                                  // frmDalton's pressure option is `opt2`; the other two windows
                                  // use the `chk1` water check. Mode 0 leaves the default in
                                  // place.
                                  const char* box = f->objectName() == QLatin1String("frmDalton") ? "opt2" : "chk1";
                                  if (mode) f->findChild<QAbstractButton*>(box)->setChecked(true);
                              }});
    }

    // The pressure option asks for the total pressure in Text2 and hides Text3 and
    // Text5; Text2 holds another quantity under each option, so each empties it.
    void daltonOptions() {
        auto* f = open<frmDalton>("frmDalton");
        fill({f->Text1, f->Text2, f->Text3, f->Text5}, {"20", "2", "101.3", "101.3"});
        f->cmdOk->click();
        // The switch comes after a calculation, so the emptied Text6 and Text7 show that the old
        // answer is dropped.
        f->opt2->setChecked(true);
        QCOMPARE(QStringList({f->Label2->text(), f->Label3->text(), f->Label5->text(), f->Label6->text(),
                              f->Label7->text()}),
                 QStringList({"Enter the total gas pressure in kPa.", "", "", "The final pressure is ", "kPa"}));
        QCOMPARE(f->Text1->text(), QStringLiteral("20"));
        QVERIFY(f->Text2->text().isEmpty() && f->Text6->text().isEmpty() && f->Text7->text().isEmpty());
        QVERIFY(f->Text2->isVisible() && !f->Text3->isVisible() && !f->Text5->isVisible() && !f->Text5->isEnabled());
        // Text2 gets the total again, and switching back empties it instead of carrying it into
        // Text3.
        f->Text2->setText(QStringLiteral("101.3"));
        f->opt1->setChecked(true);
        QVERIFY(f->Text2->text().isEmpty() && f->Text5->text().isEmpty());
        // Text3 kept the 101.3 pasted before it was hidden.
        QCOMPARE(f->Text3->text(), QStringLiteral("101.3"));  // still the total pressure
        QVERIFY(f->Text3->isVisible() && f->Text5->isVisible() && f->Text5->isEnabled());
    }

    // The vapour pressure is water's, so the window asks for water as the
    // solvent, on screen, to a screen reader and in its help paragraph.
    void raoultsSolventIsWater() {
        auto* f = qobject_cast<CalculatorForm*>(Forms::show(QStringLiteral("frmRaoults")));
        const QStringList solvent{"Enter the mass in grams of the solvent (water).",
                                  "Enter the molecular weight of the solvent (water)."};
        // Boxes 4 and 5 (indexes 3 and 4) are the solvent's mass and molecular weight.
        QCOMPARE(QStringList({f->prompts.at(3)->text(), f->prompts.at(4)->text()}), solvent);
        QCOMPARE(QStringList({f->inputs.at(3)->accessibleName(), f->inputs.at(4)->accessibleName()}), solvent);
        f->cmdHelp->click();
        // Help shows exactly one message, with the Information icon.
        QCOMPARE(messages().shown.size(), 1);
        QVERIFY2(messages().lastText().contains(QStringLiteral("takes the solvent to be water")),
                 qPrintable(messages().lastText()));
        QCOMPARE(messages().shown.last().icon, Msg::Icon::Information);
    }

    void combinedCheckBoxAndClear() {
        auto* f = open<frmCombinedLaws>("frmCombinedLaws");
        fill(f->inputs, {"2", "100", "298", "50", "600"});
        f->cmdOk->click();
        QVERIFY(!f->Text7->text().isEmpty());
        // Another correction: the answer no longer holds.
        QTest::keyClick(f->chk1, Qt::Key_Space);
        // Toggling by keyboard clears the result boxes just as a click would.
        QVERIFY(f->chk1->isChecked() && f->Text7->text().isEmpty() && f->Text6->text().isEmpty());
        f->cmdOk->click();
        // Matches the over-water example: 2 * 96.83 / 50 * 600 / 298.
        QCOMPARE(f->Text7->text(), QStringLiteral("7.80"));
        // Clear also unchecks the water check and empties all seven boxes, yet leaves Ok and Print
        // enabled.
        f->cmdClear->click();
        QVERIFY(!f->chk1->isChecked());
        for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text7, f->Text6})
            QVERIFY(b->text().isEmpty());
        QVERIFY(f->cmdOk->isEnabled() && f->cmdPrint->isEnabled());
    }

    // From the chooser and the Gases menu, left by Escape or Cancel. Enter in the
    // second box runs Ok while it is disabled; the first box enables it. Key
    // filters: "-" only in the temperature boxes; the combined law titles its own.
    void roads_data() {
        for (const char* c : {"window", "button", "item", "first", "title"}) QTest::addColumn<QString>(c);
        // `plain` boxes refuse "-" as well as "e".
        QTest::addColumn<QStringList>("minus");  // boxes that take "-"
        QTest::addColumn<QStringList>("plain");
        QTest::newRow("Dalton") << "frmDalton" << "cmdDaltons" << "mnuDaltons" << Required << "Tessival"
                                << QStringList{"Text1"} << QStringList{"Text2", "Text3", "Text5"};
        QTest::newRow("combined") << "frmCombinedLaws" << "cmdCombined" << "mnuCombined" << Required << "Combined Laws"
                                  << QStringList{"Text3", "Text5"} << QStringList{"Text1", "Text2", "Text4"};
        QTest::newRow("Raoult") << "frmRaoults" << "cmdRaoults" << "mnuRaoults" << "You must enter a temperature."
                                << "Tessival" << QStringList{"Text1"} << QStringList{"Text2", "Text3", "Text4", "Text5"};
    }
    void roads() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, first);
        QFETCH(QString, title);
        QFETCH(QStringList, minus);
        QFETCH(QStringList, plain);
        // The result is compared as one exact string, so any change in the order or states of the
        // windows fails it.
        QCOMPARE(Roads::drive({window, "cmdGases", "frmGasLaws", button, item}),
                 "hidden shown shown shown unloaded shown");
        // `first` is the expected message from Enter in the second box; frmRaoults gives its
        // temperature message here rather than Required.
        QCOMPARE(Roads::firstKeys(window, "Text2", "Text1"), "off|" + first + "|off|on");
        Form* f = Forms::show(window);
        for (const QString& name : minus + plain) {
            auto* box = f->findChild<QLineEdit*>(name);
            messages().clear();
            // In `minus` boxes only the "e" is refused, giving one message; `plain` boxes also
            // refuse the "-", giving two messages and the text 1.5.
            TestSupport::type(box, QStringLiteral("-1.5e"));
            QCOMPARE(box->text(), minus.contains(name) ? QStringLiteral("-1.5") : QStringLiteral("1.5"));
            QCOMPARE(messages().shown.size(), minus.contains(name) ? 1 : 2);
            QCOMPARE(messages().lastText(), QStringLiteral("You must enter a valid numerical expression"));
            // Key-filter messages carry each window's title, so frmCombinedLaws uses its own here.
            QCOMPARE(messages().shown.last().title, title);
            QCOMPARE(messages().shown.last().icon, Msg::Icon::None);
        }
    }
};

QTEST_MAIN(TestVapour)
#include "tst_vapour.moc"
