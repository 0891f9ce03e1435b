/*
 * Turns the heading row of an animal CSV grid into a column map, and then each data row into
 * values for the animal table. scanHeadings runs first and matches headings against the built-in
 * synonyms, then the custom fields, then free custom fields; the map it returns is the state that
 * rowValues and unreadCells both work from. A field the file lacks points at grid column 70, which
 * reads as empty, so most of the row code needs no test for presence. rowValues fills its list in
 * the order of csvTreeColumns, and the two must change together. The table readChecks decides
 * which typed cells unreadCells names, and it also keeps unreadable prices, coefficients and
 * cycles out of rowValues.
 */
#include "engine/exchange/csvheadings.h"

#include "base/money.h"
#include "base/mysystem_dates.h"
#include "base/numberkinds.h"
#include "base/validate.h"
#include "base/wordwrap.h"
#include "data/animals/mysystem_sex.h"
#include "engine/exchange/csvgrid.h"

#include <algorithm>
#include <initializer_list>

namespace exchange {
namespace {

// One row of the synonym table. The scan uses the row's position and not `target`, so the position
// has to equal the target's value in CsvTarget.
struct Group {
    CsvTarget target;
    std::initializer_list<const char*> synonyms;
};

// The synonym table in test order; the program's words, misspellings included.
const std::array<Group, static_cast<size_t>(CsvTarget::Count)>& groups()
{
    // Rows stand in the order of CsvTarget, because builtInGroup returns a row index that
    // scanHeadings uses directly as the index into `builtIn`. A row inserted or moved without the
    // same change to the enumeration would send columns to the wrong fields. The row for SoldFlag
    // has no synonyms and can't be matched; it keeps the table as long as the enumeration.
    static const std::array<Group, static_cast<size_t>(CsvTarget::Count)> table{{
        {CsvTarget::RecordNumber, {"uid", "id", "oldid"}},
        {CsvTarget::Name, {"name", "animal name"}},
        {CsvTarget::Colour, {"color", "colour"}},
        {CsvTarget::Breed, {"breed"}},
        {CsvTarget::Sex, {"sex", "gender"}},
        {CsvTarget::Birth, {"dob", "birthdate", "born", "birth date"}},
        {CsvTarget::Father, {"father", "sire", "sire name", "ps", "cock", "buck", "boar", "bull", "ram"}},
        {CsvTarget::Mother, {"mother", "dam", "dam name", "pd", "hen", "doe", "sow", "cow"}},
        {CsvTarget::Tag, {"tag", "reg", "reg no.", "reg no", "registration", "tag/reg."}},
        {CsvTarget::Prefix, {"prefix", "title", "pre title", "show title", "titles"}},
        {CsvTarget::Suffix, {"suffix", "post title", "obedience"}},
        {CsvTarget::Health, {"health", "medication", "vaccinations", "vetinary", "vet", "treatment", "treatments"}},
        {CsvTarget::Cage, {"cage no.", "cage", "pen"}},
        {CsvTarget::CallName, {"callname", "pet name", "call name"}},
        {CsvTarget::Microchip, {"microchip", "pit", "micro chip"}},
        {CsvTarget::Notes, {"notes", "awards", "certifications"}},
        {CsvTarget::DateBought,
         {"date purchased", "purchased date", "purchase date", "date of purchase", "bought", "date bought",
          "datebought"}},
        {CsvTarget::BoughtFrom, {"purchased from", "bought from", "seller", "boughtfrom"}},
        {CsvTarget::PurchasePrice, {"purchase price", "price", "paid", "bought for", "purchaseprice"}},
        {CsvTarget::BirthEstimate, {"birthEstimate", "birth estimate", "estimated birth", "birth estimated"}},
        {CsvTarget::DateSold, {"date sold", "sold date", "date of sale", "sold", "datesold"}},
        {CsvTarget::Leased, {"leased"}},
        {CsvTarget::Retired, {"retired"}},
        {CsvTarget::Breeder, {"breeder"}},
        {CsvTarget::Owner, {"owner"}},
        {CsvTarget::Deceased, {"deceased"}},
        {CsvTarget::DeceasedReason, {"desceasedreason", "deceased reason"}},
        {CsvTarget::DateDeceased,
         {"date deceased", "datedeceased", "died", "date died", "date of death", "death", "death date", "datedeath"}},
        {CsvTarget::Neutered, {"neutered", "stallion"}},
        {CsvTarget::OldParentIds, {"fatherid", "motherid"}},
        {CsvTarget::Journal, {"journal"}},
        {CsvTarget::Coi, {"coi"}},
        {CsvTarget::Cycle, {"cycle"}},
        {CsvTarget::Groups, {"group", "groups", "grouped"}},
        {CsvTarget::ForSale, {"for sale", "forsale"}},
        {CsvTarget::BreederContact, {"breeder contact", "breederid"}},
        {CsvTarget::OwnerContact, {"owner contact", "ownerid"}},
        {CsvTarget::SoldFlag, {}},
    }};
    return table;
}

// The scan passes headings already in lower case, but a synonym such as "birthEstimate" and the
// custom names from the settings may hold capitals, so the comparison has to ignore case.
bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The index of the first row with a matching synonym, which is also the CsvTarget value, or -1
// when none matches. Zero is a valid result (RecordNumber), so callers test for >= 0.
int builtInGroup(const QString& heading)
{
    for (size_t group = 0; group < groups().size(); ++group)
        for (const char* synonym : groups()[group].synonyms)
            if (same(heading, QLatin1String(synonym))) return static_cast<int>(group);
    return -1;
}

// The custom field a heading names, counted from 1, or 0 for none. Field 3 answers to
// "customfield3", "user field3", "3" and its name in the settings.
int customGroup(const QString& heading, const std::array<QString, customFieldCount>& customNames)
{
    // The lowest matching field wins, with its number and its name tested together: if field 2 is
    // named "5", the heading "5" gives 2, not 5. Unnamed fields are skipped in the name test, so
    // that an empty name can't match an empty heading.
    for (int n = 1; n <= customFieldCount; ++n) {
        const QString number = QString::number(n);
        if (same(heading, QStringLiteral("customfield") + number) || same(heading, QStringLiteral("user field") + number)
            || heading == number
            || (!customNames[static_cast<size_t>(n - 1)].isEmpty() && same(heading, customNames[static_cast<size_t>(n - 1)])))
            return n;
    }
    return 0;
}

// `word` is compared with the lower-cased cell, so it must itself be in lower case. The cell isn't
// trimmed here; the grid's fields are trimmed when the file is read.
bool isYes(const QString& cell, const char* word = nullptr)
{
    const QString text = cell.toLower();
    return text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes")
           || (word && text == QLatin1String(word));
}

QString flag(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// A date cell of the date-sold and date-deceased kind: the SQL date when it
// reads as one, else nothing.
QString readableDate(const QString& cell)
{
    // The converted text is checked again as a date before it is used. The null result matters:
    // rowValues passes it on as "not written", where an empty text would overwrite the column.
    const QString date = mysystem::convDisplayDateToSql(cell);
    return !date.isEmpty() && mysystem::IsDate(date) ? date : QString();
}

// Serves only the check of flag cells. rowValues stores "False" for whatever isYes rejects, so
// this is what separates a plain "no" from a word that must be reported as unread.
bool isNo(const QString& cell)
{
    const QString text = cell.toLower();
    return text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no");
}

// What a column's cells are read as, where they are not kept as text.
enum class ValueKind { Sex, Date, DateOrFlag, Flag, Money, Number, StageLengths };

// How one column's cells are judged. `yesWord` has to agree with the word rowValues passes to
// isYes for the same field, or a cell could be stored as "True" and still be reported as unread.
struct ReadCheck {
    CsvTarget target;
    ValueKind kind;
    const char* yesWord = nullptr; // a flag's word beside true, 1 and yes
};

// The size must equal the number of entries. With a larger size the spare entries would be
// zero-filled, which means RecordNumber checked as a sex, and record numbers would be reported as
// unread.
constexpr std::array<ReadCheck, 17> readChecks{{
    {CsvTarget::Sex, ValueKind::Sex},
    {CsvTarget::Birth, ValueKind::Date},
    {CsvTarget::DateBought, ValueKind::Date},
    // A "sold" or "deceased" column may hold a date or only the flag.
    {CsvTarget::DateSold, ValueKind::DateOrFlag, "sold"},
    {CsvTarget::DateDeceased, ValueKind::DateOrFlag, "dead"},
    {CsvTarget::SoldFlag, ValueKind::Flag, "sold"},
    {CsvTarget::ForSale, ValueKind::Flag},
    {CsvTarget::Deceased, ValueKind::Flag, "dead"},
    {CsvTarget::Breeder, ValueKind::Flag},
    {CsvTarget::Owner, ValueKind::Flag},
    {CsvTarget::Leased, ValueKind::Flag},
    {CsvTarget::Retired, ValueKind::Flag},
    {CsvTarget::BirthEstimate, ValueKind::Flag},
    {CsvTarget::Neutered, ValueKind::Flag, "neutered"},
    {CsvTarget::PurchasePrice, ValueKind::Money},
    {CsvTarget::Coi, ValueKind::Number},
    {CsvTarget::Cycle, ValueKind::StageLengths},
}};

// An animal's own heat cycle as the record window stores it: up to four
// stage lengths in days joined by "." (proestrus, estrus, diestrus,
// anestrus), any of them empty ("..." for none, "3.9.60." without the last).
bool areStageLengths(const QString& cell)
{
    // split keeps empty parts, so "..." gives four empty stages and "3.9.60." gives 3, 9, 60 and
    // an empty one; both pass. "3.9.60.28." gives five parts and fails. Fewer than four parts are
    // accepted, so "21" alone passes.
    const QStringList stages = cell.split(QLatin1Char('.'));
    if (stages.size() > 4) return false;
    return std::all_of(stages.begin(), stages.end(), [](const QString& stage) {
        return stage.trimmed().isEmpty() || numberKinds::holds(numberKinds::Kind::Count, stage);
    });
}

// Whether the cell reads as its column's kind of value; an empty cell does.
bool reads(const ReadCheck& check, const QString& cell)
{
    // Has to come before the kinds are told apart: an empty text is no number, flag or date, so
    // without this line every blank cell in a checked column would be reported.
    if (cell.isEmpty()) return true;
    switch (check.kind) {
    case ValueKind::Sex: {
        // convertSex answers "undefined" for a text it doesn't know, which is also the right
        // answer for a cell that says so. The word itself is therefore compared, so that
        // "undefined" and "unknown" count as read and "xyz" does not.
        const QString word = cell.trimmed().toLower();
        return mysystem::convertSex(cell) != QLatin1String("undefined") || word == QLatin1String("undefined")
               || word == QLatin1String("unknown");
    }
    case ValueKind::Date:
        return !mysystem::convDisplayDateToSql(cell).isEmpty();
    case ValueKind::DateOrFlag:
        // Either form is enough: a date that reads, or a yes word. "sold" in a date-sold column
        // passes although it yields no date, because rowValues still sets the flag from it.
        return !readableDate(cell).isEmpty() || isYes(cell, check.yesWord);
    case ValueKind::Flag:
        return isYes(cell, check.yesWord) || isNo(cell);
    case ValueKind::Money:
        return Money::readWhole(cell).has_value();
    case ValueKind::Number: {
        bool ok = false;
        (void)cell.trimmed().toDouble(&ok);
        return ok;
    }
    case ValueKind::StageLengths: return areStageLengths(cell);
    }
    return false;
}

// The target must have an entry in readChecks. The assertion tests this in debug builds only, and
// the result is dereferenced either way. readValue, the one caller, is used for PurchasePrice, Coi
// and Cycle, which are all listed.
const ReadCheck& checkOf(CsvTarget target)
{
    const auto found = std::find_if(readChecks.begin(), readChecks.end(),
                                    [target](const ReadCheck& check) { return check.target == target; });
    Q_ASSERT(found != readChecks.end());
    return *found;
}

// A value the column cannot read is left out rather than stored as text.
QString readValue(CsvTarget target, const QString& cell)
{
    // Uses the same test as unreadCells, so a value dropped here is also one that unreadCells
    // names for that row.
    return reads(checkOf(target), cell) ? storedCell(cell) : QLatin1String("");
}

// Lines of at most 70 characters, without the line end the wrapping adds
// after the last: a note as the record window keeps it, which the list
// shows again as it was written.
QString wrappedNotes(const QString& notes)
{
    if (notes.isEmpty()) return QString();
    QString wrapped = validate::WordWrap(notes, 70);
    // The last line end is taken off only when the note had none of its own; a note that ends with
    // a line feed keeps it.
    if (!notes.endsWith(QLatin1Char('\n')) && wrapped.endsWith(QLatin1Char('\n'))) wrapped.chop(1);
    return wrapped;
}

} // namespace

// Builds the map from the heading row, left to right. When two headings name the same field the
// later one wins: "sire" in column 3 and "father" in column 7 leave Father at 7. The exception is
// a plain "sold", which is placed after the loop.
CsvColumnMap scanHeadings(const CsvGrid& grid, const std::array<QString, customFieldCount>& customNames)
{
    CsvColumnMap map;
    // Held back until all headings are seen, since a date heading may follow it. With "sold" in
    // column 4 and "date sold" in column 6, DateSold becomes 6 and SoldFlag 4; with "sold" alone,
    // DateSold becomes 4 and SoldFlag stays absent.
    int soldColumn = absentColumn; // the last heading "sold"
    for (int k = 0; k < csvMaxColumns; ++k) {
        const QString read = grid.at(0, k);
        // An empty heading ends the scan, so columns to the right of it are not imported, even if
        // they have headings.
        if (read.isEmpty()) break;
        const QString heading = normalisedHeading(read);
        // Built-in synonyms go before custom fields, so a custom field named "breed" in the
        // settings can't draw the breed column to itself. The old parent ids are matched here too,
        // which keeps them from using up custom fields.
        if (const int group = builtInGroup(heading); group >= 0) {
            if (group == static_cast<int>(CsvTarget::DateSold) && heading == QLatin1String("sold")) soldColumn = k;
            else map.builtIn[static_cast<size_t>(group)] = k;
            continue;
        }
        if (const int n = customGroup(heading, customNames); n > 0) {
            map.custom[static_cast<size_t>(n - 1)] = k;
            continue;
        }
        // A heading nobody knows takes the lowest custom field that has no column so far. With
        // fields 1 and 2 already mapped it becomes field 3, and its normalised text is noted as
        // that field's new name.
        bool taken = false;
        for (int n = 1; n <= customFieldCount && !taken; ++n) {
            if (map.custom[static_cast<size_t>(n - 1)] != absentColumn) continue;
            map.custom[static_cast<size_t>(n - 1)] = k;
            map.newCustomNames.emplace_back(n, heading);
            taken = true;
        }
        // Reached with all 15 custom fields mapped. The heading is kept as read, not normalised,
        // because the user is shown it in unassignedQuestion.
        if (!taken) map.unassigned << read;
    }
    // "Sold" alone is the date sold (and the flag); beside a column of the
    // date, as the program's own list writes them, it is the flag.
    if (soldColumn != absentColumn) {
        const CsvTarget target = map.has(CsvTarget::DateSold) ? CsvTarget::SoldFlag : CsvTarget::DateSold;
        map.builtIn[static_cast<size_t>(target)] = soldColumn;
    }
    return map;
}

QString missingNameText()
{
    return QStringLiteral("The program cannot determine which column contains the animal name. Open your CSV file and "
                          "make sure your first row contains the column headers. Rename the animal name column -   NAME")
           + QLatin1Char('\n') + QStringLiteral("See Help for more details.");
}

QString unassignedQuestion(const QStringList& unassigned)
{
    // The list as ", a, b" without its first character.
    const QString list = (QStringLiteral(", ") + unassigned.join(QStringLiteral(", "))).mid(1);
    return QStringLiteral("The column(s) ") + list
           + QStringLiteral(" will not be imported unless you assign an existing Velmoran field name (see Help for list) "
                            "or a custom field heading to the column ")
           + QStringLiteral("ie. customfield1, customfield2 ...customfield12.") + QLatin1Char('\n')
           + QStringLiteral("Do you want to continue?");
}

QString missingSexQuestion()
{
    return QStringLiteral("The converter cannot find a column for the animal's sex. Do you want to determine the sex by "
                          "whether it has been a father or mother in the past?")
           + QLatin1Char('\n')
           + QStringLiteral("Click NO if you have called your sex field something else. The converter will exit. Go back "
                            "to your file and fix it.")
           + QLatin1Char('?');
}

// 51 columns: 17 text, sex and date fields, 15 custom fields, two dates, nine flags and eight
// columns that depend on their heading. rowValues pushes its values in these same blocks, and
// nothing but position ties a value to its column. The record number and the old parent ids can be
// mapped but have no column here.
QStringList csvTreeColumns()
{
    QStringList columns{QStringLiteral("name"),      QStringLiteral("colour"),     QStringLiteral("breed"),
                        QStringLiteral("sex"),       QStringLiteral("dob"),        QStringLiteral("ps"),
                        QStringLiteral("pd"),        QStringLiteral("tag"),        QStringLiteral("prefix"),
                        QStringLiteral("suffix"),    QStringLiteral("health"),     QStringLiteral("cage"),
                        QStringLiteral("callname"),  QStringLiteral("microchip"),  QStringLiteral("notes"),
                        QStringLiteral("DateBought"), QStringLiteral("BoughtFrom")};
    for (int n = 1; n <= customFieldCount; ++n) columns << QStringLiteral("customField%1").arg(n);
    columns << QStringLiteral("datesold") << QStringLiteral("dateDeceased");
    // The status flags under the record window's names.
    columns << QStringLiteral("Sold") << QStringLiteral("forSale") << QStringLiteral("Deceased")
            << QStringLiteral("Breeder") << QStringLiteral("Owner") << QStringLiteral("leased")
            << QStringLiteral("retired") << QStringLiteral("BirthEstimate") << QStringLiteral("Neutered");
    columns << QStringLiteral("purchasePrice") << QStringLiteral("deceasedReason") << QStringLiteral("journal")
            << QStringLiteral("coi") << QStringLiteral("cycle") << QStringLiteral("grouped")
            << QStringLiteral("breederId") << QStringLiteral("ownerId");
    return columns;
}

// Builds the row block by block in the order of csvTreeColumns. Null and empty differ throughout:
// null leaves the column unwritten, empty writes an empty text.
std::vector<QString> rowValues(const CsvGrid& grid, int row, const CsvColumnMap& map, const CsvContactId& contactId)
{
    // Needs no check that the field is mapped: an absent one gives column 70, inside the grid's
    // bounds but past the last column a file can fill, so the cell comes back empty.
    const auto cell = [&](CsvTarget target) { return grid.at(row, map.column(target)); };
    const auto escaped = [&](CsvTarget target) { return escapedCell(cell(target)); };
    const auto stored = [&](CsvTarget target) { return storedCell(cell(target)); };
    const QString notes = escaped(CsvTarget::Notes);

    std::vector<QString> values{escaped(CsvTarget::Name),
                                escaped(CsvTarget::Colour),
                                escaped(CsvTarget::Breed),
                                mysystem::convertSex(cell(CsvTarget::Sex)),
                                mysystem::convDisplayDateToSql(cell(CsvTarget::Birth)),
                                escaped(CsvTarget::Father),
                                escaped(CsvTarget::Mother),
                                stored(CsvTarget::Tag),
                                stored(CsvTarget::Prefix),
                                stored(CsvTarget::Suffix),
                                escaped(CsvTarget::Health),
                                stored(CsvTarget::Cage),
                                escaped(CsvTarget::CallName),
                                stored(CsvTarget::Microchip),
                                wrappedNotes(notes),
                                mysystem::convDisplayDateToSql(cell(CsvTarget::DateBought)),
                                escaped(CsvTarget::BoughtFrom)};
    for (int n = 0; n < customFieldCount; ++n) values.push_back(escapedCell(grid.at(row, map.custom[static_cast<size_t>(n)])));
    // Covers the 32 values pushed so far, which are written even when the file has no such column.
    // It must run before the dates below are added, because their nulls mean "not written" and
    // would be lost here.
    for (QString& value : values)
        if (value.isNull()) value = QLatin1String(""); // written, though empty

    // Kept as read, because the flags below ask whether the cell held something, not whether it
    // gave a date. "sold" in this column leaves the date unwritten and still sets Sold to "True".
    const QString dateSold = cell(CsvTarget::DateSold);
    const QString dateDeceased = cell(CsvTarget::DateDeceased);
    // Null: not written; a date that does not read leaves the column alone.
    values.push_back(dateSold.isEmpty() ? QString() : readableDate(dateSold));
    values.push_back(dateDeceased.isEmpty() ? QString() : readableDate(dateDeceased));
    // The order has to follow the flag names in csvTreeColumns: Sold, forSale, Deceased, Breeder,
    // Owner, leased, retired, BirthEstimate, Neutered. A flag without a column reads an empty cell
    // and becomes "False".
    for (const bool on : {isYes(cell(CsvTarget::SoldFlag), "sold") || !dateSold.isEmpty(),
                          isYes(cell(CsvTarget::ForSale)),
                          isYes(cell(CsvTarget::Deceased), "dead") || !dateDeceased.isEmpty(),
                          isYes(cell(CsvTarget::Breeder)),
                          isYes(cell(CsvTarget::Owner)),
                          isYes(cell(CsvTarget::Leased)),
                          isYes(cell(CsvTarget::Retired)),
                          isYes(cell(CsvTarget::BirthEstimate)),
                          isYes(cell(CsvTarget::Neutered), "neutered")})
        values.push_back(flag(on));

    // Columns a file without their heading leaves as they are.
    const auto present = [&](CsvTarget target, const QString& value) {
        // The heading decides, not the cell. Without the heading the value is null and the column
        // is left alone; with it, a null is turned into an empty text and written.
        return map.has(target) ? (value.isNull() ? QLatin1String("") : value) : QString();
    };
    const auto contact = [&](CsvTarget target) {
        const QString text = cell(target);
        // `contactId` may be an empty function, which would throw if called, so it is tested
        // first. A null from here becomes an empty id in `present` when the file has the column.
        return text.isEmpty() || !contactId ? QString() : contactId(text);
    };
    values.push_back(present(CsvTarget::PurchasePrice, readValue(CsvTarget::PurchasePrice, cell(CsvTarget::PurchasePrice))));
    values.push_back(present(CsvTarget::DeceasedReason, escaped(CsvTarget::DeceasedReason)));
    values.push_back(present(CsvTarget::Journal, escaped(CsvTarget::Journal)));
    values.push_back(present(CsvTarget::Coi, readValue(CsvTarget::Coi, cell(CsvTarget::Coi))));
    values.push_back(present(CsvTarget::Cycle, readValue(CsvTarget::Cycle, cell(CsvTarget::Cycle))));
    values.push_back(present(CsvTarget::Groups, escaped(CsvTarget::Groups)));
    values.push_back(present(CsvTarget::BreederContact, contact(CsvTarget::BreederContact)));
    values.push_back(present(CsvTarget::OwnerContact, contact(CsvTarget::OwnerContact)));
    return values;
}

// Tests the row's mapped columns against readChecks and collects the cells that fail. It changes
// nothing, so it can run before or after rowValues for the same row.
std::vector<CsvUnreadCell> unreadCells(const CsvGrid& grid, int row, const CsvColumnMap& map)
{
    std::vector<std::pair<int, CsvUnreadCell>> found; // by column
    for (const ReadCheck& check : readChecks) {
        if (!map.has(check.target)) continue;
        const int column = map.column(check.target);
        const QString cell = grid.at(row, column);
        if (!reads(check, cell)) found.push_back({column, {row + 1, grid.at(0, column), cell}});
    }
    // readChecks has its own order, so the cells are put back into the order of the file's
    // columns. The scan gives a column to one field at most, so no two entries compare equal.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CsvUnreadCell> unread;
    unread.reserve(found.size());
    for (auto& [column, cell] : found) unread.push_back(std::move(cell));
    return unread;
}

QString unreadCellText(const CsvUnreadCell& cell)
{
    // Heading and value go into a single arg call, which fills both places at once. In separate
    // calls, a heading that contains "%3" would have the value put inside it.
    return QStringLiteral("Line %1, column \"%2\": %3").arg(cell.line).arg(cell.heading, cell.value);
}

// The replacement comes before validate::rma, so the stored form is made from text that already
// has commas in place of semicolons: "lame; treated" goes in as "lame, treated".
QString escapedCell(const QString& cell)
{
    QString text = cell;
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    return validate::rma(text);
}

QString storedCell(const QString& cell)
{
    return validate::rma(cell);
}

// Only a blank starts a new word; a hyphen or an apostrophe does not. "REX von-haus o'neil"
// becomes "Rex Von-haus O'neil".
QString titleCase(const QString& text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& c : result) {
        if (c == QLatin1Char(' ')) {
            wordStart = true;
            continue;
        }
        // A joiner or another mark of no width before a word leaves its
        // first letter to be the capital.
        if (c.category() == QChar::Other_Format) continue;
        // The first character that is neither a blank nor a format mark ends the word start,
        // whether or not it has a capital. In "2nd" the digit uses it up and the "n" stays small.
        if (wordStart) c = c.toTitleCase();
        wordStart = false;
    }
    return result;
}

} // namespace exchange
