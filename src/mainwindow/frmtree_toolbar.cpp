// The window toolbar: the open page's items, the items of an open database
// and what pressing them does.
// Commands whose work comes with a later part of the program do nothing yet.
#include "mainwindow/frmtree.h"

#include "app/pictures.h"
#include "app/publicvar.h"
#include "app/startup.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/toolitems.h"
#include "data/animal.h"
#include "data/animalsdictionary.h"
#include "data/connectdata.h"
#include "data/user.h"

#include <QAction>
#include <QMenu>

#include <exception>
#include <iterator>
#include <memory>

namespace {

// Below this window width the database toolbar shows its icons alone.
constexpr int captionsFromWidth = 1500;

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

// The toolbar's section items, in toolbar order: the section they choose
// and the key that highlights them.
struct SectionItem {
    const char* name;
    qint64 section;
    const char* key;
};

// showFullToolbar uses the position in this table as the index into its two icon arrays, so a new
// or moved entry needs the same change in both of them.
const SectionItem sectionItems[] = {
    {"btnIndividual", 0, "profile"},
    {"btnHealth", 1, "health"},
    {"btnBreeding", 2, "breeding"},
    {"btnFinance", 3, "finance"},
};

bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void frmTree::clearToolbar()
{
    try {
        // This is a copy of the action list, so taking items off the toolbar does not disturb the
        // loop.
        const QList<QAction*> items = Toolbar11->actions();
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            QAction* item = items.at(i);
            // Removing an action only takes it off the toolbar and does not delete it, so the item
            // and its menu are released separately.
            Toolbar11->removeAction(item);
            // Later: the item may be the one whose press is being handled.
            if (QMenu* menu = item->menu()) menu->deleteLater();
            item->deleteLater();
        }
    } catch (const std::exception&) {
    }
}

// Rebuilds the toolbar for the open page. The old items go first, as the new ones are added to
// whatever the toolbar still holds. An exception midway leaves the toolbar with the items added so
// far.
void frmTree::showopenToolbar()
{
    try {
        clearToolbar();
        Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setWindowTitle(gl("My Databases"));
        // An empty help text is passed on as an empty string without going through the
        // translation.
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
    } catch (const std::exception&) {
    }
}

// Rebuilds the toolbar of an open database with the given section's icon in blue. The section is
// matched by its key, ignoring case; a key that is not in sectionItems leaves all four icons
// plain.
void frmTree::showFullToolbar(const QString& section)
{
    try {
        const QString word = publicVar.U ? publicVar.U->animalType : QStringLiteral("Animal");
        // Without a user the general add picture and the word "Animal" stand in, so the toolbar
        // can be built before a user is set.
        const QPixmap& addIcon = publicVar.U ? pictures::speciesIcon(word) : pictures::add();
        clearToolbar();
        Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

        QPixmap sectionIcons[] = {pictures::individual(), pictures::health(), pictures::pedigree(), pictures::money()};
        const QPixmap highlighted[] = {pictures::individual_blue(), pictures::health_blue(), pictures::pedigree_blue(),
                                       pictures::money_blue()};
        for (size_t k = 0; k < std::size(sectionItems); ++k) {
            if (sameName(section, sectionItems[k].key)) {
                sectionIcons[k] = highlighted[k];
                break;
            }
        }

        // Decided once for this build of the toolbar: a width of exactly 1500 still gives icons
        // alone, 1501 gives captions. Resizing the window changes nothing until the toolbar is
        // built again. The help texts are passed in both cases.
        const bool captions = width() > captionsFromWidth;
        const auto add = [this, captions](const char* name, const QString& caption, const QPixmap& icon,
                                          const QString& help) {
            mysystem::AddToolItem(Toolbar11, false, QString::fromLatin1(name), captions ? caption : QString(),
                                  QIcon(icon), help);
        };
        // The Home item bears the same name as the open page's Open item, so Toolbar11_Action
        // handles both in one branch and tells them apart by whether the open page is showing.
        add("btnOpen", gl("Home"), pictures::home_32(), gl("Return to the Open page"));
        add("btnSettings", gl("Settings"), pictures::settings_png(),
            gl("Preferences for most functions in the program"));
        add("btnAdd", gl("New") + QLatin1Char(' ') + word, addIcon, gl("Add a new") + QLatin1Char(' ') + word);
        mysystem::AddToolSeperator(Toolbar11);
        add("btnIndividual", word, sectionIcons[0],
            gl("View Notes, Pictures, Journal, Tree, Descendants, Shows and Documents"));
        add("btnHealth", gl("Health"), sectionIcons[1], gl("View Treatments, Reminders, Diet, Weights and notes"));
        add("btnBreeding", gl("Breeding"), sectionIcons[2], gl("View Heat cycle, Matings and Pairs"));
        add("btnFinance", gl("Finance"), sectionIcons[3], gl("View Purchases, For Sale, Sold, Produce and Expenditure"));
        mysystem::AddToolSeperator(Toolbar11);
        add("btnPedigree", gl("Pedigree"), pictures::layout(),
            gl("Create a pedigree certificate for the current") + QLatin1Char(' ') + word);
        add("btnCalculator", gl("Inbreeding"), pictures::calculator(), gl("View inbreeding details or test a mating"));
        add("btnCalendar", gl("Calendar"), pictures::calendar(), gl("View reminders sorted by date"));
        add("btnErrors", gl("Errors"), pictures::bug(), gl("Check database for errors"));
    } catch (const std::exception&) {
    }
}

// Acts on the pressed item by its object name, ignoring case. Names without a branch here do
// nothing beyond closing the other forms, which happens on every press, even when no item is
// given.
void frmTree::Toolbar11_Action(QAction* item)
{
    try {
        startup::closeAllForms();
        if (!item) return;
        const QString name = item->objectName();
        for (const SectionItem& entry : sectionItems) {
            if (!sameName(name, entry.name)) continue;
            chooseTabHeading(entry.section);
            // This rebuilds the toolbar and so discards the very item that was pressed. That works
            // because clearToolbar defers the deletion to the event loop and nothing here uses the
            // item afterwards.
            showFullToolbar(QString::fromLatin1(entry.key));
            return;
        }
        if (sameName(name, "btnOpen")) {
            // Closed before the open page shows: the page may rename, delete
            // or overwrite the file, and the column widths and the recent
            // list belong in it.
            loadAnimalsDictionary::instance().cancel();
            dataConnect::CloseData();
            // The empty path serves as a signal further down: if it is still empty after OpenFile,
            // no database was opened and the open page has to be shown and listed.
            publicVar.DataPath.clear();
            resetToolbar();
            // Only a press made on the open page itself asks for a file, with an empty name.
            // Coming from a database view, the item just leads back to the open page.
            if (isOpenPageShown()) OpenFile(QString(), false);
            // A file chosen on the open page shows its own view.
            if (publicVar.DataPath.isEmpty()) {
                DisplayOpenPageInfo(true);
                listDatabases();
            }
            return;
        }
        if (sameName(name, "btnAdd")) {
            // An empty DataPath means that no database is open, so there is nothing a new animal
            // could belong to.
            if (publicVar.DataPath.isEmpty()) {
                messages::msgBox(gl("Please open a database first"));
                return;
            }
            publicVar.editmode = false;
            // The current animal is replaced by a blank one rather than emptied, so any other
            // holder of the previous shared pointer keeps its data unchanged.
            publicVar.A = std::make_shared<Animal>();
            return;
        }
    } catch (const std::exception&) {
    }
}

void frmTree::Toolbar11_DropDownMenuAction(QAction*, QAction*) {}
