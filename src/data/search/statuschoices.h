#pragma once
// The fixed choices of the search pane's first value box: the status filter
// titles (first field "Status") and the title choices (first field "Title").

#include <QString>
#include <QStringList>

#include <optional>

class User;

namespace lists {

class SearchListModel;

// The status filters, in the order of their titles.
enum class StatusFilter {
    MyStock,
    AllRecords,
    AgeUnder12Months,
    AgeOver12Months,
    Leased,
    Retired,
    ForSale,
    SoldStock,
    NotMyStock,
    DeceasedStock,
    PurchasedStock,
    HasPhoto,
    OrphanRecord,
};

// The title of a filter as the program's own text; the first is "My " and
// the species word of `user`.
QString statusTitle(const User& user, StatusFilter filter);
// The titles as shown: each translated, except that the first is the
// translated "My", a space and the species word of `user` as stored.
QStringList statusTitlesShown(const User& user);

// The filter whose title the value is, letter case ignored, the first title
// with the species word of `user`. The value is the program's own text (after
// the reverse language look-up); `shown` is the value as the user saw it, so
// that the first title is also recognised when the language file translates "My".
std::optional<StatusFilter> statusFilterOf(const User& user, const QString& value, const QString& shown = QString());



} // namespace lists
