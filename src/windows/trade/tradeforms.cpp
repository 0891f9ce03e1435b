/*
 * Holds the steps the purchase and sale windows have in common: setting up fields, turning stored
 * values into shown ones, and asking, saving and reporting. The database work of a save comes in
 * as callbacks, so saveByAnimal decides only between update, insert and refusal and tells the user
 * about a failure. Functions that return bool give true when the write succeeded or the user
 * agreed, and those reporting an outcome show its error before returning false.
 */
#include "windows/trade/tradeforms.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/settings/words.h"
#include "widgets/contactchooser.h"
#include "widgets/formhelpers.h"
#include "widgets/namechooser.h"
#include "widgets/textfit.h"
#include "windows/editwindows/editwindow.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace tradeforms {

void prepareAnimalChooser(nameChooser& chooser)
{
    chooser.findSex.clear();
    chooser.listMine = false;
    chooser.multiselect = false;
}

// Notes are kept as plain text, so pasted formatting is dropped. Tab moves on to the next control
// instead of putting a tab character in the text.
void prepareNotes(QTextEdit& notes)
{
    notes.setAcceptRichText(false);
    notes.setTabChangesFocus(true);
    notes.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    notes.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void fitDate(QLineEdit* field)
{
    // A two-digit day and month make a long sample: in a day/month/year format 28/12/2024 takes
    // ten characters where 1/2/2024 takes eight. Fitting to the sample keeps the text size
    // independent of the date the field holds at the time.
    const QDateTime widest(QDate(2024, 12, 28), QTime(0, 0));
    textFit::fitSample(field, mysystem::cShortDate(widest), textFit::smallestTextSize);
}

QString dateTip()
{
    return language::gl(QStringLiteral("Enter the date in the same format as your system Short Date"))
           + QLatin1Char('\n') + language::gl(QStringLiteral("for example - "))
           + mysystem::cShortDate(QDateTime::currentDateTime());
}

void showFitted(QWidget* caption, const QString& text)
{
    // The size goes back to the program's setting before each fit; otherwise a caption once shrunk
    // for a long text would stay small for a shorter one.
    QFont font = caption->font();
    font.setPointSize(publicVar.gIntFontSize);
    caption->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(caption))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(caption))
        button->setText(text);
    // Fitting comes last because it has to measure the new text. A widget that is neither a label
    // nor a button is still fitted, but the text passed in is not shown.
    textFit::fitText(caption, textFit::smallestTextSize);
}

QString animalWord(const Herd* herd)
{
    return (herd ? speciesWords::oneAnimal(herd->user()) : QString());
}

// Without a herd the pattern is asked for with an empty country.
QString moneyPattern(const Herd* herd)
{
    return mysystem::getMoneyFormat(herd ? herd->user().country : QString());
}

traderecords::Party partyOf(const contactChooser& chooser)
{
    // Only the id is trimmed; the name is passed on exactly as typed.
    return {.id = chooser.txtId->text().trimmed(), .name = chooser.txtName->text()};
}

QString oneLine(QString text)
{
    // The pair has to go first, since removing the line feeds alone would leave the carriage
    // returns behind. Nothing takes their place: "Hill\r\nFarm" becomes "HillFarm".
    text.remove(QStringLiteral("\r\n"));
    text.remove(QLatin1Char('\n'));
    return text;
}

bool reported(const rowWrite::Outcome& outcome, const char* prefix)
{
    if (outcome.written()) return true;
    messages::msgBox(QString::fromLatin1(prefix) + outcome.error);
    return false;
}

// The insert is not run at all without an animal id. When it runs and fails, the user sees a
// general message first and then the one with the database's error.
bool insertedForAnimal(const QString& animalId, const std::function<rowWrite::Outcome()>& insert)
{
    if (animalId.isEmpty()) {
        messages::msgBox(language::gl("Failed to find record index, please select a name from the list"));
        return false;
    }
    const rowWrite::Outcome outcome = insert();
    if (!outcome.written()) messages::msgBox(QStringLiteral("Record failed to save"));
    return reported(outcome, "Error saving record - ");
}

