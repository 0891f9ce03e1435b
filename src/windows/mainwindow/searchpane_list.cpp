// The search list: selection, the simple search, the recent list, the result
// line, painting options and the sort button.
#include "widgets/choiceboxes.h"
#include "data/errorlog.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"

#include "data/publicvar.h"
#include "data/choicelists.h"
#include "data/groups.h"
#include "base/language.h"
#include "data/searchlist.h"
#include "base/validate.h"
#include "data/animal.h"
#include "data/database.h"
#include "data/recent.h"
#include "data/user.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/records/frmaddrecord.h"

#include <QSignalBlocker>

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <numeric>
#include <optional>

namespace {

using searchlist::SearchListParts;

// The result line while a search runs; never translated.
const QString searchingText = QStringLiteral("Searching ...");

QString myStockChoice()
{
    const QString word = publicVar.U ? publicVar.U->animalType : QString();
    return language::gl(QStringLiteral("My")) + QLatin1Char(' ') + word;
}

// Whether the search box holds the hint, in any letter case.
bool isHint(const QString& stored)
{
    return stored.compare(language::gl(QStringLiteral("Enter Search Text")), Qt::CaseInsensitive) == 0;
}

// The stored form of the search box's text; the hint counts as no text.
QString searchText(const QString& typed)
{
    const QString stored = validate::rma(typed);
    return isHint(stored) ? QString() : stored;
}

// Whether the text holds only ASCII characters.
bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// "Contains" as a LIKE on a column or expression. LIKE folds the case of
// ASCII letters itself; other letters need lower() on both sides, which on a
// whole herd costs more than the scan, so it is used only for such text.
struct Contains {
    QString pattern;
    bool folded = false;

    explicit Contains(const QString& storedText)
        : pattern(lists::containsPattern(storedText))
        , folded(!isAscii(storedText))
    {
        if (folded) pattern = pattern.toLower();
    }
    QString on(const QString& expression) const
    {
        return (folded ? QStringLiteral("lower(%1)").arg(expression) : expression)
               + QStringLiteral(" LIKE ? ESCAPE '\\'");
    }
};

// The order the simple search lists its rows in.
enum class Order { ByName, ByPrefixThenName };

// The simple search's condition (kept by the window) and order.
struct SimpleSearch {
    dataConnect::Condition condition;
    Order order = Order::ByName;

    // Each row: id, prefix, suffix, name and its look as a number (1 male,
    // 2 female, plus 4 for own stock). The rows are put in order after
    // reading: on a large herd the database's sorter costs more than the scan.
    QString statement() const
    {
        return QStringLiteral("SELECT id, prefix, suffix, name, (CASE WHEN sex = 'male' COLLATE NOCASE THEN 1 "
                              "WHEN sex = 'female' COLLATE NOCASE THEN 2 ELSE 0 END) + (CASE WHEN %1 THEN 4 ELSE 0 "
                              "END) FROM tree ")
                   .arg(QLatin1String(lists::myStockCondition))
               + condition.text;
    }
};

SimpleSearch simpleSearch(const QString& typed, bool titles, bool myStock, const QString& group)
{
    const QString text = searchText(typed);
    QStringList conditions;
    QVariantList values;
    if (titles) {
        // The title of prefix, name and suffix is never NULL: with no text
        // every animal is listed.
        if (!text.isEmpty()) {
            const Contains contains(text);
            conditions << contains.on(QStringLiteral("trim(ifnull(prefix, '') || ' ' || ifnull(name, '') || ' ' || "
                                                     "ifnull(suffix, ''))"));
            values << contains.pattern;
        }
    } else if (text.isEmpty()) {
        // What every text contains: an animal with a name, call name or tag.
        conditions << QStringLiteral("(name IS NOT NULL OR callname IS NOT NULL OR tag IS NOT NULL)");
    } else {
        const Contains contains(text);
        conditions << QStringLiteral("(%1 OR %2 OR %3)")
                          .arg(contains.on(QStringLiteral("name")), contains.on(QStringLiteral("callname")),
                               contains.on(QStringLiteral("tag")));
        values << contains.pattern << contains.pattern << contains.pattern;
    }
    if (myStock) conditions << QLatin1String(lists::myStockCondition);
    if (!group.isEmpty()) {
        // The box lists whole entries, parentheses included: "(Show team)"
        // is no part of "(Show team 2)".
        const Contains contains(validate::rma(group));
        conditions << contains.on(QStringLiteral("grouped"));
        values << contains.pattern;
    }
    const QString where =
        conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
    return {{where, values}, titles ? Order::ByPrefixThenName : Order::ByName};
}

// Whether stored text holds an escape (a backtick or a "-chr" token); most
// names hold none.
bool holdsEscape(QStringView stored)
{
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == QLatin1Char('`')) return true;
        if (stored[i] == QLatin1Char('-') && stored.size() - i > 3 && stored[i + 1] == QLatin1Char('c')
            && stored[i + 2] == QLatin1Char('h') && stored[i + 3] == QLatin1Char('r'))
            return true;
    }
    return false;
}

