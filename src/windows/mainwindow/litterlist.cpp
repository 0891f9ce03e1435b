#include "windows/mainwindow/litterlist.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animal.h"
#include "data/database.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "data/words.h"
#include "widgets/controls/recordrowsource.h"

#include <optional>
#include <vector>

namespace litterlist {

namespace {

using breedinglists::Query;

const QString dobColumn = QStringLiteral("t.DOB");
const QString logSource = QStringLiteral("frmTree.fillLitterList");

// The query's columns, in its order.
enum QueryColumn {
    Id, Prefix, Name, Suffix, Found, StoredSex, StoredDob, Deceased, DateDeceased, DeceasedReason, BirthEstimate,
    MotherPrefix, MotherName, MotherSuffix, MotherFound,
    FatherPrefix, FatherName, FatherSuffix, FatherFound,
    DobJudged
};

struct Offspring {
    QString id;
    QString title;
    QString sex; // as stored
    QString birth; // the birth text
    QString mother;
    QString father;
    QString details; // the age-and-status text and three blanks, or nothing
};

// Composed as the row is read: the text may first have to tell the user that
// the settings lack a life span, which no painting of a row may do.
QString detailsText(const Animal::AgeFacts& facts)
{
    const QString age = Animal::ageAndStatus(facts);
    return age.isEmpty() ? age : age + QStringLiteral("   ");
}

Offspring readOffspring(const db::Statement& statement, const QString& unknownBirth)
{
    const QString dob = statement.text(StoredDob);
    const auto shown = [&statement](int column) { return validate::rpa(statement.text(column)); };
    return {statement.text(Id),
            breedinglists::storedName(statement, Prefix).titleName(),
            statement.text(StoredSex),
            dob.isEmpty() ? unknownBirth : mysystem::convSqlToShortDate(dob),
            breedinglists::storedName(statement, MotherPrefix).titleName(),
            breedinglists::storedName(statement, FatherPrefix).titleName(),
            detailsText({shown(Deceased), mysystem::convSqlToDate(statement.text(DateDeceased)),
                         shown(DeceasedReason), mysystem::convSqlToDate(dob), shown(BirthEstimate)})};
}

enum class Kind { Head, Member, Blank, Separator };

struct Slot {
    Kind kind;
    int offspring = -1;
};

class LitterRows : public RecordRowSource {
public:
    std::vector<Offspring> offspring;
    std::vector<Slot> slots;

    int rowCount() const override { return static_cast<int>(slots.size()); }

    QStringList cells(int row) const override
    {
        const Slot& slot = slots[static_cast<size_t>(row)];
        if (slot.kind == Kind::Blank) return QStringList(ColumnCount, QString());
        if (slot.kind == Kind::Separator) return QStringList(ColumnCount, separatorText());
        const Offspring& animal = offspring[static_cast<size_t>(slot.offspring)];
        const bool head = slot.kind == Kind::Head;
        return {animal.id,
                head ? animal.birth : QString(),
                head ? animal.mother : QString(),
                head ? animal.father : QString(),
                animal.title,
                validate::getSexName(animal.sex),
                animal.details};
    }

