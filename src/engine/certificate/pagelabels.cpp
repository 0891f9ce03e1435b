// The certificate's own texts after the boxes: title and name, the two
// custom texts, the details, the generation headings, the organisation, the
// certification and the plain text. Each is drawn from its label's place;
// what a label does not set it takes from the label drawn before it.

#include "base/graphics.h"
#include "engine/certificate/certificatepage.h"

namespace certificate::detail {
namespace {

using charts::Family;

constexpr int headingCount = 5;

// Its first baseline lies one text size below the label's top.
double firstBaseline(const Page& page, const LayoutObject& label)
{
    return page.y(label) + page.g.textSize();
}

// One call: the graphics' own line height spaces the lines.
void drawWhole(Page& page, const LayoutObject& label, const QString& text)
{
    page.text(textLines(text).join(QLatin1Char('\n')), page.x(label), firstBaseline(page, label));
}

// Line by line, the other-text size + 2 apart; empty lines keep their place.
void drawSplit(Page& page, const LayoutObject& label, const QString& text)
{
    const double pitch = printSettings::number(page.settings.fontSize) + 2;
    const double x = page.x(label);
    double y = firstBaseline(page, label);
    for (const QString& line : textLines(text)) {
        page.text(line, x, y);
        y += pitch;
    }
}

void drawTitleAndName(Page& page)
{
    const PrintSettings& s = page.settings;
    const LayoutObject& title = page.object(Family::BoldTitle);
    page.applyFont({s.TitleFontName, s.titlefontSize, s.titleFontBold, s.titlefontitalic, s.TitleFontColour});
    if (!title.text.isEmpty()) {
        drawWhole(page, title, title.text);
        page.applyFont({s.subjectFontName, s.subjectfontSize, s.subjectFontBold, s.subjectfontitalic,
                        s.subjectFontColour});
    }
    const LayoutObject& name = page.object(Family::Name);
    drawWhole(page, name, name.text);
}

void drawCustomTexts(Page& page)
{
    const PrintSettings& s = page.settings;
    const FontSpec fonts[] = {
        {s.customFontName, s.customFontSize, s.customfontBold, s.customfontItalic, s.customFontColour},
        {s.customFontName_1, s.customFontSize_1, s.customfontBold_1, s.customfontItalic_1, s.customFontColour_1},
    };
    for (int i = 0; i < 2; ++i) {
        const LayoutObject& label = page.object(Family::CustomDetails, i);
        page.applyFont(fonts[i]);
        if (page.certificate.animalId.isEmpty()) throw StepFailure("no animal for the custom texts");
        drawSplit(page, label, page.replaced(label.text, page.certificate.animalId));
    }
}

void drawDetails(Page& page)
{
    const LayoutObject& label = page.object(Family::Details);
    page.g.setForeColor(Page::colour(QStringLiteral("0,0,0")));
    page.g.setTextSize(printSettings::number(page.settings.fontSize));
    page.g.setBold(false);
    drawSplit(page, label, label.text);
}

void drawHeadings(Page& page)
{
    for (int i = 0; i < headingCount; ++i) {
        const LayoutObject& heading = page.object(Family::Heading, i);
        if (!heading.visible) continue;
        page.g.setForeColor(heading.colour);
        drawWhole(page, heading, heading.text);
    }
}

} // namespace

void drawLabels(Page& page)
{
    drawTitleAndName(page);
    drawCustomTexts(page);
    drawDetails(page);
    drawHeadings(page);
    for (const Family family : {Family::Association, Family::Signed, Family::PlainText}) {
        const LayoutObject& label = page.object(family);
        drawWhole(page, label, label.text);
    }
}

} // namespace certificate::detail
