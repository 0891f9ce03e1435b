#pragma once
// The main window's animal list (lstSearch): the model it shows and how its
// rows are painted. A row carries its animal's id; its name comes with the
// row, coloured by the animal's sex, followed by a heart for the breeder's own
// stock or preceded by a photo in photo mode. Sex, stock and photos come from
// a cache that every fill renews, so painting never queries row by row.

#include "data/search/searchlist.h"
#include "windows/mainwindow/windowparts.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include <vector>

class RecordList;
namespace db {
class Connection;
}

namespace searchlist {

enum class Sex : quint8 { Other, Male, Female };

// What a row shows besides its name.
struct RowLook {
    Sex sex = Sex::Other;
    bool myStock = false;
};

// The stored sex word as a sex: "male" and "female" in any letter case.
Sex sexOf(const QString& storedSex);

// The looks of the listed animals, valid for one fill. A list of the ids of
// a fill reads them with the names of the rows shown; the looks of rows given
// whole are read when first asked for after the fill, for the rows from there
// on at once. Photos are read once per fill and animal, when the row is first
// painted in photo mode.
class RowLooks {
public:
    // The looks of the rows of this list.
    explicit RowLooks(const lists::SearchListModel& list) : list_(list) {}

    // The looks are read from the file `herd` holds open, which outlives the
    // list; none are read before this is set or while no file is open.
    void readFrom(const mainwindow::OpenHerd& herd) { herd_ = &herd; }

    // A fill began: what was kept belongs to the list before.
    void invalidate();
    // The look of the row showing this animal.
    RowLook look(int row, const QString& id);
    // The animal's first stored picture; null when it has none.
    QPixmap photo(const QString& id);
    bool isLoaded() const { return loaded_; }

private:
    void loadFrom(int row, const QString& id);
    void loadListed(const QStringList& ids);
    db::Connection* openConnection() const;

    const lists::SearchListModel& list_;
    const mainwindow::OpenHerd* herd_ = nullptr;
    bool loaded_ = false;
    QHash<QString, RowLook> byId_;    // read for rows given whole
    QHash<QString, QPixmap> photos_;
};

// The colour of a name: white on a selected row, else the sex's colour (in
// dark mode the program's male and female colours), else `listText`.
QColor nameColour(Sex sex, bool selected, bool dark, const QColor& listText);

// Where a photo goes in a cell of this height and where the name starts
// after it. A stored picture fills a box as high as the cell; without one the
// placeholder keeps its own height. The picture keeps its proportions and is
// centred vertically at the cell's left edge.
struct PhotoPlacement {
    QRect picture;  // relative to the cell
    int nameX = 0;
};
PhotoPlacement placePhoto(const QSize& picture, int cellHeight, bool stored);

// The text baseline in a row of this height.
inline int nameBaseline(int rowHeight) { return rowHeight / 2 + 6; }

// Paints lstSearch's rows: alternating bands, the selection, the name in its
// colour and the heart, or the photo and the name in photo mode.
class SearchListDelegate : public QStyledItemDelegate {
public:
    SearchListDelegate(RowLooks& looks, QObject* parent = nullptr);

    void setPhotoMode(bool on) { photoMode_ = on; }
    bool photoMode() const { return photoMode_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    RowLooks& looks_;
    bool photoMode_ = false;
};

// The model, looks and painter of one list: a child of the list, made and
// installed on the list the first time it is asked for.
class SearchListParts : public QObject {
    Q_OBJECT
public:
    static SearchListParts& of(RecordList* list);
    // The same, the looks read from the file `herd` holds open.
    static SearchListParts& of(RecordList* list, const mainwindow::OpenHerd& herd);

    lists::SearchListModel& model() { return *model_; }
    RowLooks& looks() { return looks_; }
    SearchListDelegate& delegate() { return *delegate_; }

private:
    explicit SearchListParts(RecordList* list);

    lists::SearchListModel* model_ = nullptr;
    RowLooks looks_{*model_};
    SearchListDelegate* delegate_ = nullptr;
};

} // namespace searchlist
