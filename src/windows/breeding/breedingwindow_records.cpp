// Make Records: the litter's or clutch's young as new animals, named for
// now after the litter, the sex and a number.
#include "windows/breeding/breedingwindow.h"

#include "base/controlcharacters.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_text.h"
#include "base/validate.h"
#include "data/db/recordtables.h"
#include "data/animals/duplicates.h"
#include "widgets/publicvar.h"
#include "widgets/inputbox.h"
#include "widgets/userquestions.h"


namespace breeding {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

using language::gl;

} // namespace

// Nothing is written while a question is open: every question first, then
// the row and all the young in one transaction.
void BreedingWindow::makeRecords()
{
    if (findValidateBoxErrors() || !parentsConfirmed()) return;
    if (!breedingRecords::readDate(textOf(spec_.bornDate))) {
        messages::msgBox(gl(spec_.noBornDate));
        return;
    }
    breedingRecords::CommandCopy copy(settings());
    // The young's names are one-line values like any other the window stores.
    const QString litterName =
        controlCharacters::removed(Inputbox::getInputbox(gl(spec_.nameCaption), defaultLitterName()));
    if (litterName.isEmpty()) {
        // The mating is kept without young; the window then edits it.
        if (storeRow(copy)) messages::msgBox(latin(spec_.noName));
        return;
    }
    const QList<breedingRecords::Young> young = withoutDeclinedNames(plannedYoung(litterName));
    if (!herd()) return;
    const bool editing = mode() == editwindows::Mode::Edit;
    const breedingRecords::LitterResult made = breedingRecords::storeLitter(
        herd()->connection(), editing ? rowId() : QString(), rowColumns(), litter(), young, copy);
    if (!made.young.error.isEmpty()) {
        // The row went with its young: the window holds what it held.
        messages::msgBox(QStringLiteral("Error saving record - ") + made.young.error);
        return;
    }
    if (!tookRow(made.row, editing)) return;
    if (made.young.stored > 0) {
        messages::msgBox(QString::number(made.young.stored) + QLatin1Char(' ') + gl("records created")
                         + QStringLiteral(". ")
                         + gl("When you are ready to give your new records names you can access them from the PAIRS "
                              "page."));
    } else {
        messages::msgBox(gl(spec_.noRecords));
    }
    closeDone();
}

// The row alone, as the window's mode says; a new row makes the window edit it.
bool BreedingWindow::storeRow(breedingRecords::CommandCopy& copy)
{
    if (!herd()) return false;
    const bool editing = mode() == editwindows::Mode::Edit;
    const breedingRecords::Columns columns = rowColumns();
    const rowWrite::Outcome outcome = onDatabase([&](db::Connection& connection) {
        return editing ? breedingRecords::updateRow(connection, rowId(), columns, copy)
                       : breedingRecords::insertRow(connection, columns, copy);
    });
    return tookRow(outcome, editing);
}

// Whether the row's write stands; a failure is told. A new row makes the
// window edit it.
bool BreedingWindow::tookRow(const rowWrite::Outcome& outcome, bool editing)
{
    if (!stored(outcome)) {
        messages::msgBox(gl(editing ? "Record failed to update" : "Record failed to save"));
        return false;
    }
    savedFemaleId_ = picMother->txtId->text();
    if (!editing) becomeEditOf(outcome.id);
    return true;
}

void BreedingWindow::becomeEditOf(qint64 id)
{
    const ProgramWrite writing(*this);
    setMode(editwindows::Mode::Edit);
    setRowId(QString::number(id));
    txtID->setText(rowId());
    setWindowTitle(gl(spec_.window.editTitle));
    cmdSave->setText(gl("Update"));
    cmdDelete->setVisible(true);
}

QString BreedingWindow::defaultLitterName() const
{
    return breedingRecords::sqlDate(textOf(spec_.bornDate)) + QLatin1Char('_')
           + mysystem::getLastWord(picMother->txtName->text()) + QLatin1Char('_')
           + mysystem::getLastWord(picFather->txtName->text());
}

QList<breedingRecords::Young> BreedingWindow::plannedYoung(const QString& litterName) const
{
    QList<breedingRecords::Young> young;
    for (const SexCount& sex : spec_.counts) {
        const int count = breedingRecords::countOf(textOf(sex.field));
        for (int number = 1; number <= count; ++number)
            young.append({breedingRecords::youngName(litterName, gl(sex.word), number), latin(sex.sex)});
    }
    return young;
}

// A name an animal bears already is asked about; a young whose name the
// user does not take again is left out, and its number stays unused.
QList<breedingRecords::Young> BreedingWindow::withoutDeclinedNames(const QList<breedingRecords::Young>& young) const
{
    QStringList names;
    for (const breedingRecords::Young& one : young) names << one.name;
    const QStringList taken = breedingRecords::takenNames(herd()->connection(), names);
    QList<breedingRecords::Young> kept;
    for (const breedingRecords::Young& one : young) {
        const QString shown = validate::rpa(one.name);
        if (taken.contains(one.name)
            && !userQuestions::goesOn(lists::similarNameQuestion(herd()->connection(), QString(), shown, records::tableName(records::Table::Animals), QString()))) {
            messages::msgBox(QStringLiteral("A record exists for ") + shown);
            continue;
        }
        kept.append(one);
    }
    return kept;
}

breedingRecords::Litter BreedingWindow::litter() const
{
    return {cboBreed->currentText(),     picFather->txtName->text(), picFather->txtId->text(),
            picMother->txtName->text(), picMother->txtId->text(), textOf(spec_.bornDate)};
}

} // namespace breeding
