#pragma once
// Where an animal's documents live: one folder per animal inside "Docfiles"
// of the data folder, named after its prefix and stored name. The Documents
// tab, the record window's rename, the repair of old folders and the PDF
// writers all find the folder here, so they always agree on it.

#include <QString>

namespace documentFolders {

// A file or folder name whose leading dots would hide it from the user (or,
// dots only, stand for a folder itself or its parent) with each of those
// dots written as "-chr46-", the stored-text code of "."; the rest stays.
QString visibleName(const QString& name);

// The name of an animal's documents folder: prefix, "_" and name cleaned as
// file names are (mysystem::formatFileName: trimmed, in the stored-text form,
// one leading "_" dropped), so prefix "Oak" and name "O'Hara" give
// "Oak_O`Hara" and an animal without a prefix is named by its name alone.
// Leading dots are coded (visibleName): ".Rex" gets "-chr46-Rex", ".."
// gets "-chr46--chr46-". Control characters and line breaks are left out.
// A name too long for a folder is cut to fit and ends in "_" and the
// animal's record number, as page names do: two long names that agree as
// far as the cut never share a folder. Empty when nothing is left.
QString folderName(const QString& prefix, const QString& name, const QString& recordNumber);

// The animal's documents folder inside `docfiles`, whether or not it exists
// yet. Empty when there is no name, `docfiles` does not exist, or the path
// would not resolve inside `docfiles` (a link leading elsewhere).
// A folder made before leading dots were coded, or before control
// characters were left out, keeps its name: while no entry of the new name
// exists it is the animal's folder, so its documents stay found, and a
// rename of the animal gives it the new name.
// A folder of a long name cut without the record number (as folders were
// named before) could belong to any animal whose name agrees as far as the
// cut: while no entry of the new name exists, the first of them asked for
// takes it under its own new name (the folder is renamed and the rename
// logged), so it is found, and only by that animal.
QString animalFolder(const QString& docfiles, const QString& prefix, const QString& name, const QString& recordNumber);

} // namespace documentFolders
