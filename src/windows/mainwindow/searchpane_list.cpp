// The search list: selection, the simple search, the recent list, the result
// line, painting options and the sort button.
#include "widgets/choiceboxes.h"
#include "data/db/guarded.h"
#include "windows/mainwindow/searchpane.h"

#include "base/guiwait.h"
#include "data/db/lockwait.h"

#include "widgets/publicvar.h"
#include "data/lists/choicelists.h"
#include "data/animals/groups.h"
#include "base/language.h"
#include "data/search/searchlist.h"
#include "data/search/simplesearch.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/herd/recent.h"
#include "data/db/user.h"
#include "data/db/errorlog.h"
#include "base/programsettings.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/records/frmaddrecord.h"

#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using searchlist::SearchListParts;

// The result line while a search runs; never translated.
const QString searchingText = QStringLiteral("Searching ...");

QString myStockChoice(const std::shared_ptr<Herd>& herd)
{
    const QString word = mainwindow::settingsOf(herd).animalType;
    return language::gl(QStringLiteral("My")) + QLatin1Char(' ') + word;
}

// Whether the search box holds the hint, in any letter case.
bool isHint(const QString& stored)
{
    return stored.compare(language::gl(QStringLiteral("Enter Search Text")), Qt::CaseInsensitive) == 0;
}

// Empties the group box without counting as a choice of group.
void emptyGroupBox(ComboBox* box)
{
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// The group box's list made afresh from the groups in use; the chosen group
// is dropped until one is chosen again.
// Refills the box as its list opens, keeping the group it shows.
void refillGroupBox(ComboBox* box, const Herd* herd)
{
    const QString chosen = box->currentText();
    std::optional<QStringList> groups = (herd ? lists::getAllGroups(herd->connection()) : QStringList());
    const QSignalBlocker quiet(box);
    lists::fillGroupsCombo(groups, box);
    // With no group chosen no row is current, so picking the first entry
    // counts as a change too.
    box->setCurrentIndex(chosen.isEmpty() ? -1 : box->findText(chosen, Qt::MatchFixedString));
    box->setEditText(chosen);
}

// The second filter value: the typed text while the box has no rows, else
// the tag of the row showing that text (a contact's id for the contact
// fields); a text that no row shows is taken as it stands.
QString secondFilterValue(const ComboBox* box)
{
    const QString text = box->currentText();
    if (box->count() == 0) return text;
    int row = box->currentIndex();
    if (row < 0 || box->itemText(row) != text)
        row = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (row < 0) return text;
    const QVariant tag = box->itemData(row);
    return tag.isValid() ? tag.toString() : text;
}

} // namespace

// ---------------------------------------------------------------- the list

QStringList SearchPane::searchListIds() const
{
    QStringList ids;
    ids.reserve(lstSearch->rowCount());
    for (int row = 0; row < lstSearch->rowCount(); ++row) ids << lstSearch->rowTag(row).toString();
    return ids;
}

QStringList SearchPane::selectedSearchIds() const
{
    QStringList ids;
    for (const int row : lstSearch->selectedRows()) ids << lstSearch->rowTag(row).toString();
    return ids;
}

void SearchPane::lstSearch_Change()
{
    // The state reached stays.
    guarded::run("SearchPane.lstSearch_Change", [this] {
        // With several rows selected the first one is the current animal.
        const int row = lstSearch->listIndex();
        if (row < 0) return;
        const QString id = lstSearch->rowTag(row).toString();
        if (id.isEmpty()) return;
        // A pick from the list starts a new history of the pedigree's back button.
        host_.startPedigreeHistory();
        currentAnimal_.SetCurrentAnimal(id);
        // Another program held the file and the user stopped the wait: the
        // animal shown stays current, and its row the chosen one.
        if (guiWait::actionStopped()) return chooseCurrentAnimalsRow();
        pages_.refreshTab();
    });
}

void SearchPane::chooseCurrentAnimalsRow()
{
    const QString current = publicVar.A ? publicVar.A->id : QString();
    int shown = -1;
    for (int row = 0; row < lstSearch->rowCount() && shown < 0 && !current.isEmpty(); ++row)
        if (lstSearch->rowTag(row).toString() == current) shown = row;
    // No choice of the user's: nothing is made current again.
    const QSignalBlocker quiet(lstSearch);
    lstSearch->setListIndex(shown);
}

// The first click of the double-click made the row's animal current.
void SearchPane::lstSearch_DoubleClick()
{
    guarded::run("SearchPane.lstSearch_DoubleClick", [this] {
        // Its first click was stopped behind another program's hold: the
        // double-click ends with it, opening nothing.
        if (guiWait::actionStopped()) return;
        // An animal still being read aside (a note of millions of letters)
        // opens by its row: the record window reads it itself.
        if (currentAnimal_.currentAnimalArriving()) {
            const int row = lstSearch->listIndex();
            const QString id = row < 0 ? QString() : lstSearch->rowTag(row).toString();
            if (!id.isEmpty()) frmAddRecord::openForEdit(openHerd(), id);
            return;
        }
        if (!publicVar.A || publicVar.A->name.isEmpty()) return;
        frmAddRecord::openForEdit(openHerd());
    }, guarded::Report::LogAndShow);
}

