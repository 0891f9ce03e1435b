/*
 * Exchanges two pictures of one animal, each of which may be a file of the picture folder or a
 * picture in the database. swapRows turns row numbers into slots and chooses the way: files are
 * renamed through a third name, stored pictures are rewritten in one transaction, and a mixed pair
 * is exchanged under a SwapNote. The mixed way prepares a hidden file first, commits the database
 * next and touches the visible files last. Afterwards the dictionary follows the files, and the
 * animal reloads its pictures.
 */
#include "data/pictures/pictureswap.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "base/workrecord.h"
#include "data/animals/animal.h"
#include "data/pictures/animalpictures.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/errorlog.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/storedphotos.h"
#include "data/pictures/swapnote.h"
#include "data/db/undodata.h"
#include "data/db/dataconnect.h"
#include "data/db/user.h"

#include <QBuffer>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace pictureSwap {

namespace {

bool isSlot(int slot) { return slot >= 0 && slot < Animal::slotCount; }

// The animal's remembered path counts only while a file stands there; a slot whose file has gone
// is treated as empty.
QString existingPath(Animal& animal, int slot)
{
    const QString path = animal.picturePath(slot);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

bool fail(const QString& error)
{
    messages::msgBox(error);
    return false;
}

Outcome failed(const QString& error)
{
    messages::msgBox(error);
    return Outcome::NotSwapped;
}

// A step of an undo that the system refused leaves a picture hidden or a
// leftover in the folder: the log says where.
void logLeftover(const QString& problem)
{
    Error::writeErrorLog(QStringLiteral("Picture swap"), problem);
}

void renameBack(const QString& from, const QString& to)
{
    // A refusal is logged and not returned, so that renameAll goes on with the remaining steps of
    // its undo.
    if (const atomicFile::WriteResult back = atomicFile::renameFile(from, to); !back) logLeftover(back.error);
}

// One rename of a sequence; a later move may need the place an earlier one has left.
struct Move {
    QString from;
    QString to;
};

// Renames in order; on a failure the renames made are undone.
QString renameAll(const std::vector<Move>& moves)
{
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (const atomicFile::WriteResult done = atomicFile::renameFile(moves[i].from, moves[i].to); !done) {
            // Undoes the newest move first: a failure at index 2 takes back move 1, then move 0.
            // The other order would meet a place that is still occupied. The failing move itself
            // changed nothing and is left out.
            for (std::size_t back = i; back-- > 0;) renameBack(moves[back].to, moves[back].from);
            return done.error;
        }
    }
    return {};
}

} // namespace


bool removeLeftover(const QString& path)
{
    // A file that is already gone counts as removed, so the result says whether the path is free.
    if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
    logLeftover(language::gl(QStringLiteral("Could not delete the picture file")) + QLatin1Char(' ') + path);
    return false;
}

QString withSlot(const QString& fileName, int to)
{
    // The slot text stands right before the optional caption and the extension.
    static const QRegularExpression pattern(QStringLiteral(R"(^(.*)\([0-8]\)((?:\[[^\]]*\])?\.[^.]*)$)"));
    // The first group is greedy, but after the slot only a caption and the extension may follow,
    // so a slot text inside the caption is not taken: "K_Rex(2)[(3)].jpg" moved to slot 5 becomes
    // "K_Rex(5)[(3)].jpg". No match gives an empty name.
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch()) return {};
    return match.captured(1) + animalPictures::slotText(to) + match.captured(2);
}

