// The names a list shows for its rows' animals must be the ones a join of the
// rows with `tree` on the stored id text would give, whether the names are
// looked up one by one or read in one pass over every animal.

#include "data/animals/animalnames.h"

#include "base/validate.h"
#include "data/db/database.h"

#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using animalNames::Form;

struct Animal {
    qint64 id;
    QVariant prefix; // stored forms; a null QVariant stores NULL
    QVariant name;
    QVariant suffix;
};

QVariant stored(const char* utf8) { return QString::fromUtf8(utf8); }

const std::vector<Animal>& animals()
{
    static const std::vector<Animal> list{
        {12, stored("Oak-chr47-Hill"), stored("Bella`s -chr38- Co"), stored("Ch.")},
        {7, QVariant(), stored("Rex"), QVariant()},
        {8, stored(""), stored("Ash"), stored("")},
        {9, stored("Vale"), stored(""), stored("")},
        {100, stored("  Wide "), stored("Élodie -chr124- Ö"), stored("  ")},
        {101, QVariant(), QVariant(), QVariant()},
    };
    return list;
}

// Stored id texts of the journal rows: every way a text may or may not name
// an animal under SQLite's comparison with the whole number `tree.id`.
const std::vector<QVariant>& storedIds()
{
    static const std::vector<QVariant> list{
        stored("12"),  stored("012"),  stored("12.0"), stored(" 12"),   stored("12 "),  stored("+12"),
        stored("1.2e1"), stored("1e2"), stored("12.5"), stored("12abc"), stored("abc"), stored(""),
        QVariant(),    stored("999"),  stored("7"),    stored("8"),     stored("9"),    stored("100"),
        stored("101"), stored("-12"),  stored("0"),    stored("0x0C"),  stored("1,2"),  stored("12-chr47-"),
        stored("120e-1"), stored("1.20E1"), stored("10e1"), stored("1E2"), stored(".12e2"), stored("12e0"),
        stored("100.00"), stored("\t7"), stored("-0"), stored("00"), stored("123456789012345678"),
        stored("9223372036854775807"), stored("99999999999999999999"),
    };
    return list;
}

QString part(const QVariant& storedText) { return validate::rpa(storedText.toString()); }

// The name as the list should show it, built from the joined parts.
QString shownName(Form form, const QVariant& prefix, const QVariant& name, const QVariant& suffix)
{
    if (form == Form::Title) return QStringList{part(prefix), part(name), part(suffix)}.join(QLatin1Char(' ')).trimmed();
    if (form == Form::NameFirst) {
        const QString named = (part(name) + QLatin1Char(' ') + part(suffix)).trimmed();
        return part(prefix).isEmpty() ? named : (named + QStringLiteral(" (") + part(prefix) + QLatin1Char(')')).trimmed();
    }
    if (part(prefix).isEmpty()) return part(name);
    return part(name) + QStringLiteral(" (") + part(prefix) + QLatin1Char(')');
}

QVariant valueOf(const db::Statement& statement, int column)
{
    return statement.isNull(column) ? QVariant() : QVariant(statement.text(column));
}

struct PathCase {
    const char* name;
    int moreAnimals; // animals beyond the table above, each with a journal row of its own
};

void PrintTo(const PathCase& path, std::ostream* os) { *os << path.name; }

class AnimalNamesTest : public ::testing::TestWithParam<PathCase> {
protected:
    void SetUp() override
    {
        db::Transaction transaction(db.connection());
        for (const Animal& animal : animals())
            db.exec(QStringLiteral("INSERT INTO tree (id, prefix, name, suffix) VALUES (?, ?, ?, ?)"),
                    {animal.id, animal.prefix, animal.name, animal.suffix});
        for (const QVariant& id : storedIds())
            db.exec(QStringLiteral("INSERT INTO journal (nameId, note) VALUES (?, 'x')"), {id});
        for (int more = 0; more < GetParam().moreAnimals; ++more) {
            const qint64 id = 5000 + more;
            db.exec(QStringLiteral("INSERT INTO tree (id, prefix, name, suffix) VALUES (?, ?, ?, ?)"),
                    {id, more % 2 ? stored("Pre") : QVariant(), QStringLiteral("Animal -chr58- %1").arg(more), stored("")});
            db.exec(QStringLiteral("INSERT INTO journal (nameId, note) VALUES (?, 'x')"), {QString::number(id)});
        }
        // Animals no row names are not asked for.
        db.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (4000, 'Nobody`s')"));
        ASSERT_TRUE(transaction.commit());
    }

