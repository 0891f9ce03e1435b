/*
 * Prepares and stores one male's matings with many females. The lookups turn `tree` rows into
 * display entries, while problems and the two question functions give a window what it must show
 * before storing. None of these checks is repeated by insertAll, so the caller has to run them
 * first. insertAll then writes a `breeding` row for each mother inside one transaction, using the
 * due date already placed in the Mating.
 */
#include "data/records/bulkmatings.h"

#include "base/language.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/animals/lookups.h"
#include "data/db/rowrecord.h"
#include "data/db/user.h"

#include <QDate>

#include <cmath>

namespace bulkMatings {

namespace {

// listed reads these columns by position, and groupMembers takes the id from position 0, so the
// order here must stay in step with both.
const QString listedColumns = QStringLiteral("id, name, prefix, suffix, sex");

// The stored name parts are decoded for display, while the sex stays as stored. Trimming removes
// the blanks an absent prefix or suffix leaves at the ends.
Listed listed(const db::Statement& statement, const QString& id)
{
    const QString name = validate::rpa(statement.text(1));
    const QString prefix = validate::rpa(statement.text(2));
    const QString suffix = validate::rpa(statement.text(3));
    return {id, name, (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed(), statement.text(4)};
}

// The text as a LIKE pattern matching it alone.
QString likeLiteral(QString text)
{
    // The backslash has to be doubled first; otherwise the ones added for % and _ would be doubled
    // too and stop escaping. "50%_a" becomes "50\%\_a".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return text;
}

} // namespace

// Both lines can appear together. A breed of blanks alone counts as missing, and either a father's
// id or a name in `boar` satisfies the second check.
QStringList problems(const Mating& mating, const QString& fatherWord)
{
    QStringList lines;
    const QString choose = language::gl(QStringLiteral("Please choose a")) + QLatin1Char(' ');
    if (mating.breed.trimmed().isEmpty()) lines << choose + language::gl(QStringLiteral("breed"));
    if (mating.fatherId.isEmpty() && mating.boar.isEmpty()) lines << choose + fatherWord;
    return lines;
}

std::optional<Listed> lookUp(db::Connection& connection, const QString& id)
{
    if (id.isEmpty()) return std::nullopt;
    db::Statement statement = connection.prepare(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(listedColumns));
    if (!statement.isValid() || !statement.bindAll({id}) || statement.step() != db::Statement::Step::Row)
        return std::nullopt;
    return listed(statement, id);
}

std::vector<Listed> groupMembers(db::Connection& connection, const QString& groupText)
{
    std::vector<Listed> members;
    const QString name = groupText.trimmed();
    if (name.isEmpty()) return members;
    const bool bracketed = name.startsWith(QLatin1Char('(')) && name.endsWith(QLatin1Char(')'));
    // Both spellings end as the bracketed item: "Show" and "(Show)" each give "(Show)".
    const QString item = bracketed ? name : QLatin1Char('(') + name + QLatin1Char(')');
    // Each stored item ends at a comma or at the end of the text.
    db::Statement statement = connection.prepare(
        QStringLiteral("SELECT %1 FROM tree WHERE ',' || ifnull(grouped, '') || ',' LIKE ? ESCAPE '\\'")
            .arg(listedColumns));
    // Commas around both the column and the item make only whole items match: for "(A),(B)" the
    // searched text is ",(A),(B),", which contains ",(B),". The item is encoded to stored form
    // before the LIKE escapes are added, because it is compared with stored text.
    const QString pattern = QStringLiteral("%,") + likeLiteral(validate::rma(item)) + QStringLiteral(",%");
    if (!statement.isValid() || !statement.bindAll({pattern})) return members;
    while (statement.step() == db::Statement::Step::Row) members.push_back(listed(statement, statement.text(0)));
    return members;
}

std::optional<userAnswers::YesNoQuestion> deceasedSireQuestion(db::Connection& connection, const QString& fatherId)
{
    if (fatherId.isEmpty() || !dataConnect::getDeceasedStatus(connection, fatherId)) return std::nullopt;
    const QString text = dataConnect::readAnimal(connection, fatherId).titleName() + QLatin1Char(' ')
                         + language::gl(QStringLiteral("is recorded as deceased. Use him as the sire?"));
    return userAnswers::YesNoQuestion{text.trimmed(), language::gl(QStringLiteral("Add Bulk Mating"))};
}

// Gathers a line for each affected female and puts one question after them, so the user answers
// once for the whole list.
std::optional<userAnswers::YesNoQuestion> deceasedOrSoldDamQuestion(db::Connection& connection,
                                                                     const QStringList& motherIds)
{
    QStringList lines;
    for (const QString& id : motherIds) {
        // Deceased is tested first, so a female recorded as both deceased and sold gets one line,
        // the deceased one.
        const char* state = dataConnect::getDeceasedStatus(connection, id) ? "is recorded as deceased."
                            : dataConnect::getSoldStatus(connection, id)   ? "is recorded as sold."
                                                                           : nullptr;
        if (state)
            lines << (dataConnect::readAnimal(connection, id).titleName() + QLatin1Char(' ')
                      + language::gl(QString::fromLatin1(state)))
                         .trimmed();
    }
    if (lines.isEmpty()) return std::nullopt;
    // The size is read before the question is appended, so it still counts females only and picks
    // the singular or plural wording.
    lines << language::gl(lines.size() == 1 ? QStringLiteral("Use her as the dam?") : QStringLiteral("Use them as the dams?"));
    return userAnswers::YesNoQuestion{lines.join(QLatin1Char('\n')), language::gl(QStringLiteral("Add Bulk Mating"))};
}

// Traced: "2024-01-01" with "63.9" gives "2024-03-04". Only the first 10 characters of `mated` are
// read, so a time of day after them is ignored.
QString dueDate(const QString& mated, const QString& gestation)
{
    const QDate day = QDate::fromString(mated.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) return {};
    const double days = std::trunc(textnumbers::plainReading(gestation));
    // A period that is not finite, or of ten million days or more, counts as 0 days. This differs
    // from breedingRecords::gestationDays, which cuts a large number to its limit instead. The
    // check comes before the cast, which needs a value that fits.
    const qint64 whole = std::isfinite(days) && std::fabs(days) < 1e7 ? static_cast<qint64>(days) : 0;
    return day.addDays(whole).toString(QStringLiteral("yyyy-MM-dd"));
}

bool insertAll(db::Connection& connection, const User& user, const Mating& mating, const QStringList& motherIds, QString* error)
{
    // Callers may pass a null `error` when they do not want the message. Returning through this
    // leaves the transaction uncommitted, so rows already saved in the loop are dropped with the
    // failing one.
    const auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return fail(connection.lastError());
    bool copyTaken = false;
    for (const QString& motherId : motherIds) {
        // A fresh record for each mother, so no value carries over from the row before.
        RowRecord row;
        row.setValue(QStringLiteral("breed"), mating.breed);
        row.setValue(QStringLiteral("fatherId"), mating.fatherId);
        // The lists name a father outside the database by this name.
        if (!mating.boar.isEmpty()) row.setValue(QStringLiteral("Boar"), mating.boar);
        row.setValue(QStringLiteral("motherId"), motherId);
        row.setValue(QStringLiteral("mated"), mating.mated);
        row.setValue(QStringLiteral("due"), mating.due);
        row.setValue(QStringLiteral("notes"), mating.notes);
        // One save, one auto-save copy: the first row asks for it.
        if (!dataConnect::saveToFile(connection, user, row, QStringLiteral("breeding"), copyTaken))
            return fail(connection.lastError());
        // Set only after a successful save, and passed to saveToFile for each later row so that
        // none of them asks for another copy.
        copyTaken = true;
    }
    // An empty list of mothers reaches this point too, and then the function returns true with no
    // row written.
    if (!transaction.commit()) return fail(connection.lastError());
    return true;
}

} // namespace bulkMatings