// Works with one empty slot as well; the single picture then just moves to the other slot. All
// checks come before the first rename, so a refusal leaves the folder as it was.
bool swapPictureFiles(const Store& store, Animal& animal, int x, int y)
{
    if (!isSlot(x) || !isSlot(y) || x == y) return false;
    const QString first = existingPath(animal, x);
    const QString second = existingPath(animal, y);
    if (first.isEmpty() && second.isEmpty()) return false;
    for (const QString& path : {first, second}) {
        // The name with "copy" at its end is where the second picture waits during a swap. It
        // shows an earlier swap that did not finish, whether the slot's own path carries it or it
        // stands beside that path, and renaming onto it could cost the picture it holds.
        const bool leftover = path.endsWith(QStringLiteral("copy"), Qt::CaseInsensitive);
        const QString copy = leftover ? path : path + QStringLiteral("copy");
        if (!path.isEmpty() && (leftover || QFileInfo::exists(copy)))
            return fail(language::gl(QStringLiteral("An interrupted picture swap left a copy:")) + QLatin1Char(' ') + copy);
    }
    // Folder and caption stay with the picture and only the slot changes: "K_Rex(1)[a].jpg" goes
    // to "K_Rex(4)[a].jpg".
    const auto moved = [](const QString& path, int to) {
        const QFileInfo file(path);
        const QString name = withSlot(file.fileName(), to);
        return name.isEmpty() ? QString() : file.dir().filePath(name);
    };
    const QString firstTarget = first.isEmpty() ? QString() : moved(first, y);
    const QString secondTarget = second.isEmpty() ? QString() : moved(second, x);
    if ((!first.isEmpty() && firstTarget.isEmpty()) || (!second.isEmpty() && secondTarget.isEmpty())) return false;
    // A target may only be the place the other picture leaves.
    for (const QString& target : {firstTarget, secondTarget}) {
        // Captions travel along, so "R(1)[a].jpg" and "R(2)[b].jpg" aim at "R(2)[a].jpg" and
        // "R(1)[b].jpg", names that a third file may hold. With equal captions the targets are the
        // two present paths, which the moves below free in time.
        if (!target.isEmpty() && QFileInfo::exists(target) && target != first && target != second)
            return fail(language::gl(QStringLiteral("Another picture file is in the way:")) + QLatin1Char(' ') + target);
    }
    std::vector<Move> moves;
    const QString aside = second.isEmpty() ? QString() : second + QStringLiteral("copy");
    // The second picture steps aside first because the first may need its very name: "R(2).jpg"
    // goes to "R(2).jpgcopy", "R(1).jpg" to "R(2).jpg", then the copy to "R(1).jpg". With an empty
    // slot one rename or a plain detour remains.
    if (!second.isEmpty()) moves.push_back({second, aside});
    if (!first.isEmpty()) moves.push_back({first, firstTarget});
    if (!second.isEmpty()) moves.push_back({aside, secondTarget});
    if (const QString error = renameAll(moves); !error.isEmpty()) return fail(error);

    // Both old paths go before either new one comes. With equal captions they are the same two
    // paths, and removing after adding would drop an entry just made.
    for (const QString& path : {first, second})
        if (!path.isEmpty()) displayGraphics::dictionaryRemove(store.dictionary, path);
    for (const QString& path : {firstTarget, secondTarget})
        if (!path.isEmpty()) displayGraphics::dictionaryAdd(store.dictionary, path);
    animal.refreshPictures(store.connection, store.dictionary.get());
    return true;
}

namespace {

// PNG loses nothing, so repeated swaps do not wear the picture down. Bytes that cannot be encoded
// again are passed on unchanged, and an empty slot stays empty.
QByteArray pngBytes(const QByteArray& stored)
{
    if (stored.isEmpty()) return {};
    const QImage picture = QImage::fromData(stored);
    if (picture.isNull()) return stored;  // what cannot be read moves as it is
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") ? bytes : stored;
}

bool writeStored(db::Connection& connection, qint64 row, int slot, const StoredSlot& value)
{
    const QString column = displayGraphics::storedPictureColumn(slot);
    // An empty slot is written as NULL, not as a picture of no bytes.
    const QVariant picture = value.picture.isEmpty() ? QVariant() : QVariant(value.picture);
    // A column name cannot be bound as a value, so it is put into the text; arg fills both places,
    // giving the picture column and its caption column. The slot must have been checked before.
    return connection.exec(QStringLiteral("UPDATE pictures SET %1 = ?, %1caption = ? WHERE id = ?").arg(column),
                           {picture, value.caption, row});
}


// After the commit: the hidden file takes its name, the former file (its
// picture now stored) goes. What the system refuses is told; the note then
// stays and the next start finishes the swap.
void placeStoredFile(const Store& store, SwapNote& note, const QString& target, const QString& filePath)
{
    if (const atomicFile::WriteResult placed = atomicFile::renameFile(note.pending(), target); !placed) {
        note.leave();
        messages::msgBox(placed.error);
        return;
    }
    // Where the former path is the target, the rename has already replaced that file, and deleting
    // it would remove the new picture.
    if (!filePath.isEmpty() && filePath != target) {
        if (!QFile::remove(filePath)) {
            note.leave();
            messages::msgBox(language::gl(QStringLiteral("Could not delete the picture file")) + QLatin1Char(' ') + filePath);
        } else {
            displayGraphics::dictionaryRemove(store.dictionary, filePath);
        }
    }
    note.end();
    displayGraphics::dictionaryAdd(store.dictionary, target);
}
} // namespace

