#include "engine/certificate/certificatetext.h"

#include "base/graphics.h"
#include "base/wordwrap.h"
#include "data/animals/lookups.h"

#include <QPainter>

#include <cmath>

namespace certificate {
namespace {

// 1-based position of the field, 0 when absent (letter case ignored).
qsizetype positionOf(const QString& line, QLatin1String field)
{
    return line.indexOf(field, 0, Qt::CaseInsensitive) + 1;
}

bool holds(const QString& line, QLatin1String word)
{
    return line.contains(word, Qt::CaseInsensitive);
}

QString keptWhenLong(const QString& candidate)
{
    return candidate.trimmed().size() > 2 ? candidate : QString();
}

bool isBlankPart(const QString& part)
{
    return part.isEmpty() || part == QLatin1String(" ");
}

} // namespace

double getStringWidth(const Graphics& g, const QString& text)
{
    return text.isEmpty() ? 0 : g.textWidth(text);
}

double getStringHeight(const Graphics& g, const QString& text, bool)
{
    const double width = std::trunc(getStringWidth(g, text));
    return std::trunc(g.textHeight(text, width));
}

QString TrimLeadingLineEndings(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && (text.at(first) == QLatin1Char('\r') || text.at(first) == QLatin1Char('\n')))
        ++first;
    return text.mid(first);
}

QString getFieldsBeforeName(const QString& line)
{
    const qsizetype cut = holds(line, QLatin1String("prefix")) ? positionOf(line, QLatin1String("[prefix]")) - 1
                                                               : positionOf(line, QLatin1String("[name]")) - 1;
    return cut > 0 ? keptWhenLong(line.left(cut)) : QString();
}

QString getFieldsafterName(const QString& line)
{
    const qsizetype fieldEnd = holds(line, QLatin1String("suffix")) ? positionOf(line, QLatin1String("[suffix]")) + 7
                                                                    : positionOf(line, QLatin1String("[name]")) + 5;
    const qsizetype count = line.size() - fieldEnd;
    return keptWhenLong(QLatin1Char(' ') + (count > 0 ? line.right(count) : QString()));
}

bool checkOtherFieldsInName(const QString& line)
{
    QString rest = line;
    for (const char* field : {"[prefix]", "[name]", "[suffix]"})
        rest.remove(QLatin1String(field), Qt::CaseInsensitive);
    return !rest.trimmed().isEmpty();
}

QImage makePrintTitleName(db::Connection& connection, const QString& line, const QString& id,
                          const TitleNameColours& colours, int wrapLength, QImage picture)
{
    if (picture.isNull()) return picture;
    const dataConnect::AnimalSummary animal = dataConnect::readAnimal(connection, id);
    QString prefix = animal.prefix;
    QString name = animal.name;
    const QString suffix =
        line.contains(QLatin1String("[name] [suffix]"), Qt::CaseInsensitive) ? QLatin1Char(' ') + animal.suffix : QString();
    const QString wrapped = validate::WordWrap(name, wrapLength);
    if (name.size() + 1 < wrapped.size()) name = wrapped;
    if (!prefix.isEmpty()) prefix += QLatin1Char(' ');

    QPainter painter(&picture);
    PainterGraphics g(painter);
    const bool prefixWins = colours.wholeNameInPrefixColour && !isBlankPart(prefix);
    g.setForeColor(colours.prefix);
    g.drawText(prefix, 0, 5);
    double x = g.textWidth(prefix);
    g.setForeColor(prefixWins ? colours.prefix
                   : (!colours.wholeNameInPrefixColour && colours.wholeNameInSuffixColour && !isBlankPart(suffix))
                       ? colours.suffix
                       : colours.name);
    g.drawText(name, x, 10);
    x += g.textWidth(name + QStringLiteral("    "));
    g.setForeColor(prefixWins ? colours.prefix : colours.suffix);
    g.drawText(suffix, x, 10);
    return picture;
}

} // namespace certificate
