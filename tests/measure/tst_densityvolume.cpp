// The density, volumes-of-solids and metric-prefix calculators.
#include "CalculatorCases.h"
#include "MeasureTests.h"
#include "Roads.h"
#include "measure/UnitConversions.h"
#include "measure/frmDensity.h"
#include "measure/frmMetrics.h"
#include "measure/frmVolume.h"

using namespace MeasureTests;
using TestSupport::messages;

namespace {
// Message texts are compared literally, so a change of wording in a window must be repeated here;
// Both goes with the two-box density window, Valid with the volume window, and EnterBox with the
// metrics window.
const QString Both = QStringLiteral("You must enter valid data into both boxes.");
const QString Valid = QStringLiteral("You must enter valid data.");
const QString EnterBox = QStringLiteral("You must enter valid data into the Enter box.");

// SI prefixes: kilo, deka, none, deci, centi, milli.
constexpr int PrefixPower[] = {0, 3, 1, 0, -1, -2, -3};
// One caption list per category index c: 0 for grams, 1 for meters and 2 for liters. Entry i - 1
// is the caption expected on From option i and on To option i + 6.
const QStringList UnitNames[] = {
    {"Kilogram", "Dekagram", "Gram", "Decigram", "Centigram", "Milligram"},
    {"Kilometer", "Dekameter", "Meter", "Decimeter", "Centimeter", "Millimeter"},
    {"Kiloliter", "Dekaliter", "Liter", "Deciliter", "Centiliter", "Milliliter"}};

// Rows: the option, the two boxes, the answer and work line, the message and its icon.
using CalculatorCases::columns;
// Rows without a message expect the answer and work computed from the row's own boxes. Rows with a
// message expect the answer and work left over from the first inputs that runRow types, because a
// refused entry keeps them.
void row(const char* name, int option, const QString& first, const QString& second, const QString& answer,
         const QString& work, const QString& message = QString(), Msg::Icon icon = Msg::Icon::None) {
    CalculatorCases::row(name, option, {first, second}, answer, work, CalculatorCases::said(message, icon));
}

// Selects the row's option, types a first answer, then pastes the row's boxes and presses Enter in the first:
// the row's answer, or its message (one the window lists) with the first answer kept.
void runRow(const char* window, const QList<QStringList>& first) {
    // `first` holds the box texts typed before each row's paste. Density passes one pair, 6 and 3.
    // Volume passes one list per shape, with two boxes for the cylinder.
    CalculatorCases::run({.window = window, .first = first, .typeFirst = true, .listed = true});
}

// Opens frmMetrics and checks the category option. It then clicks From option `from` (1-6) and To
// option `to`, which sits at optDistance index to + 6 (7-12). A zero skips the click, so a test
// can leave a side unselected.
frmMetrics* openMetrics(int category, int from, int to) {
    auto* f = open<frmMetrics>("frmMetrics");
    f->options.at(category)->setChecked(true);
    if (from) f->optDistance[from]->click();
    if (to) f->optDistance[to + 6]->click();
    return f;
}
}  // namespace

