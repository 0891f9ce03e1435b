// The herd held anew (Compress, an opening of the file again as Undo, Revert,
// a restore, an import or a second launch's hand-over open it) while the
// Filters page showed a filter: the window shows it from the search pane's
// first page, whose list, lines and place agree with each other and with
// the file.
#include "filterpanefixture.h"

#include "data/db/databaseevents.h"
#include "data/db/undodata.h"
#include "support/eventturns.h"
#include "support/waitfor.h"

#include <QAction>
#include <QFileInfo>

#include <functional>

namespace {

using namespace filterpane;

// What the search pane shows: its page, the list, its lines and its place.
struct Shown {
    int page = -1;
    Names listed;
    QString results;
    QString subject;
    QRect list;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* out)
{
    *out << "page " << s.page << ", list " << s.listed.join(',').toStdString() << ", results \""
         << s.results.toStdString() << "\", subject \"" << s.subject.toStdString() << "\", list at ("
         << s.list.x() << ',' << s.list.y() << ' ' << s.list.width() << 'x' << s.list.height() << ')';
}

class ReheldHerd : public FilterPane {
protected:
    lists::SearchListModel* shownModel() const
    {
        return qobject_cast<lists::SearchListModel*>(window->searchPane().lstSearch->model());
    }
    Shown shown() const
    {
        SearchPane& pane = window->searchPane();
        Shown s;
        s.page = pane.tabSearch->value();
        if (lists::SearchListModel* m = shownModel())
            for (int row = 0; row < m->rowCount(); ++row) s.listed << m->row(row).name;
        s.results = pane.lblResultsFound->text();
        s.subject = pane.lblSubjectAnimal->text();
        s.list = QRect(pane.lstSearch->mapTo(window, QPoint(0, 0)), pane.lstSearch->size());
        return s;
    }
    // The filter controls of the page shown that the list would cover.
    QStringList filtersUnderTheList() const
    {
        SearchPane& pane = window->searchPane();
        const QRect list(pane.lstSearch->mapTo(window, QPoint(0, 0)), pane.lstSearch->size());
        QStringList covered;
        for (QWidget* control : std::initializer_list<QWidget*>{pane.cboSearch, pane.cboBreed, pane.cboSearch2,
                                                                pane.cboBreed2, pane.optContains.at(0),
                                                                pane.optContains.at(1)}) {
            if (!control->isVisibleTo(window)) continue;
            const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
            if (place.intersects(list)) covered << control->objectName();
        }
        return covered;
    }
    // Every animal of the file, as the simple search lists them.
    Names inTheFile() const
    {
        Names names;
        auto rs = dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT name FROM tree"));
        for (; rs && !rs->eof(); rs->moveNext()) names << dataConnect::GetFieldString(rs.get(), QStringLiteral("name"));
        return names;
    }
    void waitForAnotherConnection(const std::shared_ptr<db::Connection>& old)
    {
        ASSERT_TRUE(testwait::until(
            [&] {
                const std::shared_ptr<Herd> herd = window->openHerd();
                return herd && herd->connection().isOpen() && herd->sharedConnection() != old;
            },
            "the herd held anew"));
    }
};

TEST_F(ReheldHerd, EveryRoadShowsTheHerdFromTheSearchPage)
{
    const QString path = window->openHerd()->path();
    // What a fresh opening shows of this herd.
    showPage(0);
    const Shown fresh = shown();
    ASSERT_EQ(fresh.page, 0);
    ASSERT_EQ(sorted(fresh.listed), everyone);
    ASSERT_EQ(sorted(inTheFile()), everyone);
    ASSERT_TRUE(filtersUnderTheList().isEmpty());

    struct Road {
        const char* name;
        std::function<void(ScriptedMessages&)> go;
        int messages;  // shown or asked on the way
    };
    const std::vector<Road> roads{
        {"Compress", [&](ScriptedMessages&) { window->mnuDatabaseCompress->trigger(); }, 1},
        {"the file opened again", [&](ScriptedMessages&) { Q_EMIT DatabaseEvents::instance().openFile(path, true); },
         0},
        // Last: the file goes back to its undo copy of the opening, before
        // any animal was added.
        {"Undo to the opening's copy",
         [&](ScriptedMessages& messages) {
             herdSettings().autoSave = QStringLiteral("False");
             undoData::waitForFinished();
             messages.answer(messages::Answer::Yes);
             window->mnuDatabaseRevert->trigger();
         },
         1},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        showPage(1);
        choose(window->searchPane().cboSearch, "Breed");
        choose(window->searchPane().cboBreed, "Rex");
        ASSERT_EQ(sorted(listed()), (Names{"Ash", "Cole", "Hope"}));
        ASSERT_TRUE(window->searchPane().lblSubjectAnimal->text().startsWith("Search Result: 3 records found where"));

        const std::shared_ptr<db::Connection> old = window->openHerd()->sharedConnection();
        ScriptedMessages messages;
        road.go(messages);
        waitForAnotherConnection(old);
        ASSERT_TRUE(testwait::turns(3));
        EXPECT_EQ(int(messages.shown().size()), road.messages) << messages.texts().join('|').toStdString();
        // The search page as a fresh opening shows it, of the file as it is now.
        const Shown now = shown();
        EXPECT_EQ(now.page, 0);
        EXPECT_EQ(sorted(now.listed), sorted(inTheFile()));
        EXPECT_EQ(now.subject, fresh.subject);
        EXPECT_EQ(now.list, fresh.list) << "where the search page puts the list";
        if (now.listed.isEmpty())
            EXPECT_TRUE(now.results.startsWith(QStringLiteral("No result found"))) << now.results.toStdString();
        else
            EXPECT_TRUE(now.results.startsWith(QStringLiteral("%1 results.").arg(now.listed.size())))
                << now.results.toStdString();
        if (sorted(now.listed) == sorted(fresh.listed)) {
            EXPECT_EQ(now, fresh);
        }
        EXPECT_TRUE(filtersUnderTheList().isEmpty()) << filtersUnderTheList().join(',').toStdString();

        // The Filters page chosen again starts from its own reset, its line
        // telling the list it shows.
        showPage(1);
        EXPECT_TRUE(filtersUnderTheList().isEmpty()) << filtersUnderTheList().join(',').toStdString();
        model = shownModel();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(listed(), keptSelection());
        EXPECT_TRUE(window->searchPane().lblSubjectAnimal->text().startsWith(
            QStringLiteral("Search Result: %1 records found where Status").arg(listed().size())))
            << window->searchPane().lblSubjectAnimal->text().toStdString();
    }
}

} // namespace
