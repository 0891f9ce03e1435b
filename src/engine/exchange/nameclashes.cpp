#include "engine/exchange/nameclashes.h"

#include "data/db/database.h"
#include "data/animals/duplicates.h"

namespace exchange {

bool NameClashes::load(db::Connection& connection, QString& error)
{
    db::Statement names = connection.prepare(QStringLiteral("SELECT name FROM tree"));
    if (!names.isValid()) {
        error = connection.lastError();
        return false;
    }
    db::Statement::Step step;
    while ((step = names.step()) == db::Statement::Step::Row) herd_.insert(names.text(0).toLower());
    if (step == db::Statement::Step::Error) {
        error = connection.lastError();
        return false;
    }
    return true;
}

bool NameClashes::allowed(db::Connection& connection, const QString& prefix, const QString& name, const QString& storedName)
{
    const QString key = storedName.toLower();
    std::optional<userAnswers::YesNoQuestion> question;
    if (herd_.contains(key)) question = lists::similarNameQuestion(connection, prefix, name, QStringLiteral("tree"), QString());
    if (!question) {
        const auto earlier = earlier_.constFind(key);
        if (earlier == earlier_.constEnd()) return true;
        question = lists::similarNameQuestionFor(prefix, name, *earlier);
    }
    return confirm_ && confirm_(*question);
}

void NameClashes::add(const QString& storedName, const QString& shownName)
{
    earlier_[storedName.toLower()] += shownName + QLatin1Char('\n');
}

} // namespace exchange
