/*
 * Keeps a 1-based element table of symbols and atomic weights, filled in one pass over
 * GeneralInfo, and looks group weights up in MolecularWeights; Weigh hands both lookups to
 * FormulaScan to weigh a typed formula. FillElements must have run before FindElement or Weigh can
 * find any symbol, and a failed fill empties the whole table and keeps the fault text in
 * ElementTableFault. SetFormula splits leading digits off a typed formula into FormulaCoefficient
 * and keeps the rest in FormulaText. Stored doubles become decimals through their shortest
 * round-trip text, so a stored 0.1 is worked with as 0.1 rather than as its binary expansion.
 */
#include "Module2.h"

#include <QHash>
#include <QLocale>

#include "platform/NumberPicture.h"
#include "platform/NumberText.h"
#include "refdata/ReferenceDatabase.h"

namespace Module2 {

// Row 0 and column 0 are never used, so slot i holds the i-th row read.
QVariant Elements[ElementSlots + 1][3];

QString FormulaText;
QString ElementTableFault;
// The same value SetFormula leaves for a formula with no leading digits.
QString FormulaCoefficient = QStringLiteral("0");

Num::Real storedDecimal(double stored) {
    // FloatingPointShortest gives the fewest digits that parse back to the same double, and
    // Num::toReal reads that text as an exact decimal.
    return Num::toReal(QString::number(stored, 'g', QLocale::FloatingPointShortest));
}

namespace {
// A value that should be a number, as the decimal it was stored as (empty counts as 0).
Num::Real toNumber(const QVariant& v) {
    // A null or invalid value gives 0 rather than a fault.
    if (v.isNull() || !v.isValid()) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // A value QVariant cannot turn into a double, such as non-numeric text, is a type mismatch.
    if (!ok) throw RuntimeFault(RuntimeFault::TypeMismatch);
    return storedDecimal(d);
}

bool sameSymbol(const QVariant& a, const QVariant& b) { return a.toString() == b.toString(); }
}  // namespace

void FillElements() {
    int i = 1;
    try {
        ReferenceDatabase::fullWalk(QStringLiteral("SELECT Symbol, AtomicWeight FROM GeneralInfo"),
                                    [&](const Recordset& rs) {
                                        if (i > ElementSlots) return;  // the table holds 109 entries
                                        // Stored bytes are no symbol.
                                        const QVariant symbol = rs.field(QStringLiteral("Symbol"));
                                        // A byte-array symbol becomes null, so FindElement skips
                                        // that slot as if it were empty.
                                        Elements[i][1] = symbol.typeId() == QMetaType::QByteArray ? QVariant() : symbol;
                                        Elements[i][2] = rs.field(QStringLiteral("AtomicWeight"));
                                        // i ends one past the last filled slot, which bounds the
                                        // symbol check below.
                                        ++i;
                                    });
        bool anySymbol = false;
        // Stops at the first non-empty symbol; with no rows read, i is still 1, the loop does not
        // run and the read counts as a fault.
        for (int k = 1; k < i && !anySymbol; ++k) anySymbol = !Elements[k][1].toString().isEmpty();
        if (!anySymbol) throw DbError(RuntimeFault::InvalidUseOfNull, QStringLiteral("it holds no element symbols"));
        ElementTableFault.clear();
    } catch (const RuntimeFault& f) {
        // Half a table would weigh some formulas and not others.
        for (auto& e : Elements) e[1] = e[2] = QVariant();
        // The text stays for ElementTableMessage() and the fault still reaches the caller.
        ElementTableFault = f.description();
        throw;
    }
}

QString ElementTableMessage() { return ElementTableMessage(ElementTableFault); }

QString ElementTableMessage(const QString& reason) {
    return QStringLiteral("The element table could not be read: ") + reason;
}

std::optional<Num::Real> FindElement(const QString& symbol) {
    const QVariant s(symbol);
    for (int i = 1; i <= ElementSlots; ++i) {
        // Null slots are skipped, including slots never filled and those cleared by a failed fill,
        // so an unfilled table finds nothing.
        if (Elements[i][1].isNull() || !sameSymbol(s, Elements[i][1])) continue;
        // The symbol is there: a weight that cannot be read is the table's fault.
        const QVariant& w = Elements[i][2];
        double d = 0;
        // readsAsNumber reports whether w reads as a number and writes that number into d.
        const bool number = Picture::readsAsNumber(w, &d);
        // No atom weighs zero or less: such a weight is as good as none.
        if (!number || !(d > 0))
            throw RuntimeFault(w.isNull() || number ? RuntimeFault::InvalidUseOfNull : RuntimeFault::TypeMismatch,
                               QStringLiteral("The element table holds no atomic weight for %1.").arg(symbol));
        return storedDecimal(d);
    }
    // An unknown symbol is no fault here.
    return std::nullopt;
}

std::optional<Num::Real> FindGroup(const QString& group) {
    std::optional<Num::Real> found;
    bool done = false;
    // The walk goes on through every row; once done is set, later rows return at once, so the
    // first matching Substance wins.
    ReferenceDatabase::fullWalk(QStringLiteral("SELECT * FROM MolecularWeights"), [&](const Recordset& rs) {
        if (done) return;
        // The comparison is exact, case included.
        if (rs.fieldText(QStringLiteral("Substance")) != group) return;
        done = true;
        const QVariant w = rs.field(QStringLiteral("Weight"));
        // A match with a null weight still ends the search with nullopt, so a later row with the
        // same name is never used.
        if (!w.isNull()) found = Num::checked(toNumber(w));
    });
    return found;
}

namespace {
// A group whose stored weight cannot be read is weighed from its atoms.
std::optional<Num::Real> storedGroup(const QString& group) {
    try {
        // Any RuntimeFault from the read, such as a weight that is no number, becomes nullopt.
        return FindGroup(group);
    } catch (const RuntimeFault&) {
        return std::nullopt;
    }
}
}  // namespace

void SetFormula(const QString& plainText) {
    // Only ASCII digits count, so other Unicode digits stay in the formula. E.g. "2H2O" gives k =
    // 1, FormulaCoefficient "02" and FormulaText "H2O".
    int k = 0;
    while (k < plainText.size() && plainText.at(k).isDigit() && plainText.at(k).unicode() < 128) ++k;
    FormulaCoefficient = QStringLiteral("0") + plainText.left(k);
    FormulaText = plainText.mid(k);
}

FormulaScan::Result Weigh(const QString& formula) {
    // Per-call cache: a miss is stored as nullopt too, so each distinct group text reaches the
    // database at most once per Weigh.
    QHash<QString, std::optional<Num::Real>> groups;
    auto element = [](std::string_view s) {
        // FormulaScan hands back slices of the Latin-1 bytes made below, so they are decoded the
        // same way.
        return FindElement(QString::fromLatin1(s.data(), qsizetype(s.size())));
    };
    auto group = [&groups](std::string_view s) -> std::optional<Num::Real> {
        const QString g = QString::fromLatin1(s.data(), qsizetype(s.size()));
        auto it = groups.constFind(g);
        // insert returns an iterator to the new entry, so the lookup and the store share one path.
        if (it == groups.constEnd()) it = groups.insert(g, storedGroup(g));
        return *it;
    };
    // toLatin1 turns characters outside Latin-1 into '?'.
    return FormulaScan::weigh(formula.toLatin1().toStdString(), element, group);
}

}  // namespace Module2
