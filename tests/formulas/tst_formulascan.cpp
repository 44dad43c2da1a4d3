// The formula routines: the value stack, the element table, the group
// weights, and the scan of a formula, checked against sums worked by hand
// from the stored atomic weights.
#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include "TestSupport.h"
#include "formulas/FormulaScan.h"
#include "formulas/Module2.h"
#include "platform/NumberText.h"
#include "refdata/ReferenceDatabase.h"

using FormulaScan::Fault;

class TstFormulaScan : public QObject {
    Q_OBJECT
    QHash<QString, double> atomic;  // read straight from GeneralInfo
    // Both tables are filled once in initTestCase before any test slot runs, so every expected
    // weight below follows whatever the database stores rather than fixed numbers.
    QHash<QString, double> groups;  // read straight from MolecularWeights

    // Looks up a stored atomic weight by exact symbol. qFatal stops the whole run on an unknown
    // symbol, because QHash::value would otherwise return 0 and a mistyped data row would quietly
    // expect a lighter formula.
    double a(const char* s) const {
        const QString k = QLatin1String(s);
        if (!atomic.contains(k)) qFatal("no atomic weight for %s", s);
        return atomic.value(k);
    }

    // A scan with a small table of its own, independent of the database.
    static FormulaScan::Result scan(const char* text) {
        // The weights are held as text and turned into Num::Real on each lookup. The lookup is
        // case-sensitive, so "co" finds nothing while "Co" gives 58.933195.
        static const QHash<QString, const char*> el = {{"H", "1.008"}, {"O", "15.999"}, {"C", "12.011"},
                                                       {"N", "14.007"}, {"Ca", "40.078"}, {"Cl", "35.45"},
                                                       {"Co", "58.933195"}};
        // Only OH is a stored group here, so Ca(CO)2 must be weighed from its atoms: 40.078 + 2 ×
        // (12.011 + 15.999) = 96.098.
        static const QHash<QString, const char*> gr = {{"OH", "17.007"}};
        // Builds the lookup callback that weigh expects. The inner lambda captures the table by
        // reference, and the tables are function statics, so they outlive every callback made from
        // them.
        auto from = [](const QHash<QString, const char*>& t) {
            return [&t](std::string_view s) -> std::optional<Num::Real> {
                // The string_view is converted with its explicit length because it need not end in
                // a null character.
                const auto it = t.constFind(QString::fromLatin1(s.data(), qsizetype(s.size())));
                // An unknown symbol or group gives nullopt, which weigh receives as "not found".
                if (it == t.constEnd()) return std::nullopt;
                return Num::Real(*it);
            };
        };
        return FormulaScan::weigh(text, from(el), from(gr));
    }

private slots:
    void initTestCase() {
        TestSupport::init();
        // Both queries read the current reference database, the same source Module2 is compared
        // against below.
        QSqlQuery q(ReferenceDatabase::currentDatabase());
        QVERIFY(q.exec(QStringLiteral("SELECT Symbol, AtomicWeight FROM GeneralInfo")));
        while (q.next()) atomic.insert(q.value(0).toString(), q.value(1).toDouble());
        QVERIFY(q.exec(QStringLiteral("SELECT Substance, Weight FROM MolecularWeights")));
        while (q.next()) groups.insert(q.value(0).toString(), q.value(1).toDouble());
        // Requires at least 103 element symbols, so a half-loaded table fails here rather than in
        // a later slot.
        QVERIFY(atomic.size() >= 103);
        QVERIFY(!groups.isEmpty());
        // Filled once here, before any slot calls Module2.
        Module2::FillElements();
    }

