/*
 * Asks Qt for the font families and sorts them; names that differ only in case keep Qt's order.
 */
#include "base/fontlist.h"

#include <QFontDatabase>

#include <algorithm>

namespace fontList {

QStringList installedFonts()
{
    QStringList names = QFontDatabase::families();
    std::stable_sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace fontList
