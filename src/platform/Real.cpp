#include "Real.h"

#include "NumberText.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <QByteArray>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

namespace Num {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<50>,
                                             boost::multiprecision::et_off>;
namespace bmp = boost::multiprecision;
struct Real::Backend {
    Number n;
};
namespace {
Real made(const Number& n) { return Real(Real::Backend{n}); }
const Number& num(const Real& r) { return r.backend().n; }
}  // namespace
static_assert(sizeof(Real::Backend) <= 64 && alignof(Real::Backend) <= 8);

const Real::Backend& Real::backend() const { return *std::launder(reinterpret_cast<const Backend*>(m_bytes)); }
Real::Backend& Real::backend() { return *std::launder(reinterpret_cast<Backend*>(m_bytes)); }

Real::Real() { new (m_bytes) Backend{Number(0)}; }
Real::Real(long long v) { new (m_bytes) Backend{Number(v)}; }
Real::Real(const Backend& b) { new (m_bytes) Backend(b); }
Real::Real(const Real& o) { new (m_bytes) Backend(o.backend()); }
Real& Real::operator=(const Real& o) {
    backend() = o.backend();
    return *this;
}
Real::~Real() { backend().~Backend(); }

Real::Real(const char* decimal) {
    // Only the grammar typed numbers have: the library reads more ("inf").
    double check = 0;
    if (!Num::parse(QString::fromLatin1(decimal), &check)) std::abort();
    new (m_bytes) Backend{Number(decimal[0] == '+' ? decimal + 1 : decimal)};
}

Real Real::operator-() const { return made(-num(*this)); }
Real& Real::operator+=(const Real& o) {
    backend().n += o.backend().n;
    return *this;
}
Real& Real::operator-=(const Real& o) {
    backend().n -= o.backend().n;
    return *this;
}
Real& Real::operator*=(const Real& o) {
    backend().n *= o.backend().n;
    return *this;
}
Real& Real::operator/=(const Real& o) {
    if (o.isZero()) throw RuntimeFault(RuntimeFault::DivisionByZero);
    backend().n /= o.backend().n;
    return *this;
}

int Real::compare(const Real& o) const { return backend().n.compare(o.backend().n); }
bool Real::isZero() const { return backend().n.is_zero(); }
int Real::sign() const { return backend().n.sign(); }
bool Real::isFinite() const { return (bmp::isfinite)(backend().n); }
double Real::toDouble() const { return backend().n.convert_to<double>(); }

QString Real::digits(int digits, int* exp10) const {
    *exp10 = 0;
    if (isZero() || !isFinite()) return QStringLiteral("0");
    // Every digit the library holds, then rounded once here (its own
    // rounding to fewer digits is not half away from zero everywhere).
    const std::string s = bmp::abs(backend().n).str(0, std::ios_base::scientific);
    QString d;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] >= '0' && s[i] <= '9') d += QLatin1Char(s[i]);
    *exp10 = std::atoi(s.c_str() + i + 1);
    // The library's guard digits past the precision are not kept.
    digits = std::clamp(digits, 1, 50);
    if (d.size() > digits) {
        const bool up = d.at(digits) >= QLatin1Char('5');
        d.truncate(digits);
        if (up) {
            qsizetype k = d.size() - 1;
            while (k >= 0 && d.at(k) == QLatin1Char('9')) d[k--] = QLatin1Char('0');
            if (k >= 0) {
                d[k] = QChar(d.at(k).unicode() + 1);
            } else {
                d.prepend(QLatin1Char('1'));
                d.chop(1);
                ++*exp10;
            }
        }
    }
    while (d.size() > 1 && d.endsWith(QLatin1Char('0'))) d.chop(1);
    return d;
}

Real toReal(const QString& text) {
    // The same grammar, range and faults; a value below the double range reads as 0.
    if (toDouble(text) == 0.0) return Real();
    QByteArray plain = text.trimmed().toLatin1();
    if (plain.startsWith('+')) plain.remove(0, 1);
    return made(Number(plain.toStdString()));
}

namespace {
// The largest double, the edge of the range answers are computed in.
const Real& largest() {
    static const Real m("1.7976931348623157E+308");
    return m;
}
Real checkedOf(const Number& n) {
    if ((bmp::isnan)(n)) throw RuntimeFault(RuntimeFault::InvalidCall);
    return checked(made(n));
}
}  // namespace

const Real& checked(const Real& v) {
    if (!v.isFinite()) throw RuntimeFault(RuntimeFault::Overflow);
    if (v > largest() || v < -largest()) throw RuntimeFault(RuntimeFault::Overflow);
    return v;
}

Real div(const Real& a, const Real& b) {
    if (b.isZero()) throw RuntimeFault(RuntimeFault::DivisionByZero);
    return checked(a / b);
}

Real pow(const Real& base, const Real& exponent) {
    if (base.isZero() && exponent.isZero()) return 1;
    if (base.isZero() && exponent < 0) throw RuntimeFault(RuntimeFault::DivisionByZero);
    const bool whole = bmp::trunc(num(exponent)) == num(exponent);
    if (base < 0 && !whole) throw RuntimeFault(RuntimeFault::InvalidCall);
    // Beyond these the value leaves the double range (or reaches 0) for any base but 1.
    const Number a = bmp::abs(num(base));
    if (a != 1 && bmp::abs(num(exponent) * bmp::log(a)) > 1000000) {
        if ((exponent > 0) == (a > 1)) throw RuntimeFault(RuntimeFault::Overflow);
        return 0;
    }
    return checkedOf(bmp::pow(num(base), num(exponent)));
}

Real sqrt(const Real& v) {
    if (v < 0) throw RuntimeFault(RuntimeFault::InvalidCall);
    return made(bmp::sqrt(num(v)));
}

Real log(const Real& v) {
    if (!(v > 0)) throw RuntimeFault(RuntimeFault::InvalidCall);
    return made(bmp::log(num(v)));
}

Real exp(const Real& v) {
    // e^710 is beyond the double range; e^-1000000 is 0 to every figure shown.
    if (v > 710) throw RuntimeFault(RuntimeFault::Overflow);
    if (v < -1000000) return 0;
    return checkedOf(bmp::exp(num(v)));
}

Real zeroBelowRange(const Real& v) { return v.toDouble() == 0.0 ? Real() : v; }

Computed::Computed(double v) : Real(fromBinary(v)) {}
Computed::Computed(long double v) : Real(fromBinary(v)) {}

namespace {
Real fromText(const char* begin, const char* end, bool negative) {
    const Real r = made(Number(std::string(begin, end)));
    return negative ? -r : r;
}
}  // namespace

Real fromBinary(double v) {
    checked(v);
    if (v == 0.0) return Real();
    // The shortest text that reads back as it, rounded once to the 15
    // significant digits a double answer showed.
    std::array<char, 64> buf{};
    const std::to_chars_result r =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific);
    int exp10 = 0;
    const QString d = fromText(buf.data(), r.ptr, false).digits(DoubleDigits, &exp10);
    const std::string t = "0." + d.toStdString() + 'e' + std::to_string(exp10 + 1);
    return fromText(t.data(), t.data() + t.size(), v < 0);
}

Real fromBinary(long double v) {
    checked(double(v));
    if (v == 0) return Real();
    std::array<char, 80> buf{};
    const std::to_chars_result r =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific);
    return fromText(buf.data(), r.ptr, v < 0);
}

}  // namespace Num
