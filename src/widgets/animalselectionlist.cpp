#include "widgets/animalselectionlist.h"

#include "base/language.h"
#include "data/choicelists.h"

#include <QHeaderView>
#include <QLabel>

AnimalSelectionList::AnimalSelectionList(QWidget* parent) : RecordList(parent)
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
    if (caption) {
        caption->setTextFormat(Qt::PlainText); // the animal type comes from the database
        caption->setText(lists::vacDietCaption(myStockOnly));
    }
    clearSelection();
    setRows(lists::vacDietRows(myStockOnly, extraCondition));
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
