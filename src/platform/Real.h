#pragma once
// The number every formula computes in: a decimal of 50 significant digits
// (Boost.Multiprecision's cpp_dec_float), so sums, products and quotients of
// typed decimals hold every figure an answer shows, and a tie stays a tie.
// Built from integers and decimal texts only: a binary double never enters
// it by accident (the constructors from floating types are deleted).
#include <QString>
#include <compare>
#include <concepts>
#include <cstddef>

namespace Num {

class Real {
public:
    Real();  // 0
    Real(long long v);
    template <std::integral I> Real(I v) : Real(static_cast<long long>(v)) {}
    Real(float) = delete;
    Real(double) = delete;
    Real(long double) = delete;
    // A decimal written in C form ("0.0821", "6.022E+23"), exactly. For
    // constants in code; a text that is no number is a program error (abort).
    explicit Real(const char* decimal);
    Real(const Real& o);
    Real& operator=(const Real& o);
    ~Real();

    Real operator-() const;
    Real& operator+=(const Real& o);
    Real& operator-=(const Real& o);
    Real& operator*=(const Real& o);
    // Division by 0 throws RuntimeFault(DivisionByZero), as Num::div.
    Real& operator/=(const Real& o);
    friend Real operator+(Real a, const Real& b) { return a += b; }
    friend Real operator-(Real a, const Real& b) { return a -= b; }
    friend Real operator*(Real a, const Real& b) { return a *= b; }
    friend Real operator/(Real a, const Real& b) { return a /= b; }
    friend bool operator==(const Real& a, const Real& b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const Real& a, const Real& b) { return a.compare(b) <=> 0; }

    bool isZero() const;
    int sign() const;  // -1, 0 or 1
    // Beyond every finite value (a quotient by 0 of the library's own functions).
    bool isFinite() const;
    // The nearest double: for drawing and comparing with stored binary values, never to compute an answer.
    double toDouble() const;
    // |value| as significant digits (no point, no trailing zeros, "0" for 0),
    // rounded half away from zero to at most `digits` of them; *exp10 is the
    // decimal exponent of the first.
    QString digits(int digits, int* exp10) const;

    // The library's value, for NumberText.cpp's functions.
    struct Backend;
    const Backend& backend() const;
    Backend& backend();
    explicit Real(const Backend& b);

private:
    int compare(const Real& o) const;
    static constexpr std::size_t Size = 64;
    alignas(8) std::byte m_bytes[Size];
};

}  // namespace Num
