// The repairs of names: letter case, apostrophes and titles.
#include "data/repair/repair.h"
#include "data/pictures/picturestore.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/progress.h"
#include "base/renamejournal.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/pictures/animalpictures.h"
#include "data/records/animalsave.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/animals/documentfolders.h"
#include "data/pictures/picturefiles.h"
#include "data/db/user.h"
#include "data/repair/indexesaside.h"

#include <QRegularExpression>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace repair {
namespace {

// A part of stored text that a case change must leave alone: an escape
// form, read back only as it was written.
const QRegularExpression& escapeForm()
{
    static const QRegularExpression form(QStringLiteral("-chr[0-9]+-"));
    return form;
}

bool startsWord(QChar previous)
{
    return !(previous.isLetterOrNumber() || previous.isMark());
}

// One stretch of text without escape forms.
QString converted(const QString& text, bool upper, bool& wordStart)
{
    if (upper) return text.toUpper();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('`')) {
            out += c;  // a stored apostrophe; the letter after it is inside the word
            wordStart = false;
            continue;
        }
        out += c.isLetter() ? (wordStart ? c.toTitleCase() : c.toLower()) : c;
        wordStart = startsWord(c);
    }
    return out;
}

// An animal whose names a repair changes.
struct Renamed {
    qint64 id;
    QString oldPrefix, oldName; // stored form
    QString newPrefix, newName;
};

// The rows of `tree` read in one pass.
template <typename Take>
bool readTree(db::Connection& connection, const QString& sql, Take&& take)
{
    db::Statement rows = connection.prepare(sql);
    if (!rows.isValid()) return false;
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) take(rows);
    return step != db::Statement::Step::Error;
}

bool picturesAreFiles(const User& settings)
{
    return pictureStore::inFiles(settings);
}

// After the commit the animals' picture files and documents folders take the
// new names; a file that cannot follow keeps its name and the rest go on.
// The pictures follow on the GUI thread, which keeps their dictionary and
// tells a rename that failed.
void movePictures(const std::vector<Renamed>& renamed, displayGraphics::DictionaryHolder& pictures)
{
    for (const Renamed& animal : renamed) {
        if (animal.oldPrefix == animal.newPrefix && animal.oldName == animal.newName) continue;
        RenameJournal journal;
        if (displayGraphics::renamePictures(pictures, animal.oldPrefix, animal.oldName,
                                            validate::rpa(animal.newPrefix) + QLatin1Char('_') + validate::rpa(animal.newName),
                                            journal, {}))
            (void)journal.keep();
    }
}

// The folders follow on the thread that wrote the rows: nothing is shown.
void moveFolders(const std::vector<Renamed>& renamed, const QString& documentFolder)
{
    for (const Renamed& animal : renamed) {
        if (animal.oldPrefix == animal.newPrefix && animal.oldName == animal.newName) continue;
        const QString number = QString::number(animal.id);
        const QString oldFolder = documentFolders::animalFolder(documentFolder, validate::rpa(animal.oldPrefix),
                                                                validate::rpa(animal.oldName), number);
        const QString newFolder = documentFolders::animalFolder(documentFolder, validate::rpa(animal.newPrefix),
                                                                validate::rpa(animal.newName), number);
        (void)animalRecord::renameDocuments(oldFolder, newFolder);
    }
}

// Whether the dictionary names a picture file of the animal under its old name.
bool hasPictures(const displayGraphics::PictureDictionary* pictures, const Renamed& animal)
{
    for (int slot = 0; slot < Animal::slotCount; ++slot)
        if (!displayGraphics::pictureFileName(pictures, animal.oldPrefix, animal.oldName, animalPictures::slotText(slot))
                 .isEmpty())
            return true;
    return false;
}