// A UTF-16 unit ranked so that units compare in code point order (the
// database's order for text): surrogates above U+E000 to U+FFFF.
inline quint64 codePointRank(char16_t unit)
{
    if (unit >= 0xE000) return unit - 0x800u;
    if (unit >= 0xD800) return unit + 0x2000u;
    return unit;
}

// A sort column's place in the order: NULL first, then the stored text
// (which the database orders by) by code point. The first twelve units are
// packed so that most comparisons never reach the text itself.
struct SortText {
    static constexpr qsizetype headUnits = 12;
    quint64 head[3] = {0, 0, 0};
    lists::TextSpan span;
    bool isNull = true;

    SortText() = default;
    SortText(lists::TextSpan text, QStringView view, bool null) : span(text), isNull(null)
    {
        for (qsizetype i = 0; i < std::min(view.size(), headUnits); ++i)
            head[i / 4] |= codePointRank(view[i].unicode()) << (48 - 16 * (i % 4));
    }
};

int compareTexts(const SortText& a, const SortText& b, const QString& pool)
{
    if (a.isNull || b.isNull) return int(b.isNull) - int(a.isNull);
    for (int i = 0; i < 3; ++i) {
        if (a.head[i] != b.head[i]) return a.head[i] < b.head[i] ? -1 : 1;
    }
    const QStringView x = QStringView(pool).mid(a.span.offset, a.span.size);
    const QStringView y = QStringView(pool).mid(b.span.offset, b.span.size);
    for (qsizetype i = SortText::headUnits; i < std::min(x.size(), y.size()); ++i) {
        if (x[i] != y[i]) return codePointRank(x[i].unicode()) < codePointRank(y[i].unicode()) ? -1 : 1;
    }
    return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}

// The simple search's rows as read: every text in one buffer, its looks and
// its sort columns beside it.
struct ReadRows {
    lists::PooledRows pool;
    std::vector<searchlist::RowLook> looks;
    std::vector<SortText> first;
    std::vector<SortText> second;  // by prefix: the name
};

// A column's text appended to the buffer as stored; nullopt for NULL. Most
// stored text is ASCII, widened here without a string made for it.
std::optional<lists::TextSpan> appendColumn(sqlite3_stmt* statement, int column, lists::PooledRows& pool)
{
    const auto* text = sqlite3_column_text(statement, column);
    if (!text) return std::nullopt;
    const qsizetype bytes = sqlite3_column_bytes(statement, column);
    const qsizetype start = pool.texts.size();
    if (std::all_of(text, text + bytes, [](unsigned char c) { return c < 0x80; })) {
        pool.texts.resize(start + bytes);
        QChar* out = pool.texts.data() + start;
        for (qsizetype i = 0; i < bytes; ++i) out[i] = QChar(char16_t(text[i]));
    } else {
        pool.texts.append(QString::fromUtf8(reinterpret_cast<const char*>(text), bytes));
    }
    return lists::TextSpan{start, pool.texts.size() - start};
}

