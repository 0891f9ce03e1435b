// The window toolbar: the open page's items, the items of an open database
// and what pressing them does. Items are told apart by their object name,
// which is never translated; the Help menu's entries by their shown text.
#include "windows/mainwindow/maintoolbar.h"

#include "base/builtinpictures.h"
#include "base/pictures.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"
#include "windows/closeallforms.h"
#include "windows/archive/frmftp.h"
#include "windows/cages/frmcage.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/reminders/frmreminders.h"
#include "engine/updatecheck.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/frmcalendar.h"
#include "windows/import/frmimport.h"
#include "base/desktop.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/messages.h"
#include "widgets/toolitems.h"
#include "widgets/windowplacement.h"
#include "data/animals/animal.h"
#include "data/herd/connectdata.h"
#include "data/herd/integritycheck.h"
#include "data/db/user.h"
#include "windows/settings/frmsettings.h"
#include "windows/records/frmaddrecord.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/repair/duplicatelisting.h"
#include "windows/repair/frmfix.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <exception>
#include <iterator>
#include <memory>
#include "data/db/readonlyfile.h"

namespace {

// Up to this window width the database toolbar shows its icons alone.
constexpr int captionsFromWidth = 1500;

using language::gl;

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool sameText(const QString& a, const char* b)
{
    return sameText(a, QString::fromLatin1(b));
}

// The toolbar's section items, in toolbar order: the section they choose
// and the key that highlights them.
struct SectionItem {
    const char* name;
    qint64 section;
    const char* key;
};

const SectionItem sectionItems[] = {
    {"btnIndividual", 0, "profile"},
    {"btnHealth", 1, "health"},
    {"btnBreeding", 2, "breeding"},
    {"btnFinance", 3, "finance"},
};

// False, after telling the user, while no database is open.
bool needDatabase(const mainwindow::OpenHerd& host)
{
    if (host.openHerd()) return true;
    messages::msgBox(gl("Please open a database first"));
    return false;
}

// The window's one instance, shown centred over the main window. One that
// was closed a moment ago (every command closes the secondary windows first)
// is only waiting for deletion and would vanish with the next event; a new
// one takes its place.
template <typename Window>
Window* showCentred(std::shared_ptr<Herd> herd)
{
    if (Window* closed = Window::existing(); closed && !closed->isVisible()) delete closed;
    Window* window = Window::instance(std::move(herd));
    mysystem::centreMe(window, false);
    return window;
}

// The online archive window with its list of archived database files.
void showArchiveWindow()
{
    frmFtp::showRestore();
}

// A fresh inbreeding calculator: the command closed the open one first.
void showInbreedingCalculator(std::shared_ptr<Herd> herd)
{
    frmCalculator::showFresh(std::move(herd));
}

// The print designer for the current animal's pedigree certificate over
// `herd`, with its menu bar, marked open (publicVar.frmPrintIsOpen) before
// it is made. The caller has checked the database and the animal.
void openPrintDesigner(std::shared_ptr<Herd> herd)
{
    designer::openPrintDesigner(std::move(herd), false);
}

// The database repair window.
void showRepairWindow(std::shared_ptr<Herd> herd) { frmFix::showWindow(std::move(herd)); }

} // namespace

void MainToolbar::openRepairWindow(std::shared_ptr<Herd> herd)
{
    // Every repair writes.
    if (herd && db::readOnlyFile::refused(herd->connection())) return;
    showRepairWindow(std::move(herd));
}

void MainToolbar::showSettings(std::shared_ptr<Herd> herd)
{
    showCentred<frmSettings>(std::move(herd));
}

void MainToolbar::askNewDatabase()
{
    // A cancelled question leaves the name empty: nothing is made.
    const QString name =
        messages::askText(language::gl(QStringLiteral("Please give your new database a name eg. Dogs")), QString());
    // Asked while a wait stands (a timer, a hand-back), the whole change of
    // the open file comes once the wait has unwound.
    guiWait::afterWaits(this, [this, name] { makeNewDatabase(name); });
}

void MainToolbar::makeNewDatabase(const QString& name)
{
    // The herd held goes through the one change of the open file, once the
    // name is good and before the file is made: its windows go first, or it
    // stays open and nothing is made when one keeps the user's typing.
    std::shared_ptr<db::Connection> made;
    dataConnect::makeNewDataFile(name, publicVar.VelmoranFolder, made, [this] { return host_.closeHeldHerd(); });
    // A file let go of for a new one that could not be made: nothing is open.
    if (!host_.openHerd() && !host_.openPageShown()) host_.showOpenPage();
}

