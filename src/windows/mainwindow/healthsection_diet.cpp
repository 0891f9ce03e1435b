// The Diet page: the feeding round by weekday, narrowed by the page's option.
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/stoppedlist.h"
#include "windows/mainwindow/dietrows.h"

#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"
#include "widgets/rowpainting.h"

#include <QSignalBlocker>

namespace {

enum Column { IdColumn = 0, DayColumn = 1, TimeColumn = 2, CageColumn = 3 };

// The longest weekday name in the user's words.
QString longestDayName()
{
    QString longest;
    for (int day = 1; day <= 7; ++day) {
        const QString name = mysystem::extendDay(QString::number(day));
        if (name.size() > longest.size()) longest = name;
    }
    return longest;
}

} // namespace

void HealthSection::connectDietHandlers()
{
    connect(cboDietOptions, &QComboBox::currentIndexChanged, this,
            [this] { fillDietList(cboDietOptions->currentIndex(), false); });
    connect(lstDiet, &RecordList::cellClick, this, [this](int row, int, int, int) { lstDiet_CellClick(row); });
    connect(lstDiet, &RecordList::headerPressed, this, &HealthSection::lstDiet_HeaderPressed);
    // The rows stand in the order of their days: no heading re-sorts them.
    lstDiet->setHeadingSorts(false);
    lstDiet->setRowBackgrounds(displayGraphics::paintRows);
}

void HealthSection::LoadHealthDiet()
{
    // On a failure the page keeps what it has.
    guarded::run("frmTree.LoadHealthDiet", [&] {
        {
            // The loader fills once, after choosing its option.
            const mainwindow::HeldListFills hold(listFills_);
            const QSignalBlocker quiet(cboDietOptions);
            optionCombos_.cboLoadOptions(cboDietOptions);
            const bool named = publicVar.A && !publicVar.A->name.isEmpty();
            cboDietOptions->setCurrentIndex(named ? 0 : 2);
        }
        fillDietList(cboDietOptions->currentIndex(), false);
    });
}

void HealthSection::fillDietList(int option, bool dayOnEveryRow)
{
    // On a failure the list keeps what it has.
    guarded::run("frmTree.fillDietList", [&] {
        const std::shared_ptr<Herd> herd = host_.openHerd();
        if (!herd || !herd->connection().isOpen()) {
            lstDiet->clearRows();
            return;
        }
        dietrows::Request request;
        request.option = option;
        request.animalId = publicVar.A ? publicVar.A->id : QString();
        request.today = clock_().date();
        request.dayOnEveryRow = dayOnEveryRow;
        if (!mainwindow::fillUnlessStopped(*lstDiet, [&] { return dietrows::rows(herd->connection(), request); })) return;
        lstDiet->widenColumnToFit(DayColumn, longestDayName());
        lstDiet->widenColumnToFit(TimeColumn, QStringLiteral("00:00"));
    });
}

void HealthSection::lstDiet_CellClick(int row)
{
    currentDietId = lstDiet->cell(row, IdColumn);
    using enum mainwindow::RecordButton;
    host_.showRecordButtons({Add, Edit, Delete, Pdf, Print});
    publicVar.editmode = true;
}

// The Cage heading puts the day on every row, in the same order.
void HealthSection::lstDiet_HeaderPressed(int column)
{
    if (column == CageColumn) fillDietList(cboDietOptions->currentIndex(), true);
}
