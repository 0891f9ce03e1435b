// The search list read on a worker: the simple search and the filter fills
// of a large herd, while the window answers and the list stands empty under
// "Searching ...". The last fill asked for wins: each drops the read under
// way. A read the file was written to since is read again aside, never here.
#include "windows/mainwindow/searchpane.h"

#include "base/guiwait.h"
#include "base/programsettings.h"
#include "data/db/lockwait.h"
#include "data/db/errorlog.h"
#include "data/db/guarded.h"
#include "data/herd/herd.h"
#include "data/search/filterfill.h"
#include "data/search/searchlist.h"
#include "windows/mainwindow/searchlistdelegate.h"

#include <QTimer>

#include <utility>

namespace {

// The result line while a search runs; never translated.
const QString searchingText = QStringLiteral("Searching ...");

// The wait of a read aside: the empty list and its line.
background::WaitWindow listWaiting()
{
    background::WaitWindow aside;
    aside.shown = false;
    return aside;
}

lists::SearchListModel* searchModel(const RecordList* list)
{
    return qobject_cast<lists::SearchListModel*>(list->model());
}

} // namespace

bool SearchPane::readsAside(const Herd& herd) const
{
    return !herd.path().isEmpty() && simpleSearch_.largestRead(herd.connection()) >= readAsideFrom_;
}

bool SearchPane::stoppedHere()
{
    if (!guiWait::actionStopped()) return false;
    lstSearch->show();
    showReadFailed(db::lockWait::stoppedWords());
    return true;
}

void SearchPane::dropSearchAside()
{
    ++fillsAsked_;
    searchAside_.cancel();
    searchAside_ = {};
    filterAside_.cancel();
    filterAside_ = {};
}

void SearchPane::fillOnceWritten(const std::weak_ptr<db::Connection>& weak, std::function<void()> fill)
{
    const std::shared_ptr<db::Connection> connection = weak.lock();
    if (!connection) return;
    if (!connection->writeWaiting()) return fill();
    QTimer::singleShot(20, this, [this, weak, fill = std::move(fill), asked = fillsAsked_] {
        if (asked == fillsAsked_) fillOnceWritten(weak, fill);
    });
}

// ------------------------------------------------------------ simple search

void SearchPane::searchCharacterAside()
{
    const std::shared_ptr<Herd> herd = openHerd();
    if (!herd || herd->path().isEmpty()) return searchHere();
    dropSearchAside();
    const std::shared_ptr<db::Connection> connection = herd->sharedConnection();
    const db::Connection::ChangeStamp readFrom = lists::SimpleSearch::stampOf(*connection);
    // Read before the list is emptied, as a filter's stamp is.
    if (stoppedHere()) return;
    setResultLine(searchingText);
    listParts().model().setIds(connection, {});
    lstSearch->show();
    using Read = std::optional<lists::SimpleSearch::AsideRead>;
    searchAside_ = background::runInBackground<Read>(
        this, background::OnFile{connection, programSettings::databaseKey(), false},
        [request = simpleRequest()](db::Connection& own, const std::atomic<bool>&, const background::Report&) {
            return lists::SimpleSearch::readAside(own, request);
        },
        listWaiting(),
        [this, readFrom, weak = std::weak_ptr<db::Connection>(connection)](background::Outcome<Read> outcome) {
            searchAside_ = {};
            const std::shared_ptr<db::Connection> herdConnection = weak.lock();
            // The recent list took the list's place meanwhile.
            if (!herdConnection || chkRecent->isChecked()) return;
            // Handed back while a save waits for this very read: the save
            // comes after it, so the file is searched once the save is done.
            if (herdConnection->writeWaiting()) return fillOnceWritten(weak, [this] { searchCharacter(); });
            if (outcome.failed())
                (void)Error::writeErrorLog(QStringLiteral("SearchPane.searchCharacterAside"), outcome.failure());
            Read* read = outcome.result();
            // Not read at all (its connection did not open, the read failed): searched here.
            if (!read || !*read) return searchHere();
            std::optional<std::vector<qint64>> ids = simpleSearch_.adopt(std::move(**read), *herdConnection, readFrom);
            // The file was written to meanwhile (a save, a write put off for
            // the readers that lands as this read ends): read again aside, as
            // long as the first read, never here.
            if (!ids) return searchCharacterAside();
            guarded::run("SearchPane.searchCharacterAside", [&] {
                keepWholeHerd(openHerd().get());
                showSimpleSearch(herdConnection, std::move(*ids));
            });
        });
}

// ------------------------------------------------------------- filter fills

