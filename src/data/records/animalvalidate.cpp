// Checking the record window's form before it is saved.

#include "data/records/animalsave.h"

#include "data/lineage/herdcaches.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/numberkinds.h"
#include "data/animals/duplicates.h"
#include "data/records/parentlink.h"
#include "data/lineage/pedigreegraph.h"
#include "data/db/user.h"

#include <QDate>

#include <optional>
#include <utility>

namespace animalRecord {

namespace {

const QString lineEnd = QStringLiteral("\n");

using language::gl;

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A price is an amount from 0: the sale or purchase says which way it goes.
bool isPrice(const QString& text)
{
    return numberKinds::holds(numberKinds::Kind::Money, text);
}

bool isSexWord(const User& settings, const QString& sex)
{
    if (sameText(sex, settings.male) || sameText(sex, settings.female)) return true;
    return sameText(sex, gl("Undefined"));
}

QString dateMessage(const char* which)
{
    return gl(which) + lineEnd + gl("Use yyyy-mm-dd if your local date format causes errors.");
}

// The day a date field is stored as; none when it stores no date.
std::optional<QDate> storedDay(const QString& text)
{
    const mysystem::Date day = mysystem::convSqlToDate(mysystem::convDisplayDateToSql(text));
    return day ? std::optional<QDate>(day->date()) : std::nullopt;
}

// A parent the animal may not have: itself, or one of its descendants.
bool closesCycle(db::Connection& connection, const QString& parentId, const QString& ownId)
{
    if (parentId.isEmpty() || ownId.isEmpty()) return false;
    if (parentId == ownId) return true;
    return parentLink::closesCycle(*HerdCaches::of(connection).pedigree().current(), parentId, ownId);
}

// The similar-name, tag and microchip questions; false when the user
// stopped at one of them.
bool userGoesOnDespiteDuplicates(db::Connection& connection, const AnimalForm& form, const ValidationContext& context,
                                 const userAnswers::Confirm& confirm)
{
    const auto goesOn = [&confirm](const std::optional<userAnswers::YesNoQuestion>& question) {
        return userAnswers::goesOn(question, confirm);
    };
    const QString oldFullName = (context.oldPrefix + context.oldName + context.oldSuffix).trimmed();
    const QString newFullName = (form.prefix + form.name + form.suffix).trimmed();
    if (!sameText(oldFullName, newFullName)
        && !goesOn(
            lists::similarNameQuestion(connection, form.prefix, form.name, QStringLiteral("tree"), context.ownId)))
        return false;
    if (!goesOn(lists::duplicateRegQuestion(connection, form.tag.trimmed(), context.ownId))) return false;
    return goesOn(lists::duplicateMicroQuestion(connection, form.microchip.trimmed(), context.ownId));
}

// Every input error, each on a line of its own after a line end.
QString inputErrors(db::Connection& connection, const User& settings, const AnimalForm& form,
                    const ValidationContext& context)
{
    QString errors;
    const auto add = [&errors](const QString& message) { errors += lineEnd + message; };
    const auto badDate = [](const QString& date) { return !date.isEmpty() && !mysystem::IsDate(date); };

    const auto checkDate = [&](const QString& date, const char* badFormat, const char* later) {
        if (badDate(date)) add(dateMessage(badFormat));
        else if (dateAfterToday(date)) add(gl(later));
    };

    if (form.name.isEmpty()) add(gl("You must enter a name to save a record"));
    // One missing sex is one error: the list check is for a word typed in.
    if (form.sex.isEmpty()) add(gl("Please choose a sex."));
    else if (!isSexWord(settings, form.sex)) add(gl("Please choose a sex from the list"));
    checkDate(form.dob, "Please enter the date of birth in the same date format as your Operating System Settings.",
              "The date of birth cannot be after today.");
    checkDate(form.dateDeceased,
              "Please enter the date deceased in the same date format as your Operating System Settings.",
              "The date deceased cannot be after today.");
    if (form.sold)
        checkDate(form.dateSold,
                  "Please enter the date sold in the same date format as your Operating System Settings.",
                  "The date sold cannot be after today.");
    if (form.sold && !form.soldPrice.isEmpty() && !isPrice(form.soldPrice))
        add(gl("Please enter a numeric value for the sold price."));
    if (form.purchased)
        checkDate(form.dateBought,
                  "Please enter the date purchased in the same date format as your Operating System Settings.",
                  "The date purchased cannot be after today.");
    if (form.purchased && !form.purchasePrice.isEmpty() && !isPrice(form.purchasePrice))
        add(gl("Please enter a numeric value for the purchase price."));
    // The animal picker refuses such a parent with the same words.
    const QString ancestorOf = context.savedAsNew ? QString() : context.ownId;
    if (closesCycle(connection, form.fatherId, ancestorOf) || closesCycle(connection, form.motherId, ancestorOf))
        add(gl("An animal cannot be its own ancestor."));
    return errors;
}

} // namespace

// A birth, death, sale or purchase cannot lie ahead; the mating and clutch
// windows refuse a later birth in the same words.
bool dateAfterToday(const QString& text)
{
    const std::optional<QDate> day = storedDay(text);
    return day && *day > QDate::currentDate();
}

bool validate(db::Connection& connection, const User& settings, const AnimalForm& form,
              const ValidationContext& context, const userAnswers::Confirm& confirm)
{
    if (!userGoesOnDespiteDuplicates(connection, form, context, confirm)) return false;
    const QString errors = inputErrors(connection, settings, form, context);
    if (!errors.isEmpty()) {
        messages::msgBox(QStringLiteral("Error adding record - ") + errors);
        return false;
    }
    // A parent of the other recorded sex is kept only when the user says so.
    for (const auto& [parent, id] : {std::pair{parentLink::Parent::Father, form.fatherId},
                                     std::pair{parentLink::Parent::Mother, form.motherId}}) {
        if (!userAnswers::goesOn(parentLink::sexConfirmation(connection, settings, parent, id), confirm)) return false;
    }
    // So is a parent born after the animal.
    const parentLink::Young young{(form.prefix + QLatin1Char(' ') + form.name + QLatin1Char(' ') + form.suffix).trimmed(),
                                  storedDay(form.dob)};
    for (const auto& [parent, id] : {std::pair{parentLink::Parent::Father, form.fatherId},
                                     std::pair{parentLink::Parent::Mother, form.motherId}}) {
        if (!userAnswers::goesOn(parentLink::ageConfirmation(connection, parent, id, young), confirm)) return false;
    }
    return true;
}

} // namespace animalRecord
