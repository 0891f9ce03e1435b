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
#include "data/herd/herd.h"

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

// The herd's connection; a closed one stands in while no file is open, so
// that the lists come out empty.
std::shared_ptr<db::Connection> herdConnection(const Herd* herd)
{
    return herd ? herd->sharedConnection() : std::make_shared<db::Connection>();
}

// The herd's settings record, or one of defaults while no file is open.
const User& settingsOrDefaults(const Herd* herd)
{
    static const User defaults;
    return herd ? herd->user() : defaults;
}

} // namespace

namespace {

void addChoices(QComboBox* box, const std::vector<Choice>& choices)
{
    const KeptText kept(box);
    box->clear();
    for (const Choice& choice : choices) box->addItem(choice.text, choice.value);
}

void fillFromColumn(db::Connection& connection, const QString& table, const QString& column, QComboBox* box,
                    bool myStockOnly, const std::optional<Condition>& extraCondition)
{
    if (!box) return;
    addChoices(box, listChoices(connection, table, column, myStockOnly, extraCondition));
}

// The column of a value box's field; none for "Status" and a name that names no column.
std::optional<QString> valueColumnFor(db::Connection& connection, const User* settings, const QString& fieldName)
{
    if (same(fieldName, language::gl(QStringLiteral("Status")))) return std::nullopt;
    return settings ? fieldValueColumn(connection, *settings, fieldName) : fixedFieldValueColumn(fieldName);
}

} // namespace

void GetList(const Herd* herd, const QString& table, const QString& column, QComboBox* box, bool myStockOnly,
             const std::optional<Condition>& extraCondition)
{
    fillFromColumn(*herdConnection(herd), table, column, box, myStockOnly, extraCondition);
}

void GetList(const Herd* herd, records::Table table, const QString& column, QComboBox* box, bool myStockOnly,
             const std::optional<Condition>& extraCondition)
{
    GetList(herd, records::tableName(table), column, box, myStockOnly, extraCondition);
}

void GetListOfBoth(const Herd* herd, records::Table first, const QString& firstColumn, records::Table second,
                   const QString& secondColumn, QComboBox* box)
{
    if (!box) return;
    db::Connection& connection = *herdConnection(herd);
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

void fillSingleChoiceCombo(const Herd* herd, records::Table table, const QString& column, QComboBox* box)
{
    fillSingleChoiceCombo(herd, records::tableName(table), column, box);
}

void fillSingleChoiceCombo(const Herd* herd, const QString& table, const QString& column, QComboBox* box)
{
    if (!box) return;
    if (const std::optional<QString> text = singleChoiceText(*herdConnection(herd), table, column)) setBoxText(box, *text);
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

void fillFrmVacDietSearchlist(const Herd* herd, QStandardItemModel* list, bool myStockOnly, QLabel* captionLabel,
                              const std::optional<Condition>& extraCondition)
{
    if (captionLabel) {
        captionLabel->setTextFormat(Qt::PlainText);  // the species word comes from the database
        captionLabel->setText(vacDietCaption(settingsOrDefaults(herd), myStockOnly));
    }
    fillFrmVacDietSearchlist(*herdConnection(herd), list, myStockOnly, extraCondition);
}

void appendList(QComboBox* box, const QStringList& texts)
{
    if (!box) return;
    const KeptText kept(box);
    for (const QString& text : texts) {
        if (box->findText(text, Qt::MatchFixedString) < 0) box->addItem(text);
    }
}

void FillFlaggedList(const User* settings, QComboBox* box)
{
    if (!box) return;
    box->clear();
    box->addItems(settings ? flaggedListRows(*settings) : QStringList{QString()});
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

void FillMainSearch(const User* settings, QComboBox* box)
{
    if (!box) return;
    const bool second = box->objectName() == QLatin1String(secondSearchFieldBox);
    box->clear();
    // Without settings no custom field is named.
    static const User defaults;
    box->addItems(mainSearchFields(settings ? *settings : defaults, second));
}

void fillComboBreedList(const Herd* herd, QComboBox* box, const QString& fieldName, bool myStockOnly, QComboBox* cboBreed)
{
    fillComboBreedList(herd ? &herd->connection() : nullptr, herd ? &herd->user() : nullptr, box, fieldName,
                       myStockOnly, cboBreed);
}

void fillComboBreedList(db::Connection* connection, const User* settings, QComboBox* box, const QString& fieldName,
                        bool myStockOnly, QComboBox* cboBreed)
{
    if (!box) return;
    box->clear();
    if (same(fieldName, language::gl(QStringLiteral("Status")))) {
        FillSearchTitles(settings, cboBreed);
        return;
    }
    // A closed connection stands in while no file is open, so that the list comes out empty.
    db::Connection closed;
    db::Connection& source = connection ? *connection : closed;
    const std::optional<QString> column = valueColumnFor(source, settings, fieldName);
    if (!column) return;
    fillFromColumn(source, records::tableName(records::Table::Animals), *column, box, myStockOnly, std::nullopt);
}

std::optional<QString> valueBoxColumn(const Herd* herd, const QString& fieldName)
{
    if (!herd) return std::nullopt;
    return valueColumnFor(herd->connection(), &herd->user(), fieldName);
}

void fillComboBreedList(QComboBox* box, const std::vector<Choice>& choices)
{
    if (!box) return;
    box->clear();
    addChoices(box, choices);
}

void FillSearchTitles(const User* settings, QComboBox* cboBreed)
{
    if (!cboBreed) return;
    if (settings) cboBreed->addItems(statusTitlesShown(*settings));
}

void FillCavyTitleChoices(SearchListModel& lstSearch, QComboBox* cboBreed, const QStringList& prefixes)
{
    lstSearch.clear();
    if (cboBreed) cboBreed->addItems(prefixes);
}

} // namespace lists
