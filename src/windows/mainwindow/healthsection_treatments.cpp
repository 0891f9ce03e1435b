// The Treatments and Reminders page: the stored treatments by due date,
// narrowed by the page's option, with their done marks.
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/stoppedlist.h"
#include "windows/mainwindow/healthrows.h"
#include "windows/mainwindow/treatmentrows.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"
#include "widgets/rowpainting.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

enum Column { IdColumn = 0, SqlDateColumn = 1, DateColumn = 2, AgeColumn = 6, DoneColumn = 7 };
constexpr int animalOption = 2;

QString currentAnimalId()
{
    return publicVar.A ? publicVar.A->id : QString();
}

bool animalNamed()
{
    return publicVar.A && !publicVar.A->name.isEmpty();
}

} // namespace

void HealthSection::connectTreatmentHandlers()
{
    connect(cboVaccinationOptions, &QComboBox::currentIndexChanged, this,
            [this] { FillVaccinationList(cboVaccinationOptions->currentIndex()); });
    connect(cboYearVaccination, &QComboBox::currentTextChanged, this,
            [this] { FillVaccinationList(cboVaccinationOptions->currentIndex()); });
    connect(lstReminders, &RecordList::cellClick, this, [this](int row, int, int, int) { lstReminders_CellClick(row); });
    lstReminders->setSortKeyColumn(DateColumn, SqlDateColumn);
    lstReminders->setRowBackgrounds(displayGraphics::paintRows);
    lstReminders->setColumnMarks(DoneColumn, {{QStringLiteral("yes"), QStringLiteral(" \u2713"), QColor(50, 200, 50)},
                                              {QStringLiteral("no"), QStringLiteral(" X"), QColor(255, 0, 0)}});
    // A right click selects nothing, and the list has no menu to open.
    lstReminders->viewport()->installEventFilter(this);
}

bool HealthSection::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && watched == lstReminders->viewport())
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    return QObject::eventFilter(watched, event);
}

void HealthSection::LoadHealthTreatments()
{
    // On a failure the page keeps what it has.
    guarded::run("frmTree.LoadHealthTreatments", [&] {
        optionCombos_.loadOptionRows(cboVaccinationOptions, animalNamed() ? animalOption : 0);
        FillVaccinationList(cboVaccinationOptions->currentIndex());
    });
}

void HealthSection::FillVaccinationList(int option)
{
    if (optionCombos_.dontFillList()) return;
    // On a failure the list keeps what it has.
    guarded::run("frmTree.FillVaccinationList", [&] {
        cboYearVaccination->setVisible(option == 1);
        treatmentrows::Request request;
        request.option = option;
        request.animalId = currentAnimalId();
        request.yearText = cboYearVaccination->currentText();
        request.now = clock_();
        if (option == animalOption && request.animalId.isEmpty()) {
            // The animal's row says what is listed instead.
            const QSignalBlocker quiet(cboVaccinationOptions);
            cboVaccinationOptions->setItemText(option, language::gl(QStringLiteral("All Records")));
        }
        const std::shared_ptr<Herd> herd = host_.openHerd();
        if (!herd || !herd->connection().isOpen()) {
            lstReminders->clearRows();
            return;
        }
        if (!mainwindow::fillUnlessStopped(*lstReminders, [&] { return treatmentrows::rows(herd->connection(), request); }))
            return;
        lstReminders->widenColumnToFit(DateColumn, mysystem::convSqlToShortDate(QStringLiteral("2024-12-28")));
        lstReminders->widenColumnToFit(AgeColumn, healthrows::longAgeSample());
        // As the statement orders them: the next press on Date reverses them.
        lstReminders->markSorted(DateColumn, Qt::AscendingOrder);
    });
}

void HealthSection::lstReminders_CellClick(int row)
{
    currentVaccinationId = lstReminders->cell(row, IdColumn);
    using enum mainwindow::RecordButton;
    host_.showRecordButtons({Add, Edit, Delete, Calendar, Done, NotDone, Pdf, Html});
}