    BaseVarGuard guard;
    TestDatabase db;
};

} // namespace

TEST_P(AnimalNamesTest, NamesAreThoseTheJoinFinds)
{
    struct Row {
        QString storedId;
        std::optional<qint64> key;     // from keyColumn
        std::optional<QString> joined; // the name the join finds, per form
        QVariant prefix, name, suffix;
    };
    std::vector<Row> rows;
    db::Statement statement = db.connection().prepare(
        QStringLiteral("SELECT j.nameId, %1, t.id, t.prefix, t.name, t.suffix FROM journal j"
                       " LEFT JOIN tree t ON t.id = j.nameId ORDER BY j.id")
            .arg(animalNames::keyColumn(QStringLiteral("j.nameId"))));
    ASSERT_TRUE(statement.isValid()) << db.connection().lastError().toStdString();
    while (statement.step() == db::Statement::Step::Row) {
        Row row{statement.isNull(0) ? QStringLiteral("<null>") : QLatin1Char('"') + statement.text(0) + QLatin1Char('"'),
                {}, {}, valueOf(statement, 3), valueOf(statement, 4), valueOf(statement, 5)};
        if (!statement.isNull(1)) row.key = statement.integer(1);
        if (!statement.isNull(2)) row.joined = QString();
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), storedIds().size() + static_cast<size_t>(GetParam().moreAnimals));

    QSet<qint64> ids;
    for (const Row& row : rows)
        if (row.key) ids.insert(*row.key);

    for (const Form form : {Form::Title, Form::NameThenPrefix, Form::NameFirst}) {
        SCOPED_TRACE(form == Form::Title ? "title" : (form == Form::NameFirst ? "name first" : "name then prefix"));
        const animalNames::Names names = animalNames::namesOf(db.connection(), ids, form);
        EXPECT_EQ(names.error, QString());
        for (const Row& row : rows) {
            SCOPED_TRACE(row.storedId.toStdString());
            const std::optional<QString> found =
                row.key && names.byId.contains(*row.key) ? std::optional(names.byId.value(*row.key)) : std::nullopt;
            const std::optional<QString> expected =
                row.joined ? std::optional(shownName(form, row.prefix, row.name, row.suffix)) : std::nullopt;
            EXPECT_EQ(found, expected);
            if (form == Form::NameFirst && expected) {
                EXPECT_EQ(animalNames::nameFirst(part(row.prefix), part(row.name), part(row.suffix)), *expected)
                    << "the current animal's name as its rows write it";
            }
        }
        EXPECT_FALSE(names.byId.contains(4000));
    }
}

// The key read in the program is the one the query column gives, for every
// stored id text, the unusual ones asked of SQLite more than once.
TEST_P(AnimalNamesTest, KeysReadInTheProgramAreThoseOfTheQueryColumn)
{
    animalNames::KeyReader reader(db.connection());
    for (int pass = 0; pass < 2; ++pass) {
        db::Statement statement = db.connection().prepare(
            QStringLiteral("SELECT j.nameId, %1 FROM journal j ORDER BY j.id")
                .arg(animalNames::keyColumn(QStringLiteral("j.nameId"))));
        ASSERT_TRUE(statement.isValid()) << db.connection().lastError().toStdString();
        while (statement.step() == db::Statement::Step::Row) {
            const std::optional<qint64> expected =
                statement.isNull(1) ? std::nullopt : std::optional(statement.integer(1));
            SCOPED_TRACE(statement.isNull(0) ? std::string("<null>") : statement.text(0).toStdString());
            EXPECT_EQ(reader.keyOf(statement, 0), expected);
        }
    }
}

