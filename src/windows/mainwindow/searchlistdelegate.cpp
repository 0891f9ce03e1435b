#include "windows/mainwindow/searchlistdelegate.h"
#include "data/db/guarded.h"

#include "base/darkmode.h"
#include "base/guiwait.h"
#include "base/pictures.h"
#include "widgets/publicvar.h"
#include "data/lists/animallooks.h"
#include "widgets/controls/recordlist.h"
#include "widgets/rowpainting.h"
#include "data/db/database.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace searchlist {

namespace {

// The looks of this many rows are read at once: a screenful and more.
constexpr qsizetype rowsPerRead = 500;

// Photos are kept no higher than this: enough for any row height in use,
// and a full herd's pictures would not fit in memory at their stored size.
constexpr int keptPhotoHeight = 96;

} // namespace

Sex sexOf(const QString& storedSex)
{
    if (storedSex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) return Sex::Male;
    if (storedSex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) return Sex::Female;
    return Sex::Other;
}

// ------------------------------------------------------------------- looks

db::Connection* RowLooks::openConnection() const
{
    return herd_ ? mainwindow::openConnectionOf(herd_->openHerd()) : nullptr;
}

void RowLooks::invalidate()
{
    loaded_ = false;
    byId_.clear();
    photos_.clear();
}

RowLook RowLooks::look(int row, const QString& id)
{
    using Model = lists::SearchListModel;
    const QVariant read = list_.data(list_.index(row, 0), Model::LookRole);
    if (read.isValid()) {
        loaded_ = true;
        const int flags = read.toInt();
        return {flags & Model::SexMale ? Sex::Male : flags & Model::SexFemale ? Sex::Female : Sex::Other,
                (flags & Model::MyStock) != 0};
    }
    const auto kept = byId_.constFind(id);
    if (kept != byId_.constEnd()) return *kept;
    loadFrom(row, id);
    return byId_.value(id);
}

// The rows about to be painted: the animals from this row on, in one query
// for a screenful and more, so a long list costs what is shown, not the table.
void RowLooks::loadFrom(int row, const QString& id)
{
    loaded_ = true;
    if (!openConnection()) return;
    QStringList ids;
    const auto take = [this, &ids](const QString& rowId) {
        if (rowId.isEmpty() || byId_.contains(rowId)) return;
        // Kept as read, so an id without a row is not asked for again.
        byId_.insert(rowId, RowLook{});
        ids << rowId;
    };
    take(id);
    const int count = list_.rowCount();
    for (int r = std::max(0, row); r < count && ids.size() < rowsPerRead; ++r) take(list_.idAt(r));
    const long long refusalsBefore = guiWait::refusals();
    loadListed(ids);
    // Painted while another program held the file (the list paints without
    // waiting): nothing of this read is kept, the rows are read again when
    // next painted.
    if (guiWait::refusals() != refusalsBefore)
        for (const QString& asked : ids) byId_.remove(asked);
}

void RowLooks::loadListed(const QStringList& ids)
{
    for (const lists::AnimalLook& look : lists::animalLooks(*openConnection(), ids))
        byId_.insert(look.id, RowLook{sexOf(look.storedSex), look.myStock});
}

QPixmap RowLooks::photo(const QString& id)
{
    const auto kept = photos_.constFind(id);
    if (kept != photos_.constEnd()) return *kept;
    QPixmap pixmap;
    if (db::Connection* database = openConnection(); database && !id.isEmpty()) {
        const long long refusalsBefore = guiWait::refusals();
        QImage image = lists::firstStoredPhoto(*database, id);
        if (guiWait::refusals() != refusalsBefore) return pixmap;  // read again when next painted
        if (!image.isNull() && image.height() > keptPhotoHeight)
            image = image.scaledToHeight(keptPhotoHeight, Qt::SmoothTransformation);
        pixmap = QPixmap::fromImage(image);
    }
    photos_.insert(id, pixmap);
    return pixmap;
}

// ------------------------------------------------------------ the painting

