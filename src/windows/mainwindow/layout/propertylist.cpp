/*
 * Turns the compact property text of a layout row into a lookup table and answers typed questions
 * about it. The constructor cuts the text into entries with splitEntries and stores them by
 * trimmed key. text, number and colour then convert a stored string at the moment it is asked for,
 * so a malformed value shows up as a fallback or a default there and not while parsing. The list
 * of known keys is separate: parsing stores unknown keys too, and a caller has to ask
 * isKnownPropertyKey itself.
 */
#include "windows/mainwindow/layout/propertylist.h"

namespace layout {
namespace {

// Splits at ';' that is not written "\;".
QStringList splitEntries(const QString& text)
{
    QStringList entries;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash is special only directly before ';', so "hint=a\;b;bold" gives "hint=a;b"
        // and "bold", while other backslashes stay in the value.
        if (c == QLatin1Char('\\') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char(';')) {
            current += QLatin1Char(';');
            ++i;
        } else if (c == QLatin1Char(';')) {
            entries << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last entry has no closing ';'. Empty text therefore yields one empty entry, which the
    // constructor skips.
    entries << current;
    return entries;
}

} // namespace

PropertyList::PropertyList(const char* text)
{
    for (const QString& entry : splitEntries(QString::fromUtf8(text ? text : ""))) {
        if (entry.trimmed().isEmpty()) continue;
        // Only the first '=' separates, so a value may contain more of them and keeps its outer
        // spaces. A repeated key overwrites the earlier value.
        const int equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0)
            values_.insert(entry.trimmed(), QString());
        else
            values_.insert(entry.left(equals).trimmed(), entry.mid(equals + 1));
    }
}

QString PropertyList::text(const QString& key, const QString& fallback) const
{
    // A bare key such as "bold" is present with an empty value, so it returns that and not the
    // fallback.
    return values_.value(key, fallback);
}

int PropertyList::number(const QString& key, int fallback) const
{
    bool ok = false;
    const int value = values_.value(key).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QColor PropertyList::colour(const QString& key) const
{
    const QStringList parts = values_.value(key).split(QLatin1Char(','));
    // A missing key splits into one empty part and ends here.
    if (parts.size() != 3) return QColor();
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
}

const QStringList& knownPropertyKeys()
{
    static const QStringList keys = {
        // text look
        QStringLiteral("font"), QStringLiteral("size"), QStringLiteral("bold"), QStringLiteral("italic"),
        QStringLiteral("underline"), QStringLiteral("align"), QStringLiteral("textColor"),
        // frames and fills
        QStringLiteral("fill"), QStringLiteral("fillAlpha"), QStringLiteral("border"), QStringLiteral("borderColor"),
        QStringLiteral("borderColor2"), QStringLiteral("radius"), QStringLiteral("transparent"),
        // pictures
        QStringLiteral("picture"), QStringLiteral("pressedLook"), QStringLiteral("finger"),
        // behaviour
        QStringLiteral("tabIndex"), QStringLiteral("noFocus"), QStringLiteral("multiline"),
        QStringLiteral("selectable"), QStringLiteral("readOnly"), QStringLiteral("password"), QStringLiteral("hint"),
        QStringLiteral("items"), QStringLiteral("editable"), QStringLiteral("autoComplete"), QStringLiteral("listIndex"), QStringLiteral("checked"),
        QStringLiteral("value"), QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("lineStep"),
        QStringLiteral("pageStep"), QStringLiteral("vertical"), QStringLiteral("live"), QStringLiteral("selected"),
        QStringLiteral("period"), QStringLiteral("mode"), QStringLiteral("minBefore"), QStringLiteral("minAfter"),
        QStringLiteral("dockBefore"), QStringLiteral("dockAfter"), QStringLiteral("scroll"),
        // lists
        QStringLiteral("header"), QStringLiteral("gridLines"), QStringLiteral("multiSelect"),
        QStringLiteral("rowHeight"), QStringLiteral("hierarchical"), QStringLiteral("sortColumn"),
        QStringLiteral("alternate"),
    };
    return keys;
}

bool isKnownPropertyKey(const QString& key)
{
    // The match is case-sensitive.
    return key.startsWith(QLatin1String("x-")) || knownPropertyKeys().contains(key);
}

} // namespace layout