// An animal's rows found through the index of the stored id texts are
// exactly those the comparison with `tree.id` finds.
TEST_P(AnimalNamesTest, IdTextCandidatesFindTheRowsTheJoinFinds)
{
    const auto rowsOf = [this](const QString& sql, const QVariantList& values) {
        std::vector<qint64> found;
        db::Statement statement = db.connection().prepare(sql);
        EXPECT_TRUE(statement.isValid() && statement.bindAll(values)) << db.connection().lastError().toStdString();
        while (statement.step() == db::Statement::Step::Row) found.push_back(statement.integer(0));
        std::sort(found.begin(), found.end());
        return found;
    };
    for (const auto& animal : animals()) {
        SCOPED_TRACE(animal.id);
        const std::vector<qint64> joined = rowsOf(
            QStringLiteral("SELECT j.id FROM journal j JOIN tree t ON t.id = j.nameId WHERE t.id = ?"),
            {animal.id});
        const sql::Condition candidates =
            animalNames::idTextCandidates(OSTREVANE_ID_TEXT_COLUMN("j.nameId"), animal.id);
        const QVariantList values = candidates.values();
        const QString sql = QStringLiteral("SELECT j.id FROM journal j WHERE (%1) AND %2 = ?")
                                .arg(candidates.sqlText(), animalNames::keyColumn(QStringLiteral("j.nameId")));
        EXPECT_EQ(rowsOf(sql, values + QVariantList{animal.id}), joined);
        EXPECT_FALSE(joined.empty());

        // Served by the index: no pass over every row.
        QStringList plan;
        db::Statement explain = db.connection().prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        ASSERT_TRUE(explain.bindAll(values + QVariantList{animal.id}));
        while (explain.step() == db::Statement::Step::Row) plan << explain.text(3);
        EXPECT_FALSE(plan.join(QLatin1Char('\n')).contains(QLatin1String("SCAN"))) << plan.join(QLatin1Char('\n')).toStdString();
    }
}

// Rows read as a list shows them, a page here and there and then, once many
// pages were asked for, all at once: each row has the name namesOf gives.
TEST_P(AnimalNamesTest, NamesReadAsRowsAreShownAreThoseReadAtOnce)
{
    std::vector<std::optional<qint64>> keys{std::nullopt, 4001};
    db::Statement statement = db.connection().prepare(
        QStringLiteral("SELECT %1 FROM journal ORDER BY id").arg(animalNames::keyColumn(QStringLiteral("nameId"))));
    while (statement.step() == db::Statement::Step::Row)
        keys.push_back(statement.isNull(0) ? std::nullopt : std::optional(statement.integer(0)));
    std::vector<std::optional<qint64>> animalOfRow;
    QSet<qint64> ids;
    for (size_t row = 0; row < 6000; ++row) {
        animalOfRow.push_back(keys[row * 7 % keys.size()]);
        if (animalOfRow.back()) ids.insert(*animalOfRow.back());
    }
    const animalNames::Names atOnce = animalNames::namesOf(db.connection(), ids, Form::Title);

    animalNames::NamesAsShown asShown(animalOfRow, Form::Title, db::SameOpening(db.shared()));
    for (size_t step = 0; step < animalOfRow.size(); ++step) {
        const size_t row = step * 2399 % animalOfRow.size(); // scattered over every page
        const std::optional<qint64> key = animalOfRow[row];
        ASSERT_EQ(asShown.nameOfRow(static_cast<int>(row)), key ? atOnce.byId.value(*key) : QString()) << row;
    }
    EXPECT_EQ(asShown.error(), QString());
    EXPECT_EQ(asShown.nameOfRow(-1), QString());
    EXPECT_EQ(asShown.nameOfRow(static_cast<int>(animalOfRow.size())), QString());
}

INSTANTIATE_TEST_SUITE_P(Paths, AnimalNamesTest,
                         ::testing::Values(PathCase{"LookUpPerAnimal", 0}, PathCase{"OnePassOverTree", 3000}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(AnimalNames, ReportsWhyTheNamesCouldNotBeRead)
{
    // A database without the animals' table: both ways of reading fail and say so.
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    db::Connection connection;
    ASSERT_TRUE(connection.open(dir.filePath(QStringLiteral("Empty.qbx")), "secret", true));
    for (const int count : {1, 1001}) {
        SCOPED_TRACE(count);
        QSet<qint64> ids;
        for (int id = 1; id <= count; ++id) ids.insert(id);
        const animalNames::Names names = animalNames::namesOf(connection, ids, Form::Title);
        EXPECT_NE(names.error, QString());
        EXPECT_TRUE(names.byId.isEmpty());
    }
}
