#include "widgets/animalselectionlist.h"

#include "base/language.h"
#include "data/lists/choicelists.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "widgets/controls/recordrowsource.h"

#include <QHeaderView>
#include <QLabel>

#include <algorithm>
#include <memory>
#include <span>
#include <unordered_set>

namespace {

// The list's rows as ids in order; the names are read from the herd the ids
// came from a page at a time as rows are first shown or read, and once many
// pages have been asked for (a sort, a selection of everything) the rest in
// one pass. Once that herd has closed, names not read yet stay empty.
class AnimalRows : public RecordRowSource {
public:
    AnimalRows(const std::shared_ptr<db::Connection>& connection, std::vector<qint64> ids)
        : connection_(connection), ids_(std::move(ids))
    {
    }

    int rowCount() const override { return static_cast<int>(ids_.size()); }

    QStringList cells(int row) const override
    {
        const size_t index = static_cast<size_t>(row);
        if (names_.empty()) names_.resize(ids_.size());
        if (!read_.contains(index / pageRows)) readPageOf(index);
        return {QString::number(ids_[index]), std::move(names_[index])};
    }

private:
    static constexpr size_t pageRows = 128;
    static constexpr size_t pagesBeforeOnePass = 32;

    void readPageOf(size_t index) const
    {
        if (read_.size() >= pagesBeforeOnePass) return readAll();
        const size_t first = index / pageRows * pageRows;
        const size_t count = std::min(pageRows, ids_.size() - first);
        std::vector<QString> names = namesOf(std::span(ids_).subspan(first, count));
        std::move(names.begin(), names.end(), names_.begin() + static_cast<std::ptrdiff_t>(first));
        read_.insert(index / pageRows);
    }

    // Rows already handed out are not asked again, so their names may be
    // overwritten.
    void readAll() const
    {
        names_ = namesOf(ids_);
        for (size_t page = 0; page * pageRows < ids_.size(); ++page) read_.insert(page);
    }

    bool waiting() const override
    {
        const std::shared_ptr<db::Connection> connection = connection_.lock();
        return connection && connection->writerElsewhere();
    }

    std::vector<QString> namesOf(std::span<const qint64> ids) const
    {
        const std::shared_ptr<db::Connection> connection = connection_.lock();
        if (!connection) return std::vector<QString>(ids.size());
        return lists::vacDietNames(*connection, ids);
    }

    std::weak_ptr<db::Connection> connection_;
    std::vector<qint64> ids_;
    mutable std::vector<QString> names_;
    mutable std::unordered_set<size_t> read_;
};

} // namespace

AnimalSelectionList::AnimalSelectionList(HerdSource herd, QWidget* parent) : RecordList(parent), herd_(std::move(herd))
{
    setColumnCount(2);
    setHeadings({language::gl(QStringLiteral("Id")), language::gl(QStringLiteral("Name"))});
    // The name column is wider than the list, which then scrolls sideways.
    setColumnWidthsText(QStringLiteral("0,300"));
    header()->setSectionResizeMode(QHeaderView::Fixed);
    setMultiSelect(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void AnimalSelectionList::refill(bool myStockOnly, QLabel* caption, const std::optional<sql::Condition>& extraCondition)
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    if (caption) {
        static const User noSettings;
        caption->setTextFormat(Qt::PlainText); // the animal type comes from the database
        caption->setText(lists::vacDietCaption(herd ? herd->user() : noSettings, myStockOnly));
    }
    clearSelection();
    const std::shared_ptr<db::Connection> connection = herd ? herd->sharedConnection() : nullptr;
    std::vector<qint64> ids = connection ? lists::vacDietIds(*connection, myStockOnly, extraCondition)
                                         : std::vector<qint64>{};
    setRows(std::make_shared<AnimalRows>(connection, std::move(ids)));
}

void AnimalSelectionList::chooseAll(bool selected)
{
    if (selected) selectAll();
    else clearSelection();
}

std::vector<AnimalSelectionList::Chosen> AnimalSelectionList::chosen() const
{
    std::vector<Chosen> animals;
    for (const int row : selectedRows()) animals.push_back({cell(row, 0), cell(row, 1)});
    return animals;
}
