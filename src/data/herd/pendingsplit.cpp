#include "data/herd/pendingsplit.h"

#include "base/basevar.h"
#include "base/language.h"
#include "base/workrecord.h"
#include "base/messages.h"
#include "data/animals/animallinks.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/fileremoval.h"
#include "data/db/identifiers.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

namespace pendingSplit {

namespace {

const QString source = QStringLiteral("pendingSplit");
const char* const partSuffixes[] = {"", "-journal", "-wal", "-shm"};

bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QByteArray encoded(const Note& note)
{
    QJsonArray animals;
    for (const MovedAnimal& animal : note.animals)
        animals.append(QJsonArray{double(animal.herdId), double(animal.newId), animal.name});
    QJsonObject rows;
    for (auto table = note.rows.cbegin(); table != note.rows.cend(); ++table) {
        QJsonArray ids;
        for (const qint64 id : table.value()) ids.append(double(id));
        rows.insert(table.key(), ids);
    }
    const QJsonObject object{{QStringLiteral("target"), note.target},
                             {QStringLiteral("part"), note.part},
                             {QStringLiteral("animals"), animals},
                             {QStringLiteral("rows"), rows}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Note> readNote(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    Note note;
    note.target = object.value(QStringLiteral("target")).toString();
    note.part = object.value(QStringLiteral("part")).toString();
    if (note.target.isEmpty() || note.part.isEmpty()) return std::nullopt;
    for (const QJsonValue& value : object.value(QStringLiteral("animals")).toArray()) {
        const QJsonArray animal = value.toArray();
        if (animal.size() != 3) return std::nullopt;
        note.animals.push_back({qint64(animal[0].toDouble()), qint64(animal[1].toDouble()), animal[2].toString()});
    }
    const QJsonObject rows = object.value(QStringLiteral("rows")).toObject();
    for (auto table = rows.constBegin(); table != rows.constEnd(); ++table) {
        std::vector<qint64>& ids = note.rows[table.key()];
        for (const QJsonValue& id : table.value().toArray()) ids.push_back(qint64(id.toDouble()));
    }
    return note;
}

void removePart(const QString& part)
{
    for (const char* suffix : partSuffixes) (void)fileRemoval::removeOrLog(source, part + QLatin1String(suffix));
}

// The part's work note ends with its split, not at a later start; while
// something of the part is left (a removal the system refused), a start
// still finds it noted.
void endPartNote(const QString& part)
{
    for (const char* suffix : partSuffixes)
        if (entryExists(part + QLatin1String(suffix))) return;
    workRecord::endNotesNaming(baseVar().appDataFolder, part);
}

// Whether `connection` holds each animal under its id there and its name.
bool holdsAnimals(db::Connection& connection, const std::vector<MovedAnimal>& animals, bool inNewFile)
{
    db::Statement name = connection.prepare(QStringLiteral("SELECT name FROM tree WHERE id = ?"));
    if (!name.isValid()) return false;
    for (const MovedAnimal& animal : animals) {
        name.reset();
        if (!name.bind(1, inNewFile ? animal.newId : animal.herdId) || name.step() != db::Statement::Step::Row
            || name.text(0) != animal.name)
            return false;
    }
    return true;
}

// The new file took its name (its part name is gone) and holds what moved.
bool newFileStands(const Note& note, const QByteArray& key)
{
    if (entryExists(note.part) || !QFileInfo(note.target).isFile()) return false;
    db::Connection target;
    return target.openReadOnly(note.target, key) && holdsAnimals(target, note.animals, true);
}

void report(const QString& text)
{
    Error::writeErrorLog(source, text);
    messages::msgBox(text);
}

using language::gl;

} // namespace

QString partPathFor(const QString& target)
{
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".%1.%2.part")
                                   .arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
}

QString notePath(const QString& herdPath)
{
    const QFileInfo herd(herdPath);
    return herd.dir().filePath(QStringLiteral(".%1.split").arg(herd.fileName()));
}

atomicFile::WriteResult write(const QString& herdPath, const Note& note)
{
    return atomicFile::writeFile(notePath(herdPath), encoded(note));
}

std::optional<Note> read(const QString& herdPath)
{
    return readNote(notePath(herdPath));
}

bool discard(const QString& herdPath)
{
    return fileRemoval::removeOrLog(source, notePath(herdPath));
}

QString removeFromHerd(db::Connection& herd, const Rows& rows, const RemovalProgress& progress)
{
    // Told every few units: the runner paces what reaches the window. The
    // count weighs each part by what it costs, so that the bar moves through
    // the whole removal: a row one, a stored picture's row a score and a half
    // (its photos lie on pages of their own, each freed as it goes), and each
    // link column emptied a fifteenth of the animals that left (a probe of
    // its index per animal, against a delete that rewrites every index of
    // its row).
    constexpr int unitsPerReport = 10;
    constexpr int pictureRowWeight = 30;
    constexpr int animalsPerLinkUnit = 15;
    const auto weightOf = [](const QString& table) {
        return table.compare(QLatin1String("pictures"), Qt::CaseInsensitive) == 0 ? pictureRowWeight : 1;
    };
    QStringList departed;
    for (const qint64 id : rows.value(QStringLiteral("tree"))) departed << QString::number(id);
    const int perLink = std::max(1, static_cast<int>(departed.size()) / animalsPerLinkUnit);
    int total = animalLinks::linkCount() * perLink;
    for (auto table = rows.cbegin(); table != rows.cend(); ++table)
        total += static_cast<int>(table.value().size()) * weightOf(table.key());
    int done = 0;
    int told = 0;
    if (progress) progress(done, total);
    for (auto table = rows.cbegin(); table != rows.cend(); ++table) {
        const std::optional<QString> quoted = identifiers::quotedTable(herd, table.key());
        if (!quoted) return QStringLiteral("no such table: ") + table.key();
        db::Statement remove = herd.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(*quoted));
        if (!remove.isValid()) return herd.lastError();
        const int weight = weightOf(table.key());
        for (const qint64 id : table.value()) {
            remove.reset();
            if (!remove.bind(1, id) || remove.step() != db::Statement::Step::Done) return herd.lastError();
            done += weight;
            if (progress && done - told >= unitsPerReport) progress(told = done, total);
        }
    }
    if (progress && told < done) progress(told = done, total);
    QString error;
    const animalLinks::LinkProgress links = [&](int linksDone, int) {
        if (progress) progress(told = done + linksDone * perLink, total);
    };
    if (!animalLinks::clearAllLinks(herd, departed, &error, links)) return error.isEmpty() ? herd.lastError() : error;
    if (progress && told < total) progress(total, total);
    return {};
}

QString completedText(const QString& target)
{
    return gl("A split of this database was interrupted after its new database file was written. The split has now "
              "been completed: the records moved into that file were removed from this database.")
           + QLatin1Char('\n') + QDir::toNativeSeparators(target);
}

QString droppedText(const QString& target)
{
    return gl("A split of this database was interrupted before its new database file was written. The split was not "
              "carried out: every record is still in this database.")
           + QLatin1Char('\n') + QDir::toNativeSeparators(target);
}

void settle(db::Connection& herd, const QString& herdPath, const QByteArray& key)
{
    if (!entryExists(notePath(herdPath))) return;
    const std::optional<Note> note = read(herdPath);
    if (!note) {
        Error::writeErrorLog(source, QStringLiteral("The note of an interrupted split could not be read: ")
                                         + QDir::toNativeSeparators(notePath(herdPath)));
        (void)discard(herdPath);
        return;
    }
    if (!newFileStands(*note, key)) {
        removePart(note->part);
        (void)discard(herdPath);
        endPartNote(note->part);
        report(droppedText(note->target));
        return;
    }
    // A herd that no longer holds them all had its deletes committed before
    // the note could go.
    if (holdsAnimals(herd, note->animals, false)) {
        db::Transaction transaction(herd);
        QString reason = transaction.isActive() ? removeFromHerd(herd, note->rows) : herd.lastError();
        if (reason.isEmpty() && !transaction.commit()) reason = herd.lastError();
        if (!reason.isEmpty()) {
            report(gl("A split of this database was interrupted and could not be completed now. It is tried again "
                      "when the database is next opened.")
                   + QStringLiteral("\n\n") + reason);
            return;
        }
    }
    (void)discard(herdPath);
    endPartNote(note->part);
    report(completedText(note->target));
}

} // namespace pendingSplit