QString shortDateOrNothing(const QString& stored)
{
    // Text that is not a date, an empty value included, shows as an empty field and never reaches
    // the conversion.
    return mysystem::IsDate(stored) ? mysystem::convSqlToShortDate(stored) : QString();
}

// The name is looked up from the id, so the two fields of the chooser describe the same animal.
void showAnimal(db::Connection& connection, nameChooser& chooser, const QString& animalId)
{
    chooser.txtId->setText(animalId);
    chooser.txtName->setText(dataConnect::getName(connection, animalId, QStringLiteral("titleName")));
}

void clearForNext(editwindows::EditWindow& window)
{
    {
        // The inner block ends this guard before the changes are forgotten. Forgetting comes after
        // the clearing so that the emptied form counts as the new starting point.
        const editwindows::EditWindow::ProgramWrite clearing(window);
        mysystem::clearForm(&window);
    }
    window.forgetChanges();
}

SaveResult saveByAnimal(db::Connection& connection, const AnimalSave& save)
{
    // The stored row is looked up at the time of saving, by the animal now chosen, which need not
    // be the one the window opened with. An empty id skips the lookup.
    const std::optional<QString> stored = save.animalId.isEmpty() ? std::nullopt : save.storedRow(connection, save.animalId);
    if (stored) {
        // Replacing a row the window does not show needs consent. With row 12 shown and an animal
        // whose stored row is 30, mayReplace is asked about 30; with row 12 stored the update goes
        // straight on. A refusal returns Failed with no further message.
        if (*stored != save.shownRow && !save.mayReplace(*stored)) return SaveResult::Failed;
        if (save.update()) return SaveResult::Updated;
        messages::msgBox(language::gl(QStringLiteral("Record failed to update")));
        return SaveResult::Failed;
    }
    // An animal typed but not chosen is refused in its own words alone.
    if (save.animalId.isEmpty()) {
        messages::msgBox(language::gl("Failed to find record index, please select a name from the list"));
        return SaveResult::Failed;
    }
    if (save.insert()) return SaveResult::Inserted;
    messages::msgBox(language::gl(QStringLiteral("Record failed to save")));
    return SaveResult::Failed;
}

QString shownRow(const editwindows::EditWindow& window)
{
    // Outside Edit mode the result is empty, so saveByAnimal treats a row the animal already has
    // as one not shown and asks before replacing it.
    return window.mode() == editwindows::Mode::Edit ? window.rowId() : QString();
}

bool replaceConfirmed(const QString& animal, const char* kind, const QStringList& details, const char* title)
{
    // Blank details are left out, and with none left the brackets go too. For kind "sale" and the
    // details "", "50.00" and "1/2/2024", the untranslated question begins "<animal> already has a
    // sale record (50.00, 1/2/2024)."
    QStringList told;
    for (const QString& detail : details)
        if (!detail.trimmed().isEmpty()) told << detail;
    const QString question = animal + QLatin1Char(' ') + language::gl(QStringLiteral("already has a")) + QLatin1Char(' ')
                             + language::gl(QString::fromLatin1(kind)) + QLatin1Char(' ')
                             + language::gl(QStringLiteral("record"))
                             + (told.isEmpty() ? QString() : QStringLiteral(" (") + told.join(QStringLiteral(", ")) + QLatin1Char(')'))
                             + QStringLiteral(".\n") + language::gl(QStringLiteral("Do you want to replace it with this one"))
                             + QLatin1Char('?');
    // Only Yes allows the replacement; any other answer counts as a refusal.
    return messages::askYesNo(question, language::gl(QString::fromLatin1(title)), messages::Icon::Question)
           == messages::Answer::Yes;
}

bool deleteConfirmed(const char* title)
{
    return messages::askYesNo(language::gl(QStringLiteral("Are you sure you want to permanently delete this record"))
                                  + QLatin1Char('?'),
                              QString::fromLatin1(title), messages::Icon::Question)
           == messages::Answer::Yes;
}

// Works like reported, but with a translated message and the database's error on a line of its
// own.
bool deleted(const rowWrite::Outcome& outcome)
{
    if (outcome.written()) return true;
    messages::msgBox(language::gl(QStringLiteral("Failed to delete record")) + QLatin1Char('\n') + outcome.error);
    return false;
}

} // namespace tradeforms