bool swapStoredPictures(db::Connection& connection, const User& user, Animal& animal, int a, int b)
{
    if (!isSlot(a) || !isSlot(b) || !connection.isOpen()) return false;
    const std::optional<qint64> row = displayGraphics::pictureRowId(connection, animal.id);
    if (!row) return false;
    // Both slots are read before either is written, as the first update overwrites one of them.
    std::optional<StoredSlot> first = readStored(connection, *row, a);
    std::optional<StoredSlot> second = readStored(connection, *row, b);
    if (!first || !second) return false;
    first->picture = pngBytes(first->picture);
    second->picture = pngBytes(second->picture);

    const QString error = displayGraphics::inOneTransaction(connection, user, [&]() -> QString {
        // Picture and caption cross over together. The text returned here is the error, and an
        // empty one means success.
        if (writeStored(connection, *row, a, *second) && writeStored(connection, *row, b, *first)) return {};
        return language::gl(QStringLiteral("Error Updating record - ")) + connection.lastError();
    });
    if (!error.isEmpty()) return fail(error);
    animal.refreshdbPictures(connection);
    return true;
}

Outcome exchangeFileAndStored(const Store& store, Animal& animal, int fileSlot, int storedSlot, bool fromStored,
                              Options options)
{
    db::Connection& connection = store.connection;
    if (!isSlot(fileSlot) || !isSlot(storedSlot) || !connection.isOpen()) return Outcome::NotSwapped;
    // Reads the paths anew, so that the exchange works on the files as the dictionary has them now
    // and not on what the animal remembered.
    animal.refreshPictures(connection, store.dictionary.get());
    const QString filePath = existingPath(animal, fileSlot);
    const QString fileCaption = animal.pictureLabel(fileSlot);
    const std::optional<qint64> row = displayGraphics::pictureRowId(connection, animal.id);
    // A missing row or a failed read is treated as an empty slot; whether that ends the exchange
    // depends on the file side.
    const StoredSlot stored = row ? readStored(connection, *row, storedSlot).value_or(StoredSlot{}) : StoredSlot{};
    const bool hasFile = !filePath.isEmpty();
    const bool hasStored = !stored.picture.isEmpty();
    // Started from an empty file slot, there is nothing to exchange.
    if ((!hasFile && !fromStored) || (!hasFile && !hasStored)) return Outcome::NotSwapped;

    // Both pictures in hand before anything changes.
    std::optional<QImage> fileScaled;
    if (hasFile) {
        // The setting is used as the longest side in pixels. Text that is no number gives 0, so
        // "640" means 640, while an empty, zero or negative value means 320.
        const int limit = store.settings.pictureQuality.toInt() > 0 ? store.settings.pictureQuality.toInt() : 320;
        fileScaled = displayGraphics::createPicture(filePath, limit);
        if (!fileScaled) return failed(language::gl(QStringLiteral("The picture file cannot be read:")) + QLatin1Char(' ') + filePath);
    }
    const QString& folder = store.pictureFolder;
    std::optional<QString> target;
    QByteArray fileBytes;
    if (hasStored) {
        // The name takes the file's slot but the stored picture's caption, so the caption crosses
        // over with its picture; the file's own caption goes to storePhoto below.
        const QString fileName =
            displayGraphics::storedPictureFileName(animal.prefix, animal.name, fileSlot, stored.caption);
        target = displayGraphics::pictureFilePath(folder, fileName);
        const QImage picture = QImage::fromData(stored.picture);
        fileBytes = displayGraphics::jpegBytes(picture, displayGraphics::filePictureQuality);
        if (!target)
            return failed(language::gl(QStringLiteral("The stored picture cannot be written as a file.")) + QLatin1Char('\n')
                          + displayGraphics::whyNoPictureFile(fileName));
        if (picture.isNull() || fileBytes.isEmpty())
            return failed(language::gl(QStringLiteral("The stored picture cannot be written as a file.")));
        // Nothing has changed yet, so the caller can ask the user and call again with the
        // overwrite option set.
        if (QFileInfo::exists(*target) && !options.overwrite) return Outcome::AskOverwrite;
        // The file takes its name only after the commit: what could refuse it
        // refuses the swap now, while nothing has changed.
        const QFileInfo standing(*target);
        // The link test stands on its own because exists() follows a link and answers no when the
        // link leads nowhere.
        if (standing.isSymLink() || (standing.exists() && !standing.isFile()))
            return failed(language::gl(QStringLiteral("Another picture file is in the way:")) + QLatin1Char(' ') + *target);
    }

    // The stored picture waits under a hidden name while the file's picture
    // is stored: until the commit the file stays where it is, and after it the
    // hidden file takes its place. Noted first, so that a start after a kill
    // finishes the swap whichever side of the commit it came.
    SwapNote note;
    if (hasStored) {
        // The note records both ends of the exchange: the database, row and slot with the picture
        // they hold now, and the file's target and former path.
        note = SwapNote(asideName(folder), SwapSides{connection.path(), *row, storedSlot, stored.picture, *target, filePath});
        if (const atomicFile::WriteResult written = atomicFile::writeFile(note.pending(), fileBytes); !written) {
            note.discard();
            return failed(written.error);
        }
        // Called only after the hidden file has been written in full.
        note.made();
    }
    db::Transaction transaction(connection);
    // The result is kept until the commit has succeeded, as undoData::written may be told of the
    // copy only then.
    const bool copied = dataConnect::startAutoSave(connection, store.settings, false);
    // The picture has been read and scaled already, so storing it does not depend on the file any
    // more. Without a file the database slot is not written.
    if (hasFile && !displayGraphics::storePhoto(connection, store.settings, animal.id, *fileScaled, storedSlot, fileCaption)) {
        note.discard();
        return Outcome::NotSwapped;  // storePhoto has reported why
    }
    // Up to this commit the visible files are untouched; a failure needs only the note discarded.
    if (!transaction.commit()) {
        note.discard();
        return failed(language::gl(QStringLiteral("Error Updating record - ")) + connection.lastError());
    }
    if (copied) undoData::written(connection, store.settings);
    // From here the database holds the new state, so a file the system refuses to place is
    // reported inside, and the outcome remains Swapped.
    if (hasStored) placeStoredFile(store, note, *target, filePath);
    animal.refreshPictures(connection, store.dictionary.get());
    animal.refreshdbPictures(connection);
    return Outcome::Swapped;
}

