#pragma once
// An amount of money as whole cents, so that prices, deposits, owing and
// totals add up to the cent. One reader serves stored and typed amounts: a
// stored "12.50" and a typed "12.5" are the same amount in every locale.

#include <QLocale>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents); }

    // The amount at the start of the text: leading blanks skipped, an
    // optional sign, digits, an optional "." (in any locale) and digits,
    // rounded half away from zero to the cent. Nothing after the number
    // counts ("1,200" reads 1, "12 each" 12); no number at all reads 0.
    static Money read(QStringView text);

    // The amount when the whole text is one the reader reads in full (blanks
    // around it allowed): "12.5", "-3", ".50". None for "", "1,200", "abc",
    // "12.5.1" or an amount too large to hold.
    static std::optional<Money> readWhole(QStringView text);

    constexpr std::int64_t cents() const { return m_cents; }
    constexpr bool isZero() const { return m_cents == 0; }
    double value() const { return static_cast<double>(m_cents) / 100.0; }

    // The plain text the database keeps: whole amounts without decimals
    // ("150", "-3"), others with two ("12.50", "0.05").
    QString plainText() const;

    // The amount through a currency pattern such as "$###,###.00" (0 shows
    // as "$.00").
    QString shown(const QString& pattern, const QLocale& locale = QLocale()) const;

    constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
    constexpr Money operator-(Money other) const { return Money(m_cents - other.m_cents); }
    constexpr Money operator-() const { return Money(-m_cents); }
    Money& operator+=(Money other) { m_cents += other.m_cents; return *this; }
    Money& operator-=(Money other) { m_cents -= other.m_cents; return *this; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t cents) : m_cents(cents) {}
    std::int64_t m_cents = 0;
};