MainToolbar::MainToolbar(mainwindow::MainToolbarHost& host, const layout::ControlRegistry& controls,
                         QObject* parent)
    : QObject(parent), showPrintDesigner([this] { openPrintDesigner(host_.openHerd()); }), host_(host)
{
    OSTREVANE_BIND_CONTROL(Toolbar1, Toolbar11)
    connect(Toolbar11, &QToolBar::actionTriggered, this, &MainToolbar::Toolbar11_Action);
    connect(Toolbar11, &Toolbar1::dropDownMenuAction, this, [this](QAction* i, QAction* e) { Toolbar11_DropDownMenuAction(i, e); });
}

void MainToolbar::clearToolbar()
{
    guarded::run("MainToolbar.clearToolbar", [&] {
        const QList<QAction*> items = Toolbar11->actions();
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            QAction* item = items.at(i);
            Toolbar11->removeAction(item);
            // Later: the item may be the one whose press is being handled.
            if (QMenu* menu = item->menu()) menu->deleteLater();
            item->deleteLater();
        }
    });
}

void MainToolbar::showopenToolbar()
{
    fullSection_.clear();
    guarded::run("MainToolbar.showopenToolbar", [&] {
        clearToolbar();
        Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        host_.setMainTitle(gl("My Databases"));
        const auto add = [this](const char* name, const char* caption, const QPixmap& icon, const char* help) {
            mysystem::AddToolItem(Toolbar11, false, QString::fromLatin1(name), gl(caption), QIcon(icon),
                                  *help ? gl(help) : QString());
        };
        add("btnNew", "New", pictures::database_new(), "");
        add("btnOpen", "Open", pictures::database_open(), "");
        add("btnRestore", "Restore", pictures::restore(), "");
        add("btnCalendar", "Calendar", pictures::calendar(), "View combined calendar of all databases");
        add("btnNews", "News", pictures::facebook(), "Go to Facebook page");
        mysystem::AddToolItem(Toolbar11, true, QStringLiteral("btnHelp"), gl("Help"), QIcon(pictures::help()),
                              gl("Get help"),
                              {{gl("Help file"), QIcon(pictures::help_file())},
                               {gl("Request Help"), QIcon(pictures::request_help())},
                               {gl("Repair"), QIcon(pictures::toolbox())}});
    });
}

void MainToolbar::showFullToolbar(const QString& section)
{
    fullSection_ = section;
    guarded::run("MainToolbar.showFullToolbar", [&] {
        // The animal word is the user's own and stays untranslated.
        const std::shared_ptr<Herd> herd = host_.openHerd();
        const QString word = herd ? herd->user().animalType : QStringLiteral("Animal");
        const QPixmap& addIcon = herd ? displayGraphics::getIcon(word) : pictures::add();
        clearToolbar();
        Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

        QPixmap sectionIcons[] = {pictures::individual(), pictures::health(), pictures::pedigree(), pictures::money()};
        const QPixmap highlighted[] = {pictures::individual_blue(), pictures::health_blue(), pictures::pedigree_blue(),
                                       pictures::money_blue()};
        for (size_t k = 0; k < std::size(sectionItems); ++k) {
            if (sameText(section, sectionItems[k].key)) {
                sectionIcons[k] = highlighted[k];
                break;
            }
        }

        // Read at each rebuild only: resizing alone does not rebuild.
        const bool captions = host_.windowWidth() > captionsFromWidth;
        const QString blankWord = QLatin1Char(' ') + word;
        const auto add = [this, captions](const char* name, const QString& caption, const QPixmap& icon,
                                          const QString& help) {
            mysystem::AddToolItem(Toolbar11, false, QString::fromLatin1(name), captions ? caption : QString(),
                                  QIcon(icon), help);
        };
        add("btnOpen", gl("Home"), pictures::home_32(), gl("Return to the Open page"));
        add("btnSettings", gl("Settings"), pictures::settings_png(),
            gl("Preferences for most functions in the program"));
        add("btnAdd", gl("New") + blankWord, addIcon, gl("Add a new") + blankWord);
        mysystem::AddToolSeperator(Toolbar11);
        add("btnIndividual", word, sectionIcons[0],
            gl("View Notes, Pictures, Journal, Tree, Descendants, Shows and Documents"));
        add("btnHealth", gl("Health"), sectionIcons[1], gl("View Treatments, Reminders, Diet, Weights and notes"));
        add("btnBreeding", gl("Breeding"), sectionIcons[2], gl("View Heat cycle, Matings and Pairs"));
        add("btnFinance", gl("Finance"), sectionIcons[3], gl("View Purchases, For Sale, Sold, Produce and Expenditure"));
        mysystem::AddToolSeperator(Toolbar11);
        add("btnPedigree", gl("Pedigree"), pictures::layout(),
            gl("Create a pedigree certificate for the current") + blankWord);
        add("btnCalculator", gl("Inbreeding"), pictures::calculator(), gl("View inbreeding details or test a mating"));
        add("btnCalendar", gl("Calendar"), pictures::calendar(), gl("View reminders sorted by date"));
        add("btnErrors", gl("Errors"), pictures::bug(), gl("Check database for errors"));
    });
}

