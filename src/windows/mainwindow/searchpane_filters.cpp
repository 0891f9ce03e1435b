// The filter search: field and value lists, the query, and the reset.
//
// The combo boxes' change handlers run on a change of the chosen row. Where
// this code sets a combo's text or refills its rows it blocks those handlers
// and keeps the chosen row in step with the text, so that every refill of the
// animal list comes from the one fill of the handler at work.
#include "widgets/choiceboxes.h"
#include "windows/mainwindow/searchpane.h"
#include "data/db/guarded.h"

#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/search/searchfields.h"
#include "data/search/searchlist.h"
#include "data/search/statuschoices.h"
#include "data/animals/animal.h"
#include "data/lists/choicesaside.h"
#include "data/db/user.h"
#include "widgets/textfit.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <initializer_list>

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

using language::gl;

// The first status row: the user's own living, unsold stock.
QString myStockChoice(const std::shared_ptr<Herd>& herd)
{
    const QString word = mainwindow::settingsOf(herd).animalType;
    return gl("My") + QLatin1Char(' ') + word;
}

constexpr int optionIs = 0;
constexpr int optionContains = 1;

lists::SearchListModel* searchModel(const RecordList* list)
{
    return qobject_cast<lists::SearchListModel*>(list->model());
}

void emptyList(RecordList* list)
{
    if (lists::SearchListModel* model = searchModel(list)) model->clear();
}

// The row of a combo whose text is exactly this one; -1 for none.
int rowOfText(const QComboBox* box, const QString& text)
{
    return box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

// Puts a text into a combo from code. The chosen row follows the text (none
// when no row holds it), so that the user's next pick is always a change.
void setComboText(QComboBox* box, const QString& text)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(rowOfText(box, text));
    box->setEditText(text);
}

// Keeps a combo's text over a refill of its rows, which is no choice of the
// user's and so runs no handler.
class KeptChoice {
public:
    explicit KeptChoice(QComboBox* box) : box_(box), blocker_(box), text_(box->currentText()) {}
    ~KeptChoice() { setComboText(box_, text_); }
    KeptChoice(const KeptChoice&) = delete;
    KeptChoice& operator=(const KeptChoice&) = delete;

private:
    QComboBox* box_;
    QSignalBlocker blocker_;
    QString text_;
};

// Refills a field list, keeping what the box shows.
void refillFieldList(const Herd* herd, QComboBox* box)
{
    const KeptChoice kept(box);
    lists::FillMainSearch(herd ? &herd->user() : nullptr, box);
}

// The value of the second condition: the typed text while the box has no rows
// (or when the caller takes the text anyway), else the tag of the chosen row,
// which for contacts is the contact's id. A text typed over the rows that
// names none of them is taken as it stands.
QString secondValueOf(const QComboBox* box, bool takeText)
{
    const QString text = box->currentText();
    if (takeText || box->count() == 0) return text;
    int row = box->currentIndex();
    if (row < 0 || box->itemText(row) != text) row = rowOfText(box, text);
    if (row < 0) return text;
    const QVariant tag = box->itemData(row);
    return tag.isValid() ? tag.toString() : text;
}

// The grey hint of an editable combo's text; no hint for an empty text.
void setPrompt(QComboBox* box, const QString& text)
{
    if (QLineEdit* edit = box->lineEdit()) edit->setPlaceholderText(text);
}

void showSearching(QLabel* resultLine) { resultLine->setText(QStringLiteral("Searching ...")); }

// A field was chosen in either field list: "is" is chosen again and the list
// refilled with the second value as it stood.
void fieldChosen(SearchPane& w)
{
    const QString value = secondValueOf(w.cboBreed2, false);
    // Contacts are compared by id, so "contains" has nothing to match there;
    // only the second field list offers them.
    const QString field2 = w.cboSearch2->currentText();
    w.optContains.at(optionContains)->setVisible(!same(field2, gl("Owner Name")) && !same(field2, gl("Breeder Name")));
    w.optContains.at(optionIs)->setChecked(true);
    w.fillFromFilters(value);
    w.ShowResultsCount();
}

bool isAnyOf(const QString& value, std::initializer_list<QString> choices)
{
    for (const QString& choice : choices) {
        if (same(value, choice)) return true;
    }
    return false;
}

} // namespace

