// The search pane on its own, over a host that writes down what it asks of
// the window: a picked animal, the pane's collapse, the list's commands and
// the filters' tip reach the sections and the record bar through the host
// alone, and a failing command is logged and shown instead of vanishing.
#include "windows/mainwindow/searchpane.h"

#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "widgets/publicvar.h"
#include "data/search/searchlist.h"
#include "windows/closeallforms.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/editwindows/tablistowner.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/mainwindow/layout/tables.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The pane's host and the window's shared interfaces, writing down each
// request as "name arguments".
class RecordingWindow final : public mainwindow::SearchPaneHost,
                              public mainwindow::CurrentAnimal,
                              public mainwindow::PageRefresh,
                              public editwindows::TabListOwner {
public:
    QStringList calls;
    bool onOpenPage = false;
    bool deletes = true;
    bool editFails = false;
    std::vector<QWidget*> besidePane;

    void placeSections(int left, int width) override { calls << QStringLiteral("placeSections %1 %2").arg(left).arg(width); }
    void moveAnimalTabs(int left) override { calls << QStringLiteral("moveAnimalTabs %1").arg(left); }
    std::vector<QWidget*> controlsBesidePane() const override
    {
        asked << QStringLiteral("controlsBesidePane");
        return besidePane;
    }
    void reloadIndividualPage() override { calls << QStringLiteral("reloadIndividualPage"); }
    void showHelpTip(const QString& text) override { calls << QStringLiteral("showHelpTip ") + text; }
    void markAnimalsChanged() override { calls << QStringLiteral("markAnimalsChanged"); }
    void startPedigreeHistory() override { calls << QStringLiteral("startPedigreeHistory"); }
    void editRecords() override
    {
        calls << QStringLiteral("editRecords");
        if (editFails) throw std::runtime_error("the record bar is gone");
    }
    bool deleteAnimal(const QString& id, bool ask) override
    {
        calls << QStringLiteral("deleteAnimal %1 %2").arg(id, ask ? QStringLiteral("asking") : QStringLiteral("asked"));
        return deletes;
    }
    bool openPageShown() const override { return onOpenPage; }
    std::shared_ptr<Herd> openHerd() const override { return herd; }
    // The herd the pane is handed; none unless a test opens one.
    std::shared_ptr<Herd> herd;

    void SetCurrentAnimal(const QString& id) override { calls << QStringLiteral("SetCurrentAnimal ") + id; }
    void forgetCurrentAnimal() override { calls << QStringLiteral("forgetCurrentAnimal"); }
    bool currentAnimalArriving() const override { return false; }
    void refreshTab() override { calls << QStringLiteral("refreshTab"); }
    void RunTabProcess(const QString& tabCaption) override { calls << QStringLiteral("RunTabProcess ") + tabCaption; }

    int optionIndex(const QString&) const override { return 0; }
    void refillTabList(editwindows::TabList, int) override {}
    void clearTabRowId(editwindows::TabList) override {}

    // What was only read, kept apart from the requests.
    mutable QStringList asked;
};

std::vector<layout::ControlSpec> paneControls()
{
    std::vector<layout::ControlSpec> chosen = layout::searchPaneControls();
    for (const layout::ControlSpec& spec : layout::frameControls())
        if (qstrcmp(spec.name, "imSplitSearch") == 0 || qstrcmp(spec.name, "lblSubjectAnimal") == 0)
            chosen.push_back(spec);
    return chosen;
}

class SearchPaneOnItsOwn : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setCentralWidget(content);
        content->resize(1024, 624);
        builder.build(paneControls(), layout::searchPaneLists());
        pane = std::make_unique<SearchPane>(SearchPane::Surroundings{host, host, host, recordWindows, *content},
                                            builder.registry(), &window);
        window.show();
    }
    void TearDown() override
    {
        pane.reset();
        startup::closeAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows these animals in the list, by id and name.
    void listAnimals(const std::vector<lists::SearchRow>& rows)
    {
        searchlist::SearchListParts::of(pane->lstSearch).model().setRows(rows);
    }
    bool choose(const QString& item)
    {
        QAction action(item);
        return pane->lstSearch_ContextualMenuAction(&action);
    }
    // The Filters page as the chosen one, without running its reset.
    void showFiltersPage()
    {
        const QSignalBlocker quiet(pane->tabSearch);
        pane->tabSearch->setValue(1);
    }
    static QString logText() { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); }

    PublicVarGuard saved;
    RecordingWindow host;
    QMainWindow window;
    QWidget* content = new QWidget(&window);
    layout::Builder builder{&window, content};
    editwindows::EditWindowRegistry recordWindows{&window, host};
    std::unique_ptr<SearchPane> pane;
};

TEST_F(SearchPaneOnItsOwn, APickedAnimalStartsAPedigreeHistoryBecomesCurrentAndItsPageIsShownAgain)
{
    listAnimals({{QStringLiteral("4"), QStringLiteral("Amber"), {}, {}}, {QStringLiteral("9"), QStringLiteral("Basil"), {}, {}}});
    pane->lstSearch->setListIndex(1);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("startPedigreeHistory"), QStringLiteral("SetCurrentAnimal 9"),
                                       QStringLiteral("refreshTab")}));
}

