// The record bar on its own, over a host that records what it asks of the
// window: its commands reach the window's sections through the host alone,
// its outputs get the host's lists and titles, and the animal report reads
// and fills the host's lists.
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/reportsource.h"

#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "widgets/publicvar.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/lineageviews.h"
#include "widgets/lplistboxprinter.h"
#include "windows/closeallforms.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/editwindows/tablistowner.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/mainwindow/layout/tables.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using editwindows::TabList;

// The host's constructor makes one list and two combos per entry here, and the recorded calls take
// their text from at(), which throws for a tab that has no entry. Adding a tab to this map is
// enough to give it a list and both combos.
const std::map<TabList, QString>& tabNames()
{
    // The names are those used in recorded calls and object names, not the keys of the tabs: the
    // tab key "For Sale" comes out as "ForSale" in "refillList ForSale 0".
    static const std::map<TabList, QString> names = {
        {TabList::Journal, QStringLiteral("Journal")},     {TabList::Shows, QStringLiteral("Shows")},
        {TabList::Treatments, QStringLiteral("Treatments")}, {TabList::Diet, QStringLiteral("Diet")},
        {TabList::Weights, QStringLiteral("Weights")},     {TabList::Heat, QStringLiteral("Heat")},
        {TabList::Matings, QStringLiteral("Matings")},     {TabList::Pairs, QStringLiteral("Pairs")},
        {TabList::Purchases, QStringLiteral("Purchases")}, {TabList::ForSale, QStringLiteral("ForSale")},
        {TabList::Sold, QStringLiteral("Sold")},           {TabList::Produce, QStringLiteral("Produce")},
        {TabList::Expenditure, QStringLiteral("Expenditure")}, {TabList::Waiting, QStringLiteral("Waiting")},
    };
    return names;
}

// Lists and combos of its own, named after their tabs; every command the bar
// hands on is written down as "name argument".
class ScriptedHost final : public mainwindow::RecordBarHost, public editwindows::TabListOwner {
public:
    // The lists and combos are children of the parent widget, which deletes them, so the host
    // keeps plain pointers and must not be asked for them after the parent is gone. The registry
    // receives *this while the maps are still empty, as they are filled in the constructor's body.
    explicit ScriptedHost(QWidget* parent)
        : search(new RecordList(parent)), documents(new RecordList(parent)), descendants(new DescendantsTable(parent)),
          registry(parent, *this)
    {
        for (const auto& [tab, name] : tabNames()) {
            lists[tab] = new RecordList(parent);
            // The recorded outputs identify a list by this object name, so a wrong list shows up
            // as a wrong word in the compared text.
            lists[tab]->setObjectName(name);
            options[tab] = new ComboBox(parent);
            // The texts differ by tab and by index, so a title tells both which combo was read and
            // where it stood: index 1 of Journal gives "Journal option 1".
            options[tab]->addItems({name + QStringLiteral(" option 0"), name + QStringLiteral(" option 1"),
                                    name + QStringLiteral(" option 2")});
            years[tab] = new ComboBox(parent);
            years[tab]->addItem(QStringLiteral("2023"));
        }
    }

    QStringList calls;
    // The answer heatSettingsUsable() gives; a test sets it to false to stop the bar after the
    // question.
    bool heatSettings = true;
    std::map<TabList, RecordList*> lists;
    std::map<TabList, ComboBox*> options;
    std::map<TabList, ComboBox*> years;
    RecordList* search;
    RecordList* documents;
    DescendantsTable* descendants;
    lpListboxPrinter printer;
    editwindows::EditWindowRegistry registry;

    // The herd handed to the record bar: its settings, and no file open.
    std::shared_ptr<Herd> herd;
    std::shared_ptr<Herd> openHerd() const override { return herd; }
    // The count comes before at(), so a tab without a list gives nullptr instead of an exception.
    // The two combo lookups below work the same way.
    RecordList* tabList(TabList list) const override { return lists.count(list) ? lists.at(list) : nullptr; }
    ComboBox* tabOption(TabList list) const override { return options.count(list) ? options.at(list) : nullptr; }
    ComboBox* tabYear(TabList list) const override { return years.count(list) ? years.at(list) : nullptr; }
    QString tabRowId(TabList) const override { return {}; }
    weightChart* tabChart(TabList) const override { return nullptr; }
    // Nothing is loaded here: the request is only written down, and the caller goes on with the
    // list as it stands.
    void loadTabList(TabList list) override { calls << QStringLiteral("loadTabList ") + tabNames().at(list); }
    void refillList(TabList list, int option) override
    {
        calls << QStringLiteral("refillList %1 %2").arg(tabNames().at(list)).arg(option);
    }
    DescendantsTable* descendantsList() const override { return descendants; }
    RecordList* documentsList() const override { return documents; }
    QString chosenDocument() const override { return {}; }
    QString individualText() const override { return QStringLiteral("Bella's notes"); }
    QString individualCaption() const override { return QStringLiteral("Bella's page"); }
    QString healthNotesText() const override { return QStringLiteral("Bella's health"); }
    RecordList* searchList() const override { return search; }
    // The interface hands out a changeable registry from a const method, so the const is cast
    // away. That is well defined as long as the host object itself is not declared const, as in
    // the fixture below.
    editwindows::EditWindowRegistry& recordWindows() const override
    {
        return const_cast<editwindows::EditWindowRegistry&>(registry);
    }
    lpListboxPrinter& listPrinter() const override { return const_cast<lpListboxPrinter&>(printer); }
    void refreshShownPage() override { calls << QStringLiteral("refreshShownPage"); }
    void deleteSelectedAnimals() override { calls << QStringLiteral("deleteSelectedAnimals"); }
    // The question is recorded as well as answered, so a test can see that it was asked even when
    // the answer stops what follows.
    bool heatSettingsUsable() override
    {
        calls << QStringLiteral("heatSettingsUsable");
        return heatSettings;
    }
    void addDocument() override { calls << QStringLiteral("addDocument"); }
    void editHealthNotes() override { calls << QStringLiteral("editHealthNotes"); }
    void showPrintDesigner() override { calls << QStringLiteral("showPrintDesigner"); }

