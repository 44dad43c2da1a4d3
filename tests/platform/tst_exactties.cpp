// Answers whose true value lies exactly halfway between two shown figures,
// where binary arithmetic carried the last figure wrongly: the worked
// problems, and draws of ties the registry-wide draw of tst_truedigits does
// not make (a weight typed over the mole calculator's element, Mass - Mass
// quotients of up to fifteen figures, whole half-lives). Each expected text
// is worked in exact rational arithmetic (Boost's cpp_rational) from the
// typed texts, apart from the program's own number type.
#include <QListWidget>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <boost/multiprecision/cpp_int.hpp>

#include "TestSupport.h"
#include "platform/CalculatorForm.h"

using namespace TestSupport;
using Q = boost::multiprecision::cpp_rational;
using Z = boost::multiprecision::cpp_int;

namespace {

// ---- Exact values and the answer rule ----

// A typed decimal ("52.29455", "3.0E+12", "-1.5") exactly.
Q exact(const QString& text) {
    QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative || t.startsWith(u'+')) t.remove(0, 1);
    int exp10 = 0;
    if (const qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive); e >= 0) {
        exp10 = t.mid(e + 1).toInt();
        t.truncate(e);
    }
    const qsizetype point = t.indexOf(u'.');
    if (point >= 0) {
        exp10 -= int(t.size() - point - 1);
        t.remove(point, 1);
    }
    Q v(Z(t.isEmpty() ? std::string("0") : t.toStdString()));
    const Z scale = boost::multiprecision::pow(Z(10), std::abs(exp10));
    v = exp10 < 0 ? v / Q(scale) : v * Q(scale);
    return negative ? -v : v;
}

Q power10(int n) {
    const Z p = boost::multiprecision::pow(Z(10), std::abs(n));
    return n < 0 ? Q(1) / Q(p) : Q(p);
}

// The exponent of the first significant digit of v > 0.
int exponentOf(const Q& v) {
    int e = int(std::floor(std::log10(v.convert_to<double>())));
    while (v < power10(e)) --e;
    while (v >= power10(e + 1)) ++e;
    return e;
}

// |v| * 10^places rounded half away from zero; *tie tells whether the part cut off was exactly one half.
Z roundAt(const Q& v, int places, bool* tie) {
    const Q scaled = abs(v) * power10(places);
    const Z whole = numerator(scaled) / denominator(scaled);
    const Q cut = scaled - Q(whole);
    *tie = cut == Q(1, 2);
    return cut >= Q(1, 2) ? whole + 1 : whole;
}

QString grouped(const QString& units) {
    QString out;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (i > 0 && (units.size() - i) % 3 == 0) out += u',';
        out += units.at(i);
    }
    return out;
}

// A window's answer: `decimals` grouped places (no figure past the fifteenth),
// or the plain text form of `digits` significant digits.
struct Shape {
    int decimals = 3;
    int digits = 0;  // 0: fixed places
};

// The text the rule gives, and whether the rounding met an exact tie; an
// empty text for values outside the plain range these draws keep to.
QString expectedText(const Q& v, Shape s, bool* tie) {
    *tie = false;
    if (v == 0) return QString();
    const QString sign = v < 0 ? QStringLiteral("-") : QString();
    int e = exponentOf(abs(v));
    if (s.digits == 0) {
        if (e < 0 || e > 14) return QString();
        int places = std::min(s.decimals, 14 - e);
        Z n = roundAt(v, places, tie);
        if (n >= numerator(power10(e + 1 + places))) return QString();  // the carry made a new figure
        QString d = QString::fromStdString(n.str()).rightJustified(places + 1, u'0');
        const QString units = grouped(d.left(d.size() - places));
        return sign + units + (places > 0 ? u'.' + d.right(places) : QString());
    }
    const int places = s.digits - 1 - e;
    Z n = roundAt(v, places, tie);
    if (n >= numerator(power10(s.digits))) ++e;
    if (e < -4 || e >= s.digits) return QString();
    QString d = QString::fromStdString(n.str());
    if (d.size() > s.digits) d.chop(1);
    while (d.size() > 1 && d.endsWith(u'0')) d.chop(1);
    if (e < 0) return sign + QStringLiteral("0.") + QString(-e - 1, u'0') + d;
    const QString padded = d.leftJustified(e + 1, u'0');
    return sign + padded.left(e + 1) + (padded.size() > e + 1 ? u'.' + padded.mid(e + 1) : QString());
}

