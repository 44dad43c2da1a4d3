/*
 * Converts an amount of an element between moles, grams and atoms, averages isotope masses and
 * works out the heat for a mass of a substance. Each result comes back with a text of the
 * arithmetic for the work line. Products go through Num::checked and quotients through Num::div,
 * which throw RuntimeFault on overflow or division by zero.
 */
#include "MoleMath.h"

#include "platform/NumberText.h"

namespace MoleMath {

const Num::Real& avogadro() {
    // Built once, on the first call, from text so the decimal is exact.
    static const Num::Real n("6.023E+23");
    return n;
}

QString unitName(Unit u) {
    switch (u) {
    case Unit::Moles: return QStringLiteral("Moles");
    case Unit::Grams: return QStringLiteral("Grams");
    case Unit::Atoms: return QStringLiteral("Atoms");
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

Conversion convert(Unit from, Unit to, const QString& amount, const QString& weight) {
    const Num::Real a = Num::toReal(amount);
    const Num::Real w = Num::toReal(weight);
    const Num::Real& n = avogadro();
    const QString times = QStringLiteral("   X   ");
    const QString over = QStringLiteral("   /   ");
    const QString perMole = QStringLiteral("6.023E+23");

    // When from and to are the same unit no branch matches: the amount comes back unchanged, with
    // the amount alone as work.
    Num::Real v = a;
    QString work = amount;
    if (from == Unit::Moles && to == Unit::Grams) {
        v = Num::checked(a * w);
        work = amount + times + weight;
    } else if (from == Unit::Moles && to == Unit::Atoms) {
        v = Num::checked(a * n);
        // Only this case writes the result into the work text.
        work = amount + times + perMole + QStringLiteral("  =  ") + Num::scientific(v);
    } else if (from == Unit::Grams && to == Unit::Moles) {
        v = Num::div(a, w);
        work = amount + over + weight;
    } else if (from == Unit::Grams && to == Unit::Atoms) {
        v = Num::checked(Num::div(a, w) * n);
        work = amount + over + weight + QStringLiteral(" x  6.023E23");
    } else if (from == Unit::Atoms && to == Unit::Moles) {
        v = Num::div(a, n);
        work = amount + over + perMole;
    } else if (from == Unit::Atoms && to == Unit::Grams) {
        v = Num::checked(Num::div(a, n) * w);
        work = amount + over + perMole + times + weight;
    }

    Conversion c;
    switch (to) {
    // Each target unit has its own display form, picked by the target and not by the source.
    case Unit::Moles: c.answer = Num::answer(v, 3); break;
    case Unit::Grams: c.answer = Num::text(v); break;
    case Unit::Atoms: c.answer = Num::scientific(v); break;
    }
    c.work = work;
    c.unit = unitName(to);
    return c;
}

Average averageMass(const QList<Isotope>& isotopes) {
    Num::Real occurrences;
    for (const Isotope& i : isotopes) occurrences += i.occurrence;
    Average r;
    // E.g. occurrences 0.9 and 0.1 sum to 1 and are fractions; 90 and 10 sum to 100 and are
    // percentages, so each term is divided by 100.
    r.percentages = occurrences > Num::Real("1.5");
    Num::Real sum;
    QStringList terms;
    for (const Isotope& i : isotopes) {
        Num::Real term = i.weight * i.occurrence;
        QString text = Num::text(i.weight) + QStringLiteral(" * ") + Num::text(i.occurrence);
        if (r.percentages) {
            term /= 100;
            text += QStringLiteral(" / 100");
        }
        sum += term;
        terms << text;
    }
    // Only the total is checked; each term is summed unchecked.
    r.mass = Num::checked(sum);
    r.work = terms.join(QStringLiteral(" + "));
    return r;
}

Heat heatEnergy(const Num::Real& coefficient, const Num::Real& grams, const Num::Real& molecularWeight,
                const Num::Real& kilojoules) {
    const Num::Real moles = Num::div(grams, molecularWeight);
    // Moles are multiplied by the kilojoules before the division by the coefficient, keeping the
    // header's left-to-right order.
    const Num::Real e = Num::div(Num::checked(moles * kilojoules), coefficient);
    Heat h;
    h.energy = Num::checked(e);
    h.work = Num::text(grams) + QStringLiteral(" / ") + Num::text(molecularWeight) + QStringLiteral(" * ") +
             Num::text(kilojoules) + QStringLiteral(" / ") + Num::text(coefficient);
    return h;
}

}  // namespace MoleMath