// --------------------------------------------------------------- value lists

// The status rows always go to the first value box, so that box keeps its
// text too. A large herd's stored values are read on a worker while the
// window waits for them, answering and painting meanwhile.
void SearchPane::refillValueList(ComboBox* box, const QString& field, bool myStockOnly)
{
    const std::shared_ptr<Herd> herd = openHerd();
    std::optional<std::vector<lists::Choice>> read;
    if (herd && readsAside(*herd)) {
        if (const std::optional<QString> column = lists::valueBoxColumn(herd.get(), field))
            read = lists::readChoicesAside(herd->connection(), records::tableName(records::Table::Animals), *column,
                                           myStockOnly);
    }
    const KeptChoice keptBox(box);
    const KeptChoice keptFirst(cboBreed);
    // Not read aside (a small herd, the status titles, the read did not come): read here.
    if (read) return lists::fillComboBreedList(box, *read);
    lists::fillComboBreedList(herd.get(), box, field, myStockOnly, cboBreed);
}

// ---------------------------------------------------------------- field lists

void SearchPane::fillSearchCombos()
{
    refillFieldList(openHerd().get(), cboSearch);
    refillFieldList(openHerd().get(), cboSearch2);
    refillValueList(cboBreed, cboSearch->currentText(), false);
    refillValueList(cboBreed2, cboSearch2->currentText(), false);

    fmeSearch->move(1, fmeSearch->y());
    // The pane belongs to the database view: never painted over the open page.
    if (!host_.openPageShown()) fmeSearch->show();
    cvsShowSearch->setText(QStringLiteral("<"));
    placeAnimalTabsBesidePane();
    // The Individual tab's layout follows the pane.
    if (publicVar.A && !publicVar.A->id.isEmpty()) host_.reloadIndividualPage();
    showTitles = false;
}

void SearchPane::showSpeciesWord(const QString& previousWord)
{
    const QString myStock = myStockChoice(openHerd());
    chkMyStock->setText(myStock);
    textFit::refitText(chkMyStock);
    const QString previousChoice = gl("My") + QLatin1Char(' ') + previousWord;
    for (ComboBox* value : {cboBreed, cboBreed2}) {
        // The same choice under its new name: nothing to search again.
        const QSignalBlocker quiet(value);
        if (!previousWord.isEmpty() && same(value->currentText(), previousChoice)) setComboText(value, myStock);
    }
    refillValueList(cboBreed, cboSearch->currentText(), false);
    refillValueList(cboBreed2, cboSearch2->currentText(), same(cboBreed->currentText(), myStock));
}

void SearchPane::GetBreedChoices(ComboBox* field, ComboBox* value)
{
    emptyList(lstSearch);
    setComboText(value, same(field->currentText(), QStringLiteral("Ownership")) ? myStockChoice(openHerd())
                                                                                : QStringLiteral("Click to select  > >"));
    AdvancedSearch(!field->currentText().isEmpty());
}

void SearchPane::AdvancedSearch(bool on)
{
    optContains.at(optionIs)->setEnabled(on);
    optContains.at(optionContains)->setEnabled(on);
    cboBreed2->setEnabled(on);
}

bool SearchPane::cboSearch_MouseDown(int, int)
{
    GetBreedChoices(cboSearch, cboBreed);
    return false;
}

void SearchPane::cboSearch_Change()
{
    showSearching(lblResultsFound);
    fieldChosen(*this);
}

void SearchPane::cboSearch2_Change()
{
    fieldChosen(*this);
}

bool SearchPane::cboBreed_MouseDown(int, int)
{
    refillValueList(cboBreed, cboSearch->currentText(), false);
    return false;
}

bool SearchPane::cboBreed2_MouseDown(int, int)
{
    // The "contains" prompt stands until the box is pressed.
    setPrompt(cboBreed2, QString());
    // Under the my-stock status the second list offers only the user's stock.
    const bool myStockOnly = same(cboBreed->currentText(), myStockChoice(openHerd()));
    if (same(cboSearch2->currentText(), gl("Date Of Birth"))) {
        host_.showHelpTip(gl("Tip: To filter by year born select Contains and enter the year.") + QLatin1Char('\n')
                          + gl("To filter by month or date select Contains and use the format yyyy-mm or yyyy-mm-dd"));
    }
    refillValueList(cboBreed2, cboSearch2->currentText(), myStockOnly);
    return false;
}