// ---- Drawn texts ----

// A box's text: `whole` digits before the point and `places` after, the
// last one not 0 (so the text has exactly that many places); one of `pick`
// when given.
struct Box {
    const char* name;
    int whole = 1, places = 0;
    QStringList pick = {};
};

QString drawText(QRandomGenerator& g, const Box& b) {
    if (!b.pick.isEmpty()) return b.pick.at(g.bounded(int(b.pick.size())));
    QString t;
    for (int i = 0; i < b.whole; ++i) t += QChar(u'0' + (i == 0 ? g.bounded(1, 10) : g.bounded(10)));
    if (b.whole == 0) t = QStringLiteral("0");
    if (b.places > 0) {
        t += u'.';
        for (int i = 0; i < b.places; ++i) t += QChar(u'0' + (i == b.places - 1 ? g.bounded(1, 10) : g.bounded(10)));
    }
    return t;
}

using Values = QList<Q>;

struct Case {
    QString window, tag;
    int option = -1;
    QList<Box> boxes;
    std::function<Q(const Values&)> formula;
    Shape shape;
    std::function<void(Form*, const QStringList&)> enter;       // the texts (default: each into its box)
    std::function<void(QRandomGenerator&, QStringList&)> adjust;  // the drawn texts, before they are entered
};

void click(Form* f, const char* name) { child<QAbstractButton>(f, name)->click(); }

// Molecular weights whose quotients end: a tie can fall on them.
const QStringList Ending{"2", "4", "8", "16", "32", "64", "125", "2.5", "12.5", "62.5", "6.25", "31.25", "1.25",
                         "3.125", "15.625", "40", "80", "160", "320", "250"};

QList<Case> cases() {
    QList<Case> t;
    auto add = [&t](const char* window, const char* tag, int option, QList<Box> boxes,
                    std::function<Q(const Values&)> f, Shape s = {}) -> Case& {
        t.append(Case{QLatin1String(window), QLatin1String(tag), option, std::move(boxes), std::move(f), s, {}, {}});
        return t.last();
    };
    using V = const Values&;
    // The gram answer of the mole calculator: moles times a weight typed over the chosen element's.
    add("fmrMoles", "moles to grams", -1, {{"txtMoles1", 2, 5}, {"txtMoles2", 3, 6}},
        [](V v) { return v[0] * v[1]; }, {0, 15})
        .enter = [](Form* f, const QStringList& s) {
        child<QLineEdit>(f, "txtMoles1")->setText(s[0]);
        click(f, "optMoles1");
        click(f, "optMoles5");
        // An element of the list (gold, unless a third text names its row) fills the weight box.
        child<QListWidget>(f, "lstList1")->setCurrentRow(s.size() > 2 ? s[2].toInt() : 78);
        if (!s[1].isEmpty()) child<QLineEdit>(f, "txtMoles2")->setText(s[1]);
    };
    add("frmMass", "from the reactant", -1,
        {{"Text14", 1, 0, {"1", "2", "4", "5"}}, {"Text1", 9, 1}, {"Text6", 0, 0, Ending},
         {"Text17", 1, 0, {"1", "2", "3", "7"}}, {"Text4", 0, 0, {""}}, {"Text9", 3, 1}},
        [](V v) { return v[1] / v[2] * (v[3] / v[0]) * v[5]; });
    // Half-lives: a time of whole half-lives halves the quantity exactly.
    add("frmHalfLife", "quantity", 1, {{"Text1", 2, 0}, {"Text2", 5, 10}, {"Text4", 1, 0}},
        [](V v) {
            Q q = v[1];
            for (Q n = v[2] / v[0]; n > 0; n -= 1) q /= 2;
            return q;
        },
        {0, 15})
        .adjust = [](QRandomGenerator& g, QStringList& s) { s[2] = QString::number(s[0].toInt() * g.bounded(1, 4)); };
    return t;
}

quint32 seedOf(const QString& name) {
    quint32 h = 2166136261u;
    for (QChar c : name) h = (h ^ c.unicode()) * 16777619u;
    return h;
}

}  // namespace

class tst_ExactTies : public QObject {
    Q_OBJECT

    static CalculatorForm* openFor(const Case& c) {
        auto* f = qobject_cast<CalculatorForm*>(open(c.window));
        if (!f) return nullptr;
        if (c.option >= 0) f->selectOption(c.option);
        settle();
        return f;
    }