// Each slot drives the real windows through TestSupport helpers. cleanup calls TestSupport::reset
// after every test function, so one test's windows and recorded messages are not seen by the next.
class TestDensityVolume : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initWindows(); }
    void cleanup() { TestSupport::reset(); }

    // ---- density = mass / volume

    void density_data() {
        columns();
        // The enum values 0, 1 and 2 are the option numbers sent to the window. The rows show how
        // each option reads the boxes: Mass multiplies them, Density divides the first by the
        // second, and Volume divides the second by the first.
        enum { Density, Mass, Volume };
        row("mass", Mass, "2.5", "4", "10.000", "2.5 * 4");
        row("density", Density, "10", "4", "2.500", "10 / 4");
        // Volume with 2.5 and 10 computes 10 / 2.5 = 4.000: the second box is divided by the
        // first.
        row("volume", Volume, "2.5", "10", "4.000", "10 / 2.5");
        row("leading point", Density, ".5", "4", "0.125", "0.5 / 4");
        // An empty or zero first box is refused with Both. The window keeps 18.000, the 6 * 3 from
        // the first inputs, and the Mass row's work line.
        for (const char* t : {"", "0.0"}) row(t, Mass, QLatin1String(t), "4", "18.000", "6 * 3", Both);
        row("empty second", Density, "4", "", "2.000", "6 / 3", Both);
        // A zero second box is refused too. For Volume, the first inputs 6 and 3 left 3 / 6 =
        // 0.500.
        row("zero second", Volume, "4", "0", "0.500", "3 / 6", Both);
        // A lone point is not treated like an empty box: it gives "Type mismatch" instead of Both.
        row("lone point", Mass, ".", "4", "18.000", "6 * 3", QStringLiteral("Type mismatch"));
        // Each box alone fits in a double, but the product 10^200 * 10^200 = 10^400 exceeds
        // double's range, so Mass reports Overflow and keeps 18.000.
        const QString big = "1" + QString(200, QLatin1Char('0'));
        row("beyond double", Mass, big, big, "18.000", "6 * 3", QStringLiteral("Overflow"));
    }
    void density() { runRow("frmDensity", {{"6", "3"}}); }

    // Mass empties the boxes; Density and Volume empty a box whose prompt
    // changes and keep the other; Clear leaves the focus where it was.
    void densityOptionsAndClear() {
        QCOMPARE(Roads::firstKeys("frmDensity", "txtDensity1", "Text1"), "off|" + Both + "|off|on");
        auto* f = open<frmDensity>("frmDensity");
        TestSupport::type(f->txtDensity1, QStringLiteral("4"));
        TestSupport::type(f->Text1, QStringLiteral("2"));
        f->optDensity3->setChecked(true);  // the density becomes the mass; the volume stays
        QCOMPARE(f->Text1->text() + u'|' + f->txtDensity1->text(), QStringLiteral("|4"));
        TestSupport::type(f->Text1, QStringLiteral("8"));
        f->optDensity2->setChecked(true);  // mass and volume become density and mass
        QCOMPARE(f->Text1->text() + u'|' + f->txtDensity1->text(), QStringLiteral("|"));
        TestSupport::type(f->Text1, QStringLiteral("2"));
        TestSupport::type(f->txtDensity1, QStringLiteral("4"));
        // The result goes to txtDensity3, a third box apart from the two inputs.
        f->cmdOk->click();
        QCOMPARE(f->txtDensity3->text(), QStringLiteral("2.000"));
        f->optDensity1->setChecked(true);
        // Going back to the first option empties all three boxes, the answer included.
        QVERIFY(f->Text1->text().isEmpty() && f->txtDensity1->text().isEmpty() && f->txtDensity3->text().isEmpty());
        // The focus is put on a box first, so that a jump caused by Clear would show in the check
        // below.
        f->txtDensity1->setFocus();
        f->cmdClear->click();
        QCOMPARE(f->focusWidget(), f->txtDensity1);
    }

    // ---- volumes of solids (V = 4/3 pi r^3, s^3, pi h r^2)

    void volume_data() {
        columns();
        // Sphere uses only the first box. Block cubes the first box. Cylinder takes the first box
        // as the height and the second as the radius.
        enum { Sphere, Block, Cylinder };
        const auto info = Msg::Icon::Information;
        // 4/3 * pi * 27 = 113.097. The expected work line starts with a blank, exactly as the
        // window writes it.
        row("sphere", Sphere, "3", "", "113.097", " (4 / 3) * 3.14159265 * 3^3");
        row("block", Block, "2", "", "8.000", "2^3");
        // Height 10 and radius 2: pi * 10 * 4 = 125.664.
        row("cylinder", Cylinder, "10", "2", "125.664", "(3.14159265 * 10 * 2 ^ 2)");
        row("leading point", Sphere, ".5", "", "0.524", " (4 / 3) * 3.14159265 * .5^3");
        // A second box is ignored for the sphere. The radius box is hidden for it, and the answer
        // uses only 2^3: 33.510.
        row("hidden zero radius", Sphere, "2", "0", "33.510", " (4 / 3) * 3.14159265 * 2^3");
        // Refused sphere rows expect what runRow's first input 1 gave: 4/3 * pi = 4.189.
        const QString sphere = QStringLiteral("4.189"), sphereWork = QStringLiteral(" (4 / 3) * 3.14159265 * 1^3");
        row("sphere empty", Sphere, "", "", sphere, sphereWork, Valid);
        row("block empty", Block, "", "", "1.000", "1^3", Valid);
        // The cylinder's first inputs 1 and 1 give pi * 1 * 1 = 3.142, which refused cylinder rows
        // expect to stay.
        const QString cyl = QStringLiteral("3.142"), cylWork = QStringLiteral("(3.14159265 * 1 * 1 ^ 2)");
        row("cylinder no radius", Cylinder, "10", "", cyl, cylWork, Valid);
        row("cylinder no height", Cylinder, "", "2", cyl, cylWork, Valid);
        // "0.0" and "." are refused with the Information icon, while the empty-box rows above
        // carry no icon.
        for (const char* t : {"0.0", "."}) row(t, Sphere, QLatin1String(t), "", sphere, sphereWork, Valid, info);
        row("block zero", Block, "0", "", "1.000", "1^3", Valid, info);
        row("cylinder zero radius", Cylinder, "10", "0", cyl, cylWork, Valid, info);
    }
    void volume() { runRow("frmVolume", {{"1"}, {"1"}, {"1", "1"}}); }

    // The radius box shows for the cylinder only, and each shape's first box
    // asks for another length; Clear returns to the sphere.
    void volumeShapes() {
        auto* f = open<frmVolume>("frmVolume");
        // isVisibleTo checks the box relative to the window, so the test does not depend on the
        // window being on screen. The radius box starts hidden while the sphere is chosen.
        QVERIFY(!f->Text2->isVisibleTo(f));
        f->Text1->setText(QStringLiteral("3"));
        f->opt3->setChecked(true);
        // Choosing the cylinder shows the radius box and empties the first box.
        QVERIFY(f->Text2->isVisibleTo(f) && f->Text1->text().isEmpty());
        f->Text1->setText(QStringLiteral("3"));
        f->opt2->setChecked(true);
        QVERIFY(!f->Text2->isVisibleTo(f));
        f->cmdClear->click();
        QVERIFY(f->opt1->isChecked() && f->Text1->text().isEmpty());
    }

    // ---- metric prefixes: every pair of every category, from the SI prefixes

    void metricPairs() {
        // 3 categories by 6 From by 6 To gives 108 pairs. The 18 equal pairs are checked against
        // MetricPrefix directly, and the other 90 go through a fresh window each.
        for (int c = 0; c < 3; ++c) {
            for (int from = 1; from <= 6; ++from) {
                for (int to = 1; to <= 6; ++to) {
                    if (from == to) {  // the window greys this pair out; the conversion keeps the value
                        QCOMPARE(MetricPrefix::convert(Num::Real("2.5"), from, to), Num::Real("2.5"));
                        QVERIFY(MetricPrefix::workSuffix(MetricPrefix::Category(c), from, to).isEmpty());
                        continue;
                    }
                    // Each pair opens its own window, and unloadAll at the end of the loop removes
                    // it, so no selection carries over to the next pair.
                    frmMetrics* f = openMetrics(c, from, to);
                    QCOMPARE(f->optDistance[from]->text() + f->optDistance[to + 6]->text(),
                             UnitNames[c].at(from - 1) + UnitNames[c].at(to - 1));
                    f->txtMetric1->setText(QStringLiteral("1"));
                    f->cmdOk->click();
                    // d is the power-of-ten shift. PrefixPower's slot 0 is unused, so option
                    // numbers 1-6 index it directly. For example, from 1 (power 3) to 6 (power -3)
                    // gives d = 6, answer 1000000 and work "1 * 1000000".
                    const int d = PrefixPower[from] - PrefixPower[to];
                    const QString power = QStringLiteral("1") + QString(std::abs(d), QLatin1Char('0'));
                    // A downward shift yields "0." followed by -d - 1 zeros and a 1: d = -2 gives
                    // "0.01".
                    QString answer = d > 0 ? power : QStringLiteral("0.") + QString(-d - 1, QLatin1Char('0')) + QStringLiteral("1");
                    // From d = -5 the window writes exponent form, for example d = -6 gives
                    // "1E-06". Since d is never below -6, %1 is a single digit after the fixed 0.
                    if (d < -4) answer = QStringLiteral("1E-0%1").arg(-d);
                    QString suffix = (d > 0 ? QStringLiteral(" * ") : QStringLiteral(" / ")) + power;
                    // From Deciliter to a smaller prefix in the volume category, d is 1 or 2.
                    // remove(2, 1) drops the blank after the sign, turning " * 10" into " *10".
                    if (c == 2 && from == 4 && to > 4) suffix.remove(2, 1);  // " *10", " *100"
                    QCOMPARE(f->txtMetric2->text(), answer);
                    QCOMPARE(f->Text1->text(), QStringLiteral("1") + suffix);
                    // No pair, in any category, may raise a message.
                    QVERIFY(messages().shown.isEmpty());
                    TestSupport::unloadAll();
                }
            }
        }
    }

    void metrics_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (const char* c : {"typed", "answer", "work", "message"}) QTest::addColumn<QString>(c);
        // The icon is carried as an int and cast back to Msg::Icon in metrics().
        QTest::addColumn<int>("icon");
        auto add = [](const char* name, int c, int from, int to, const char* typed, const char* answer,
                      const char* work, const QString& message = QString(), Msg::Icon icon = Msg::Icon::None) {
            QTest::newRow(name) << c << from << to << QString::fromLatin1(typed) << QString::fromLatin1(answer)
                                << QString::fromLatin1(work) << message << int(icon);
        };
        // 2.5 Kilogram to Gram: 2.5 * 1000 = 2500.
        add("2.5 kg", 0, 1, 3, "2.5", "2500", "2.5 * 1000");
        add("250 mm", 1, 6, 3, "250", "0.25", "250 / 1000");
        // Deciliter to Centiliter: the work line has no blank after the sign, as in metricPairs'
        // exception.
        add("3 dL", 2, 4, 5, "3", "30", "3 *10");
        // The work line keeps the typed text: 1E3 * 1000 gives 1000000.
        add("exponent as typed", 0, 1, 3, "1E3", "1000000", "1E3 * 1000");
        add("negative exponent", 0, 1, 3, "2.5E-3", "2.5", "2.5E-3 * 1000");
        const auto info = Msg::Icon::Information;
        // These rows are refused with EnterBox. The answer and work written here are those of the
        // first conversion of 7 that metrics() runs: 7 * 1000.
        for (const char* t : {"", "0.0", "."}) add(t, 0, 1, 3, t, "7000", "7 * 1000", EnterBox);
        // With From or To at 0, metrics() runs no first conversion, so there is no answer or work
        // to keep.
        add("no From", 0, 0, 3, "2", "", "", QStringLiteral("You must select a 'From' unit."), info);
        add("no To", 0, 1, 0, "2", "", "", QStringLiteral("You must select a 'To' unit."), info);
        // 1E308 * 1000000 is about 10^314, beyond double's range, so the window reports "Data
        // entry error".
        add("beyond double", 0, 1, 6, "1E308", "7000000", "7 * 1000000", QStringLiteral("Data entry error"));
    }
    void metrics() {
        QFETCH(int, category);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, icon);
        frmMetrics* f = openMetrics(category, from, to);
        // Only with both units chosen can the first conversion of 7 run. Its answer is what
        // refused rows are written as keeping.
        if (from && to) {
            TestSupport::type(f->txtMetric1, QStringLiteral("7"));
            TestSupport::press(f->txtMetric1, Qt::Key_Return);  // Ok, the default button
        }
        const QString firstAnswer = f->txtMetric2->text(), firstWork = f->Text1->text();
        // `edited` is true when the paste will change the box's text, which, per the check below,
        // empties the first answer.
        const bool edited = f->txtMetric1->text() != typed;
        QVERIFY2(TestSupport::paste(f->txtMetric1, typed), "a text the box's keys refuse");
        f->cmdOk->click();
        if (message.isEmpty()) QVERIFY(messages().shown.isEmpty());
        else expectOne(f, message, Tessival, Msg::Icon(icon));
        QFETCH(QString, answer);
        QFETCH(QString, work);
        // An edit empties the first answer: a refused row written as keeping it shows nothing.
        if (edited && !message.isEmpty() && answer == firstAnswer && work == firstWork) answer = work = QString();
        QCOMPARE(f->txtMetric2->text(), answer);
        QCOMPARE(f->Text1->text(), work);
    }

    // 2.5 Kilogram to Gram, then another From or To unit: the 2500 and its work line go; Ok converts anew.
    void anotherUnitEmptiesTheAnswer_data() {
        QTest::addColumn<int>("option");  // 1 to 12: From 1-6, To 7-12
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("work");
        QTest::newRow("From Milligram") << 6 << QStringLiteral("0.0025") << QStringLiteral("2.5 / 1000");
        QTest::newRow("From Dekagram") << 2 << QStringLiteral("25") << QStringLiteral("2.5 * 10");
        QTest::newRow("To Milligram") << 12 << QStringLiteral("2500000") << QStringLiteral("2.5 * 1000000");
        QTest::newRow("To Dekagram") << 8 << QStringLiteral("250") << QStringLiteral("2.5 * 100");
    }
    void anotherUnitEmptiesTheAnswer() {
        QFETCH(int, option);
        frmMetrics* f = openMetrics(0, 1, 3);
        TestSupport::type(f->txtMetric1, QStringLiteral("2.5"));
        TestSupport::press(f->txtMetric1, Qt::Key_Return);
        // The first conversion of 2.5 Kilogram to Gram.
        QCOMPARE(f->txtMetric2->text() + QStringLiteral(" | ") + f->Text1->text(), QStringLiteral("2500 | 2.5 * 1000"));
        // Any other From or To option empties the answer and work, but the typed value stays.
        f->optDistance[option]->click();
        QCOMPARE(f->txtMetric2->text() + f->Text1->text(), QString());
        QCOMPARE(f->txtMetric1->text(), QStringLiteral("2.5"));
        // Enter reconverts with the new pair. For example, option 12 makes it Kilogram to
        // Milligram, giving 2.5 * 1000000.
        TestSupport::press(f->txtMetric1, Qt::Key_Return);
        QVERIFY2(messages().shown.isEmpty(), qPrintable(messages().lastText()));
        QTEST(f->txtMetric2->text(), "answer");
        QTEST(f->Text1->text(), "work");
    }

    void metricUnits() {
        frmMetrics* f = openMetrics(0, 0, 0);
        // At open, the first category is checked and no unit is chosen: fromUnit() and toUnit()
        // both return 0.
        QVERIFY(f->Option1->isChecked() && f->fromUnit() == 0 && f->toUnit() == 0);
        // At open, only To option 7 is greyed out; To options 8-12 are enabled.
        for (int p = 7; p <= 12; ++p) QCOMPARE(f->optDistance[p]->isEnabled(), p != 7);
        // A From unit greys out its twin and deselects it.
        f->optDistance[9]->click();
        // From 3 greys out To 9 (3 + 6), deselects it so toUnit() returns 0, and enables To 7
        // again.
        f->optDistance[3]->click();
        QVERIFY(!f->optDistance[9]->isEnabled() && f->toUnit() == 0 && f->optDistance[7]->isEnabled());
        TestSupport::type(f->txtMetric1, QStringLiteral("5"));
        f->cmdOk->click();
        // Ok without a To unit shows the To message with the Information icon, titled Tessival.
        expectOne(f, QStringLiteral("You must select a 'To' unit."), Tessival, Msg::Icon::Information);
        messages().clear();
        // Positions stay when the category changes.
        f->optDistance[12]->click();
        // Changing the category keeps the chosen positions but renames them: From 3 becomes Liter,
        // To 12 becomes Milliliter, and the frame is titled Volume.
        f->Option3->setChecked(true);
        QCOMPARE(f->optDistance[3]->text() + f->optDistance[12]->text() + f->frmDistance1->title(),
                 QStringLiteral("LiterMilliliterVolume"));
        f->cmdOk->click();
        // 5 Liter to Milliliter gives 5000.
        QCOMPARE(f->txtMetric2->text(), QStringLiteral("5000"));
        f->cmdClear->click();
        QVERIFY(f->txtMetric1->text().isEmpty() && f->txtMetric2->text().isEmpty() && f->Text1->text().isEmpty());
        // Clear empties the three boxes but keeps the units: toUnit() reports the To position
        // within its group, so option 12 reads as 6. Ok stays enabled.
        QVERIFY(f->fromUnit() == 3 && f->toUnit() == 6 && f->cmdOk->isEnabled());
        QCOMPARE(f->focusWidget(), f->txtMetric1);
        QVERIFY(messages().shown.isEmpty());
    }
};

QTEST_MAIN(TestDensityVolume)
#include "tst_densityvolume.moc"
