// Checking a mating or clutch before it is stored: every fault in one
// message, a missing first date counted back from the date born, a birth
// that has not happened yet, the warning about parents who were never alive
// at the same time, and the question about a parent of the other sex.
#include "windows/breeding/breedingwindow.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/numberkinds.h"
#include "data/animals/lookups.h"
#include "data/animals/mysystem_sex.h"
#include "data/records/parentlink.h"
#include "widgets/userquestions.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"

#include <QLineEdit>

namespace breeding {

namespace {

const QString lineBreak = QStringLiteral("\n");

using language::gl;

// The settings' words stand as the breeder wrote them.
QString wordOf(const Herd* herd, Word word)
{
    const User* settings = herd ? &herd->user() : nullptr;
    switch (word) {
    case Word::None: return {};
    case Word::Breed: return gl("breed");
    case Word::Father: return settings ? settings->father : QString();
    case Word::Mother: return settings ? settings->mother : QString();
    case Word::Male: return settings ? settings->male : QStringLiteral("Male");
    case Word::Female: return settings ? settings->female : QStringLiteral("Female");
    }
    return {};
}

QString withDateHint(const char* request)
{
    return gl(request) + lineBreak + gl("Use yyyy-mm-dd if your local date format causes errors.");
}

QString birthDate(db::Connection& connection, const QString& id)
{
    const mysystem::Date born = dataConnect::readAnimal(connection, id).dob();
    return born ? born->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

bool BreedingWindow::findValidateBoxErrors()
{
    const QString faults = collectFaults();
    if (spec_.warnsOfParentsLives) {
        const QString warning = parentsWarning();
        if (!warning.isEmpty()) messages::msgBox(warning);
    }
    if (faults.isEmpty()) return false;
    messages::msgBox(faults);
    return true;
}

QString BreedingWindow::collectFaults()
{
    QStringList lines;
    for (const CheckLine& line : spec_.checks) {
        switch (line.check) {
        case Check::Chosen:
            if (textOf(line.control).isEmpty()) lines << gl("Please choose a") + QLatin1Char(' ') + wordOf(herd().get(), line.word);
            break;
        case Check::Dates:
            if (const QString fault = dateFault(); !fault.isEmpty()) lines << fault;
            if (const QString fault = futureBirthFault(); !fault.isEmpty()) lines << fault;
            break;
        case Check::Count: {
            const QString count = textOf(line.control);
            if (count.isEmpty() || numberKinds::holds(numberKinds::Kind::Count, count)) break;
            const QString word = wordOf(herd().get(), line.word);
            lines << (line.word == Word::None ? QString() : word + QLatin1Char(' ')) + gl(line.text);
            break;
        }
        }
    }
    if (lines.isEmpty()) return {};
    return spec_.lineBreaks == LineBreaks::AfterEach ? lines.join(lineBreak) + lineBreak : lines.join(lineBreak);
}

// Each date is checked as given, the date born also beside a first date
// (else a wrong one would be stored as none); without a first date the date
// born must be given, and then the first date is counted back from it.
QString BreedingWindow::dateFault()
{
    const QString born = textOf(spec_.bornDate);
    if (!textOf(spec_.firstDate).isEmpty()) {
        QStringList faults;
        if (!breedingRecords::readDate(textOf(spec_.firstDate))) faults << withDateHint(spec_.dates.firstNoDate);
        if (!born.isEmpty() && !breedingRecords::readDate(born)) faults << withDateHint(spec_.dates.bornNoDate);
        return faults.join(lineBreak);
    }
    if (born.isEmpty()) {
        return gl("You must enter either") + QStringLiteral(" '") + gl(spec_.dates.firstLabel) + QStringLiteral("' ")
               + gl("or") + QStringLiteral(" '") + gl(spec_.dates.bornLabel) + QLatin1Char('\'');
    }
    const std::optional<QDate> bornDate = breedingRecords::readDate(born);
    if (!bornDate) return withDateHint(spec_.dates.bornNoDate);
    const qint64 days = breedingRecords::gestationDays(herd() ? herd()->user().gestation : QString());
    const QDate first = bornDate->addDays(-days);
    fieldOf(spec_.firstDate)
        ->setText(first.isValid() ? first.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")
                                  : QString());
    return {};
}

// Young born after today would be listed with ages below nothing; the date
// the young are due stays free.
QString BreedingWindow::futureBirthFault() const
{
    const std::optional<QDate> born = breedingRecords::readDate(textOf(spec_.bornDate));
    if (!born || *born <= QDate::currentDate()) return {};
    return gl(spec_.dates.bornLater);
}

bool BreedingWindow::parentsConfirmed() const
{
    return userQuestions::goesOn(parentLink::sexConfirmation(herd()->connection(), settings(), parentLink::Parent::Father, picFather->txtId->text()))
           && userQuestions::goesOn(parentLink::sexConfirmation(herd()->connection(), settings(), parentLink::Parent::Mother, picMother->txtId->text()));
}

QString BreedingWindow::parentsWarning() const
{
    return mysystem::checkpossibleMate(QStringLiteral("m"), QStringLiteral("f"), birthDate(herd()->connection(), picFather->txtId->text()),
                                       birthDate(herd()->connection(), picMother->txtId->text()));
}

} // namespace breeding
