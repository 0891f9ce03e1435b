// What a breeder types in the notation of the herd's country: a decimal
// comma and a dotted date read where the country writes them, on a desktop
// of another language; a text two notations read differently is no number.
#include "base/countrynotation.h"

#include "base/datesettings.h"
#include "base/mysystem_dates.h"
#include "base/numberkinds.h"

#include "support/locale_guard.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using numberKinds::Kind;

// The open herd's country, for one test.
class HerdCountry {
public:
    explicit HerdCountry(const char* country)
        : previous_(dateSettings::setSource([name = QString::fromLatin1(country)]() -> std::optional<dateSettings::Values> {
              if (name.isEmpty()) return std::nullopt;
              return dateSettings::Values{name, false, 20};
          }))
    {
    }
    ~HerdCountry() { dateSettings::setSource(std::move(previous_)); }
    HerdCountry(const HerdCountry&) = delete;
    HerdCountry& operator=(const HerdCountry&) = delete;

private:
    dateSettings::Source previous_;
};

TEST(CountryNotation, ANumberTakesTheDecimalCommaOfTheHerdsCountry)
{
    const LocaleGuard desktop(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const struct {
        const char* country; // "" no herd open
        Kind kind;
        const char* typed;
        const char* stored; // none: the box does not take it
    } cases[] = {
        {"France", Kind::Weight, "62,5", "62.5"},
        {"France", Kind::Weight, " 0,75 ", "0.75"},
        {"France", Kind::Weight, "62.5", "62.5"},
        {"France", Kind::Quantity, "0,5", "0.5"},
        {"France", Kind::Money, "12,50", "12.50"},
        {"Germany", Kind::Weight, "2,25", "2.25"},
        // An English desktop reads 1250, France 1.25: asked again, never guessed.
        {"France", Kind::Weight, "1,250", nullptr},
        {"France", Kind::Weight, "-62,5", nullptr},
        {"France", Kind::Count, "2,5", nullptr},
        {"United Kingdom", Kind::Weight, "62,5", nullptr},
        {"United Kingdom", Kind::Money, "12,50", nullptr},
        {"", Kind::Weight, "62,5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.typed);
        const HerdCountry herd(c.country);
        const QString typed = QString::fromLatin1(c.typed);
        EXPECT_EQ(numberKinds::holds(c.kind, typed), c.stored != nullptr);
        if (!c.stored) continue;
        EXPECT_EQ(numberKinds::storedForm(c.kind, typed), QString::fromLatin1(c.stored));
        EXPECT_EQ(numberKinds::valueOf(c.kind, typed), QString::fromLatin1(c.stored).toDouble());
    }
}

TEST(CountryNotation, ADottedDateIsReadDayFirstWhereDatesAreOrTheCountryWritesIt)
{
    const struct {
        QLocale desktop;
        const char* country;
        const char* typed;
        const char* read; // SQL date; "" none
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "France", "28.02.2025", "2025-02-28"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "France", "3.4.25", "2025-04-03"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "France", "31.02.2025", ""},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "", "28.02.2025", "2025-02-28"},
        // Month first on the desktop: only a country that writes it so reads it.
        {QLocale(QLocale::English, QLocale::UnitedStates), "Germany", "03.04.2025", "2025-04-03"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "United States", "03.04.2025", ""},
        {QLocale(QLocale::English, QLocale::UnitedStates), "France", "28.02.2025", ""},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Germany", "02/28/2025", "2025-02-28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop.name().toStdString() + " " + c.country + " " + c.typed);
        const LocaleGuard desktop(c.desktop);
        const HerdCountry herd(c.country);
        EXPECT_EQ(mysystem::convDisplayDateToSql(QString::fromLatin1(c.typed)), QString::fromLatin1(c.read));
    }
}

TEST(CountryNotation, ACountryIsKnownByTheNameTheSettingsHold)
{
    EXPECT_EQ(countryNotation::localeOf(QStringLiteral("France"))->decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(countryNotation::localeOf(QStringLiteral(" united kingdom "))->decimalPoint(), QStringLiteral("."));
    EXPECT_FALSE(countryNotation::localeOf(QStringLiteral("Carribean")).has_value());
    EXPECT_FALSE(countryNotation::localeOf(QString()).has_value());
}

} // namespace