namespace {

// The ways that yield a plain bool never ask about overwriting; only the mixed exchange can return
// AskOverwrite.
Outcome outcomeOf(bool swapped)
{
    return swapped ? Outcome::Swapped : Outcome::NotSwapped;
}

} // namespace

// Rows below storedRowOffset are file slots and the rest are stored slots, so row storedRowOffset
// + 2 is stored slot 2. The mixed exchange takes the file slot first, whichever row came first;
// fromStored keeps the direction, as starting from a stored picture may fill an empty file slot,
// while starting from an empty file slot does nothing.
Outcome swapRows(const Store& store, Animal& animal, int first, int second, Options options)
{
    if (first < 0 || first >= rowCount || second < 0 || second >= rowCount) return Outcome::NotSwapped;
    const bool firstIsFile = first < storedRowOffset;
    const bool secondIsFile = second < storedRowOffset;
    const int firstSlot = firstIsFile ? first : first - storedRowOffset;
    const int secondSlot = secondIsFile ? second : second - storedRowOffset;
    Outcome swapped = Outcome::NotSwapped;
    if (firstIsFile && secondIsFile) swapped = outcomeOf(swapPictureFiles(store, animal, firstSlot, secondSlot));
    else if (!firstIsFile && !secondIsFile)
        swapped = outcomeOf(swapStoredPictures(store.connection, store.settings, animal, firstSlot, secondSlot));
    else if (firstIsFile) swapped = exchangeFileAndStored(store, animal, firstSlot, secondSlot, false, options);
    else swapped = exchangeFileAndStored(store, animal, secondSlot, firstSlot, true, options);
    // Both kinds are reloaded after a refusal or failure too, so the animal shows what is really
    // there.
    animal.refreshdbPictures(store.connection);
    animal.refreshPictures(store.connection, store.dictionary.get());
    return swapped;
}

} // namespace pictureSwap
