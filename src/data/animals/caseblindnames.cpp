#include "data/animals/caseblindnames.h"

#include "data/db/schema.h"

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

namespace {

// The ways a text can begin whose lowered form begins as `lowered` does, over
// its first `characters` characters (all plain). Only the last of them may be
// the dotted capital I: it lowers to two characters, the second no plain one.
QStringList beginnings(const QString& lowered, qsizetype characters)
{
    QStringList beginnings{QString()};
    for (qsizetype at = 0; at < characters; ++at) {
        QStringList longer;
        for (const QString& beginning : beginnings)
            for (const QChar start : startsOf(lowered.at(at)))
                if (at + 1 == characters || start != QChar(0x0130)) longer << beginning + start;
        beginnings = longer;
    }
    return beginnings;
}

} // namespace

std::optional<QString> narrowedSelect(const QString& lowered, const QString& columns, const QString& test,
                                      const QVariantList& testValues, QVariantList& values, qsizetype characters)
{
    qsizetype plain = 0;
    while (plain < characters && plain < lowered.size() && lowered.at(plain).unicode() < 0x80) ++plain;
    if (plain == 0) return std::nullopt;
    const QString select = QStringLiteral("SELECT %1 FROM tree WHERE %2 AND %3 AND (%4)")
                               .arg(columns, QLatin1String(schema::wholeHerd));
    // Numbers sort before every text and blobs after; lower() reads both as text.
    QStringList parts{select.arg(QStringLiteral("name < ''"), test), select.arg(QStringLiteral("name >= X''"), test)};
    values += testValues;
    values += testValues;
    for (const QString& beginning : beginnings(lowered, plain)) {
        // Texts with that beginning: from it up to the next one of its length
        // (UTF-8 order is that of the code points).
        parts << select.arg(QStringLiteral("name >= ? AND name < ?"), test);
        values << beginning << beginning.chopped(1) + QChar(beginning.back().unicode() + 1);
        values += testValues;
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

} // namespace caseBlindNames
