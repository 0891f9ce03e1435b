#include "data/db/user.h"

#include "base/mysystem_dates.h"
#include "data/db/dataconnect.h"

#include <cmath>
#include <limits>

namespace {

struct TextColumn {
    QString User::*property;
    const char* column;
};

// The columns read after the species and the country, in the order they are
// read; the life expectancy comes between the two halves.
constexpr TextColumn beforeLifeYears[] = {
    {&User::email, "Email"},
    {&User::father, "Father"},
    {&User::mother, "Mother"},
    {&User::male, "Male"},
    {&User::female, "Female"},
    {&User::organisation, "Organisation"},
    {&User::phoneNum, "PhoneNum"},
    {&User::stud, "Stud"},
    {&User::studNum, "StudNum"},
    {&User::customName1, "CustomName1"},
    {&User::customName2, "CustomName2"},
    {&User::customName3, "CustomName3"},
    {&User::customName4, "CustomName4"},
    {&User::customName5, "CustomName5"},
    {&User::customName6, "CustomName6"},
    {&User::customName7, "CustomName7"},
    {&User::customName8, "CustomName8"},
    {&User::customName9, "CustomName9"},
    {&User::customName10, "CustomName10"},
    {&User::customName11, "CustomName11"},
    {&User::customName12, "CustomName12"},
    {&User::customName13, "CustomName13"},
    {&User::customName14, "CustomName14"},
    {&User::customName15, "CustomName15"},
    {&User::gestation, "Gestation"},
    {&User::checkPregnant, "checkPregnant"},
    {&User::removeMale, "removeMale"},
    {&User::Nestbox, "NestBox"},
    {&User::Wean, "Wean"},
    {&User::Rebreed, "Rebreed"},
    {&User::customEventName, "customEventName"},
    {&User::customEventInterval, "customEventInterval"},
    {&User::weightMeasure, "WeightMeasure"},
    {&User::customDetails, "CustomDetails"},
    {&User::breeder, "Breeder"},
    {&User::storePhotos, "StorePhotos"},
    {&User::pictureQuality, "PictureQuality"},
    {&User::autoBackup, "autoBackup"},
    {&User::autoSave, "autoSave"},
    {&User::backupPath, "backupPath"},
    {&User::egglayer, "egglayer"},
};

constexpr TextColumn afterLifeYears[] = {
    {&User::proestrus, "proestrus"},
    {&User::estrus, "estrus"},
    {&User::diestrus, "diestrus"},
    {&User::anestrus, "anestrus"},
    {&User::showMonths, "showMonths"},
    {&User::useBreedColorLists, "useBreedColorLists"},
    {&User::swapMF, "swapMF"},
    {&User::deleteBackups, "deleteBackups"},
};

// A number read from the column, whole years by dropping the fraction.
qint64 wholeYears(const RecordSet* rs)
{
    const double value = dataConnect::GetFieldVal(rs, QStringLiteral("lifeYears"));
    if (!std::isfinite(value)) return 0;
    constexpr double limit = static_cast<double>(std::numeric_limits<qint64>::max());
    if (value >= limit) return std::numeric_limits<qint64>::max();
    if (value <= -limit) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(value));
}

} // namespace

namespace {

const QString settingsQuery = QStringLiteral("SELECT * FROM settings WHERE id = 1");

} // namespace

void User::getSettings(db::Connection& connection, ProgramDates dates)
{
    const auto rs = dataConnect::GetRecordset(connection, settingsQuery);
    load(rs.get(), dates);
}

void User::load(const RecordSet* rs, ProgramDates dates)
{
    const auto text = [rs](const char* column) {
        return dataConnect::GetFieldString(rs, QString::fromLatin1(column), false);
    };

    animalType = text("Animal");
    country = text("Country");
    // Settings not entered yet: the rest keeps its values.
    if (animalType.isEmpty() || country.isEmpty()) return;
    if (dates == ProgramDates::FollowCountry) mysystem::checkUSDateFormat(country);

    for (const TextColumn& c : beforeLifeYears) this->*c.property = text(c.column);
    lifeYears = wholeYears(rs);
    for (const TextColumn& c : afterLifeYears) this->*c.property = text(c.column);

    if (male.isEmpty()) male = QStringLiteral("Male");
    if (female.isEmpty()) female = QStringLiteral("Female");
    if (pictureQuality.isEmpty()) pictureQuality = QStringLiteral("320");
}
