#pragma once
// Exchanging the pictures of two slots of the current animal (publicVar.A):
// two picture files, two stored pictures, or a picture file with a stored
// picture. Both pictures are read before anything is written, and a refusal
// or failure at any step leaves both where they were. Failures are reported.

#include <QString>

namespace pictureSwap {

// The rows of the slot choices: 0 to 8 the picture files of slots 0 to 8,
// 9 to 17 the stored pictures of slots 0 to 8.
inline constexpr int storedRowOffset = 9;
inline constexpr int rowCount = 18;

// Exchanges the pictures of two rows; a row outside 0 to 17 is no choice.
// Reloads the current animal's pictures. False when nothing was exchanged.
[[nodiscard]] bool swapRows(int first, int second);

// The two picture files of slots x and y change their slot markers, each
// keeping its caption. A slot without a file gives the other slot's file its
// place. A leftover "...jpgcopy" of an interrupted swap, or a third file in
// the way, stops the swap with nothing changed.
[[nodiscard]] bool swapPictureFiles(int x, int y);

// The stored pictures of slots a and b change places with their captions;
// both are written back as PNG (an empty slot as NULL).
[[nodiscard]] bool swapStoredPictures(int a, int b);

// The picture file of slot f and the stored picture of slot s change places.
// The file's picture is scaled to the setting pictureQuality; the stored
// picture becomes a JPEG file named with its caption. An existing file of
// that name is replaced only after a Yes to "Overwrite Picture". A side with
// no picture gives nothing: the other side's picture then also stays, except
// that an exchange started from an empty file slot (not `fromStored`) does nothing.
[[nodiscard]] bool exchangeFileAndStored(int fileSlot, int storedSlot, bool fromStored);

// Asks whether a picture file of the current animal that a stored picture
// would replace may be overwritten ("Overwrite Picture").
bool overwriteConfirmed();

// The slot text of a picture file's name changed to `to`, or empty when the
// name carries no slot text.
QString withSlot(const QString& fileName, int to);

} // namespace pictureSwap