    // What the record windows ask of their lists; the bar asks through the
    // host's own calls above.
    int optionIndex(const QString&) const override { return 0; }
    // It records nothing on purpose of the split above: a refill that came this way instead of
    // through refillList() would leave the expected entry out of calls.
    void refillTabList(TabList, int) override {}
    void clearTabRowId(TabList) override {}
};

class RecordBarOnItsOwn : public ::testing::Test {
protected:
    // The order matters: the herd is set before the bar is given the host, the controls are built
    // before the bar receives their registry, and the actions are connected before a test clicks.
    void SetUp() override
    {
        auto settings = std::make_shared<User>();
        // This word is also a tab key: the "Dog" cases below reach the animal's own page through
        // it.
        settings->animalType = QStringLiteral("Dog");
        // Its connection is never opened: the bar's writes find no file.
        host.herd = std::make_shared<Herd>(std::make_shared<db::Connection>(), settings, HerdFolders{});
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->id = QStringLiteral("7");
        publicVar.A->name = QStringLiteral("Bella");
        publicVar.A->titleName = QStringLiteral("Bella");

        window.setCentralWidget(content);
        content->resize(1024, 624);
        builder.build(layout::recordBarControls(), {});
        bar = std::make_unique<RecordBar>(host, builder.registry(), content, &window);
        bar->connectRecordActions();
        // This needs the finished bar, because it replaces the functions held in the bar's own
        // outputs.
        recordOutputs();
        window.show();
    }
    void TearDown() override
    {
        // The bar was given the host, the registry and the window by reference or pointer, so it
        // goes first, while they still exist.
        bar.reset();
        startup::closeAllForms();
        // No event loop runs between tests, so objects waiting on deleteLater() are deleted here
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The outputs write down what reaches them: "output list-or-section title".
    void recordOutputs()
    {
        // It has to be a reference: the assignments below must land in the bar, not in a copy. The
        // functions capture the fixture, which outlives the bar because TearDown() resets it.
        RecordOutputs& outputs = bar->outputs();
        // Only the first section code is written down, and value(0) gives 0 for an empty list
        // instead of failing. "pdfReport 2 1 Journal - Journal option 1" thus reads as code 2,
        // taken from the tab, then the title.
        outputs.pdfReport = [this](const QList<qint64>& sections, bool fromTab, const QString& title) {
            handed << QStringLiteral("pdfReport %1 %2 %3").arg(sections.value(0)).arg(fromTab ? 1 : 0).arg(title);
        };
        outputs.pdfList = [this](QWidget* list, const QString& title) {
            handed << QStringLiteral("pdfList ") + list->objectName() + QLatin1Char(' ') + title;
        };
        outputs.printList = [this](RecordList* list, const QString& title, bool, bool) {
            handed << QStringLiteral("printList ") + list->objectName() + QLatin1Char(' ') + title;
        };
        outputs.printText = [this](const QString& title, const QString& text) {
            handed << QStringLiteral("printText ") + title + QLatin1Char(' ') + text;
        };
        // The title arrives before the list but is written after it, to keep the "output list
        // title" form of the others. The last two arguments are not recorded.
        outputs.exportCsv = [this](const QString& title, RecordList* list, const QString&, const QString&) {
            handed << QStringLiteral("exportCsv ") + list->objectName() + QLatin1Char(' ') + title;
        };
    }

    // The bar chooses what a button does from publicVar.activeTab, so the key is set before the
    // click. click() runs the connected slots before it returns, and the results can be compared
    // straight away.
    void press(QPushButton* button, const char* tab)
    {
        publicVar.activeTab = QString::fromLatin1(tab);
        button->click();
    }

    // Being declared first, the guard is destroyed last, after the bar, the host and the window.
    PublicVarGuard guard;
    QMainWindow window;
    // The window owns this widget. It must stay declared after the window and before the builder
    // and the host, which both take it in their initialisers.
    QWidget* content = new QWidget(&window);
    layout::Builder builder{&window, content};
    ScriptedHost host{content};
    std::unique_ptr<RecordBar> bar;
    QStringList handed;
};

TEST_F(RecordBarOnItsOwn, ItsCommandsReachTheSectionsThroughTheHost)
{
    // With unusable settings the Heat case ends at the question, so "heatSettingsUsable" is the
    // one call expected there.
    host.heatSettings = false;
    // The Journal combo stands at 2 and the For Sale combo is left at 0, which gives "refillList
    // Journal 2" and "refillList ForSale 0" below.
    host.options[TabList::Journal]->setCurrentIndex(2);
    const struct {
        // A pointer to member names the button without needing a bar object; (*bar).*c.button
        // finds it on the fixture's bar at the press.
        QPushButton* RecordBar::*button;
        const char* tab;
        QStringList calls;
        QStringList told;
    } cases[] = {
        {&RecordBar::btnGenericAdd, "Health Notes", {"editHealthNotes"}, {}},
        {&RecordBar::btnGenericEdit, "health notes", {"editHealthNotes"}, {}},
        {&RecordBar::btnGenericAdd, "Documents", {"addDocument"}, {}},
        // Stage lengths that are not numbers keep the heat window closed.
        {&RecordBar::btnGenericAdd, "Heat", {"heatSettingsUsable"}, {}},
        {&RecordBar::btnGenericDesignPedigree, "Tree", {"showPrintDesigner"}, {}},
        {&RecordBar::btnGenericDelete, "Dog", {"deleteSelectedAnimals"}, {}},
        // Without a database nothing goes, and the list is filled again for
        // the option its combo shows.
        {&RecordBar::btnGenericDelete, "Journal", {"refillList Journal 2"},
         {"Failed to delete record - No database is open"}},
        {&RecordBar::btnGenericDelete, "For Sale", {"refillList ForSale 0"},
         {"Failed to delete record - No database is open"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // Calls pile up in the host, so they are cleared before each press; the comparison then
        // covers one press, its order and any call too many.
        host.calls.clear();
        ScriptedMessages messages;
        press((*bar).*c.button, c.tab);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(messages.texts(), c.told);
    }
}

TEST_F(RecordBarOnItsOwn, TheOutputsGetTheHostsListsUnderTitlesFromItsCombos)
{
    // The Heat title ends in the date, so the expected text is made with the program's own short
    // date function.
    const QString today = mysystem::cShortDate(QDateTime::currentDateTime());
    host.options[TabList::Journal]->setCurrentIndex(1);
    // Whether the year combo is shown decides how the title ends: shown, Purchases takes "2023"
    // from it; hidden, Sold takes "Sold option 0" from the option combo.
    host.years[TabList::Purchases]->show();
    host.years[TabList::Sold]->hide();
    const struct {
        QPushButton* RecordBar::*button;
        const char* tab;
        QString handed;
    } cases[] = {
        {&RecordBar::btnGenericPdf, "Journal", "pdfReport 2 1 Journal - Journal option 1"},
        {&RecordBar::btnGenericPdf, "Purchases", "pdfList Purchases Records of purchases: 2023"},
        {&RecordBar::btnGenericPdf, "Sold", "pdfList Sold Records of sales: Sold option 0"},
        {&RecordBar::btnGenericPrint, "Heat", "printList Heat Heat Cycles - " + today},
        {&RecordBar::btnGenericPrint, "Dog", "printText Bella's page Bella's notes"},
        {&RecordBar::btnGenericPrint, "Health Notes", "printText Bella - Health Record Bella's health"},
        {&RecordBar::btnGenericImport, "Waiting", "exportCsv Waiting Waiting List - Waiting option 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        handed.clear();
        ScriptedMessages messages;
        press((*bar).*c.button, c.tab);
        // Comparing with a list of one entry also shows that a press reached one output and no
        // second one.
        EXPECT_EQ(handed, QStringList{c.handed});
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_TRUE(host.calls.isEmpty());
    }
}

// The report reads a section's list as the tab shows it, or has the host
// fill it afresh first; codes without a list ask nothing.
TEST_F(RecordBarOnItsOwn, TheReportSourceReadsAndFillsTheHostsLists)
{
    MainWindowReportSource source(host);
    EXPECT_EQ(source.individualText(), QStringLiteral("Bella's notes"));
    // Code 2 stands here twice to show what fromTab changes: true returns the list with no call,
    // false first records "loadTabList Journal". Code 7 gives nullptr and no call.
    const struct {
        qint64 code;
        bool fromTab;
        QStringList calls;
        bool list;
    } cases[] = {
        {2, true, {}, true},
        {2, false, {"loadTabList Journal"}, true},
        {4, false, {"loadTabList Treatments"}, true},
        {6, false, {"loadTabList Matings"}, true},
        {7, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        host.calls.clear();
        EXPECT_EQ(source.sectionList(c.code, c.fromTab) != nullptr, c.list);
        EXPECT_EQ(host.calls, c.calls);
    }
}

} // namespace
