#include "windows/frmcalendar.h"

#include "data/publicvar.h"
#include "base/language.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/treatments/frmaddvaccination.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPointer<frmCalendar>& theWindow()
{
    static QPointer<frmCalendar> window;
    return window;
}

} // namespace

frmCalendar* frmCalendar::instance()
{
    if (!theWindow()) theWindow() = new frmCalendar;
    return theWindow();
}

frmCalendar* frmCalendar::existing()
{
    return theWindow();
}

frmCalendar::frmCalendar(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCalendar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(language::gl(QStringLiteral("Calendar")));
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    btnCombined = new QPushButton(language::gl(QStringLiteral("Show All Databases")), this);
    btnCombined->setObjectName(QStringLiteral("btnCombined"));
    chkShowOnStartup = new QCheckBox(language::gl(QStringLiteral("Show on startup")), this);
    chkShowOnStartup->setObjectName(QStringLiteral("chkShowOnStartup"));
    chkShowOnStartup->setChecked(publicVar.showCalendarOnStartup);
    cboFilter = new QComboBox(this);
    cboFilter->setObjectName(QStringLiteral("cboFilter"));
    for (const char* filter : {"All Events", "Breeding", "Birthdays", "Health", "Heat", "Reminders"})
        cboFilter->addItem(language::gl(QString::fromLatin1(filter)));
    connect(cboFilter, &QComboBox::currentTextChanged, this, [this] { loadCalendar(false); });
    btnAdd = new QToolButton(this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setText(language::gl(QStringLiteral("Add")));
    btnAdd->setPopupMode(QToolButton::InstantPopup);
    auto* addMenu = new QMenu(btnAdd);
    addMenu->addAction(language::gl(QStringLiteral("Treatment")), this, &frmCalendar::addTreatment);
    btnAdd->setMenu(addMenu);
    layout->addWidget(btnAdd);
    layout->addWidget(cboFilter);
    layout->addWidget(btnCombined);
    layout->addStretch();
    layout->addWidget(chkShowOnStartup);
}

void frmCalendar::loadCombinedCalendar(bool) {}

void frmCalendar::loadCalendar(bool)
{
    builtFilter_ = cboFilter->currentText();
}

void frmCalendar::addTreatment()
{
    // The record windows are the main window's.
    editwindows::EditWindowRegistry* windows = editwindows::EditWindowRegistry::of(mysystem::mainWindow());
    if (!windows) return;
    const QPointer<frmCalendar> calendar(this);
    const auto backHere = [calendar] {
        if (calendar) calendar->showAgainAfterTreatments();
    };
    if (!frmAddVaccination::openFromCalendar(*windows, backHere)) return;
    hide();
}

void frmCalendar::showAgainAfterTreatments()
{
    loadCalendar(false);
    mysystem::centreMe(this, false);
}

void frmCalendar::closeEvent(QCloseEvent* event)
{
    publicVar.showCalendarOnStartup = chkShowOnStartup->isChecked();
    event->accept();
}
