#pragma once
// The delimiter a name of the import window's delimiter list stands for.
#include <QString>

namespace convert {

// "Comma" ",", "Colon" ":", "Equals Sign" "=", "SemiColon" ";", "Space" a
// blank, "Tab" a tab, "Ahnentafel file" the word "Ahnentafel File"; any
// other text ",".
inline QString getDelimiter(const QString& name)
{
    const auto is = [&name](const char* word) { return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is("Colon")) return QStringLiteral(":");
    if (is("Equals Sign")) return QStringLiteral("=");
    if (is("SemiColon")) return QStringLiteral(";");
    if (is("Space")) return QStringLiteral(" ");
    if (is("Tab")) return QStringLiteral("\t");
    if (is("Ahnentafel file")) return QStringLiteral("Ahnentafel File");
    return QStringLiteral(",");
}

} // namespace convert