    // Enters the texts, presses Ok, and gives the answer shown (or the
    // message) and the exact value of the boxes' texts.
    static QString runOnce(CalculatorForm* f, const Case& c, const QStringList& texts, Q* value) {
        messages().clear();
        if (c.enter) {
            c.enter(f, texts);
        } else {
            for (int i = 0; i < c.boxes.size(); ++i) child<QLineEdit>(f, c.boxes.at(i).name)->setText(texts.at(i));
        }
        Values v;
        for (const Box& b : c.boxes) v << exact(child<QLineEdit>(f, b.name)->text());
        *value = c.formula(v);
        f->cmdOk->click();
        settle();
        if (!messages().shown.isEmpty()) return QStringLiteral("<message: ") + messages().lastText() + u'>';
        return f->answerBox->text();
    }

private slots:
    void initTestCase() { initWindows(); }
    void cleanup() { reset(); }

    // Problems whose sixteenth figure binary arithmetic carried wrongly,
    // typed as a student would; the shown text, as exact arithmetic gives it.
    void worked_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("shown");
        const QList<Case> all = cases();
        auto row = [&all](const char* name, const char* window, const QStringList& texts, const char* shown) {
            int i = 0;
            while (i < all.size() && all[i].window != QLatin1String(window)) ++i;
            QTest::newRow(name) << i << texts << QString::fromLatin1(shown);
        };
        // Moles of gold and manganese (list rows 78 and 24) with the list's weights (196.966569, 54.938045).
        row("52.29455 mol of gold (10300.27809089895 g)", "fmrMoles", {"52.29455", ""}, "10300.278090899");
        row("7.129225 mol of gold (1404.218987879025 g)", "fmrMoles", {"7.129225", ""}, "1404.21898787903");
        row("2.9834167 mol of manganese (163.9030809183515 g)", "fmrMoles", {"2.9834167", "", "24"},
            "163.903080918352");
        // 3.0E+12 / 159.687 * 2 * 55.845 = 2098292284281.12495...
        row("iron from 3.0E+12 g of iron(III) oxide", "frmMass", {"1", "3.0E+12", "159.687", "2", "", "55.845"},
            "2,098,292,284,281.12");
    }
    void worked() {
        QFETCH(int, index);
        QFETCH(QStringList, texts);
        QFETCH(QString, shown);
        const QList<Case> all = cases();
        QVERIFY(index < all.size());
        CalculatorForm* f = openFor(all[index]);
        QVERIFY(f);
        Q v;
        const QString answer = runOnce(f, all[index], texts, &v);
        bool tie = false;
        QCOMPARE(expectedText(v, all[index].shape, &tie), shown);
        QCOMPARE(answer, shown);
    }

    // Per window, draws whose exact answer is a tie at its last shown figure.
    void tiesRoundAwayFromZero_data() {
        QTest::addColumn<int>("index");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable((all[i].window + u' ' + all[i].tag).trimmed())) << i;
    }
    void tiesRoundAwayFromZero() {
        QFETCH(int, index);
        const Case c = cases().at(index);
        CalculatorForm* f = openFor(c);
        QVERIFY(f);
        QRandomGenerator g(seedOf(c.window + c.tag));
        constexpr int Ties = 12;
        int found = 0;
        QStringList wrong;
        for (int attempt = 0; attempt < 20000 && found < Ties; ++attempt) {
            QStringList drawn;
            Values v;
            for (const Box& b : c.boxes) drawn << drawText(g, b);
            if (c.adjust) c.adjust(g, drawn);
            for (const QString& s : drawn) v << exact(s);
            bool tie = false;
            if (expectedText(c.formula(v), c.shape, &tie).isEmpty() || !tie) continue;
            ++found;
            Q value;
            const QString answer = runOnce(f, c, drawn, &value);
            const QString expected = expectedText(value, c.shape, &tie);
            if (answer != expected) wrong << drawn.join(u' ') + QStringLiteral(": shown \"%1\", true \"%2\"").arg(answer, expected);
        }
        QVERIFY2(found == Ties, qPrintable(QStringLiteral("only %1 ties drawn").arg(found)));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 ties:\n").arg(wrong.size()).arg(found) +
                                             wrong.join(u'\n')));
    }
};

QTEST_MAIN(tst_ExactTies)
#include "tst_exactties.moc"