// Reads the rows of the statement. The list is filled on every keystroke,
// so its text goes from the database straight into the list's buffer, with
// no string made per cell. A failing statement gives no rows.
ReadRows readRows(const SimpleSearch& search)
{
    ReadRows read;
    if (!publicVar.db || !publicVar.db->isOpen()) return read;
    sqlite3_stmt* raw = nullptr;
    const QString sql = search.statement();
    if (sqlite3_prepare16_v2(publicVar.db->handle(), sql.utf16(), int(sql.size() * 2), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return read;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    for (int i = 0; i < search.condition.values.size(); ++i) {
        const QString value = search.condition.values.at(i).toString();
        sqlite3_bind_text16(raw, i + 1, value.utf16(), int(value.size() * 2), SQLITE_TRANSIENT);
    }

    const bool byPrefix = search.order == Order::ByPrefixThenName;
    lists::PooledRows& pool = read.pool;
    // Stored text in display form: the same span unless it holds an escape.
    const auto shown = [&pool](lists::TextSpan stored) {
        const QStringView view = pool.view(stored);
        return holdsEscape(view) ? pool.add(validate::rpa(view.toString())) : stored;
    };
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        lists::PooledRows::Row& row = pool.rows.emplace_back();
        row.id = appendColumn(raw, 0, pool).value_or(lists::TextSpan{});
        const std::optional<lists::TextSpan> prefix = appendColumn(raw, 1, pool);
        const std::optional<lists::TextSpan> suffix = appendColumn(raw, 2, pool);
        const std::optional<lists::TextSpan> name = appendColumn(raw, 3, pool);
        const int look = sqlite3_column_int(raw, 4);
        read.looks.push_back({look & 1 ? searchlist::Sex::Male : look & 2 ? searchlist::Sex::Female
                                                                           : searchlist::Sex::Other,
                              (look & 4) != 0});
        const SortText nameKey(name.value_or(lists::TextSpan{}), pool.view(name.value_or(lists::TextSpan{})),
                               !name);
        if (byPrefix) {
            read.first.emplace_back(prefix.value_or(lists::TextSpan{}), pool.view(prefix.value_or(lists::TextSpan{})),
                                    !prefix);
            read.second.push_back(nameKey);
        } else {
            read.first.push_back(nameKey);
        }
        row.prefix = prefix ? shown(*prefix) : lists::TextSpan{};
        row.suffix = suffix ? shown(*suffix) : lists::TextSpan{};
        row.name = name ? shown(*name) : lists::TextSpan{};
    }
    if (rc != SQLITE_DONE) return {};
    return read;
}

// The order of the rows read: indexes into them. By name alone the keys are
// sorted in place, so that most comparisons touch nothing else.
std::vector<quint32> sortedOrder(const ReadRows& read)
{
    const QString& texts = read.pool.texts;
    std::vector<quint32> order;
    order.reserve(read.first.size());
    if (read.second.empty()) {
        struct Key {
            quint64 head[3];
            quint32 row;
            bool isNull;
        };
        std::vector<Key> keys;
        keys.reserve(read.first.size());
        for (quint32 row = 0; row < read.first.size(); ++row) {
            const SortText& text = read.first[row];
            keys.push_back({{text.head[0], text.head[1], text.head[2]}, row, text.isNull});
        }
        std::sort(keys.begin(), keys.end(), [&read, &texts](const Key& a, const Key& b) {
            if (a.isNull != b.isNull) return a.isNull;
            if (!a.isNull) {
                if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
                if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
                if (a.head[2] != b.head[2]) return a.head[2] < b.head[2];
                if (const int c = compareTexts(read.first[a.row], read.first[b.row], texts)) return c < 0;
            }
            return a.row < b.row;
        });
        for (const Key& key : keys) order.push_back(key.row);
        return order;
    }
    order.resize(read.first.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&read, &texts](quint32 a, quint32 b) {
        if (const int c = compareTexts(read.first[a], read.first[b], texts)) return c < 0;
        if (const int c = compareTexts(read.second[a], read.second[b], texts)) return c < 0;
        return a < b;
    });
    return order;
}

