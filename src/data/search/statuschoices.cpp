#include "data/search/statuschoices.h"

#include "base/language.h"
#include "data/search/searchlist.h"
#include "data/db/user.h"


#include <array>

namespace lists {

namespace {

struct Title {
    StatusFilter filter;
    const char* text;  // the program's text; empty for the my-stock title
};

constexpr std::array<Title, 13> titles{{
    {StatusFilter::MyStock, ""},
    {StatusFilter::AllRecords, "All Records"},
    {StatusFilter::AgeUnder12Months, "Age < 12 Months"},
    {StatusFilter::AgeOver12Months, "Age > 12 Months"},
    {StatusFilter::Leased, "Leased"},
    {StatusFilter::Retired, "Retired"},
    {StatusFilter::ForSale, "For Sale"},
    {StatusFilter::SoldStock, "Sold Stock"},
    {StatusFilter::NotMyStock, "Not My Stock"},
    {StatusFilter::DeceasedStock, "Deceased Stock"},
    {StatusFilter::PurchasedStock, "Purchased Stock"},
    {StatusFilter::HasPhoto, "Has a photo (stored)"},
    {StatusFilter::OrphanRecord, "Orphan Record"},
}};

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString statusTitle(const User& user, StatusFilter filter)
{
    if (filter == StatusFilter::MyStock) return QStringLiteral("My ") + user.animalType;
    for (const Title& title : titles) {
        if (title.filter == filter) return QLatin1String(title.text);
    }
    return {};
}

QStringList statusTitlesShown(const User& user)
{
    QStringList shown;
    shown << language::gl(QStringLiteral("My")) + QLatin1Char(' ') + user.animalType;
    for (std::size_t i = 1; i < titles.size(); ++i) shown << language::gl(QLatin1String(titles[i].text));
    return shown;
}

std::optional<StatusFilter> statusFilterOf(const User& user, const QString& value, const QString& shown)
{
    if (value.isEmpty() && shown.isEmpty()) return std::nullopt;
    const QString& mine = user.animalType;
    if (same(value, QStringLiteral("My ") + mine)
        || (!shown.isEmpty() && same(shown, language::gl(QStringLiteral("My")) + QLatin1Char(' ') + mine))) {
        return StatusFilter::MyStock;
    }
    for (std::size_t i = 1; i < titles.size(); ++i) {
        if (same(value, QLatin1String(titles[i].text))) return titles[i].filter;
    }
    return std::nullopt;
}



} // namespace lists