lists::SearchPane SearchPane::fillerPane()
{
    lists::SearchPane pane;
    pane.showPrefix = chkShowPrefix->isChecked();
    pane.searchSQLWhere = &searchSQLWhere;
    pane.showResultsCount = [this] { ShowResultsCount(); };
    pane.showReadFailed = [this](const QString& why) { showReadFailed(why); };
    pane.simpleSearch = &simpleSearch_;
    return pane;
}

void SearchPane::fillForFilter(const lists::SearchRequest& request)
{
    lists::SearchListModel* model = searchModel(lstSearch);
    if (!model) return;
    // Without an open herd there is nothing to list.
    const std::shared_ptr<Herd> herd = openHerd();
    if (!herd) return model->clear();
    if (readsAside(*herd)) return fillForFilterAside(request);
    lists::FillCavySearchNames(*herd, *model, request, fillerPane());
}

void SearchPane::fillForFilterHere(const lists::SearchRequest& request)
{
    dropSearchAside();
    lists::SearchListModel* model = searchModel(lstSearch);
    const std::shared_ptr<Herd> herd = openHerd();
    if (!model || !herd) return;
    lists::FillCavySearchNames(*herd, *model, request, fillerPane());
}

// The list stands as the fill here leaves it before its read: emptied under
// the fill's heading, the fill's condition kept. A whole herd held already
// is shown at once; any other read goes to a worker.
void SearchPane::fillForFilterAside(const lists::SearchRequest& request)
{
    dropSearchAside();
    lists::SearchListModel* model = searchModel(lstSearch);
    const std::shared_ptr<Herd> herd = openHerd();
    if (!model || !herd) return;
    const lists::FilterFill fill = lists::planFilterFill(*herd, request, chkShowPrefix->isChecked());
    const std::shared_ptr<db::Connection> connection = herd->sharedConnection();
    std::optional<std::vector<qint64>> held =
        fill.readsNothing ? std::optional(std::vector<qint64>()) : lists::heldWholeHerd(*herd, fill, &simpleSearch_);
    const db::Connection::ChangeStamp readFrom = held ? db::Connection::ChangeStamp{} : lists::stampOf(*connection, fill);
    // What is read here comes before the list is emptied: a wait for another
    // program's hold that the user stopped ends the fill, the list as it was
    // and no read left to run once the file is let go of.
    if (stoppedHere()) return;
    model->clear();
    if (fill.heading) model->setHeading(*fill.heading);
    if (fill.kept) searchSQLWhere = *fill.kept;
    if (held) {
        model->setIds(connection, std::move(*held), fill.order);
        return ShowResultsCount();
    }
    setResultLine(searchingText);
    using Read = std::optional<std::vector<qint64>>;
    filterAside_ = background::runInBackground<Read>(
        this, background::OnFile{connection, programSettings::databaseKey(), false},
        [fill](db::Connection& own, const std::atomic<bool>& stop, const background::Report& report) {
            report({searchingText, 0, 0, true});
            return lists::readFilterIds(own, fill, &stop);
        },
        listWaiting(),
        [this, request, fill, readFrom, weak = std::weak_ptr<db::Connection>(connection)](background::Outcome<Read> outcome) {
            filterAside_ = {};
            const std::shared_ptr<db::Connection> herdConnection = weak.lock();
            const std::shared_ptr<Herd> herdNow = openHerd();
            if (!herdConnection || !herdNow || herdNow->sharedConnection() != herdConnection) return;
            // Handed back while a save waits for this very read: filled
            // again once the save is done.
            if (herdConnection->writeWaiting())
                return fillOnceWritten(weak, [this, request] { fillForFilter(request); });
            // Stopped for the file's sake (its readers ended before a write
            // or a close) while the file stays open: read again aside.
            if (outcome.stopped()) return fillForFilterAside(request);
            if (outcome.failed())
                (void)Error::writeErrorLog(QStringLiteral("SearchPane.fillForFilterAside"), outcome.failure());
            Read* read = outcome.result();
            // Not read at all (its connection did not open, the read failed): filled here.
            if (!read || !*read) return fillForFilterHere(request);
            // The file was written to meanwhile: read again aside, never here.
            if (lists::stampOf(*herdConnection, fill) != readFrom) return fillForFilterAside(request);
            guarded::run("SearchPane.fillForFilterAside", [&] {
                lists::SearchListModel* shown = searchModel(lstSearch);
                if (!shown) return;
                if (fill.wholeHerd == lists::FilterFill::WholeHerd::ByName)
                    herdNow->byName().keep(*herdConnection, **read);
                shown->setIds(herdConnection, std::move(**read), fill.order);
                ShowResultsCount();
            });
        });
}
