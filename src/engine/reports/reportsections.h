#pragma once
// The pages of an animal report, one writer per kind of section. Each begins
// its own landscape page or pages (the photo draws on the details page) and
// returns false when the document failed, which ends the report; the
// document tells why. All positions are in points from the page's top left
// corner.

#include "data/db/database.h"
#include "engine/charts/chartstate.h"
#include "engine/pdf/pdftable.h"
#include "engine/reports/reportpages.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class Animal;
class ListSource;

namespace pdfs {

// The picture box of the details page: top left corner and longest side.
constexpr double photoLeft = 400;
constexpr double photoTop = 100;
constexpr double photoSide = 350;

// A framed page in the accent colour with the name in bold and the details
// below, and the animal's main photo boxed beside them.
bool addPdfBasicInfo(ReportPages& pages, const QString& name, const QString& details, const QColor& accent,
                     const std::optional<QImage>& photo);

// The photo's box for a picture: the longer side 350, the other in
// proportion, cut to whole points.
QSizeF photoBox(const QSize& picture);
// The animal's main photo as the details page shows it: the stored one when
// photos are kept in the database, else any picture its photo file holds,
// read by content (PNG, JPEG, ... whatever the file's name ends in); none
// when there is no such picture.
std::optional<QImage> mainPhoto(const Animal& animal, bool photosStored);

// The list as a table under the title, over as many pages as it needs; the
// columns hidden on screen are left out. A list without rows adds nothing.
// With "Pairs" in the title (any letter case) ".." goes from every cell.
bool addPdflist(ReportPages& pages, const ListSource& list, const QString& title, const QColor& accent);

// The heading in bold and the text below; an empty text adds nothing.
bool addPdfTextBlock(ReportPages& pages, const QString& heading, const QString& text);

// The chart of the control as it stands, twice: compared with all records
// above and with its litter below, each at the chart's size (cut to what
// keeps the two apart and on the page) and framed. The control itself is not
// changed. A chart that could not be drawn whole
// says so, and the report goes on.
struct ChartPicture {
    charts::ChartState state;
    QSizeF size;
    std::shared_ptr<db::Connection> connection;  // the chart's records are read from it
};
bool addPdfChart(ReportPages& pages, const ChartPicture& chart, const QString& title);

// Removes ".." from a cell of a list whose title holds "Pairs".
QString pairsCell(const QString& cell, const QString& title);

// The list as a table `width` wide, its headings in the first row: only the
// columns wider than `narrowest` on screen, every cell through pairsCell;
// the columns share the width by what their texts need.
pdf::Table listTable(const ListSource& list, const QString& title, int narrowest, double width,
                     const pdf::Table::Style& style);

} // namespace pdfs