    // A litter is a run of animals of one birth text and one mother; a new
    // birth text follows a blank and a separator row.
    void arrange()
    {
        const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
        QString previousBirth;
        QString previousMother;
        for (int index = 0; index < static_cast<int>(offspring.size()); ++index) {
            const Offspring& animal = offspring[static_cast<size_t>(index)];
            if (!same(animal.birth, previousBirth)) {
                if (!slots.empty()) {
                    slots.push_back({Kind::Blank});
                    slots.push_back({Kind::Separator});
                }
                slots.push_back({Kind::Head, index});
            } else {
                slots.push_back({same(animal.mother, previousMother) ? Kind::Member : Kind::Head, index});
            }
            previousBirth = animal.birth;
            previousMother = animal.mother;
        }
    }
};

std::optional<Query> condition(const Request& request)
{
    const QString dated = breedinglists::datedSql(dobColumn);
    switch (request.choice) {
    case Choice::Parent:
        if (request.animalId.isEmpty()) return std::nullopt;
        return Query{QStringLiteral("(t.fatherId = ? OR t.motherId = ?)"), {request.animalId, request.animalId}};
    case Choice::LastTwelveMonths:
        return Query{QStringLiteral("ifnull(t.DOB, '') <> '' AND ((%1 AND substr(t.DOB, 1, 10) >= ?) OR NOT %1)")
                         .arg(dated),
                     {breedinglists::firstDayOfLastYear(request.now)}};
    case Choice::Year:
        return Query{QStringLiteral("ifnull(t.DOB, '') <> '' AND ((%1 AND substr(t.DOB, 1, 4) = ?) OR NOT %1)")
                         .arg(dated),
                     {breedinglists::yearDigits(request.yearText)}};
    case Choice::Mate:
        if (request.animalId.isEmpty()) return std::nullopt;
        return Query{QStringLiteral("((t.fatherId = ? AND t.motherId = ?) OR (t.fatherId = ? AND t.motherId = ?))"),
                     {request.animalId, request.mateId, request.mateId, request.animalId}};
    }
    return std::nullopt;
}

// The program's reading of a birth date the query could not judge.
bool keepsOddDate(const QString& dob, const Request& request)
{
    const mysystem::Date born = mysystem::convSqlToDate(dob);
    if (request.choice == Choice::LastTwelveMonths) return born && breedinglists::withinLastYear(*born, request.now);
    if (request.choice == Choice::Year) return breedinglists::inYear(born, request.yearText);
    return true;
}

} // namespace

QString separatorText()
{
    return QString(164, QLatin1Char('.'));
}

Query query(const Request& request)
{
    std::optional<Query> where = condition(request);
    if (!where) return {};
    if (request.breederOnly) where->sql = QStringLiteral("(%1) AND t.breeder = 'True' COLLATE NOCASE").arg(where->sql);
    // The parents' names come with each animal; the id keeps one birth date's
    // animals in the order they were entered.
    return {QStringLiteral("SELECT t.id, %1, t.sex, t.DOB, t.deceased, t.dateDeceased, t.deceasedReason, "
                           "t.birthEstimate, %2, %3, %4 FROM tree t LEFT JOIN tree m ON m.id = t.motherId "
                           "LEFT JOIN tree f ON f.id = t.fatherId WHERE %5 ORDER BY t.DOB DESC, t.id")
                .arg(breedinglists::nameColumns(QStringLiteral("t")), breedinglists::nameColumns(QStringLiteral("m")),
                     breedinglists::nameColumns(QStringLiteral("f")), breedinglists::datedSql(dobColumn), where->sql),
            where->values};
}

std::shared_ptr<RecordRowSource> rows(const Request& request)
{
    auto result = std::make_shared<LitterRows>();
    if (!publicVar.db || !publicVar.db->isOpen()) return result;
    const Query asked = query(request);
    if (asked.sql.isEmpty()) return result;
    db::Statement statement = publicVar.db->prepare(asked.sql);
    if (!statement.isValid() || !statement.bindAll(asked.values)) {
        Error::writeErrorLog(logSource, publicVar.db->lastError());
        return result;
    }
    const QString unknownBirth = language::gl(QStringLiteral("Unknown"));
    const bool dated = request.choice == Choice::LastTwelveMonths || request.choice == Choice::Year;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        if (dated && statement.integer(DobJudged) == 0 && !keepsOddDate(statement.text(StoredDob), request)) continue;
        result->offspring.push_back(readOffspring(statement, unknownBirth));
    }
    if (step == db::Statement::Step::Error) Error::writeErrorLog(logSource, publicVar.db->lastError());
    result->arrange();
    return result;
}

} // namespace litterlist
