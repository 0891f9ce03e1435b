#pragma once
// Files and folders: copying and renaming database and picture files, removing
// and measuring folder trees, finding cloud-storage folders, the search for lost
// database files, and turning texts into safe file and page names.
//
// Paths are native path texts; an empty text stands for "no file" throughout.
// Files the user keeps are never deleted before their replacement is in place:
// a copy is written beside its target under a temporary name and then renamed
// over it in one step.

#include <QString>

#include <cstdint>
#include <functional>


namespace mysystem {

// Copies source to destination. An existing destination is replaced when
// overwrite is true or the user agrees; otherwise a database file (".qbx") is
// copied under the first free numbered name "name(n).qbx" beside it, and any
// other file is not copied. Failures are shown to the user, never thrown.
void FileCopy(const QString& source, const QString& destination, bool overwrite = false);
// Where FileCopy would copy source to, asking as it does: the path, or the
// empty text when nothing is to be copied (what was shown says why).
QString FileCopyTarget(const QString& source, const QString& destination, bool overwrite = false);

// Removes the folder with everything in it. Returns 0 on success, else the
// error number (errno) of a failed removal; with keepGoing it removes all it
// can and returns the first error met. Symbolic links are removed as links and
// never followed. A missing folder gives 0.
int removeEntireFolder(const QString& folder, bool keepGoing);

// The size in bytes of a file, or of everything below a folder. Links inside a
// folder are not followed; a folder that cannot be read counts as 0.
std::uint64_t getFolderSize(const QString& item);

// The folder of a cloud-storage service ("Dropbox", "Google Drive",
// "iCloudDrive", "oneDrive", any letter case) in the home or Documents folder;
// any other text is taken as a path and returned as it is. Empty for none.
QString getBackupFolder(const QString& name);

// The part of a path after its last backslash, trimmed.
QString GetFileName(const QString& path, const QString& unused = QString());

// The base of picture, document and PDF file names: control characters and
// line breaks left out (withoutControlCharacters), trimmed, in the
// stored-text form, one leading "_" removed. Never empty, "." or "..", and
// never holds a path separator: those give "_".
QString formatFileName(const QString& text);

// File and page names of the web pedigree pages. Keeps no state.
QString formatWebName(const QString& text);

// A file name made of a text as the user reads it (a title, an animal's
// name): trimmed, one leading "_" removed, with only what a file name cannot
// hold coded: the separators "/" and "\" as "-chr47-" and "-chr92-", NUL
// dropped. An apostrophe, "<" or a quote
// stays as it is. Never empty, "." or "..": those give "_". For a text that
// holds none of the stored form's characters it gives what formatFileName
// gives, so such files keep their names.
QString shownFileName(const QString& text);

// A web page name made of a text as the user reads it: blanks as "_", the
// separators coded as shownFileName codes them, NUL dropped, the rest as it is. The same as formatWebName for a
// text that holds none of the stored form's characters.
QString shownWebName(const QString& text);

// A CSV cell text without quotes and line breaks, trimmed first.
QString clean(const QString& text);

// True when the text holds one of the common accented Latin letters.
bool HasDiacritics(const QString& text);

} // namespace mysystem

namespace files {

// Gives source the file name of target, in source's own folder, replacing a
// file of that name there in one step; a target in another folder is removed
// once the rename has succeeded. True when the source now bears that name.
// A failed rename leaves both files as they were.
bool rename(const QString& source, const QString& target);

} // namespace files

namespace mysystem::detail {

// Removes one entry (a folder when isFolder, else a file or link) and returns
// 0 or its error number. Tests put failures in through this.
using EntryRemover = std::function<int(const QString& path, bool isFolder)>;
int removeEntry(const QString& path, bool isFolder);
int removeEntireFolder(const QString& folder, bool keepGoing, const EntryRemover& remove);

} // namespace mysystem::detail