SearchListParts& SearchPane::listParts()
{
    return SearchListParts::of(lstSearch, host_);
}

// ------------------------------------------------------------ simple search

lists::SimpleSearchRequest SearchPane::simpleRequest() const
{
    return {txtFind->text(), chkShowPrefix->isChecked(), chkMyStock->isChecked(), cboGroup->currentText()};
}

void SearchPane::showSimpleSearch(const std::shared_ptr<db::Connection>& connection, std::vector<qint64> ids)
{
    SearchListParts& parts = listParts();
    searchSQLWhere = simpleSearch_.condition();
    parts.model().setShowPrefix(chkShowPrefix->isChecked());
    spareIds_ = parts.model().setIds(connection, std::move(ids), simpleSearch_.order());
    spareIds_.clear();
    lstSearch->show();
    ShowResultsCount();
}

void SearchPane::searchCharacter()
{
    const std::shared_ptr<Herd> herd = openHerd();
    if (herd && readsAside(*herd) && simpleSearch_.readsAgain(herd->connection(), simpleRequest()))
        return searchCharacterAside();
    searchHere();
}

// It runs at each keystroke: a failure is logged, and the list shows what it holds.
void SearchPane::searchHere()
{
    // This search answers the controls as they are now.
    dropSearchAside();
    const bool filled = guarded::run("SearchPane.searchCharacter", [this] {
        setResultLine(searchingText);
        // The list keeps this herd's connection, weakly, for the rows it reads later.
        const std::shared_ptr<Herd> herd = openHerd();
        const std::shared_ptr<db::Connection> connection =
            herd ? herd->sharedConnection() : std::make_shared<db::Connection>();
        // The whole herd this search may let go of, or has just read, stays
        // with the herd, which keeps it current for "All Records".
        const lists::SimpleSearchRequest request = simpleRequest();
        if (request.myStockOnly || !request.group.isEmpty() || request.titles) keepWholeHerd(herd.get());
        std::vector<qint64> ids = std::exchange(spareIds_, {});
        const bool read = simpleSearch_.run(*connection, request, ids);
        // A closed file has nothing to list; an open one that failed says why.
        if (!read && connection->isOpen()) {
            // Kept out by another program, its wait stopped: the list stays as it was.
            if (!db::lockWait::keptOut(connection->lastErrorCode())) listParts().model().setIds(connection, {});
            lstSearch->show();
            return showReadFailed(connection->lastError());
        }
        if (!simpleSearch_.narrowed()) keepWholeHerd(herd.get());
        showSimpleSearch(connection, std::move(ids));
    });
    if (!filled) lstSearch->show();
}

void SearchPane::keepWholeHerd(Herd* herd) const
{
    if (!herd || !simpleSearch_.holdsWholeHerd() || herd->byName().standsFor(herd->connection())) return;
    if (const std::optional<std::vector<qint64>> whole = simpleSearch_.wholeHerd(herd->connection(), false))
        herd->byName().keep(herd->connection(), *whole);
}

void SearchPane::txtFind_TextChange()
{
    // The hint written by code while the recent list shows must leave it.
    if (chkRecent->isChecked() && isHint(validate::rma(txtFind->text()))) return;
    searchCharacter();
}

bool SearchPane::txtFind_MouseDown(int, int)
{
    chkRecent->setChecked(false);
    lstSearch->show();
    emptyGroupBox(cboGroup);
    return false;
}

bool SearchPane::cboGroup_MouseDown(int, int)
{
    chkRecent->setChecked(false);
    refillGroupBox(cboGroup, openHerd().get());
    return false;
}

// Passing over the box leaves its list and its group alone: the list is
// refilled when it opens.
void SearchPane::cboGroup_MouseEnter()
{
    chkRecent->setChecked(false);
}

void SearchPane::cboGroup_Change()
{
    // Choosing a group unticks Recent first (the box's press does); while
    // Recent is ticked only the recent list's own emptying of the box gets here.
    if (chkRecent->isChecked()) return;
    searchCharacter();
}

void SearchPane::btnClearGroups_Action()
{
    emptyGroupBox(cboGroup);
    searchCharacter();
}

void SearchPane::chkMyStock_Action()
{
    guarded::run("SearchPane.chkMyStock_Action", [this] {
        // Unticking Recent runs the search, which reads this box.
        if (chkMyStock->isChecked() && chkRecent->isChecked()) {
            chkRecent->setChecked(false);
            return;
        }
        searchCharacter();
    });
}

// ------------------------------------------------------------- recent list

void SearchPane::refillShownList()
{
    if (chkRecent->isChecked())
        loadRecentList();
    else
        searchCharacter();
}

