#include "data/caseblindnames.h"

#include "data/schema.h"

namespace caseBlindNames {

QString startsOf(QChar first)
{
    QString starts(first);
    const QChar capital = first.toUpper();
    if (capital != first) starts += capital;
    // Capital I with dot lowers to "i" and a combining dot; the Kelvin sign
    // lowers to "k".
    if (first == QLatin1Char('i')) starts += QChar(0x0130);
    if (first == QLatin1Char('k')) starts += QChar(0x212A);
    return starts;
}

std::optional<QString> narrowedSelect(const QString& lowered, const QString& columns, const QString& test,
                                      const QVariantList& testValues, QVariantList& values)
{
    if (lowered.isEmpty() || lowered.front().unicode() >= 0x80) return std::nullopt;
    const QString select = QStringLiteral("SELECT %1 FROM tree WHERE %2 AND %3 AND (%4)")
                               .arg(columns, QLatin1String(schema::wholeHerd));
    // Numbers sort before every text and blobs after; lower() reads both as text.
    QStringList parts{select.arg(QStringLiteral("name < ''"), test), select.arg(QStringLiteral("name >= X''"), test)};
    values += testValues;
    values += testValues;
    for (const QChar start : startsOf(lowered.front())) {
        // Texts beginning with the character: from it up to the next one (UTF-8
        // order is that of the code points).
        parts << select.arg(QStringLiteral("name >= ? AND name < ?"), test);
        values << QString(start) << QString(QChar(start.unicode() + 1));
        values += testValues;
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

} // namespace caseBlindNames