void SearchPane::GetBreed2List()
{
    if (cboBreed->currentText().isEmpty()) {
        messages::msgBox(
            gl("Fill all four lists for advanced search or click Reset and just use just the top two lists."));
    }
    emptyList(lstSearch);
    fillFromFilters(secondValueOf(cboBreed2, false));
}

// ------------------------------------------------------------------- the query

void SearchPane::fillFromFilters(const QString& secondValue)
{
    // The fill replaces the list: a read aside would replace it in turn once it came.
    dropSearchAside();
    fillForFilter(filterRequest(secondValue));
}

lists::SearchRequest SearchPane::filterRequest(const QString& secondValue) const
{
    return {cboSearch->currentText(), cboBreed->currentText(), showTitles,         cboSearch2->currentText(),
            secondValue,              optCStock->isChecked(),  checkSearchOption(), sortByDateAdded};
}

void SearchPane::cboBreed_Change()
{
    // The fill replaces the list (a read kept out by another program leaves
    // it as it was); the titles, which no fill follows, empty it below.
    dropSearchAside();
    const bool filled = guarded::run("SearchPane.cboBreed_Change", [this] {
        showSearching(lblResultsFound);
        setComboText(cboSearch2, QString());
        setComboText(cboBreed2, QString());

        const QString value = cboBreed->currentText();
        const bool stockBoxShown =
            !isAnyOf(value, {gl("All Records"), myStockChoice(openHerd()), gl("Purchased Stock")});
        optCStock->setVisible(stockBoxShown);
        picHeart->setVisible(stockBoxShown);
        if (isAnyOf(value, {gl("Not My Stock"), gl("Sold Stock"), gl("Deceased Stock"), gl("All Records")})) {
            // The fill below runs with the box unticked; its own handler would fill twice.
            const QSignalBlocker blocker(optCStock);
            optCStock->setChecked(false);
        }

        if (same(cboSearch->currentText(), QStringLiteral("Title"))) {
            emptyList(lstSearch);
            lists::SearchListModel* model = searchModel(lstSearch);
            if (model) {
                const KeptChoice kept(cboBreed);
                lists::FillCavyTitleChoices(*model, cboBreed, publicVar.strPrefixes);
            }
            ShowResultsCount();
            return;
        }
        fillFromFilters(QString());
    });
    // A failed fill is tried once more with the first condition alone.
    if (!filled) fillFromFilters(QString());
}

void SearchPane::cboBreed2_Change()
{
    showSearching(lblResultsFound);
    fillFromFilters(secondValueOf(cboBreed2, checkSearchOption() == optionContains));
}

void SearchPane::cboBreed2_KeyUp(const QString&)
{
    fillFromFilters(secondValueOf(cboBreed2, checkSearchOption() == optionContains));
}

// The prompt of "contains" is the box's placeholder rather than its text: a
// click into the text, which opens no list, would otherwise leave it in front
// of what the user types.
void SearchPane::optContains_Action(int index)
{
    const QSignalBlocker blocker(cboBreed2);
    if (index == optionContains) cboBreed2->clear();
    setComboText(cboBreed2, QString());
    setPrompt(cboBreed2, index == optionContains ? gl("Enter text here") : QString());
}

void SearchPane::optCStock_Action()
{
    fillFromFilters(secondValueOf(cboBreed2, false));
}

// ------------------------------------------------------------------- the reset

void SearchPane::ClearSearch()
{
    setComboText(cboSearch, gl("Status"));
    if (!openHerd()) return;  // no animal word without the settings: the reset stops here
    setComboText(cboBreed, myStockChoice(openHerd()));
    setComboText(cboSearch2, QString());
    setComboText(cboBreed2, QString());
    optCStock->hide();
    picHeart->hide();
    optContains.at(optionIs)->setChecked(true);
    ShowSearchOptions(true);
}

void SearchPane::resetSearch()
{
    ClearSearch();
    // The animal goes first: the fill's summary of the filters takes the
    // line under the sections, whether the list is read here or aside.
    currentAnimal_.SetCurrentAnimal(QString());
    fillFromFilters(QString());
    host_.reloadIndividualPage();
}

void SearchPane::btnReset_MouseUp(int, int)
{
    resetSearch();
}