void MainToolbar::refreshFullToolbar()
{
    if (!fullSection_.isEmpty()) showFullToolbar(QString(fullSection_));
}

void MainToolbar::Toolbar11_Action(QAction* item)
{
    // A drop-down button passes the entries chosen from its menu on as
    // pressed items too; those belong to Toolbar11_DropDownMenuAction.
    if (!item || !Toolbar11->actions().contains(item)) return;
    guarded::run("MainToolbar.Toolbar11_Action", [&] {
        const QString name = item->objectName();
        // Home changes the open file: the windows are asked first, and the
        // others close only once every one has let go.
        const bool home = sameText(name, "btnOpen");
        if (!home) startup::closeAllForms();

        for (const SectionItem& entry : sectionItems) {
            if (!sameText(name, entry.name)) continue;
            // The section first: the rebuild replaces the pressed item.
            host_.showSection(entry.section);
            showFullToolbar(QString::fromLatin1(entry.key));
            return;
        }

        if (home) {
            // Closed before the open page shows: the page may rename, delete
            // or overwrite the file, and the column widths and the recent
            // list belong in it. A No leaves the window as it was.
            if (!host_.closeHeldHerd()) return;
            startup::closeAllForms();
            host_.resetRecordBar();
            if (host_.openPageShown()) {
                // A cancelled file dialog leaves the page as it is.
                host_.chooseDatabaseToOpen();
                return;
            }
            host_.showOpenPage();
        } else if (sameText(name, "btnAdd")) {
            if (!needDatabase(host_)) return;
            // The window puts an empty animal in the current one's place
            // while it adds; a user who keeps editing an animal keeps it.
            frmAddRecord::openForNewAnimal(host_.openHerd());
        } else if (sameText(name, "btnEdit")) {
            host_.editRecords();
        } else if (sameText(name, "btnNew")) {
            askNewDatabase();
        } else if (sameText(name, "btnRestore")) {
            showArchiveWindow();
        } else if (sameText(name, "btnCalendar")) {
            frmCalendar::showForToolbar(host_.openHerd());
        } else if (sameText(name, "btnImport")) {
            // The import window may outlive the toolbar that opened it.
            frmImport::showWindow(host_.openHerd(), [toolbar = QPointer<MainToolbar>(this)] {
                if (toolbar) toolbar->host_.searchAgain();
            });
        } else if (sameText(name, "btnCalculator")) {
            showInbreedingCalculator(host_.openHerd());
        } else if (sameText(name, "btnPedigree")) {
            if (!needDatabase(host_)) return;
            if (!publicVar.A || publicVar.A->name.isEmpty()) {
                messages::msgBox(gl("Please choose a name from the Search list first"));
                return;
            }
            showPrintDesigner();
        } else if (sameText(name, "btnContacts")) {
            frmContacts::showAddressBook(host_.openHerd());
        } else if (sameText(name, "btnReminders")) {
            frmReminders::showReminders(host_.openHerd());
        } else if (sameText(name, "btnCage")) {
            frmCage::showCages(host_.openHerd());
        } else if (sameText(name, "btnReports")) {
            host_.showReports();
        } else if (sameText(name, "btnSettings")) {
            if (!needDatabase(host_)) return;
            showSettings(host_.openHerd());
        } else if (sameText(name, "btnErrors")) {
            if (const std::shared_ptr<Herd> herd = host_.openHerd())
                Error::checkErrors(*herd, desktop::showWrittenFile, duplicateListing::showInSearchList);
        } else if (sameText(name, "btnNews")) {
            host_.showNews();
        } else if (sameText(name, "btnHelp")) {
            internet::showHelp(&desktop::openAddress);
        }
    });
}

// Failures are left to the application's handler of unhandled failures.
void MainToolbar::Toolbar11_DropDownMenuAction(QAction*, QAction* entry)
{
    if (!entry) return;
    const QString text = entry->text();
    if (sameText(text, gl("Help file"))) {
        internet::showHelp(&desktop::openAddress);
    } else if (sameText(text, gl("Request Help"))) {
        host_.requestHelp();
    } else if (sameText(text, gl("Repair"))) {
        showRepairWindow(host_.openHerd());
    }
}