QColor nameColour(Sex sex, bool selected, bool dark, const QColor& listText)
{
    if (selected) return Qt::white;
    switch (sex) {
    case Sex::Male:
        return dark ? publicVar.FontM : QColor(0, 0, 255);
    case Sex::Female:
        return dark ? publicVar.FontF : QColor(128, 0, 128);
    case Sex::Other:
        break;
    }
    return listText;
}

PhotoPlacement placePhoto(const QSize& picture, int cellHeight, bool stored)
{
    if (picture.isEmpty()) return {QRect(), 2};
    const double side = stored ? cellHeight : picture.height();
    const double ratio = double(picture.height()) / picture.width();
    const double width = ratio < 1 ? side : side / ratio;
    const double height = ratio < 1 ? side * ratio : side;
    const int top = static_cast<int>(std::lround(cellHeight / 2.0 - height / 2.0));
    const QRect box(0, top, static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    return {box, 2 + box.width()};
}

SearchListDelegate::SearchListDelegate(RowLooks& looks, QObject* parent)
    : QStyledItemDelegate(parent)
    , looks_(looks)
{
}

void SearchListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setClipRect(option.rect);
    displayGraphics::paintRows(painter, option.rect, index.row(), option.palette);
    if (option.state & QStyle::State_Selected) {
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    }
    // On a failure the row keeps its background.
    guarded::run("SearchListDelegate.paint", [&] { paintText(painter, option, index); });
    painter->restore();
}

void SearchListDelegate::paintText(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QString id = index.data(lists::SearchListModel::IdRole).toString();
    const QString name = index.data(Qt::DisplayRole).toString();
    const RowLook look = id.isEmpty() ? RowLook{} : looks_.look(index.row(), id);
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = option.rect;

    QFont font = option.font;
    font.setBold(false);
    painter->setFont(font);
    painter->setPen(nameColour(look.sex, selected, darkmode::isDark(option.palette),
                               option.palette.color(QPalette::Text)));
    const int baseline = cell.top() + nameBaseline(cell.height());

    if (!photoMode_) {
        painter->drawText(QPoint(cell.left() + 2, baseline), name);
        if (look.myStock && !id.isEmpty()) {
            const int nameWidth = QFontMetrics(font).horizontalAdvance(name);
            painter->drawPixmap(cell.left() + nameWidth + 3, cell.top() + 3, pictures::heart_8());
        }
        return;
    }

    QPixmap picture = id.isEmpty() ? QPixmap() : looks_.photo(id);
    const bool stored = !picture.isNull();
    if (!stored) picture = pictures::photos();
    const PhotoPlacement place = placePhoto(picture.size(), cell.height(), stored);
    if (!place.picture.isEmpty()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(place.picture.translated(cell.topLeft()), picture);
    }
    painter->drawText(QPoint(cell.left() + place.nameX, baseline), name);
}

// ------------------------------------------------------------------ parts

SearchListParts& SearchListParts::of(RecordList* list)
{
    if (auto* parts = list->findChild<SearchListParts*>(QString(), Qt::FindDirectChildrenOnly)) return *parts;
    return *new SearchListParts(list);
}

SearchListParts& SearchListParts::of(RecordList* list, const mainwindow::OpenHerd& herd)
{
    SearchListParts& parts = of(list);
    parts.looks_.readFrom(herd);
    return parts;
}

SearchListParts::SearchListParts(RecordList* list)
    : QObject(list)
    , model_(new lists::SearchListModel(this))
{
    delegate_ = new SearchListDelegate(looks_, this);
    model_->setColumns(std::max(1, list->columnCount()));
    model_->setHeading(list->headings().value(0));
    // Whatever filled the list, the looks kept belong to the rows before.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { looks_.invalidate(); });
    list->setExternalModel(model_, lists::SearchListModel::IdRole);
    list->setItemDelegate(delegate_);
    // The names and looks are read as the rows are painted.
    list->setPaintWithoutWaits(true);
}

} // namespace searchlist