// Puts the simple search's rows into the list in order, in one go, with
// the looks the painting needs.
void fillList(SearchListParts& parts, const SimpleSearch& search)
{
    ReadRows read = readRows(search);
    const std::vector<quint32> order = sortedOrder(read);
    std::vector<lists::PooledRows::Row> rows;
    std::vector<searchlist::RowLook> looks;
    rows.reserve(order.size());
    looks.reserve(order.size());
    for (const quint32 row : order) {
        rows.push_back(read.pool.rows[row]);
        looks.push_back(read.looks[row]);
    }
    read.pool.rows = std::move(rows);
    parts.model().setRows(std::move(read.pool));
    parts.looks().setByRow(std::move(looks));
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
void refillGroupBox(ComboBox* box)
{
    const QString chosen = box->currentText();
    std::optional<QStringList> groups = lists::getAllGroups();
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
    try {
        // With several rows selected the first one is the current animal.
        const int row = lstSearch->listIndex();
        if (row < 0) return;
        const QString id = lstSearch->rowTag(row).toString();
        if (id.isEmpty()) return;
        // A pick from the list starts a new history of the pedigree's back button.
        window_.animalSection().cvsBack->hide();
        window_.backHistory().clear();
        window_.SetCurrentAnimal(id);
        window_.refreshTab();
    } catch (const std::exception& error) {
        // The state reached stays.
        Error::writeErrorLog(QStringLiteral("SearchPane.lstSearch_Change"), QString::fromUtf8(error.what()));
    }
}

// The first click of the double-click made the row's animal current.
void SearchPane::lstSearch_DoubleClick()
{
    try {
        if (!publicVar.A || publicVar.A->name.isEmpty()) return;
        frmAddRecord::openForEdit();
    } catch (const std::exception&) {
    }
}

// ------------------------------------------------------------ simple search

void SearchPane::searchCharacter()
{
    try {
        lblResultsFound->setText(searchingText);
        SearchListParts& parts = SearchListParts::of(lstSearch);
        const SimpleSearch search = simpleSearch(txtFind->text(), chkShowPrefix->isChecked(),
                                                 chkMyStock->isChecked(), cboGroup->currentText());
        searchSQLWhere = search.condition;
        parts.model().setShowPrefix(chkShowPrefix->isChecked());
        fillList(parts, search);
        lstSearch->show();
        ShowResultsCount();
    } catch (const std::exception&) {
        lstSearch->show();
    }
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
    refillGroupBox(cboGroup);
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
    try {
        // Unticking Recent runs the search, which reads this box.
        if (chkMyStock->isChecked() && chkRecent->isChecked()) {
            chkRecent->setChecked(false);
            return;
        }
        searchCharacter();
    } catch (const std::exception&) {
    }
}

// ------------------------------------------------------------- recent list

void SearchPane::chkRecent_Action()
{
    try {
        SearchListParts::of(lstSearch);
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
    } catch (const std::exception&) {
    }
}

void SearchPane::btnClearRecent_Action()
{
    try {
        if (!recent::ClearRecent()) return;
        SearchListParts::of(lstSearch).model().clear();
        lblResultsFound->clear();
    } catch (const std::exception&) {
    }
}

// ------------------------------------------------------------- result line

void SearchPane::ShowResultsCount()
{
    try {
        const int rows = lstSearch->rowCount();
        const QString count = QString::number(rows);
        if (rows > 0) {
            lblResultsFound->setText(count + QLatin1Char(' ')
                                     + language::gl(rows == 1 ? QStringLiteral("result") : QStringLiteral("results"))
                                     + QStringLiteral(". ") + language::gl(QStringLiteral("Click to view"))
                                     + QLatin1Char('.') + QLatin1Char('\n')
                                     + language::gl(QStringLiteral("Double click to edit")) + QLatin1Char('.'));
        } else if (cboBreed->currentText().compare(myStockChoice(), Qt::CaseInsensitive) == 0) {
            lblResultsFound->setText(language::gl(QStringLiteral("No result found")) + QLatin1Char('\n')
                                     + language::gl(QStringLiteral("Try searching All Records.")));
        } else {
            lblResultsFound->setText(language::gl(QStringLiteral("No result found.")));
        }

        const QString page = tabSearch->caption(tabSearch->value());
        if (page.compare(language::gl(QStringLiteral("Simple")), Qt::CaseInsensitive) == 0) {
            window_.lblSubjectAnimal->clear();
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
        window_.lblSubjectAnimal->setText(sentence);
    } catch (const std::exception& error) {
        // What was written stays.
        Error::writeErrorLog(QStringLiteral("SearchPane.ShowResultsCount"), QString::fromUtf8(error.what()));
    }
}

int SearchPane::checkSearchOption()
{
    for (int index = 0; index < static_cast<int>(optContains.size()) && index < 3; ++index) {
        if (optContains[static_cast<size_t>(index)] && optContains[static_cast<size_t>(index)]->isChecked()) return index;
    }
    return 0;
}

void SearchPane::refreshSearch()
{
    try {
        lists::SearchRequest request;
        request.searchField = cboSearch->currentText();
        request.searchValue = cboBreed->currentText();
        request.showTitlesFlag = showTitles;
        request.searchField2 = cboSearch2->currentText();
        request.searchValue2 = secondFilterValue(cboBreed2);
        request.myStockOnly = optCStock->isChecked();
        request.matchMode = checkSearchOption();
        request.byDateAdded = sortByDateAdded;
        const lists::SearchPane pane{chkShowPrefix->isChecked(), &searchSQLWhere, [this] { ShowResultsCount(); }};
        lists::FillCavySearchNames(SearchListParts::of(lstSearch).model(), request, pane);
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- painting

void SearchPane::chkShowPhotos_Action()
{
    try {
        SearchListParts::of(lstSearch).delegate().setPhotoMode(chkShowPhotos->isChecked());
        if (chkRecent->isChecked()) loadRecentList();
        else searchCharacter();
    } catch (const std::exception&) {
    }
}

void SearchPane::chkShowPrefix_Action()
{
    try {
        SearchListParts::of(lstSearch).model().setShowPrefix(chkShowPrefix->isChecked());
        if (chkRecent->isChecked()) loadRecentList();
        else searchCharacter();
    } catch (const std::exception&) {
    }
}

// ------------------------------------------------------------- sort button

void SearchPane::cmdSort_MouseUp(int, int)
{
    sortByDateAdded = !sortByDateAdded;
    refreshSearch();
}