// The files of the animals a plan renames. The thread that wrote the rows
// moves the folders and finds the animals with picture files in its own
// reference to the dictionary (which no one changes while it is held:
// a change makes a new one); the GUI thread renames those pictures.
struct FollowingFiles {
    std::shared_ptr<std::vector<Renamed>> renamed = std::make_shared<std::vector<Renamed>>();
    std::shared_ptr<std::vector<Renamed>> pictured = std::make_shared<std::vector<Renamed>>();
    // Let go of once read, so that the renames change the dictionary in place.
    std::shared_ptr<displayGraphics::DictionaryHolder> pictures;
    QString documentFolder;
    bool picturesAsFiles = false;

    FollowingFiles(const animalRecord::AnimalFiles& files, const User& settings)
        : pictures(std::make_shared<displayGraphics::DictionaryHolder>(files.pictures)),
          documentFolder(files.documentFolder), picturesAsFiles(picturesAreFiles(settings))
    {
    }
    void moveFolders() const
    {
        repair::moveFolders(*renamed, documentFolder);
        if (picturesAsFiles)
            for (const Renamed& animal : *renamed)
                if (hasPictures(pictures->get(), animal)) pictured->push_back(animal);
        pictures->reset();
        // A studbook's renamed names are let go of here, not on the GUI thread.
        std::vector<Renamed>().swap(*renamed);
    }
    void movePictures(displayGraphics::DictionaryHolder& shown) const
    {
        if (picturesAsFiles) repair::movePictures(*pictured, shown);
    }
};

QString recordsChanged(int count)
{
    return QString::number(count) + QLatin1Char(' ') + language::gl(QStringLiteral("records have been changed"));
}

// Once the renames are written: on the GUI thread the pictures follow and
// the count is told (after the wait window has closed, when `closesWait`);
// the folders follow on the thread that wrote.
void followRenames(Plan& plan, const FollowingFiles& following, const animalRecord::AnimalFiles& files,
                   bool closesWait)
{
    plan.after = [following, files, closesWait](Outcome outcome) {
        if (closesWait) progress::close();
        if (outcome.failed()) return outcome;
        following.movePictures(files.pictures);
        messages::msgBox(recordsChanged(outcome.changed));
        outcome.countTold = true;
        return outcome;
    };
    plan.committed = [following] { following.moveFolders(); };
}

// One row's texts that a case change reads: name, sire's and dam's name,
// and which of them hold NULL (bits as in CaseUpdates).
struct CaseRow {
    qint64 id;
    QString prefix;
    std::array<QString, 3> texts;
    int nulls;
};

// The next rows in id order: the first ones, or those after the id.
bool readStretch(db::Connection& connection, const std::optional<qint64>& after, std::vector<CaseRow>& rows)
{
    constexpr int stretch = 256;
    const QString from = after ? QStringLiteral("WHERE id > ? ") : QString();
    db::Statement read = connection.prepare(
        QStringLiteral("SELECT id, prefix, name, ps, pd FROM tree %1ORDER BY id LIMIT ?").arg(from));
    QVariantList values;
    if (after) values << *after;
    values << stretch;
    if (!read.isValid() || !read.bindAll(values)) return false;
    db::Statement::Step step;
    while ((step = read.step()) == db::Statement::Step::Row) {
        const int nulls = (read.isNull(2) ? 1 : 0) | (read.isNull(3) ? 2 : 0) | (read.isNull(4) ? 4 : 0);
        rows.push_back({read.integer(0), read.text(1), {read.text(2), read.text(3), read.text(4)}, nulls});
    }
    return step != db::Statement::Step::Error;
}

// Only the columns that change are set, so that the other columns' indexes
// are left alone: one statement per set of columns, made when first needed.
class CaseUpdates {
public:
    explicit CaseUpdates(db::Connection& connection) : connection_(connection) {}

