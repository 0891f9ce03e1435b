// The herd held anew (Compress, an opening of the file again as Undo, Revert,
// a restore, an import or a second launch's hand-over open it) while the
// Filters page showed a filter: the window shows it from the search pane's
// first page, whose list, lines and place agree with each other and with
// the file.
#include "filterpanefixture.h"

#include "data/db/databaseevents.h"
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
    ASSERT_TRUE(filtersUnderTheList().isEmpty());

    struct Road {
        const char* name;
        std::function<void()> go;
        QStringList messages;
    };
    const std::vector<Road> roads{
        {"Compress", [&] { window->mnuDatabaseCompress->trigger(); }, {"Database compressed"}},
        {"the file opened again", [&] { Q_EMIT DatabaseEvents::instance().openFile(path, true); }, {}},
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
        road.go();
        waitForAnotherConnection(old);
        ASSERT_TRUE(testwait::turns(3));
        EXPECT_EQ(shown(), fresh) << "as a fresh opening shows the herd";
        EXPECT_TRUE(filtersUnderTheList().isEmpty()) << filtersUnderTheList().join(',').toStdString();
        EXPECT_EQ(messages.texts(), road.messages);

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
