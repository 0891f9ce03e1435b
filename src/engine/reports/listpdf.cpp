#include "engine/reports/listpdf.h"

#include "base/graphics.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "engine/charts/chartdrawing.h"
#include "engine/pdf/pdftable.h"
#include "engine/reports/animalpdf.h"
#include "engine/reports/listsource.h"
#include "engine/reports/reportsections.h"

#include <cmath>

namespace Print {

namespace {

// Narrower columns are left out: they hold marks, not texts.
constexpr int narrowestColumn = 20;
constexpr double tableLeft = 50;
constexpr double firstTop = 90;
constexpr double continuedTop = 50;
constexpr double tableWidth = 742;
constexpr double titleSize = 10;

QString fileFor(const pdfs::DocumentTarget& target, const QString& title)
{
    QString error;
    const QString titleName = target.animal ? target.animal->titleName : QString();
    const QString path = pdfs::documentFile(target, title, titleName, error);
    if (path.isEmpty()) pdfs::reportFailure(QStringLiteral("Print.printPdfList"), error);
    return path;
}

// Ends the document; the file, or empty after saying why.
QString finished(pdf::Document& document, const char* source)
{
    if (!document.isOpen() || !document.finish()) {
        pdfs::reportFailure(QString::fromLatin1(source), document.error());
        return {};
    }
    return document.path();
}

} // namespace

QString printPdfList(const pdfs::DocumentTarget& target, const ListSource& list, const QString& title,
                     const QString& fileTitle)
{
    if (list.rowCount() == 0) {
        messages::msgBox(language::gl(QStringLiteral("Nothing to print")));
        return {};
    }
    const QString path = fileFor(target, fileTitle.isEmpty() ? title : fileTitle);
    if (path.isEmpty()) return {};
    pdf::Options options;
    options.orientation = pdf::Orientation::Landscape;
    pdf::Document document(path, options);
    if (!document.isOpen()) return finished(document, "Print.printPdfList");

    // The title, centred over the table's width on the first page only.
    Graphics& page = document.graphics();
    page.setFontName(pdfs::fontName);
    page.setTextSize(titleSize);
    page.setBold(false);
    page.setForeColor(Qt::black);
    const double titleLeft = tableLeft + (tableWidth - page.stringWidth(title)) / 2;
    page.drawString(title, std::max(tableLeft, titleLeft), continuedTop + page.ascent());

    const double height = std::trunc(document.pageSize().height() - 100);
    pdf::Table::Style style;
    style.fontFamily = pdfs::fontName;
    pdf::Table table = pdfs::listTable(list, title, narrowestColumn, tableWidth, style);
    table.draw(document.graphics(), tableLeft, firstTop, height - 40);
    while (table.haveMore() && document.isOpen()) {
        if (!document.newPage()) break;
        table.draw(document.graphics(), tableLeft, continuedTop, height);
    }
    return finished(document, "Print.printPdfList");
}

QString printPdfChart(const pdfs::DocumentTarget& target, const pdfs::ChartPicture& chart, const QString& title)
{
    const QString path = fileFor(target, title);
    if (path.isEmpty()) return {};
    pdf::Options options;
    options.orientation = pdf::Orientation::Landscape;
    pdf::Document document(path, options);
    if (!document.isOpen()) return finished(document, "Print.printPdfChart");

    // Paper is white whatever the desktop's look.
    charts::ChartState state = chart.state;
    state.foreColor = Qt::black;
    charts::PointCache cache;
    Graphics& page = document.graphics();
    bool whole = true;
    switch (state.mode) {
    case charts::Mode::Weight: whole = charts::drawWeightChart(page, chart.connection, state, cache); break;
    case charts::Mode::Produce: whole = charts::drawProduceChart(page, chart.connection, state, cache); break;
    case charts::Mode::None: break;
    }
    if (!whole) {
        pdfs::reportFailure(QStringLiteral("Print.printPdfChart"),
                            language::gl(QStringLiteral("The chart could not be drawn whole.")));
        return {};
    }
    return finished(document, "Print.printPdfChart");
}

} // namespace Print