void SearchPane::chkRecent_Action()
{
    guarded::run("SearchPane.chkRecent_Action", [this] {
        listParts();
        const bool ticked = chkRecent->isChecked();
        const bool hadText = !txtFind->text().isEmpty();
        // Emptying the box runs the simple search when it held text.
        txtFind->clear();
        if (ticked) {
            chkMyStock->setChecked(false);
            loadRecentList();
        } else if (!hadText) {
            searchCharacter();
        }
        btnClearRecent->setVisible(ticked);
    });
}

void SearchPane::btnClearRecent_Action()
{
    guarded::run("SearchPane.btnClearRecent_Action", [this] {
        const std::shared_ptr<Herd> herd = openHerd();
        if (herd && !recent::ClearRecent(herd->connection())) return;
        listParts().model().clear();
        lblResultsFound->clear();
    }, guarded::Report::LogAndShow);
}

// ------------------------------------------------------------- result line

void SearchPane::showReadFailed(const QString& why)
{
    setResultLine(why);
    lblSubjectAnimal->clear();
    // A read the user stopped behind another program's hold: the line may
    // not hold the words whole, the user hears them once for the action.
    if (guiWait::actionStopped()) db::lockWait::tellStoppedOnce();
}

void SearchPane::ShowResultsCount()
{
    // On a failure what was written stays.
    guarded::run("SearchPane.ShowResultsCount", [this] {
        // The list read aside is not in yet: its count and sentence come with it.
        if (searchAside_.isRunning() || filterAside_.isRunning()) return setResultLine(searchingText);
        const int rows = lstSearch->rowCount();
        const QString count = QString::number(rows);
        if (rows > 0) {
            setResultLine(count + QLatin1Char(' ')
                                     + language::gl(rows == 1 ? QStringLiteral("result") : QStringLiteral("results"))
                                     + QStringLiteral(". ") + language::gl(QStringLiteral("Click to view"))
                                     + QLatin1Char('.') + QLatin1Char('\n')
                                     + language::gl(QStringLiteral("Double click to edit")) + QLatin1Char('.'));
        } else if (cboBreed->currentText().compare(myStockChoice(openHerd()), Qt::CaseInsensitive) == 0) {
            setResultLine(language::gl(QStringLiteral("No result found")) + QLatin1Char('\n')
                                     + language::gl(QStringLiteral("Try searching All Records.")));
        } else {
            setResultLine(language::gl(QStringLiteral("No result found.")));
        }

        const QString page = tabSearch->caption(tabSearch->value());
        if (page.compare(language::gl(QStringLiteral("Simple")), Qt::CaseInsensitive) == 0) {
            lblSubjectAnimal->clear();
            return;
        }
        const QString stock = optCStock->isChecked() ? language::gl(QStringLiteral("of my stock")) + QLatin1Char(' ')
                                                     : QString();
        const QString quote = QStringLiteral("\"");
        QString sentence = language::gl(QStringLiteral("Search Result")) + QStringLiteral(": ") + count
                           + QLatin1Char(' ') + stock + language::gl(QStringLiteral("records found where"))
                           + QLatin1Char(' ') + cboSearch->currentText() + QLatin1Char(' ')
                           + language::gl(QStringLiteral("is")) + QLatin1Char(' ') + quote + cboBreed->currentText()
                           + quote;
        if (!cboSearch2->currentText().isEmpty()) {
            static const char* const comparisons[] = {"is", "contains", "is not"};
            sentence += QLatin1Char(' ') + language::gl(QStringLiteral("and")) + QLatin1Char(' ')
                        + cboSearch2->currentText() + QLatin1Char(' ')
                        + language::gl(QString::fromLatin1(comparisons[checkSearchOption()])) + QLatin1Char(' ')
                        + quote + cboBreed2->currentText() + quote;
        }
        lblSubjectAnimal->setText(sentence);
    });
}

int SearchPane::checkSearchOption() const
{
    for (int index = 0; index < static_cast<int>(optContains.size()) && index < 3; ++index) {
        if (optContains[static_cast<size_t>(index)] && optContains[static_cast<size_t>(index)]->isChecked()) return index;
    }
    return 0;
}

void SearchPane::refreshSearch()
{
    dropSearchAside();
    guarded::run("SearchPane.refreshSearch", [this] {
        listParts();
        fillForFilter(filterRequest(secondFilterValue(cboBreed2)));
    });
}

// ---------------------------------------------------------------- painting

// The list refills like a search: a failure is logged, not shown.
void SearchPane::chkShowPhotos_Action()
{
    guarded::run("SearchPane.chkShowPhotos_Action", [this] {
        listParts().delegate().setPhotoMode(chkShowPhotos->isChecked());
        refillShownList();
    });
}

void SearchPane::chkShowPrefix_Action()
{
    guarded::run("SearchPane.chkShowPrefix_Action", [this] {
        listParts().model().setShowPrefix(chkShowPrefix->isChecked());
        refillShownList();
    });
}

// ------------------------------------------------------------- sort button

void SearchPane::cmdSort_MouseUp(int, int)
{
    sortByDateAdded = !sortByDateAdded;
    refreshSearch();
}
