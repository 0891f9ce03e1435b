#include "widgets/paperprint.h"

#include "base/graphics.h"
#include "base/mysystem_dates.h"
#include "base/wordwrap.h"
#include "data/animals/animalrelations.h"
#include "engine/reports/listsource.h"
#include "widgets/paperjob.h"

#include <QDateTime>
#include <QPrinter>

namespace Print {

namespace {

// The page of names.
constexpr double nameLeft = 20;
constexpr double titleBaseline = 50;
constexpr double headingBaseline = 72;
constexpr double ruleLevel = 76;
constexpr double lastBaseline = 500;
constexpr int nameSize = 10;

// The text block.
constexpr double bodyTop = 100;
constexpr double continuedTop = 50;
constexpr int blockTitleSize = 14;
constexpr int bodySize = 10;
constexpr int wrapColumns = 110;

void printHeader(const ListSource& list, Graphics& page, int startColumn, const QString& title, bool withHeadings)
{
    page.setBold(true);
    page.drawString(title, nameLeft, titleBaseline);
    if (withHeadings) {
        double x = nameLeft;
        for (int column = startColumn; column < list.columnCount(); ++column) {
            const int width = list.actualWidth(column);
            if (width != 0) page.drawString(list.heading(column), x, headingBaseline);
            x += width;
        }
    }
    page.setBold(false);
    page.drawLine(0, ruleLevel, page.width(), ruleLevel);
}

} // namespace

void printPaintedNames(db::Connection& connection, const ListSource& list, int startColumn, const QString& title, int,
                       QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    const std::unique_ptr<PaperJob> job = PaperJob::start(printer, parent, QStringLiteral("Print.printPaintedNames"));
    if (!job) return;
    // Every name in one query: a long list stays quick.
    const QHash<QString, QString> names = animalrelations::titleNames(connection);

    Graphics& page = job->page();
    page.setTextSize(nameSize);
    printHeader(list, page, startColumn, title, false);
    double baseline = ruleLevel;
    for (int row = 0; row < list.rowCount(); ++row) {
        baseline += nameSize + 2;
        const QString name = names.value(list.rowTag(row).toString());
        double x = nameLeft;
        for (int column = startColumn; column < list.columnCount(); ++column) {
            const int width = list.actualWidth(column);
            if (width != 0 && !name.isEmpty()) page.drawString(name, x, baseline);
            x += width;
        }
        if (baseline > lastBaseline) {
            if (!job->newPage()) return;
            printHeader(list, page, startColumn, title, true);
            baseline = ruleLevel;
        }
    }
    job->finish();
}

void printTextBlock(const QString& title, const QString& text, QWidget* parent)
{
    const QString dated = text + QStringLiteral("\n\n (Information current as of ") +
                          mysystem::cShortDate(QDateTime::currentDateTime()) + QLatin1Char(')');
    QStringList lines = textLines(validate::WordWrap(dated, wrapColumns));
    // The wrapping ends the text with a line end, which is no line of its own.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    const std::unique_ptr<PaperJob> job = PaperJob::start(printer, parent, QStringLiteral("Print.printTextBlock"));
    if (!job) return;

    Graphics& page = job->page();
    page.setTextSize(blockTitleSize);
    page.setBold(true);
    page.drawString(title, nameLeft, titleBaseline);
    page.setBold(false);
    page.setTextSize(bodySize);
    const double step = page.lineSpacing();
    const double descent = step - page.ascent();
    double baseline = bodyTop;
    for (const QString& line : lines) {
        // A line that would run below the printable page goes on the next.
        if (baseline + descent > page.height()) {
            if (!job->newPage()) return;
            page.setTextSize(bodySize);
            page.setBold(false);
            baseline = continuedTop;
        }
        if (!line.trimmed().isEmpty()) page.drawString(line, nameLeft, baseline);
        baseline += step;
    }
    job->finish();
}

} // namespace Print
