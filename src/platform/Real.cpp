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
// Significant digits a Real keeps.
constexpr int Precision = 50;

// |n|'s significant digits rounded half away from zero to at most `keep`,
// trailing zeros dropped ("0" for 0); *exp10 is the exponent of the first.
std::string significand(const Number& n, int keep, int* exp10) {
    *exp10 = 0;
    if (n.is_zero() || !(bmp::isfinite)(n)) return "0";
    const std::string s = bmp::abs(n).str(0, std::ios_base::scientific);
    std::string d;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] >= '0' && s[i] <= '9') d += s[i];
    *exp10 = std::atoi(s.c_str() + i + 1);
    if (int(d.size()) > keep) {
        const bool up = d[std::size_t(keep)] >= '5';
        d.resize(std::size_t(keep));
        if (up) {
            int k = keep - 1;
            while (k >= 0 && d[std::size_t(k)] == '9') d[std::size_t(k--)] = '0';
            if (k >= 0) {
                ++d[std::size_t(k)];
            } else {
                d.insert(d.begin(), '1');
                d.pop_back();
                ++*exp10;
            }
        }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    return d;
}

// A result at the precision: the library's guard digits past it go, so a
// quotient that is a shorter decimal is that decimal (2458.35 / 9 is 273.15).
void settle(Number& n) {
    if (n.is_zero() || !(bmp::isfinite)(n)) return;
    int exp10 = 0;
    const std::string d = significand(n, Precision, &exp10);
    const Number r("0." + d + 'e' + std::to_string(exp10 + 1));
    n = n.sign() < 0 ? Number(-r) : r;
}

Real made(Number n) {
    settle(n);
    return Real(Real::Backend{n});
}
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
    settle(backend().n);
}

Real Real::operator-() const { return made(-num(*this)); }
Real& Real::operator+=(const Real& o) {
    backend().n += o.backend().n;
    settle(backend().n);
    return *this;
}
Real& Real::operator-=(const Real& o) {
    backend().n -= o.backend().n;
    settle(backend().n);
    return *this;
}
Real& Real::operator*=(const Real& o) {
    backend().n *= o.backend().n;
    settle(backend().n);
    return *this;
}
Real& Real::operator/=(const Real& o) {
    if (o.isZero()) throw RuntimeFault(RuntimeFault::DivisionByZero);
    backend().n /= o.backend().n;
    settle(backend().n);
    return *this;
}

int Real::compare(const Real& o) const { return backend().n.compare(o.backend().n); }
bool Real::isZero() const { return backend().n.is_zero(); }
int Real::sign() const { return backend().n.sign(); }
bool Real::isFinite() const { return (bmp::isfinite)(backend().n); }
double Real::toDouble() const { return backend().n.convert_to<double>(); }

QString Real::digits(int digits, int* exp10) const {
    return QString::fromStdString(significand(backend().n, std::clamp(digits, 1, Precision), exp10));
}

Real toReal(const QString& text) {
    // The same grammar, range and faults; a value below the double range reads as 0.
    if (toDouble(text) == 0.0) return Real();
    QByteArray plain = text.trimmed().toLatin1();
    if (plain.startsWith('+')) plain.remove(0, 1);
    return made(Number(plain.toStdString()));
}

namespace {
// The edge of the range answers are computed in: from here up a value's
// fifteen shown figures (1.79769313486232E+308) lie beyond the largest double.
const Real& beyond() {
    static const Real m("1.7976931348623155E+308");
    return m;
}
Real checkedOf(const Number& n) {
    if ((bmp::isnan)(n)) throw RuntimeFault(RuntimeFault::InvalidCall);
    return checked(made(n));
}
}  // namespace

const Real& checked(const Real& v) {
    if (!v.isFinite()) throw RuntimeFault(RuntimeFault::Overflow);
    if (v >= beyond() || v <= -beyond()) throw RuntimeFault(RuntimeFault::Overflow);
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

bool belowRange(const Real& v) {
    // Half the smallest double (rounds to 0, a tie to even), cut to 50 digits.
    static const Number half("2.4703282292062327208828439643411068618252990130716E-324");
    return !v.isZero() && bmp::abs(num(v)) <= half;
}

Real zeroBelowRange(const Real& v) { return belowRange(v) ? Real() : v; }

Real abs(const Real& v) { return v.sign() < 0 ? -v : v; }

Real round(const Real& v) {
    const Number a = bmp::floor(bmp::abs(num(v)) + Number("0.5"));
    return made(v.sign() < 0 ? Number(-a) : a);
}

}  // namespace Num
