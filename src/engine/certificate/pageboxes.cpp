// The 63 animal boxes: each box's name line (leading text, prefix, name,
// suffix and trailing text as runs on one baseline, each in its colour),
// then the box picture and the further lines of the box's text.

#include "base/graphics.h"
#include "base/wordwrap.h"
#include "engine/certificate/certificatepage.h"
#include "engine/certificate/certificatetext.h"

#include <cmath>

namespace certificate::detail {
namespace {

constexpr int boxCount = 63;
const QColor black(0, 0, 0);

bool holds(const QString& text, const char* field)
{
    return text.contains(QLatin1String(field), Qt::CaseInsensitive);
}

// Neither empty nor a single blank.
bool shows(const QString& part)
{
    return !part.isEmpty() && part != QLatin1String(" ");
}

double cut(double value)
{
    return std::trunc(value);
}

QString normalised(const QString& text)
{
    return textLines(text).join(QLatin1Char('\n'));
}

// What the name line leaves for the rest of the box.
struct NameLine {
    double left = 0;      // where the box's text begins
    double baseline = 0;
    bool hasName = false;
    bool wrapped = false;
    qsizetype extraLines = 0;
};

const QString& generationTemplate(const PrintSettings& s, int column)
{
    switch (column) {
    case 0: return s.gen0;
    case 1: return s.gen1;
    case 2: return s.gen2;
    case 3: return s.gen3;
    case 4: return s.gen4;
    default: return s.gen5;
    }
}

FontSpec boxFont(const PrintSettings& s, int box)
{
    if (box == 0) return {s.subjectFontName, s.subjectfontSize, s.subjectFontBold, s.subjectfontitalic, s.subjectFontColour};
    return {s.FontName, s.fontSize, s.FontBold, s.FontItalic, s.nameColour};
}

NameLine drawNameLine(Page& page, int box, const LayoutObject& label, const QString& nameTemplate)
{
    Graphics& g = page.g;
    const PrintSettings& s = page.settings;
    NameLine line;
    line.left = page.x(label) + 2;
    // Measured in the font the page holds before the box's own.
    const double h = getStringHeight(g, nameTemplate, true);
    line.baseline = page.y(label) + 0.75 * h - 6;
    line.hasName = holds(nameTemplate, "[name]");
    if (!line.hasName) return line;

    const QString& id = label.animalId;
    const CertificateAnimal& animal = page.animals().animal(id);
    QString name = animal.name;
    const QString prefixPart = holds(nameTemplate, "[prefix]") && !animal.prefix.isEmpty()
                                   ? TrimLeadingLineEndings(animal.prefix + QLatin1Char(' '))
                                   : QString();
    const QString suffixPart = holds(nameTemplate, "[suffix]") ? QLatin1Char(' ') + animal.suffix : QString();
    const QString leading = page.replaced(getFieldsBeforeName(nameTemplate), id);
    const QString trailing = page.replaced(getFieldsafterName(nameTemplate), id);

    const FontSpec font = boxFont(s, box);
    g.setFontName(font.name);
    g.setTextSize(printSettings::number(font.size));
    const bool wholePrefix = printSettings::flag(s.prefixPartColour);
    const bool wholeSuffix = printSettings::flag(s.suffixPartColour);
    const QColor prefixColour = Page::colour(s.prefixColour);
    const QColor suffixColour = Page::colour(s.suffixColour);

    g.setForeColor(black);
    g.setBold(false);
    page.text(leading, line.left, line.baseline);

    g.setBold(printSettings::flag(font.bold));
    g.setItalic(printSettings::flag(font.italic));
    g.setForeColor(wholeSuffix && shows(suffixPart) ? suffixColour : prefixColour);
    double x = cut(line.left + getStringWidth(g, leading));
    page.text(prefixPart, x, line.baseline);

    const QString wrapped = validate::WordWrap(name, static_cast<int>(printSettings::wholeNumber(s.wrapLength)));
    if (name.size() + 1 < wrapped.size()) {
        line.extraLines = wrapped.split(QLatin1Char('\n')).size() - 2;
        name = wrapped;
        line.wrapped = true;
    }
    QColor nameColour = Page::colour(font.colour);
    if (wholePrefix) {
        if (shows(prefixPart)) nameColour = prefixColour;
    } else if (wholeSuffix && shows(suffixPart)) {
        nameColour = suffixColour;
    }
    g.setForeColor(nameColour);
    x = cut(x + getStringWidth(g, prefixPart));
    page.text(name, x, line.baseline);

    g.setForeColor(wholePrefix && shows(prefixPart) ? prefixColour : suffixColour);
    x = cut(x + getStringWidth(g, name));
    page.text(suffixPart, x, line.baseline);

    g.setForeColor(black);
    g.setItalic(false);
    g.setBold(false);
    x = cut(x + getStringWidth(g, suffixPart));
    page.text(trailing, x, line.baseline);
    return line;
}

// The picture's base height at 100 percent by box: the subject, parents and
// grandparents 50, great-grandparents 30, the outer generations none.
double baseHeight(int box)
{
    if (box <= 6) return 50;
    if (box <= 14) return 30;
    return 0;
}

struct BoxPicture {
    bool found = false;
    double width = 0; // cut to a whole number
    double gap = 1;
};

BoxPicture drawBoxPicture(Page& page, int box, const LayoutObject& label, const NameLine& line)
{
    BoxPicture drawn;
    const qint64 size = printSettings::wholeNumber(page.settings.genPicSize);
    if (size <= 3 || !page.animals().hasPicture(label.animalId)) return drawn;
    const double base = baseHeight(box);
    if (base <= 0) {
        drawn.found = true;
        return drawn;
    }
    const QImage& picture = page.animals().picture(label.animalId);
    if (picture.isNull()) return drawn;
    drawn.found = true;
    drawn.gap = 4;
    const double s = static_cast<double>(size);
    const double aspect = static_cast<double>(picture.width()) / static_cast<double>(picture.height());
    const double height = (s * base) / 100 * page.previewScaleX;
    const double fullWidth = (s * (base * aspect)) / 100 * page.previewScaleX;
    drawn.width = cut(fullWidth);
    const QRectF target(line.left, line.baseline + drawn.gap, drawn.width, height);
    if (!page.reaches(target)) return drawn;
    page.g.drawPicture(picture, target);
    if (printSettings::flag(page.settings.showShadow)) {
        page.g.setForeColor(Page::colour(page.settings.lineColour));
        page.g.drawRect(target.x(), target.y(), fullWidth, height);
    }
    return drawn;
}

void drawDetails(Page& page, const LayoutObject& label, const NameLine& line, const BoxPicture& picture)
{
    Graphics& g = page.g;
    const PrintSettings& s = page.settings;
    g.setItalic(false);
    g.setBold(false);
    g.setForeColor(Page::colour(QStringLiteral("0,0,0")));
    g.setTextSize(static_cast<float>(printSettings::number(s.fontSize)));

    const QString boxText = normalised(label.text).trimmed();
    const qsizetype p = boxText.indexOf(QLatin1Char('\n')) + 1;
    QString details;
    if (p > 0 && line.hasName)
        details = validate::WordWrap(boxText.mid(p - 1), static_cast<int>(printSettings::wholeNumber(s.wrapLength)));
    else if (p > 0)
        details = boxText;
    details.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    details = normalised(details).trimmed();

    const double pitch = printSettings::number(s.fontSize);
    const double left = picture.found ? cut(line.left + picture.width + picture.gap) : cut(line.left);
    double y = cut(pitch + line.baseline + picture.gap);
    if (line.wrapped) y = cut(pitch * static_cast<double>(line.extraLines) + y);
    for (const QString& text : details.split(QLatin1Char('\n'))) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty()) page.text(trimmed, left, y);
        y += pitch;
    }
}

} // namespace

void drawBoxes(Page& page)
{
    for (int box = 0; box < boxCount; ++box) {
        const LayoutObject& label = page.object(charts::Family::Box, box);
        if (label.animalId.isEmpty()) continue;
        const QString nameTemplate =
            textLines(generationTemplate(page.settings, getGenerationColumn(box))).value(0);
        const NameLine line = drawNameLine(page, box, label, nameTemplate);
        const BoxPicture picture = drawBoxPicture(page, box, label, line);
        drawDetails(page, label, line, picture);
    }
}

} // namespace certificate::detail
