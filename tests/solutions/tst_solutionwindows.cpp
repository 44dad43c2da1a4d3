// Henry's law, freezing and boiling points, mole fraction, solubility product,
// equilibrium and ionization constants, and titration.
#include <QtTest>

#include "CalculatorCases.h"
#include "Roads.h"
#include "TestSupport.h"
#include "platform/CalculatorForm.h"
#include "refdata/ReferenceDatabase.h"
#include "solutions/frmEquilibriumConstant.h"
#include "solutions/frmFreezing.h"
#include "solutions/frmTitration.h"

using TestSupport::messages;
using TestSupport::settle;
using TestSupport::shown;

namespace {
// The message title expected on most refusals; the equilibrium window passes its own.
const QString Tessival = QStringLiteral("Tessival");

// Takes a plain name and opens the window, typed as CalculatorForm unless a specific form class is
// given.
template <class T = CalculatorForm> T* open(const char* name) { return TestSupport::open<T>(QLatin1String(name)); }

// Finds a child line edit by object name; it is null if no box has that name.
QLineEdit* box(QWidget* f, const QString& name) { return f->findChild<QLineEdit*>(name); }

// Empties every input box, then pastes "Box=text" pairs as a student does, then Ok.
void enter(CalculatorForm* f, const QStringList& typed) {
    // Each box in the form's inputs list is emptied first, so boxes a row leaves out stay empty
    // instead of keeping earlier text.
    for (QLineEdit* b : f->inputs) QVERIFY(TestSupport::paste(b, QString()));
    // Each entry is split at '=': "Text1=1E+2" pastes 1E+2 into the box named Text1, and the entry
    // itself is printed if the paste fails.
    for (const QString& t : typed)
        QVERIFY2(TestSupport::paste(box(f, t.section(QLatin1Char('='), 0, 0)), t.section(QLatin1Char('='), 1)),
                 qPrintable(t));
    f->cmdOk->click();
}

using CalculatorCases::columns;
using CalculatorCases::row;

// Opens the window, selects the option, computes a first answer, then the row,
// both with Ok. `extra` names a second answer box, `caption` a label whose
// text follows the answer after " | ".
void run(const char* window, const QStringList& first, const QString& title = Tessival,
         const char* extra = nullptr, const char* caption = nullptr) {
    // Both the first answer and each row are run by clicking Ok. title is the message title every
    // refusal must carry.
    CalculatorCases::run({.window = window,
                          .first = {first},
                          .press = CalculatorCases::Run::Ok,
                          .title = title,
                          .secondAnswer = extra,
                          .caption = caption});
}

// 1 followed by 40 zeros is 1E40, and Digits310, 1 followed by 309 zeros, is 1E309, just beyond
// the largest double. Rows use prefixes: left(301) of Digits310 is 1E300 and left(11) of Digits40
// is 1E10.
const QString Digits40 = "1" + QString(40, QLatin1Char('0'));
const QString Digits310 = "1" + QString(309, QLatin1Char('0'));
}  // namespace

class TestSolutionWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initWindows(); }
    void cleanup() { TestSupport::reset(); }

    void henrys_data() {
        columns();
        // The first answer is 0.034 * 2 = 0.0680, which refused rows must leave.
        const QString k = "0.0680", w = "0.034 * 2", both = "You must enter valid data into both boxes.";
        // 1E+2 * .5 = 50.000, and the work line shows the inputs as converted, 100 and 0.5.
        row("a hundred", -1, {"Text1=1E+2", "Text2=.5"}, "50.000", "100 * 0.5");
        for (const char* p : {"0.0", "."}) row(p, -1, {"Text1=0.034", QString("Text2=") + p}, k, w, {both});
        row("negative constant", -1, {"Text1=-0.5", "Text2=2"}, k, w, {both});
        // 1E300 * 1E10 = 1E310 is beyond a double, so the product overflows.
        row("beyond double", -1, {"Text1=1E300", "Text2=1" + QString(10, '0')}, k, w, {"Overflow"});
    }
    void henrys() { run("frmHenrys", {"Text1=0.034", "Text2=2"}); }

    void freezing_data() {
        columns();
        // The first answer, 0 - (1.86 * 2) = -3.720, is the starting temperature less the constant
        // times the molality.
        const QString k = "-3.720", w = "0 - (1.86 * 2)";
        const QString three = "You must enter data into all three boxes.", all = "You must enter valid data into all boxes.";
        // Option 1 adds instead of subtracting: 100 + (0.512 * 1) = 100.512. Option 0 with -63.5
        // gives -63.5 - 4.68 * 0.5 = -65.840.
        row("water boils", 1, {"Text1=0.512", "Text2=100", "Text3=1.0"}, "100.512", "100 + (0.512 * 1)");
        row("below zero", 0, {"Text1=4.68", "Text2=-63.5", "Text3=.5"}, "-65.840", "-63.5 - (4.68 * 0.5)");
        // An empty box is refused with the three-boxes message, while a temperature of 0 counts as
        // entered. A molality of 0.0 or a bare point, or a constant of 0, gets the all-boxes
        // message instead.
        row("no constant", 0, {"Text2=0", "Text3=2"}, k, w, {three});
        row("no temperature", 0, {"Text1=1.86", "Text3=2"}, k, w, {three});
        row("no molality", 0, {"Text1=1.86", "Text2=0"}, k, w, {three});
        for (const char* m : {"0.0", "."}) row(m, 0, {"Text1=1.86", "Text2=0", QString("Text3=") + m}, k, w, {all});
        row("constant 0", 0, {"Text1=0", "Text2=0", "Text3=2"}, k, w, {all});
        row("lone minus", 0, {"Text1=1.86", "Text2=-", "Text3=2"}, k, w, {"Type mismatch"});
        // The constant is 1E300 and the molality 1E10, so their product overflows before the
        // subtraction.
        row("beyond double", 0, {"Text1=" + Digits310.left(301), "Text2=0", "Text3=" + Digits40.left(11)}, k, w,
            {"Overflow"});
    }
    void freezing() { run("frmFreezing", {"Text1=1.86", "Text2=0", "Text3=2"}); }

    void moleFraction_data() {
        columns();
        // 10 g of solute at 40 g/mol is 0.25 mol and 90 g of solvent at 18 g/mol is 5 mol, so 0.25
        // / (0.25 + 5) = 0.0476. The 4.762 after " | " is what the second answer box, Text7, must
        // show.
        const QString k = "0.0476 | 4.762", w = "0.25 /  (0.25 + 5)";
        const QString quantity = "i:You must enter a valid quantity.", weight = "i:You must enter a valid molecular weight.";
        const QStringList all{"Text1=10", "Text2=40", "Text3=90", "Text4=18"};
        // A solute quantity of 0 is accepted and gives 0 in both answers.
        row("no solute", -1, {"Text1=0", "Text2=40", "Text3=90", "Text4=18"}, "0.000 | 0.000", "0 /  (0 + 5)");
        // Each pass leaves out one of the four boxes: indexes 1 and 3 are molecular weights and
        // get the weight message, 0 and 2 are quantities.
        for (int i = 0; i < 4; ++i) {
            QStringList typed = all;
            typed.removeAt(i);
            row(qPrintable(all[i] + " empty"), -1, typed, k, w, {i % 2 ? weight : quantity});
        }
        // A solute weight of 0 divides 10 by 0; no solute and no solvent give 0 / (0 + 0).
        row("weight 0", -1, {"Text1=10", "Text2=0", "Text3=90", "Text4=18"}, k, w, {"i:Division by zero"});
        row("nothing at all", -1, {"Text1=0", "Text2=40", "Text3=0", "Text4=18"}, k, w, {"i:Division by zero"});
        row("lone point", -1, {"Text1=.", "Text2=40", "Text3=90", "Text4=18"}, k, w, {"i:Type mismatch"});
    }
    void moleFraction() { run("frmMoleFraction", {"Text1=10", "Text2=40", "Text3=90", "Text4=18"}, Tessival, "Text7"); }

    void solubility_data() {
        columns();
        // The first answer is 0.001 ^ 1 x 0.002 ^ 2 = 0.001 * 4E-6 = 4.00E-09. Text1 and Text2
        // hold the concentrations, Text5 and Text6 their exponents.
        const QString k = "4.00E-09", w = "0.001 ^ 1 x 0.002 ^ 2", valid = "i:You must enter valid data.";
        // (1.3E-4)^2 * 6.5E-5 = 1.69E-8 * 6.5E-5, about 1.10E-12.
        row("silver chromate", -1, {"Text1=1.3E-4", "Text5=2", "Text2=6.5E-5", "Text6=1"}, "1.10E-12",
            "1.3E-4 ^ 2 x 6.5E-5 ^ 1");
        // A fractional exponent is accepted: 0.04 ^ .5 = 0.2.
        row("half a coefficient", -1, {"Text1=0.04", "Text5=.5", "Text2=1", "Text6=1"}, "2.00E-01", "0.04 ^ .5 x 1 ^ 1");
        row("0.0", -1, {"Text1=0.0", "Text5=1", "Text2=0.002", "Text6=2"}, k, w, {valid});
        row("negative coefficient", -1, {"Text1=0.001", "Text5=1", "Text2=0.002", "Text6=-2"}, k, w, {valid});
        row("lone E", -1, {"Text1=0.001", "Text5=E", "Text2=0.002", "Text6=2"}, k, w, {valid});
        // (1E300)^2 overflows and is refused with a data entry error.
        row("beyond double", -1, {"Text1=1E300", "Text5=2", "Text2=1", "Text6=1"}, k, w, {"i:Data Entry Error"});
        // (1E-200)^2 underflows to 0 and is accepted as 0.00E+00 rather than refused.
        row("below double", -1, {"Text1=1E-200", "Text5=2", "Text2=1", "Text6=1"}, "0.00E+00", "1E-200 ^ 2 x 1 ^ 1");
    }
    void solubility() { run("frmSolubilityConstants", {"Text1=0.001", "Text5=1", "Text2=0.002", "Text6=2"}); }

    void equilibrium_data() {
        columns();
        // The first answer has the 0.3 product squared, 0.09, over 0.1 squared times 0.2, 0.002,
        // giving 45 = 4.50E+01.
        const QString k = "4.50E+01", w = "0.09 / 0.002";
        const QString reactant = "You must enter valid numeric data into the reactant concentration box";
        const QStringList first{"Text2=2", "Text5=0.1", "Text3=1", "Text4=0.2", "Text8=2", "Text11=0.3"};
        // With the coefficient boxes emptied, each concentration is taken to the first power: 0.25
        // / 0.5 = 0.5.
        row("coefficients of 1", -1, {"Text5=0.5", "Text11=0.25"}, "5.00E-01", "0.25 / 0.5");
        // The reactants give 0.2 * 0.3 = 0.06 and the products 0.5 squared times 0.4 = 0.1, so 0.1
        // / 0.06 is about 1.67.
        row("two and two", -1, {"Text2=1", "Text5=0.2", "Text3=1", "Text4=0.3", "Text8=2", "Text11=0.5", "Text9=1",
                                "Text12=0.4"}, "1.67E+00", "0.1 / 0.06");
        // The checks go in order: the reactants first, then at least one product, then a second
        // product left half filled.
        row("all empty", -1, {}, k, w, {reactant});
        row("second reactant", -1, {"Text5=0.1", "Text3=1", "Text11=0.3"}, k, w, {reactant});
        row("no product", -1, {"Text5=0.1"}, k, w, {"You must enter valid numeric data into at least 1 product box"});
        row("second product", -1, {"Text5=0.1", "Text11=0.3", "Text9=2"}, k, w,
            {"You must enter valid numeric data into the product concentration box"});
        // A reactant of 0, a reactant whose square underflows to 0 (1E-200 squared), and a product
        // of a bare E all get the missing-data message.
        row("reactant 0", -1, {"Text5=0", "Text11=0.3"}, k, w, {"Missing data."});
        row("reactants below the double range", -1, {"Text2=2", "Text5=1E-200", "Text11=0.3"}, k, w, {"Missing data."});
        row("lone E", -1, {"Text5=0.1", "Text11=E"}, k, w, {"Missing data."});
        // No concentration is negative.
        const QStringList valid{"You must enter valid data."};
        row("negative reactant", -1, {"Text5=-0.5", "Text11=0.25"}, k, w, valid);
        row("negative second reactant", -1, {"Text5=0.5", "Text3=1", "Text4=-0.2", "Text11=0.25"}, k, w, valid);
        row("negative product", -1, {"Text5=0.5", "Text11=-0.25"}, k, w, valid);
        row("negative second product", -1, {"Text5=0.5", "Text11=0.25", "Text9=1", "Text12=-1E-3"}, k, w, valid);
    }
    void equilibrium() {
        run("frmEquilibriumConstant", {"Text2=2", "Text5=0.1", "Text3=1", "Text4=0.2", "Text8=2", "Text11=0.3"},
            "Equilibrium constant.");
    }

    void ionization_data() {
        columns();
        // The first answer: 0.00134 squared, 1.7956E-6, over 0.1 - 0.00134 = 0.09866, is about
        // 1.82E-05.
        const QString k = "1.82E-05", w = "(0.00134 ^ 1 * 0.00134 ^ 1) / (0.1 - (1 / 1) * 0.00134) ^ 1";
        const QStringList valid{"i:You must enter a valid number."};
        const QStringList acid{"Text1=0.1", "Text6=1", "Text2=0.00134", "Text7=1", "Text3=0.00134", "Text8=1"};
        // A <=> 2B + C: the reactant left is 0.1 - (1/2) * 0.01 = 0.095.
        row("squared", -1, {"Text1=0.1", "Text6=1", "Text2=0.01", "Text7=2", "Text3=0.005", "Text8=1"}, "5.26E-06",
            "(0.01 ^ 2 * 0.005 ^ 1) / (0.1 - (1 / 2) * 0.01) ^ 1");
        // 2A <=> B + C: (0.01 * 0.01) / (0.1 - 2 * 0.01)^2 = 1E-4 / 0.0064.
        row("two of the reactant", -1, {"Text1=0.1", "Text6=2", "Text2=0.01", "Text7=1", "Text3=0.01", "Text8=1"},
            "1.56E-02", "(0.01 ^ 1 * 0.01 ^ 1) / (0.1 - (2 / 1) * 0.01) ^ 2");
        // Rows where the reactant left, 0.1 less the scaled first product, would be 0 or negative
        // are refused: 0.1 - 0.2, 0.01 - 0.02, and 0.1 - 2 * 0.05 = 0.
        row("more ionized than there was", -1, {"Text1=0.1", "Text6=1", "Text2=0.2", "Text7=1", "Text3=0.1", "Text8=1"},
            k, w, valid);
        row("products use up the reactant", -1,
            {"Text1=0.01", "Text6=1", "Text2=0.02", "Text7=1", "Text3=0.02", "Text8=1"}, k, w, valid);
        row("twice the reactant used up", -1,
            {"Text1=0.1", "Text6=2", "Text2=0.05", "Text7=1", "Text3=0.05", "Text8=1"}, k, w, valid);
        row("negative reactant", -1, {"Text1=-0.1", "Text6=1", "Text2=0.01", "Text7=1", "Text3=0.01", "Text8=1"}, k, w,
            valid);
        row("negative product 2", -1, {"Text1=0.1", "Text6=1", "Text2=0.01", "Text7=1", "Text3=-0.01", "Text8=1"}, k,
            w, valid);
        row("negative coefficient", -1, {"Text1=0.1", "Text6=-1", "Text2=0.01", "Text7=1", "Text3=0.01", "Text8=1"},
            k, w, valid);
        row("negative last coefficient", -1,
            {"Text1=0.1", "Text6=1", "Text2=0.01", "Text7=1", "Text3=0.01", "Text8=-1"}, k, w, valid);
        // Text7 is the divisor in (Text6 / Text7), so a 0 there is a division by zero, reported as
        // a data entry error.
        row("product 1 coefficient 0", -1, {"Text1=0.1", "Text6=1", "Text2=0.01", "Text7=0", "Text3=0.01", "Text8=1"},
            k, w, {"Data Entry Error"});
        // A second product of 0 is accepted and makes the whole constant 0.
        row("zero accepted", -1, {"Text1=0.1", "Text6=1", "Text2=0.01", "Text7=1", "Text3=0", "Text8=1"}, "0.00E+00",
            "(0.01 ^ 1 * 0 ^ 1) / (0.1 - (1 / 1) * 0.01) ^ 1");
        // Each pass leaves out one of the six boxes, and every one of them gets the same
        // valid-number message.
        for (int i = 0; i < 6; ++i) {
            QStringList typed = acid;
            typed.removeAt(i);
            row(qPrintable(acid[i] + " empty"), -1, typed, k, w, {"i:You must enter a valid number."});
        }
        // 0.1 - 0.1 leaves no reactant, so the denominator would be 0.
        row("nothing left", -1, {"Text1=0.1", "Text6=1", "Text2=0.1", "Text7=1", "Text3=0.1", "Text8=1"}, k, w, valid);
        row("lone E", -1, {"Text1=E", "Text6=1", "Text2=0.1", "Text7=1", "Text3=0.1", "Text8=1"}, k, w,
            {"Data Entry Error"});
    }
    void ionization() {
        run("frmionizationConstant",
            {"Text1=0.1", "Text6=1", "Text2=0.00134", "Text7=1", "Text3=0.00134", "Text8=1"});
    }

    void titration_data() {
        columns();
        // The first answer solves for the acid molarity, (0.1 * 25) / (1 * 20) = 0.125, followed
        // by Label6's caption after " | ".
        const QString acid = " | The molarity of the acid is ", w = "(0.1 * 25) / (1 * 20)", k = "0.125" + acid;
        // Fills the acid molarity, acid volume, base molarity and base volume boxes and the ratio
        // in Text6; the data box left empty is the one the window solves for.
        auto data = [](const char* ma, const char* va, const char* mb, const char* vb, const char* r) {
            return QStringList{QString("Text1=") + ma, QString("Text2=") + va, QString("Text3=") + mb,
                               QString("Text4=") + vb, QString("Text6=") + r};
        };
        // With a ratio of 2: the acid molarity (0.2 * 25) / (2 * 20) = 0.125, the acid volume (0.2
        // * 25) / (2 * 0.125) = 20, the base molarity (2 * 0.125 * 20) / 25 = 0.2, and the base
        // volume (2 * 0.125 * 20) / 0.2 = 25.
        row("acid molarity, 2", 0, data("", "20", "0.2", "25", "2"), k, "(0.2 * 25) / (2 * 20)");
        row("acid volume, 2", 0, data("0.125", "", "0.2", "25", "2"), "20.000 | The volume of the acid is ",
            "(0.2 * 25) / (2 * 0.125)");
        row("base molarity, 2", 0, data("0.125", "20", "", "25", "2"), "0.200 | The molarity of the base is ",
            "(2 * 0.125 * 20) / 25");
        row("base volume, 2", 0, data("0.125", "20", "0.2", "", "2"), "25.000 | The volume of the base is ",
            "(2 * 0.125 * 20) / 0.2");
        // A ratio of .5 doubles the acid molarity: (0.1 * 25) / (0.5 * 20) = 0.25.
        row("half", 0, data("", "20", "0.1", "25", ".5"), "0.250" + acid, "(0.1 * 25) / (0.5 * 20)");
        row("two and a half", 0, data("0.1", "10", "0.5", "", "2.5"), "5.000 | The volume of the base is ",
            "(2.5 * 0.1 * 10) / 0.5");
        // Option 1 keeps the same formulas and changes only the caption to molality.
        row("molality", 1, data("", "20", "0.1", "25", "1"), "0.125 | The molality of the acid is ", w);
        row("base molality", 1, data("0.125", "20", "", "25", "2"), "0.200 | The molality of the base is ",
            "(2 * 0.125 * 20) / 25");
        // Exactly one of the four data boxes must be empty; two or four empty, or none, are
        // refused.
        const QString allBut = "i:Enter data into all but 1 of the data boxes.";
        row("two empty", 0, data("", "", "0.1", "25", "1"), k, w, {allBut});
        row("four empty", 0, data("", "", "", "", "1"), k, w, {allBut});
        row("none empty", 0, data("0.1", "20", "0.1", "25", "1"), k, w, {"i:You must leave 1 of the data boxes empty."});
        // A zero or a bare point in a data box is refused, and so is 00 or a bare point as the
        // ratio.
        for (const char* z : {"0.0", "."})
            row(z, 0, data("", z, "0.1", "25", "1"), k, w, {"i:You must enter non-zero numbers. "});
        for (const char* r : {"00", "."})
            row(qPrintable(QString("ratio ") + r), 0, data("", "20", "0.1", "25", r), k, w,
                {"i:Enter a valid number for the ratio."});
        // A base molarity of 1E309 is beyond a double and is refused with a data entry error.
        row("beyond double", 0, data("", "20", Digits310.toLatin1().constData(), "25", "1"), k, w, {"Data Entry Error."});
    }
    void titration() { run("frmTitration", {"Text2=20", "Text3=0.1", "Text4=25", "Text6=1"}, Tessival, nullptr, "Label6"); }

    void solventsFromTheDatabase() {
        auto* f = open<frmFreezing>("frmFreezing");
        // After loading, the shared query is left as the Temperatures select and its recordset is
        // closed.
        QCOMPARE(ReferenceDatabase::sharedSql(), QStringLiteral("SELECT *  FROM Temperatures"));
        QVERIFY(!ReferenceDatabase::sharedRecordset().isOpen());
        // The widths of the name, freezing point, depression, boiling point and elevation columns;
        // the ten solvents fill ten lines.
        QCOMPARE(f->widths(), (QList<int>{20, 7, 5, 6, 8}));
        const QStringList lines = f->lines();
        QCOMPARE(lines.size(), 10);
        // Water is padded to the width of the name column before the numbers.
        QCOMPARE(lines[0], "Water" + QString(18, ' ') + "0.00      1.86    100.00   0.512   ");
        // Titles move right with the columns they stand over.
        QVERIFY(f->Label6->text().startsWith(" Substance" + QString(24, ' ') + " "));
        QVERIFY(f->Label6->text().endsWith(" Elevation"));
    }

    void solventsFromScratchTables_data() {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        const QString table = "CREATE TABLE Temperatures (Compound TEXT, FreezingPoint REAL, FPDepression REAL, "
                              "BoilingPoint REAL, BPElevation REAL)";
        // A 25-character name widens the name column, so Water is padded by 20 spaces; the NULL
        // depression prints as blanks and 1234.5 as 1,234.50.
        QTest::newRow("widened") << QStringList{table, "INSERT INTO Temperatures VALUES ('Water', 0, 1.86, 100, "
                                                       "0.512), ('A name of 25 characters..', -114.1, NULL, 1234.5, 3)"}
                                 << QStringList{"Water" + QString(20, ' ') + "   0.00      1.86    100.00     0.512   ",
                                                "A name of 25 characters..   -114.10   " + QString(5, ' ') +
                                                    "   1,234.50   3.00    "}
                                 << QString();
        // An empty table gives no lines and no message; a missing table, or one without the
        // elevation column, gives no lines and one information message.
        QTest::newRow("empty") << QStringList{table} << QStringList{} << QString();
        QTest::newRow("missing") << QStringList{} << QStringList{} << "no such table: Temperatures";
        QTest::newRow("a field short") << QStringList{QString(table).remove(", BPElevation REAL"),
                                                      "INSERT INTO Temperatures VALUES ('Water', 0, 1.86, 100)"}
                                       << QStringList{} << "Item not found in this collection.";
    }
    void solventsFromScratchTables() {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        // Each row's database starts with a GeneralInfo table holding one row, followed by the
        // row's own statements.
        TempDatabase db(QStringList{"CREATE TABLE GeneralInfo (Symbol TEXT)", "INSERT INTO GeneralInfo VALUES ('H')"} +
                        statements);
        QVERIFY(db.opened);
        auto* f = open<frmFreezing>("frmFreezing");
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->lines(), lines);
        if (message.isEmpty()) {
            QVERIFY(messages().shown.isEmpty());
        } else {
            QCOMPARE(messages().shown.size(), 1);
            QVERIFY2(messages().lastText().contains(message), qPrintable(messages().lastText()));
            QCOMPARE(messages().shown.last().title, Tessival);
            QCOMPARE(messages().shown.last().icon, Msg::Icon::Information);
        }
        // The calculator works with or without its list.
        messages().clear();
        // -3.720 is 0 - 1.86 * 2, computed whether or not the list loaded.
        enter(f, {"Text1=1.86", "Text2=0", "Text3=2"});
        QCOMPARE(f->Text4->text(), QStringLiteral("-3.720"));
        // The windows are unloaded here, before the temporary database goes out of scope at the
        // end of the function.
        TestSupport::unloadAll();
    }

    // A "-" only in the starting temperature; Clear empties the boxes and the
    // list's selection, not the list.
    void freezingKeysAndClear() {
        auto* f = open<frmFreezing>("frmFreezing");
        TestSupport::type(f->Text2, QStringLiteral("-5.5"));
        QCOMPARE(f->Text2->text(), QStringLiteral("-5.5"));
        // A minus is refused in the constant and molality boxes, one message each.
        for (QLineEdit* b : {f->Text1, f->Text3}) TestSupport::type(b, QStringLiteral("-"));
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().lastText(), QStringLiteral("You must enter a valid numerical expression"));
        enter(f, {"Text1=1.86", "Text2=-5.5", "Text3=1"});
        // -5.5 - (1.86 * 1) = -7.360.
        QCOMPARE(f->Text4->text(), QStringLiteral("-7.360"));
        // A row is selected so that Clear can be seen to deselect it.
        f->lstList1->setCurrentRow(3);
        f->cmdClear->click();
        QVERIFY(f->lstList1->selectedItems().isEmpty());
        QCOMPARE(f->lstList1->count(), 10);
        QVERIFY(f->Text1->text().isEmpty() && f->Text4->text().isEmpty() && f->Text5->text().isEmpty());
        QCOMPARE(f->focusWidget(), f->Text1);
    }

    // From the chooser and the Solutions menu: the chooser's states (Roads::drive).
    // Mole fraction's Cancel leaves the chooser hidden; the freezing window hides it when it loads.
    void roads_data() {
        // The columns are: the window, its chooser button, its menu item, the box whose text
        // enables Ok, the box where Enter is pressed, and the refusal that Enter gives.
        for (const char* c : {"window", "button", "item", "enabler", "enter", "refusal"}) QTest::addColumn<QString>(c);
        auto row = [](const char* w, const char* b, const char* m, const char* enabler, const char* enter,
                      const char* refusal) { QTest::newRow(w) << w << b << m << enabler << enter << refusal; };
        row("frmHenrys", "cmdHenrys", "mnuHenrysLaw", "Text1", "Text2", "You must enter valid data into both boxes.");
        row("frmFreezing", "cmdFp", "mnuFPBPChange", "Text1", "Text3", "You must enter data into all three boxes.");
        // Mole fraction has no enabler, Enter box or refusal, since its Ok is enabled when it
        // opens.
        row("frmMoleFraction", "cmdMoleFraction", "mnuMoleFraction", "", "", "");
        row("frmSolubilityConstants", "cmdSolubility", "mnuSolubilityConstant", "Text1", "Text5",
            "You must enter valid data.");
        row("frmEquilibriumConstant", "cmdEquilibrium", "mnuEquilibriumConstant", "Text5", "Text2",
            "You must enter valid numeric data into the reactant concentration box");
        row("frmionizationConstant", "cmdIonization", "mnuIonizationconstant", "Text2", "Text1",
            "You must enter a valid number.");
        row("frmTitration", "cmdTitration", "mnuTitration", "Text4", "Text6",
            "Enter data into all but 1 of the data boxes.");
    }
    void roads() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, enabler);
        QFETCH(QString, enter);
        QFETCH(QString, refusal);
        // Mole fraction's Cancel leaves the chooser hidden, so it has its own expected road and no
        // key check.
        const bool back = window != QLatin1String("frmMoleFraction");
        // Roads::drive returns the chooser's states along the road as words joined by spaces; the
        // freezing window differs because it hides the chooser when it loads.
        QCOMPARE(Roads::drive({window, "cmdSolutions", "frmSolutions", button, item}),
                 !back ? "hidden hidden hidden hidden unloaded unloaded"
                 : window == QLatin1String("frmFreezing") ? "hidden shown hidden shown hidden shown"
                                                           : "hidden shown shown shown unloaded shown");
        // firstKeys returns four results joined by '|', and here they must be off, the row's
        // refusal, off again, then on.
        if (back) QCOMPARE(Roads::firstKeys(window, enter, enabler), "off|" + refusal + "|off|on");
        else QVERIFY(open(qPrintable(window))->cmdOk->isEnabled());
    }

    // The freezing window hides the chooser when it loads, not when it is shown again.
    void freezingOpenAlreadyLeavesTheChooser() {
        Form* m = Forms::show(QStringLiteral("frmMain"));
        // The freezing window is opened from the menu first, so it is already loaded when cmdFp is
        // clicked.
        m->findChild<QAction*>(QStringLiteral("mnuFPBPChange"))->trigger();
        m->findChild<QPushButton*>(QStringLiteral("cmdSolutions"))->click();
        Forms::loaded(QStringLiteral("frmSolutions"))->findChild<QPushButton*>(QStringLiteral("cmdFp"))->click();
        settle();
        QVERIFY(shown("frmSolutions") && shown("frmFreezing"));
    }

    void equilibriumDefaultsAndKeys() {
        auto* f = open<frmEquilibriumConstant>("frmEquilibriumConstant");
        // Return in the first coefficient box, with nothing typed, fills Text2 and Text8 with 1.
        TestSupport::press(f->Text2, Qt::Key_Return);
        QCOMPARE(f->Text2->text(), QStringLiteral("1"));
        QCOMPARE(f->Text8->text(), QStringLiteral("1"));
        messages().clear();
        // A point is refused in the coefficient box and a lower-case e in the concentration box,
        // so both keep their text and two messages are shown.
        TestSupport::type(f->Text2, QStringLiteral("."));
        TestSupport::type(f->Text5, QStringLiteral("1E-3e"));
        QCOMPARE(f->Text2->text(), QStringLiteral("1"));
        QCOMPARE(f->Text5->text(), QStringLiteral("1E-3"));
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown.last().title, QStringLiteral("Equilibrium constant."));
    }

    void titrationKeysCaptionsAndClear() {
        auto* f = open<frmTitration>("frmTitration");
        TestSupport::press(f->Text1, Qt::Key_Return);  // no Enter in the acid boxes while Ok is disabled
        QCOMPARE(messages().lastText(), QStringLiteral("You must enter a valid numerical expression"));
        // Clear returns to Molarity's captions from either option.
        const QString molarity = "Enter the molarity of the acid.|Enter the molarity of the base.|The molarity of the acid is ";
        // Each option is checked in turn with the acid volume left empty, so Label6 takes its
        // volume caption.
        for (QRadioButton* option : {f->opt1, f->opt2}) {
            option->setChecked(true);
            enter(f, {"Text1=0.125", "Text3=0.1", "Text4=25", "Text6=1"});
            QCOMPARE(f->Label6->text(), QStringLiteral("The volume of the acid is "));
            // Clear restores option 1 and its Molarity captions and empties Text5, Text6 (the
            // ratio) and Text7.
            f->cmdClear->click();
            QVERIFY(f->opt1->isChecked());
            QCOMPARE(QStringList({f->Label2->text(), f->Label4->text(), f->Label6->text()}).join('|'), molarity);
            QVERIFY(f->Text5->text().isEmpty() && f->Text7->text().isEmpty() && f->Text6->text().isEmpty());
        }
        // Ok stays enabled after Clear.
        QVERIFY(f->cmdOk->isEnabled());
    }

    void solubilityClearCaptions() {
        CalculatorForm* f = open("frmSolubilityConstants");
        // Clear restores the result caption, and the answer box's accessible name is kept equal to
        // it.
        f->cmdClear->click();
        QCOMPARE(f->resultLabel->text(), QStringLiteral("The solubility product constant (Ksp) is "));
        QCOMPARE(f->answerBox->accessibleName(), f->resultLabel->text());
    }
};

QTEST_MAIN(TestSolutionWindows)
#include "tst_solutionwindows.moc"
