#include "data/animals/mysystem_sex.h"

#include "base/language.h"
#include "base/progress.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/recordset.h"

#include <QStringList>

namespace mysystem {

namespace {

// Shows one found parent in the wait window, redrawn at once so the message
// appears while the scan runs.
void showFound(int rowCount, int row, const QString& childName, const QString& sex)
{
    progress::setProgress(rowCount, row);
    progress::showMessage(QStringLiteral("Found sex  of ") + validate::rpa(childName, false) + QStringLiteral(" - ")
                          + sex);
}


// Logs why the run stopped; its transaction then rolls every update back.
bool failed(const db::Connection& connection)
{
    Error::writeErrorLog(QStringLiteral("mysystem.findSex"), connection.lastError());
    return false;
}

} // namespace

QString convertSex(const QString& text)
{
    static const QStringList male{QStringLiteral("m"),    QStringLiteral("male"), QStringLiteral("dog"),
                                  QStringLiteral("sire"), QStringLiteral("buck"), QStringLiteral("cock"),
                                  QStringLiteral("boar"), QStringLiteral("bull"), QStringLiteral("b"),
                                  QStringLiteral("c")};
    static const QStringList female{QStringLiteral("f"),   QStringLiteral("female"), QStringLiteral("bitch"),
                                    QStringLiteral("dam"), QStringLiteral("doe"),    QStringLiteral("hen"),
                                    QStringLiteral("sow"), QStringLiteral("cow"),    QStringLiteral("d"),
                                    QStringLiteral("h")};
    const QString word = text.toLower().trimmed();
    if (male.contains(word)) return QStringLiteral("male");
    if (female.contains(word)) return QStringLiteral("female");
    return QStringLiteral("undefined");
}

QString checkpossibleMate(const QString& sex1, const QString& sex2, const QString& birth1, const QString& birth2)
{
    QString text;
    if (sex1.compare(sex2, Qt::CaseInsensitive) == 0)
        text = language::gl(QStringLiteral("Both animals are the same sex.")) + QLatin1Char('\n');
    if (birth1.isEmpty() || birth2.isEmpty()) return text;

    // SQL date texts order like the dates; an unreadable birth date has the
    // empty end date, which sorts first and so fails the pair.
    const QString end1 = getUpperAge(convSqlToDate(birth1));
    const QString end2 = getUpperAge(convSqlToDate(birth2));
    const bool fails = birth1 < birth2 ? (end1 < birth2 || birth1 > end2) : (end2 < birth1 || birth2 > end1);
    if (fails) text += QStringLiteral("WARNING - the parents you have chosen were not alive at the same time");
    return text;
}

bool findSex(db::Connection& connection, const QString& /*text*/)
{
    if (!connection.isOpen()) return false;
    RecordSet rows;
    {
        db::Statement select = connection.prepare(QStringLiteral("SELECT name, fatherId, motherId FROM tree"));
        if (!select.isValid() || !rows.load(select)) return failed(connection);
    }
    const int rowCount = rows.recordCount();
    if (rowCount <= 0) return true;

    // All parents get their sex or none does: a run cut short by a failed
    // update would leave some parents changed and others not.
    db::Transaction transaction(connection);
    db::Statement update = connection.prepare(QStringLiteral("UPDATE tree SET sex = ? WHERE oldId = ?"));
    if (!transaction.isActive() || !update.isValid()) return failed(connection);
    const auto setSex = [&](const QString& parentId, const QString& sex) {
        const bool done = update.bindAll({sex, parentId}) && update.step() == db::Statement::Step::Done;
        update.reset();
        return done;
    };

    auto text = [&](const QString& column) {
        const std::optional<QVariant> value = rows.value(column);
        return value && !value->isNull() ? value->toString() : QString();
    };
    for (int row = 0; !rows.eof(); rows.moveNext(), ++row) {
        const QString name = text(QStringLiteral("name"));
        if (const QString fatherId = text(QStringLiteral("fatherId")); !fatherId.isEmpty()) {
            if (!setSex(fatherId, QStringLiteral("male"))) return failed(connection);
            showFound(rowCount, row, name, QStringLiteral("male"));
        }
        if (const QString motherId = text(QStringLiteral("motherId")); !motherId.isEmpty()) {
            if (!setSex(motherId, QStringLiteral("female"))) return failed(connection);
            showFound(rowCount, row, name, QStringLiteral("female"));
        }
    }
    return transaction.commit() || failed(connection);
}

} // namespace mysystem