    // Formulas the weight window's own cases do not already weigh.
    void weighsAsWorkedByHand_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("expected");
        QTest::addColumn<qulonglong>("coefficient");
        // Shared parts are worked once from the stored weights so each row reads like the hand
        // sum.
        const double water = 2 * a("H") + a("O");
        const double sulfate = a("S") + 4 * a("O");
        const double ammonia = a("N") + 3 * a("H");
        // The coefficient defaults to 1, so only rows with a leading number pass a third value.
        auto row = [](const char* f, double w, qulonglong k = 1) { QTest::newRow(f) << QString(f) << w << k; };
        row("Ca(NO3)2", a("Ca") + 2 * (a("N") + 3 * a("O")));
        row("(NH4)2SO4", 2 * (a("N") + 4 * a("H")) + sulfate);
        row("Cu(NH3)4(OH)2", a("Cu") + 4 * ammonia + 2 * (a("O") + a("H")));
        row("CuSO4.5", a("Cu") + sulfate + 5 * water);  // a bare hydrate count is water
        row("CuSO4.H2O", a("Cu") + sulfate + water);
        row("CaCl2.8NH3", a("Ca") + 2 * a("Cl") + 8 * ammonia);
        row("K3(Fe(CN)6)", 3 * a("K") + a("Fe") + 6 * (a("C") + a("N")));
        row("Ca3(Fe(CN)6)2", 3 * a("Ca") + 2 * (a("Fe") + 6 * (a("C") + a("N"))));
        row("Mg(C6H5O7)2", a("Mg") + 2 * (6 * a("C") + 5 * a("H") + 7 * a("O")));  // group not stored
        // A run of digits is one count, here 123, not 1, 2 and 3.
        row("C123H2", 123 * a("C") + 2 * a("H"));
        // The leading coefficient stays out of the weight: the weight is one NaCl, and 125 is
        // reported separately.
        row("125NaCl", a("Na") + a("Cl"), 125);
        // The 2 before Mn is the coefficient, while the 10 after the dot multiplies water inside
        // the weight.
        row("2Mn(NO3)2.10H2O", a("Mn") + 2 * (a("N") + 3 * a("O")) + 10 * water, 2);
        row("0H2O", water);  // coefficient 0 counts as 1
    }
    void weighsAsWorkedByHand() {
        QFETCH(QString, formula);
        QFETCH(double, expected);
        QFETCH(qulonglong, coefficient);
        // Module2::Weigh uses the tables filled from the database, unlike the local scan helper.
        const FormulaScan::Result r = Module2::Weigh(formula);
        QVERIFY2(r.ok(), r.message().c_str());
        // A tolerance is used because the expected value is double arithmetic while the weight is
        // a Num::Real; on failure, the weight's own text is printed.
        QVERIFY2(qAbs(r.weight.toDouble() - expected) < 0.001, qPrintable(Num::text(r.weight)));
        QCOMPARE(r.coefficient, coefficient);
        // The terms must add up exactly to the weight (== on Num::Real, with no tolerance), so no
        // part of the sum is dropped or counted twice.
        Num::Real sum;
        for (const Num::Real& t : r.terms) sum += t;
        QVERIFY(sum == r.weight);
    }

    void compositionAndHydratePart() {
        const FormulaScan::Result r = Module2::Weigh(QStringLiteral("CuSO4.5H2O"));
        QVERIFY(r.ok());
        QStringList order;
        for (const auto& e : r.elements) order << QString::fromStdString(e.symbol) + Num::text(e.atoms);
        // Elements keep the order they first appear in, and atoms merge across the dot: O is 4 + 5
        // = 9 and H is 5 × 2 = 10.
        QCOMPARE(order, QStringList({"Cu1", "S1", "O9", "H10"}));
        QVERIFY(r.hasHydrate);
        // The hydrate weight is only the water part: 5 × (2 H + O).
        QVERIFY(qAbs(r.hydrateWeight.toDouble() - 5 * (2 * a("H") + a("O"))) < 0.001);
        // Only water is water of hydration.
        QVERIFY(!Module2::Weigh(QStringLiteral("CaCl2.8NH3")).hasHydrate);
        QVERIFY(!Module2::Weigh(QStringLiteral("NaCl")).hasHydrate);
    }

    // Faults beyond those the weight window shows in its own cases.
    void faultsNameWhatIsWrong_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        // The position is a 0-based index into the text: in "CaOH)2" the ')' is at 4, and in
        // "Ca(OH" the unclosed '(' is at 2.
        QTest::addColumn<int>("position");
        auto row = [](const char* f, Fault k, const char* m, int at) {
            QTest::newRow(f) << QString(f) << int(k) << QString(m) << at;
        };
        const char* symbolCap = "The element symbol %1 was not found. An element symbol begins with a capital letter.";
        // QString::arg replaces every %1, so this message names the group text twice.
        const char* group = "The group (%1) was not found, and the element symbol %1 in it was not found either.";
        const char* dot = "The hydrate dot must stand between two parts of the formula.";
        const char* unopened = "The formula has a \")\" without its opening \"(\".";
        row("co", Fault::LowerCaseSymbol, qPrintable(QString(symbolCap).arg("co")), 0);
        row("h2o", Fault::LowerCaseSymbol, qPrintable(QString(symbolCap).arg("h")), 0);
        row("Ca(Xy)2", Fault::UnknownGroup, qPrintable(QString(group).arg("Xy")), 2);
        row("Ca(oh)2", Fault::UnknownGroup, qPrintable(QString(group).arg("oh")), 2);
        row("Ca(OH", Fault::UnclosedGroup, "The group (OH has no closing \")\".", 2);
        // The unclosed '(' at index 1 is reported, and the message quotes the text from it onward,
        // including the inner closed group.
        row("C((OH)2", Fault::UnclosedGroup, "The group ((OH)2 has no closing \")\".", 1);
        // The hydrate dot ends the group part, so the missing ')' is reported before the water
        // part is read.
        row("Ca(OH.H2O", Fault::UnclosedGroup, "The group (OH has no closing \")\".", 2);
        row("CaOH)2", Fault::UnopenedGroup, unopened, 4);
        // A ')' read before any '(' is reported at its own index, 2, before the later '(' is
        // examined.
        row("Ca)OH(2", Fault::UnopenedGroup, unopened, 2);
        row("Ca()2", Fault::EmptyGroup, "The formula has an empty group \"()\".", 2);
        // A number straight after '(' has nothing to multiply, so it is stray at index 1.
        row("(2H)", Fault::StrayNumber, "The number 2 does not follow an element symbol or a group.", 1);
        row("H0", Fault::ZeroCount, "The count 0 after H must be 1 or more.", 1);
        // Index 3 is the '0' after the dot at 2.
        row("CO.0H2O", Fault::ZeroCount, "The count 0 after the hydrate dot must be 1 or more.", 3);
        // The position is where the eleven-digit number begins.
        row("H12345678901", Fault::NumberTooLarge, "The number 12345678901 is too large.", 1);
        // For "CO." and "CO..H2O" the dot at index 2 is reported; for ".5H2O" it is the dot at 0.
        row("CO.", Fault::EmptyPart, dot, 2);
        row(".5H2O", Fault::EmptyPart, dot, 0);
        row("CO..H2O", Fault::EmptyPart, dot, 2);
        row("H2 O", Fault::BadCharacter, "The character \" \" cannot be part of a formula.", 2);
    }
    void faultsNameWhatIsWrong() {
        QFETCH(QString, formula);
        // The local scan is used so the faults do not depend on the database contents.
        const FormulaScan::Result r = scan(formula.toLatin1().constData());
        QTEST(int(r.fault), "fault");
        QTEST(QString::fromStdString(r.message()), "message");
        QTEST(int(r.position), "position");
        // A fault leaves no partial result: the weight is zero and there are no terms.
        QVERIFY(r.weight.isZero());
        QVERIFY(r.terms.empty());
    }

    void storedGroupsDeepTextsAndTheMask() {
        // (OH) comes from the group table; a group not stored is weighed from its atoms; Co is not CO.
        QCOMPARE(Num::text(scan("Ca(OH)2").weight), QStringLiteral("74.092"));
        QCOMPARE(Num::text(scan("Ca(CO)2").weight), QStringLiteral("96.098"));
        // 2 × 58.933195 = 117.86639, which shows the mixed-case symbol was read as cobalt.
        QCOMPARE(Num::text(scan("Co2").weight), QStringLiteral("117.86639"));
        // Deep and long texts end cleanly.
        QCOMPARE(scan(std::string(20000, '(').c_str()).fault, Fault::UnclosedGroup);
        std::string nested(5000, '('), longer;
        nested += 'H';
        for (int i = 0; i < 5000; ++i) nested += ")2";
        for (int i = 0; i < 5000; ++i) longer += "(OH)2";
        // 5000 nested groups each doubled would give 1.008 × 2^5000, so the scan must report
        // TooLarge rather than a weight.
        QCOMPARE(scan(nested.c_str()).fault, Fault::TooLarge);
        const FormulaScan::Result r = scan(longer.c_str());
        QVERIFY(r.ok());
        // 5000 × 2 × 17.007 = 170070, with the group weight taken from the group table each time.
        QCOMPARE(Num::text(r.weight), QStringLiteral("170070"));
        // The mask: a two-digit coefficient on the line, counts lowered.
        auto mask = [](const char* f) {
            QString out;
            for (FormulaScan::Offset o : FormulaScan::mask(f))
                out += o == FormulaScan::Offset::Lowered ? 'v' : o == FormulaScan::Offset::Raised ? '^' : '-';
            return out;
        };
        // The two-digit coefficient 12 and each symbol stay on the line ('-'), and the counts 12,
        // 22 and 11 are lowered ('v'), one mark per character.
        QCOMPARE(mask("12C12H22O11"), QStringLiteral("---vv-vv-vv"));
        // An empty formula gives an empty mask.
        QCOMPARE(mask(""), QString());
    }

    void elementAndGroupLookupsAreExact() {
        Module2::FillElements();
        QCOMPARE(Module2::FindElement(QStringLiteral("Na"))->toDouble(), a("Na"));
        // Symbol lookups are exact: neither all capitals nor all lowercase matches Na.
        QVERIFY(!Module2::FindElement(QStringLiteral("NA")));
        QVERIFY(!Module2::FindElement(QStringLiteral("na")));
        QVERIFY(!Module2::FindElement(QStringLiteral("Xx")));
        QCOMPARE(Module2::FindElement(QStringLiteral("Cl"))->toDouble(), a("Cl"));
        // Row 1, column 1 of Module2::Elements holds the text of hydrogen's symbol.
        QCOMPARE(Module2::Elements[1][1].toString(), QStringLiteral("H"));
        QCOMPARE(Module2::FindGroup(QStringLiteral("NO3"))->toDouble(), groups.value("NO3"));
        // Group lookups do no case folding or trimming, so a trailing space already fails.
        for (const char* g : {"no3", "NO3 ", "Xy"}) QVERIFY2(!Module2::FindGroup(QLatin1String(g)), g);
    }

    // Every stored group weight is the sum of its atoms' stored weights, and
    // the common groups are all there.
    void storedGroupsAgreeWithTheirAtoms() {
        // Capture 1 is a symbol (a capital and an optional lowercase letter), and capture 2 is its
        // optional count.
        static const QRegularExpression atom(QStringLiteral("([A-Z][a-z]?)(\\d*)"));
        for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
            double sum = 0;
            qsizetype covered = 0;
            for (const auto& m : atom.globalMatch(it.key())) {
                QVERIFY2(atomic.contains(m.captured(1)), qPrintable(it.key()));
                // An empty count means 1: for NO3 the sum is N × 1 + O × 3.
                sum += (m.captured(2).isEmpty() ? 1 : m.captured(2).toInt()) * atomic.value(m.captured(1));
                // The matched lengths add up so the check below can see whether any character went
                // unmatched.
                covered += m.capturedLength();
            }
            // A key with parentheses, a dot or a lowercase start leaves characters uncovered and
            // fails here, so only plain element strings pass.
            QVERIFY2(covered == it.key().size(), qPrintable(it.key()));
            QVERIFY2(qAbs(sum - it.value()) < 0.0005,
                     qPrintable(QStringLiteral("%1: stored %2, atoms %3").arg(it.key()).arg(it.value()).arg(sum)));
        }
        // These groups must be present in the stored table, whatever else it holds.
        for (const char* g : {"OH", "NO3", "NO2", "SO4", "SO3", "PO4", "CO3", "NH4", "ClO3", "ClO4", "MnO4", "CrO4",
                              "Cr2O7", "C2H3O2", "CN", "HCO3", "HSO4"})
            QVERIFY2(groups.contains(QLatin1String(g)), g);
    }
};

QTEST_MAIN(TstFormulaScan)
#include "tst_formulascan.moc"