    db::Statement& of(int columns)
    {
        db::Statement& update = updates_[static_cast<size_t>(columns)];
        if (update.isValid()) return update;
        QStringList sets;
        for (const auto& [bit, column] : {std::pair{1, "name"}, std::pair{2, "ps"}, std::pair{4, "pd"}})
            if (columns & bit) sets << QLatin1String(column) + QStringLiteral(" = ?");
        update = connection_.prepare(QStringLiteral("UPDATE tree SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", "))));
        return update;
    }

private:
    db::Connection& connection_;
    std::array<db::Statement, 8> updates_;
};

// Writes the row's texts in the new case, where they change (a NULL becomes
// empty text); `name` takes the new name. Whether the row was written, or
// none when the database refused.
std::optional<bool> writeCase(CaseUpdates& updates, const CaseRow& row, bool upper, QString& name)
{
    QVariantList values;
    int columns = 0;
    for (size_t column = 0; column < row.texts.size(); ++column) {
        QString now = caseConverted(row.texts[column], upper);
        if (column == 0) name = now;
        if (now == row.texts[column] && !(row.nulls & (1 << column))) continue;
        columns |= 1 << column;
        values << now;
    }
    if (columns == 0) return false;
    values << row.id;
    db::Statement& update = updates.of(columns);
    update.reset();
    if (!update.isValid() || !update.bindAll(values) || update.step() != db::Statement::Step::Done) return std::nullopt;
    return true;
}

} // namespace

QString caseConverted(const QString& text, bool upper)
{
    bool start = true;
    if (!text.contains(QLatin1String("-chr"))) return converted(text, upper, start);  // most names
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    qsizetype from = 0;
    QRegularExpressionMatchIterator forms = escapeForm().globalMatch(text);
    while (forms.hasNext()) {
        const QRegularExpressionMatch form = forms.next();
        out += converted(text.mid(from, form.capturedStart() - from), upper, wordStart);
        out += form.captured();
        wordStart = true;  // it stands for a character that is no letter
        from = form.capturedEnd();
    }
    out += converted(text.mid(from), upper, wordStart);
    return out;
}

Plan planChangeCase(db::Connection& herd, const User& settings, const animalRecord::AnimalFiles& files,
                    const QString& mode, const Hooks& hooks)
{
    const bool upper = mode.compare(QLatin1String("upper"), Qt::CaseInsensitive) == 0;
    // A herd without animals ends without a count, and without the copy.
    bool any = false;
    if (!readTree(herd, QStringLiteral("SELECT 1 FROM tree LIMIT 1"), [&](db::Statement&) { any = true; }))
        return endedWith(failedWith(herd.lastError()));
    if (!any) return endedWith(notWriting());
    const FollowingFiles following(files, settings);
    const std::shared_ptr<std::vector<Renamed>> renamed = following.renamed;
    const progress::Pace::Clock clock = hooks.clock;
    Plan plan = planned(herd, settings, hooks.startCopy, [upper, renamed, clock](db::Connection& connection) -> std::optional<int> {
        // The names alone, from their index: how many change tells whether
        // the indexes by name are to be made again rather than changed
        // entry by entry, about pages far apart on a large herd.
        int total = 0;
        int renames = 0;
        if (!readTree(connection, QStringLiteral("SELECT name FROM tree"), [&](db::Statement& r) {
                ++total;
                const QString name = r.text(0);
                if (caseConverted(name, upper) != name) ++renames;
            }))
            return std::nullopt;
        progress::showMessage(QStringLiteral("Changing case of all names"));
        progress::Pace pace(clock);
        IndexesAside nameIndexes(connection, QStringLiteral("tree"), {QStringLiteral("name")});
        bool aside = false;
        if (renames > total / 8) {
            const std::optional<bool> setAside = nameIndexes.setAside();
            if (!setAside) return std::nullopt;
            aside = *setAside;
        }
        CaseUpdates updates(connection);
        int changed = 0;
        int counter = 0;
        // A stretch of rows read, then written while their pages are at hand.
        std::vector<CaseRow> rows;
        for (std::optional<qint64> after;;) {
            rows.clear();
            if (!readStretch(connection, after, rows)) return std::nullopt;
            if (rows.empty()) break;
            after = rows.back().id;
            for (const CaseRow& row : rows) {
                if (counter % 20 == 0 && pace.due()) progress::setProgress(total, counter);
                ++counter;
                QString name;
                const std::optional<bool> written = writeCase(updates, row, upper, name);
                if (!written) return std::nullopt;
                if (!*written) continue;
                ++changed;
                if (name != row.texts[0]) renamed->push_back({row.id, row.prefix, row.texts[0], row.prefix, name});
            }
        }
        if (aside && !nameIndexes.makeAgain()) return std::nullopt;
        return changed;
    });
    followRenames(plan, following, files, true);
    return plan;
}

Outcome changeCase(db::Connection& connection, const User& settings, const animalRecord::AnimalFiles& files,
                   const QString& mode, const Hooks& hooks)
{
    return runPlan(connection, settings, planChangeCase(connection, settings, files, mode, hooks));
}

Plan planRemoveBadCharacters(db::Connection& herd, const User& settings, bool report, const Hooks& hooks)
{
    return planned(herd, settings, hooks.startCopy, [](db::Connection& connection) -> std::optional<int> {
        std::vector<std::pair<qint64, QString>> names;
        if (!readTree(connection, QStringLiteral("SELECT id, name FROM tree WHERE instr(name, '''') > 0"),
                      [&](db::Statement& r) { names.emplace_back(r.integer(0), r.text(1)); }))
            return std::nullopt;
        db::Statement update = connection.prepare(QStringLiteral("UPDATE tree SET name = ? WHERE id = ?"));
        if (!update.isValid()) return std::nullopt;
        int changed = 0;
        for (const auto& [id, name] : names) {
            update.reset();
            if (!update.bindAll({QString(name).replace(QLatin1Char('\''), QLatin1Char('`')), id})
                || update.step() != db::Statement::Step::Done)
                return std::nullopt;
            ++changed;
        }
        return changed;
    }, [report](Outcome outcome) {
        if (outcome.failed() || !report) return outcome;
        messages::msgBox(outcome.changed > 0 ? QString::number(outcome.changed) + QLatin1Char(' ')
                                                   + language::gl(QStringLiteral("names with illegal characters changed"))
                                             : language::gl(QStringLiteral("No names with illegal characters found")));
        outcome.countTold = true;
        return outcome;
    });
}

Outcome removeBadCharacters(db::Connection& connection, const User& settings, bool report, const Hooks& hooks)
{
    return runPlan(connection, settings, planRemoveBadCharacters(connection, settings, report, hooks));
}

Plan planSeparateTitle(db::Connection& herd, const User& settings, const animalRecord::AnimalFiles& files,
                       const QString& title, const Hooks& hooks)
{
    if (title.isEmpty()) return endedWith(declined());
    const FollowingFiles following(files, settings);
    const std::shared_ptr<std::vector<Renamed>> renamed = following.renamed;
    Plan plan = planned(herd, settings, hooks.startCopy, [title, renamed](db::Connection& connection) -> std::optional<int> {
        const QString start = title.toLower() + QLatin1Char(' ');
        const QString prefix = validate::rma(title);
        if (!readTree(connection, QStringLiteral("SELECT id, prefix, name FROM tree ORDER BY prefix"), [&](db::Statement& r) {
                const QString name = r.text(2);
                if (name.left(start.size()).toLower() != start) return;
                renamed->push_back({r.integer(0), r.text(1), name, prefix, name.mid(start.size()).trimmed()});
            }))
            return std::nullopt;
        db::Statement update = connection.prepare(QStringLiteral("UPDATE tree SET prefix = ?, name = ? WHERE id = ?"));
        if (!update.isValid()) return std::nullopt;
        for (const Renamed& animal : *renamed) {
            update.reset();
            if (!update.bindAll({animal.newPrefix, animal.newName, animal.id}) || update.step() != db::Statement::Step::Done)
                return std::nullopt;
        }
        return static_cast<int>(renamed->size());
    });
    followRenames(plan, following, files, false);
    return plan;
}

Outcome separateTitle(db::Connection& connection, const User& settings, const animalRecord::AnimalFiles& files,
                      const QString& title, const Hooks& hooks)
{
    return runPlan(connection, settings, planSeparateTitle(connection, settings, files, title, hooks));
}

} // namespace repair
