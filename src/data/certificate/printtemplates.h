#pragma once
// The user's certificate templates: rows of table `print` of the herd's
// connection (the first argument of each function), one per template, found by name. A name is stored in the escaped storage
// form (validate::rma: an apostrophe as a backtick) and every function here
// takes names in either form, escaping them once; lists give names in the
// display form. Values always go in as bound parameters. The writers take
// the auto-save copy as `user`, the herd's settings record, asks.
//
// Save and saveAs show their messages through base/messages.h, take the
// user's answers from the window (SaveAnswers) and return what the
// designer's flags and list become, so they run the same with and without a
// designer window.

#include "data/certificate/printsettings.h"
#include "data/db/useranswers.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}
class User;

namespace printTemplates {

// A stored row read back: every column's text exactly as stored (the
// escaped forms included) in its property, and the pictures decoded (PNG or
// JPEG; null for NULL or no picture).
struct StoredTemplate {
    qint64 id = 0;
    QString storedName;      // column Name as stored
    PrintSettings settings;  // Name, showNotes and the properties without a column stay empty
    QImage logoPic;
};

// The names of all rows in the engine's order, in display form (a row's
// name once per row, so two rows of one name give it twice).
QStringList templateNames(db::Connection& connection);
// The id of the first row (in the engine's order) bearing the name.
std::optional<qint64> findTemplate(db::Connection& connection, const QString& name);
bool templateExists(db::Connection& connection, const QString& name);
// The first row bearing the name; nothing when none does or the read fails.
std::optional<StoredTemplate> readTemplate(db::Connection& connection, const QString& name);

// A new row under the name: Name is its stored form, then every property
// stored on insert; the background as PNG (NULL without one). The new row's
// id, or nothing with the database's reason in `error`.
[[nodiscard]] std::optional<qint64> insertTemplate(db::Connection& connection, const User& user, const PrintSettings& settings,
                                                   const QString& name, QString* error = nullptr);
// Rewrites the row of that id in place: Name, every property stored on
// update, the background as PNG; the eight position columns and logoPic keep
// what they hold. False with the reason in `error`.
[[nodiscard]] bool updateTemplate(db::Connection& connection, const User& user, qint64 id, const PrintSettings& settings, const QString& name,
                                  QString* error = nullptr);
// Deletes every row bearing the name; a name no row bears is no failure.
[[nodiscard]] bool deleteTemplates(db::Connection& connection, const QString& name, QString* error = nullptr);
// Gives every row bearing `oldName` the name `newName` (stored form). The
// number of rows renamed, or nothing with the reason in `error`.
[[nodiscard]] std::optional<int> renameTemplates(db::Connection& connection, const User& user, const QString& oldName, const QString& newName,
                                                 QString* error = nullptr);

// What a save did and what follows for the designer.
struct [[nodiscard]] SaveOutcome {
    bool inserted = false;                // a new row was inserted (Save's result)
    bool stored = false;                  // a row was inserted or updated
    std::optional<qint64> id;             // the row written
    QString name;                         // the name stored under, display form
    std::optional<bool> printSaved;       // the designer's flag becomes this; unset: unchanged
    std::optional<bool> changedTemplate;  // likewise
    bool refillList = false;              // the user template list is to be refilled
};

// The user's answers a save takes; the window asks them.
struct SaveAnswers {
    // The name typed when asked "Please enter a name for your print
    // settings"; empty when cancelled.
    userAnswers::AskText name;
    // Yes to "Do you want to save changes to <name>?" (title "Save").
    userAnswers::Confirm saveChanges;
};

// Save and saveAs take the settings as a value: they ask questions, and while
// one is open an event (a preview refresh) may replace the caller's object.

// Stores the settings under `name`:
// - an empty name, or a name no row bears: asks for a name as saveAs does;
// - with `ask`: "Do you want to save changes to <name>?" (title "Save"); any
//   answer but Yes stores nothing and clears changedTemplate;
// - a row of that name: rewritten in place (updateTemplate); on success
//   printSaved is set and changedTemplate cleared, on failure "Error saving
//   record - " and the reason is shown.
SaveOutcome Save(db::Connection& connection, const User& user, PrintSettings settings, bool ask, const QString& name,
                 const SaveAnswers& answers);

// Stores the settings as a new row under `name`, asking for a name ("Please
// enter a name for your print settings") while it is empty; a name a row
// bears is refused ("A template already exists with that name. Please choose
// another name") and asked anew. Cancelled: nothing stored, changedTemplate
// cleared. Stored: the list is refilled, printSaved set, changedTemplate
// cleared. A failed insert shows "Error saving record - " and the reason and
// changes no flag.
SaveOutcome saveAs(db::Connection& connection, const User& user, PrintSettings settings, const QString& name,
                   const SaveAnswers& answers);

} // namespace printTemplates
