/*
 * Fills combo boxes and one two-column search list with choices taken from the open database, from
 * text files in the program's folder or from lists built in here. For a database list, the table
 * and column names are first matched to real ones and quoted, the caller's condition is joined
 * with its values bound, and the rows are then filtered, turned from contact ids into names where
 * needed, sorted and added. The shared state is publicVar (database, folder, current user), read
 * afresh on each call. With no database open, no choices are read from it.
 */
#include "core/choicelists.h"

#include "app/publicvar.h"
#include "core/language.h"
#include "core/mysystem_files.h"
#include "data/database.h"
#include "data/identifiers.h"
#include "data/user.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardItemModel>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <vector>

namespace lists {
namespace {

bool databaseOpen() { return publicVar.db && publicVar.db->isOpen(); }

// Puts a text into the box: the edit text of an editable box, else the row
// of that text (none when no row has it).
void setBoxText(QComboBox* box, const QString& text)
{
    // In an editable box only the text changes, not the current row, so the row's data need not
    // belong to the text shown. Otherwise findText matches exactly, case included, and its -1 for
    // no match clears the selection.
    if (box->isEditable()) {
        box->setEditText(text);
    } else {
        box->setCurrentIndex(box->findText(text));
    }
}

// The column of the table that `column` stands for: the program text behind
// a language-file substitute, or the name itself. The language file is the
// user's to edit, so its answer counts only when it names a real column.
std::optional<QString> listColumn(const QString& table, const QString& column)
{
    const QStringList columns = identifiers::tableColumns(*publicVar.db, table);
    // The substitute is tried first, so it wins when both candidates name a column. What findName
    // gives back is returned, not the candidate, and the callers build their SQL and read their
    // fields with that.
    for (const QString& candidate : {language::ge(column), column}) {
        if (auto real = identifiers::findName(columns, candidate)) return real;
    }
    return std::nullopt;
}

bool isContactColumn(const QString& column)
{
    return column.compare(QLatin1String("breederId"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("ownerId"), Qt::CaseInsensitive) == 0;
}

// Values that stand for "nothing chosen" are never offered.
bool isPlaceholderValue(const QString& value)
{
    // Only the whole value counts: "Unknown" is dropped, "unknown sire" stays.
    return value.isEmpty() || value == QLatin1String(" ") ||
           value.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0;
}

// The extra condition joined to a base condition (either may be empty), as a
// WHERE clause with its leading blank; the extra condition is bracketed so its
// own OR cannot loosen the base.
QString whereClause(const QString& base, const Condition& extra)
{
    const QString more = extra.text.trimmed();
    if (base.isEmpty() && more.isEmpty()) return {};
    if (more.isEmpty()) return QStringLiteral(" WHERE ") + base;
    if (base.isEmpty()) return QStringLiteral(" WHERE ") + more;
    // Base "a = 1" with extra "b = 2 OR c = 3" gives " WHERE a = 1 AND (b = 2 OR c = 3)";
    // unbracketed, AND would bind first and rows with c = 3 would pass whatever a is. The base
    // itself goes in unbracketed, so it must not hold a bare OR.
    return QStringLiteral(" WHERE ") + base + QStringLiteral(" AND (") + more + QLatin1Char(')');
}

// The full path of a file named by a plain file name in the folder; nothing
// when the name would leave the folder, also through a link.
std::optional<QString> fileInFolder(const QString& folder, const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
        fileName.contains(QLatin1Char('/')) || fileName.contains(QChar(0))) {
        return std::nullopt;
    }
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo info(QDir(folder).filePath(fileName));
    if (canonicalFolder.isEmpty() || !info.isFile()) return std::nullopt;
    const QString canonical = info.canonicalFilePath();
    // The slash belongs to the test: for a folder /x/lists, the bare prefix would also accept
    // /x/lists-old/a.txt. Both sides are canonical, so a link is judged by where it leads; one
    // that ends inside the folder passes.
    if (!canonical.startsWith(canonicalFolder + QLatin1Char('/'))) return std::nullopt;
    return canonical;
}

// Keeps the box's text over a refill of its rows.
class KeptText {
public:
    explicit KeptText(QComboBox* box) : box_(box), text_(box->currentText()) {}
    // Runs on every way out of the enclosing function, so an early return after the box was
    // cleared still puts the text back. The box must outlive this object.
    ~KeptText() { setBoxText(box_, text_); }
    KeptText(const KeptText&) = delete;
    KeptText& operator=(const KeptText&) = delete;

private:
    QComboBox* box_;
    QString text_;
};

} // namespace

void GetList(const QString& table, const QString& column, QComboBox* box, bool myStockOnly,
             const Condition& extraCondition)
{
    if (!box) return;
    // Must stand before the clear, which would empty the text it is to keep, and after the null
    // check, since it reads the box at once.
    const KeptText kept(box);
    box->clear();
    if (!databaseOpen()) return;

    // Table and column names cannot be bound as values the way the condition's are, so they enter
    // the SQL only once matched and quoted.
    const std::optional<QString> quotedTable = identifiers::quotedTable(*publicVar.db, table);
    const std::optional<QString> realColumn = listColumn(table, column);
    if (!quotedTable || !realColumn) return;
    const QString quotedColumn = identifiers::quote(*realColumn);

    // The three texts go in with one arg call: chained calls would also replace a "%1" that
    // happened to stand in the condition.
    const QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2%3 ORDER BY %1")
                            .arg(quotedColumn, *quotedTable,
                                 whereClause(myStockOnly ? QLatin1String(myStockCondition) : QString(),
                                             extraCondition));
    const auto rs = dataConnect::GetRecordset(sql, extraCondition.values);
    if (!rs) return;

    struct Choice {
        QString text;
        QString value;
    };
    std::vector<Choice> choices;
    const bool contacts = isContactColumn(*realColumn);
    for (; !rs->eof(); rs->moveNext()) {
        const QString value = dataConnect::GetFieldString(rs.get(), *realColumn);
        if (isPlaceholderValue(value)) continue;
        // Asks the database once for each distinct id. An id that yields no name gets no row.
        QString text = contacts ? getContactName(value) : value;
        if (!text.isEmpty()) choices.push_back({std::move(text), value});
    }
    // The query ordered the stored values, which for contacts are ids, so the shown texts need a
    // sort of their own. Being stable, it leaves texts that differ only in case in the query's
    // order.
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    // The stored value rides along as the row's data: two contacts of the same name make two rows,
    // told apart only by their ids there.
    for (const Choice& choice : choices) box->addItem(choice.text, choice.value);
}

QString getContactName(const QString& id)
{
    if (id.isEmpty() || !databaseOpen()) return {};
    const auto rs = dataConnect::GetRecordset(QStringLiteral("SELECT name FROM contacts WHERE id = ?"), {id});
    return dataConnect::GetFieldString(rs.get(), QStringLiteral("name"));
}

// Shows the value held in the first row the table yields, with no order asked for, so it suits a
// table of one row. It adds no rows: a box that is not editable must be filled beforehand, or
// there is nothing to select.
void fillSingleChoiceCombo(const QString& table, const QString& column, QComboBox* box)
{
    if (!box || !databaseOpen()) return;
    const std::optional<QString> quotedTable = identifiers::quotedTable(*publicVar.db, table);
    const std::optional<QString> realColumn = identifiers::realColumn(*publicVar.db, table, column);
    if (!quotedTable || !realColumn) return;
    const auto rs = dataConnect::GetRecordset(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(*quotedTable));
    setBoxText(box, dataConnect::GetFieldString(rs.get(), *realColumn));
}

QString breedListFileName(const QString& species)
{
    return mysystem::formatFileName(species) + QStringLiteral("-Breeds.txt");
}

QString colourListFileName(const QString& species)
{
    return mysystem::formatFileName(species) + QStringLiteral("-Colors.txt");
}

bool fillFromFile(QComboBox* box, const QString& fileName)
{
    const QString folder = publicVar.VelmoranFolder;
    // The folder is made when absent, as fileInFolder can resolve only one that exists. Every
    // refusal up to the opening of the file leaves the box's rows alone.
    if (!box || folder.isEmpty() || !QDir().mkpath(folder)) return false;
    const std::optional<QString> path = fileInFolder(folder, fileName);
    if (!path) return false;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;

    box->clear();
    QTextStream in(&file);
    // The lists are read in the system's own encoding; QTextStream would otherwise assume UTF-8.
    in.setEncoding(QStringConverter::System);
    QStringList lines;
    while (!in.atEnd()) lines << in.readLine();
    file.close();
    if (lines.isEmpty()) return false;

    // This sort heeds case, unlike the one in GetList: "Zebu" comes before "angus".
    lines.sort();
    box->clear();
    box->addItems(lines);
    return true;
}

void fillCountries(QComboBox* box)
{
    // The settings hold these exact texts; the order is the one users know.
    static const QStringList countries{
        QStringLiteral("Australia"),    QStringLiteral("Austria"),      QStringLiteral("Belgium"),
        QStringLiteral("Belize"),       QStringLiteral("Canada"),       QStringLiteral("Carribean"),
        QStringLiteral("Cyprus"),       QStringLiteral("Denmark"),      QStringLiteral("Estonia"),
        QStringLiteral("India"),        QStringLiteral("Indonesia"),    QStringLiteral("Ireland"),
        QStringLiteral("Finland"),      QStringLiteral("France"),       QStringLiteral("Germany"),
        QStringLiteral("Greece"),       QStringLiteral("Italy"),        QStringLiteral("Jamacia"),
        QStringLiteral("Luxembourg"),   QStringLiteral("Malta"),        QStringLiteral("Moldova"),
        QStringLiteral("Netherlands"),  QStringLiteral("New Zealand"),  QStringLiteral("Philippines"),
        QStringLiteral("Portugal"),     QStringLiteral("Slovakia"),     QStringLiteral("Slovenia"),
        QStringLiteral("South Africa"), QStringLiteral("Spain"),        QStringLiteral("Sweden"),
        QStringLiteral("Switzerland"),  QStringLiteral("Trinidad"),     QStringLiteral("United Kingdom"),
        QStringLiteral("United States"), QStringLiteral("Zimbabwe"),
    };
    box->clear();
    box->addItems(countries);
}

void fillAnimals(QComboBox* box)
{
    static const std::array species{
        "Bird", "Cat",   "Chicken", "Chinchilla", "Cow",   "Deer",     "Dog",
        "Donkey", "Ferret", "Gerbil", "Goat",     "Guinea Pig", "Hamster", "Hedgehog",
        "Horse", "Mouse", "Pig",     "Possum",     "Rabbit", "Rat",      "Sheep",
        "Other (enter it here)",
    };
    box->clear();
    // Translated at each call, as the static array holds only the program's words. The rows keep
    // the array's order in every language, so the "Other" entry stays last.
    for (const char* word : species) box->addItem(language::gl(QString::fromLatin1(word)));
}

void fillDelimiterList(QComboBox* box)
{
    // Rows are added without a clear, so the box has to come in empty.
    box->addItems({QStringLiteral("Comma"), QStringLiteral("Colon"), QStringLiteral("Equals Sign"),
                   QStringLiteral("SemiColon"), QStringLiteral("Space"), QStringLiteral("Tab"),
                   QStringLiteral("Ahnentafel file")});
    setBoxText(box, QStringLiteral("Comma"));
}

void fillFrmVacDietSearchlist(QStandardItemModel* list, bool myStockOnly, QLabel* captionLabel,
                              const Condition& extraCondition)
{
    // The caption and the list are each optional, and the caption is set even when no rows can be
    // read.
    if (captionLabel) {
        const QString species = publicVar.U ? publicVar.U->animalType : QString();
        captionLabel->setTextFormat(Qt::PlainText);  // the species word comes from the database
        captionLabel->setText(myStockOnly ? language::gl(QStringLiteral("My")) + QLatin1Char(' ') + species
                                          : language::gl(QStringLiteral("All Records")));
    }
    if (!list) return;
    // removeRows leaves the column headers in place, which the model's clear() would drop as well.
    // Columns beyond the second are kept too.
    list->removeRows(0, list->rowCount());
    if (list->columnCount() < 2) list->setColumnCount(2);
    if (!databaseOpen()) return;

    const QString sql =
        QStringLiteral("SELECT id, name, prefix FROM tree%1 ORDER BY name")
            .arg(whereClause(myStockOnly ? QLatin1String(myStockCondition) : QString(), extraCondition));
    const auto rs = dataConnect::GetRecordset(sql, extraCondition.values);
    if (!rs) return;
    for (; !rs->eof(); rs->moveNext()) {
        const QString id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        const QString name = dataConnect::GetFieldString(rs.get(), QStringLiteral("name"));
        const QString prefix = dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix"));
        auto* idItem = new QStandardItem(id);
        idItem->setData(id, Qt::UserRole);
        // Name "Bella" with prefix "Oak" shows as "Bella (Oak)"; without a prefix the name stands
        // alone.
        auto* nameItem =
            new QStandardItem(prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')'));
        list->appendRow({idItem, nameItem});  // the model owns the items
    }
}

void appendList(QComboBox* box, const QStringList& texts)
{
    if (!box) return;
    // Qt may select the first row added to an empty box, which would change the text shown.
    const KeptText kept(box);
    for (const QString& text : texts) {
        // MatchFixedString ignores case, so "angus" is not added beside "Angus". Each text is
        // checked against the rows added before it, which drops repeats within `texts` as well.
        if (box->findText(text, Qt::MatchFixedString) < 0) box->addItem(text);
    }
}

} // namespace lists
