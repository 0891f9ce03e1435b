#include "widgets/choiceboxes.h"

#include "data/lists/choicelists.h"
#include "data/settings/customfields.h"
#include "data/animals/groups.h"
#include "data/search/searchfields.h"
#include "data/search/searchlist.h"
#include "data/search/statuschoices.h"
#include "base/language.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>

#include <algorithm>

namespace lists {
namespace {

// Puts a text into the box: the edit text of an editable box, else the row
// of that text (none when no row has it).
void setBoxText(QComboBox* box, const QString& text)
{
    if (box->isEditable()) {
        box->setEditText(text);
    } else {
        box->setCurrentIndex(box->findText(text));
    }
}

// Keeps the box's text over a refill of its rows.
class KeptText {
public:
    explicit KeptText(QComboBox* box) : box_(box), text_(box->currentText()) {}
    ~KeptText() { setBoxText(box_, text_); }
    KeptText(const KeptText&) = delete;
    KeptText& operator=(const KeptText&) = delete;

private:
    QComboBox* box_;
    QString text_;
};

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The open herd's connection; a closed one stands in while none is open, so
// that the lists come out empty.
std::shared_ptr<db::Connection> herdConnection()
{
    return publicVar.db ? publicVar.db : std::make_shared<db::Connection>();
}

} // namespace

void GetList(const QString& table, const QString& column, QComboBox* box, bool myStockOnly,
             const std::optional<Condition>& extraCondition)
{
    if (!box) return;
    const KeptText kept(box);
    box->clear();
    for (const Choice& choice : listChoices(*herdConnection(), table, column, myStockOnly, extraCondition))
        box->addItem(choice.text, choice.value);
}

void GetList(records::Table table, const QString& column, QComboBox* box, bool myStockOnly,
             const std::optional<Condition>& extraCondition)
{
    GetList(records::tableName(table), column, box, myStockOnly, extraCondition);
}

void GetListOfBoth(records::Table first, const QString& firstColumn, records::Table second,
                   const QString& secondColumn, QComboBox* box)
{
    if (!box) return;
    db::Connection& connection = *herdConnection();
    std::vector<Choice> choices = listChoices(connection, records::tableName(first), firstColumn);
    for (Choice& choice : listChoices(connection, records::tableName(second), secondColumn)) {
        const auto held = std::find_if(choices.cbegin(), choices.cend(),
                                       [&choice](const Choice& kept) { return same(kept.text, choice.text); });
        if (held == choices.cend()) choices.push_back(std::move(choice));
    }
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    const KeptText kept(box);
    box->clear();
    for (const Choice& choice : choices) box->addItem(choice.text, choice.value);
}

void fillSingleChoiceCombo(records::Table table, const QString& column, QComboBox* box)
{
    fillSingleChoiceCombo(records::tableName(table), column, box);
}

void fillSingleChoiceCombo(const QString& table, const QString& column, QComboBox* box)
{
    if (!box) return;
    if (const std::optional<QString> text = singleChoiceText(*herdConnection(), table, column)) setBoxText(box, *text);
}

bool fillFromFile(QComboBox* box, const QString& fileName)
{
    if (!box) return false;
    const std::optional<QStringList> lines = fileLines(publicVar.VelmoranFolder, fileName);
    if (!lines) return false;
    box->clear();
    box->addItems(*lines);
    return !lines->isEmpty();
}

void fillCountries(QComboBox* box)
{
    box->clear();
    box->addItems(countries());
}

void fillAnimals(QComboBox* box)
{
    box->clear();
    box->addItems(animalWords());
}

void fillDelimiterList(QComboBox* box)
{
    box->addItems(delimiterWords());
    setBoxText(box, QStringLiteral("Comma"));
}

void fillFrmVacDietSearchlist(QStandardItemModel* list, bool myStockOnly, QLabel* captionLabel,
                              const std::optional<Condition>& extraCondition)
{
    if (captionLabel) {
        captionLabel->setTextFormat(Qt::PlainText);  // the species word comes from the database
        captionLabel->setText(vacDietCaption(publicVar.settings(), myStockOnly));
    }
    fillFrmVacDietSearchlist(*herdConnection(), list, myStockOnly, extraCondition);
}

void appendList(QComboBox* box, const QStringList& texts)
{
    if (!box) return;
    const KeptText kept(box);
    for (const QString& text : texts) {
        if (box->findText(text, Qt::MatchFixedString) < 0) box->addItem(text);
    }
}

void FillFlaggedList(QComboBox* box)
{
    if (!box) return;
    box->clear();
    box->addItems(publicVar.U ? flaggedListRows(*publicVar.U) : QStringList{QString()});
}

void fillGroupsCombo(std::optional<QStringList>& groups, QComboBox* box)
{
    if (!box) return;
    const QString shownText = box->currentText();
    box->clear();
    if (!groups) {
        // Without a list the box keeps what it showed.
        if (box->isEditable()) box->setEditText(shownText);
        return;
    }
    groups->sort();
    box->addItems(groupChoices(*groups));
    if (box->isEditable()) {
        box->setEditText(QString());
    } else {
        box->setCurrentIndex(box->count() - 1);
    }
}

void FillMainSearch(QComboBox* box)
{
    if (!box) return;
    const bool second = box->objectName() == QLatin1String(secondSearchFieldBox);
    box->clear();
    // Without settings no custom field is named.
    box->addItems(mainSearchFields(publicVar.settings(), second));
}

void fillComboBreedList(QComboBox* box, const QString& fieldName, bool myStockOnly, QComboBox* cboBreed)
{
    if (!box) return;
    box->clear();
    if (same(fieldName, language::gl(QStringLiteral("Status")))) {
        FillSearchTitles(cboBreed);
        return;
    }
    const std::optional<QString> column = publicVar.U ? fieldValueColumn(*herdConnection(), *publicVar.U, fieldName)
                                                      : fixedFieldValueColumn(fieldName);
    if (!column) return;
    GetList(records::Table::Animals, *column, box, myStockOnly);
}

void FillSearchTitles(QComboBox* cboBreed)
{
    if (!cboBreed) return;
    if (publicVar.U) cboBreed->addItems(statusTitlesShown(*publicVar.U));
}

void FillCavyTitleChoices(SearchListModel& lstSearch, QComboBox* cboBreed, const QStringList& prefixes)
{
    lstSearch.clear();
    if (cboBreed) cboBreed->addItems(prefixes);
}

} // namespace lists