TEST_F(SearchPaneOnItsOwn, CollapsingAndShowingThePaneMovesTheSectionsBesideItThroughTheHost)
{
    pane->setSearchPanePinned(false);
    const int splitterWidth = pane->imSplitSearch->width();
    const int areaWidth = content->width();

    pane->HideSearch();
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("placeSections 30 %1").arg(areaWidth - 30),
                                       QStringLiteral("reloadIndividualPage")}));
    EXPECT_EQ(pane->imSplitSearch->x(), 15);

    // The collapse gave the pane the width it comes back with.
    const int paneWidth = pane->fmeSearch->width();
    host.calls.clear();
    pane->showHideSearch();
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("placeSections %1 %2").arg(paneWidth + splitterWidth).arg(areaWidth - paneWidth),
                                       QStringLiteral("reloadIndividualPage")}));
    EXPECT_EQ(pane->imSplitSearch->x(), paneWidth);

    // The Animal section's tabs follow a pane brought back to the edge.
    pane->HideSearch();
    host.calls.clear();
    pane->showfullSearch();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("moveAnimalTabs %1").arg(1 + pane->fmeSearch->width() + splitterWidth)});

    // The splitter's drags resize what the host names as standing beside the pane.
    pane->imSplitSearch_Open();
    EXPECT_EQ(host.asked, QStringList{QStringLiteral("controlsBesidePane")});
}

TEST_F(SearchPaneOnItsOwn, TheListsEditAndDeleteReachTheRecordBarAndTheWindowThroughTheHost)
{
    ScriptedMessages msgs;
    // A file is held (its connection never opened): the commands go on.
    host.herd = std::make_shared<Herd>(std::make_shared<db::Connection>(), std::make_shared<User>(), HerdFolders{});
    // On the Filters page the list's refill restates the search in the subject line.
    showFiltersPage();
    publicVar.A = std::make_shared<Animal>();
    publicVar.A->id = QStringLiteral("9");

    struct Case {
        bool deletes;
        QStringList calls;
    };
    const Case cases[] = {
        // A refused deletion leaves the current animal, and the page, as they are.
        {false, {QStringLiteral("deleteAnimal 9 asking")}},
        // A deleted current animal leaves the subject line; its page is shown anew.
        {true, {QStringLiteral("deleteAnimal 9 asking"), QStringLiteral("markAnimalsChanged"), QStringLiteral("refreshTab")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deletes);
        listAnimals({{QStringLiteral("4"), QStringLiteral("Amber"), {}, {}}, {QStringLiteral("9"), QStringLiteral("Basil"), {}, {}}});
        pane->lstSearch->setListIndex(1);
        host.calls.clear();
        host.deletes = c.deletes;
        EXPECT_TRUE(choose(QStringLiteral("Delete")));
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(pane->lblSubjectAnimal->text().isEmpty(), c.deletes);
    }
    EXPECT_TRUE(publicVar.A->id.isEmpty());

    host.calls.clear();
    EXPECT_TRUE(choose(QStringLiteral("edit")));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("editRecords")});
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(SearchPaneOnItsOwn, AFailingMenuCommandIsLoggedUnderItsHandlerAndShown)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    publicVar.VelmoranFolder = folder.path();
    Error::clearLog();
    ScriptedMessages msgs;
    host.editFails = true;
    EXPECT_FALSE(choose(QStringLiteral("Edit")));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("the record bar is gone")});
    EXPECT_TRUE(logText().contains(QStringLiteral("SearchPane.lstSearch_ContextualMenuAction"))) << logText().toStdString();
}

TEST_F(SearchPaneOnItsOwn, TheFiltersWriteTheSubjectLineAndGiveTheirTipThroughTheHost)
{
    TestDatabase database;
    host.herd = std::make_shared<Herd>(database.herd());
    showFiltersPage();
    {
        const QSignalBlocker quiet(pane->cboSearch2);
        pane->cboSearch2->addItem(QStringLiteral("Date Of Birth"));
        pane->cboSearch2->setCurrentIndex(0);
    }
    host.calls.clear();
    pane->cboBreed2_MouseDown(0, 0);
    ASSERT_EQ(host.calls.size(), 1);
    EXPECT_TRUE(host.calls.first().startsWith(QStringLiteral("showHelpTip Tip: To filter by year born"))) << host.calls.first().toStdString();

    pane->ShowResultsCount();
    EXPECT_TRUE(pane->lblSubjectAnimal->text().startsWith(QStringLiteral("Search Result: 0 "))) << pane->lblSubjectAnimal->text().toStdString();

    // Over the open page the pane stays hidden as its combos fill.
    for (const bool onOpenPage : {true, false}) {
        SCOPED_TRACE(onOpenPage);
        host.onOpenPage = onOpenPage;
        pane->fmeSearch->hide();
        pane->ShowSimpleAdvancedSearch(pane->tabSearch->caption(0));
        EXPECT_EQ(pane->fmeSearch->isVisible(), !onOpenPage);
    }
}

} // namespace
