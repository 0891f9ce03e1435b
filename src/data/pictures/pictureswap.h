#pragma once
// Exchanging the pictures of two slots of one animal: two picture files, two
// stored pictures, or a picture file with a stored picture. Both pictures are
// read before anything is written, and a refusal or failure at any step
// leaves both where they were. Failures are reported.

#include "data/pictures/displaygraphics.h"

#include <QString>

class Animal;
class User;

namespace db {
class Connection;
}

namespace pictureSwap {

// The rows of the slot choices: 0 to 8 the picture files of slots 0 to 8,
// 9 to 17 the stored pictures of slots 0 to 8.
inline constexpr int storedRowOffset = 9;
inline constexpr int rowCount = 18;

enum class [[nodiscard]] Outcome {
    Swapped,
    NotSwapped,    // nothing changed; a failure has been reported to the user
    AskOverwrite,  // a stored picture would replace a picture file: nothing
                   // changed yet; ask, and on a Yes swap again with `overwrite`
};

struct Options {
    bool overwrite = false;  // the user agreed that a picture file of that name is replaced
};

// What a swap works on: the herd's connection and settings record (its
// pictureQuality), the picture folder, and the picture dictionary the swap
// keeps up to date.
struct Store {
    db::Connection& connection;
    const User& settings;
    QString pictureFolder;
    displayGraphics::DictionaryHolder& dictionary;
};

// Exchanges the pictures of two rows of the animal; a row outside 0 to 17 is
// no choice. Reloads the animal's pictures.
[[nodiscard]] Outcome swapRows(const Store& store, Animal& animal, int first, int second, Options options = {});

// The two picture files of slots x and y change their slot markers, each
// keeping its caption. A slot without a file gives the other slot's file its
// place. A leftover "...jpgcopy" of an interrupted swap, or a third file in
// the way, stops the swap with nothing changed.
[[nodiscard]] bool swapPictureFiles(const Store& store, Animal& animal, int x, int y);

// The stored pictures of slots a and b change places with their captions;
// both are written back as PNG (an empty slot as NULL) on `connection`, as
// one action that takes the auto-save copy as `user` asks.
[[nodiscard]] bool swapStoredPictures(db::Connection& connection, const User& user, Animal& animal, int a, int b);

// The picture file of slot f and the stored picture of slot s change places.
// The file's picture is scaled to the setting pictureQuality; the stored
// picture becomes a JPEG file named with its caption. An existing file of
// that name is replaced only with `options.overwrite` (else AskOverwrite). A
// side with no picture gives nothing: the other side's picture then also
// stays, except that an exchange started from an empty file slot (not
// `fromStored`) does nothing.
[[nodiscard]] Outcome exchangeFileAndStored(const Store& store, Animal& animal, int fileSlot, int storedSlot,
                                            bool fromStored, Options options = {});

// Removes a file a swap wrote or set aside and no longer needs. A removal the
// system refuses leaves the file behind: that is written to the error log
// with the file's path, so it can be found. False then.
bool removeLeftover(const QString& path);

// The slot text of a picture file's name changed to `to`, or empty when the
// name carries no slot text.
QString withSlot(const QString& fileName, int to);

} // namespace pictureSwap
