#pragma once
// Paths for files the program writes into a folder under a name that comes
// from the user or from the records (a picture named after an animal, a page
// named after a breed): the name can never lead out of the folder.
//
// Paths are judged by their canonical form, links resolved, so a link or a
// ".." cannot smuggle a path out. The check guards against unlucky and hostile
// names; it cannot stop another process from changing the folder between the
// check and the write.

#include <QString>

#include <optional>

// The path of the file called `name` directly inside `folder`, or nothing.
//
// The name is cleaned as picture and page names are (mysystem::formatFileName):
// trimmed, turned into the stored-text form, which codes "/", "\" and the
// other characters file systems refuse as "-chr<code>-", one leading "_"
// removed and NUL characters dropped. The result is one file-name component,
// never holding a path separator.
//
// Refused (nothing returned):
// - a name that cleans to nothing, or to dots and blanks only ("", ".", "..");
// - a name starting with "." after cleaning: such files are hidden from the
//   user, who would then not find what the program wrote;
// - a name longer than the file system allows (255 bytes);
// - a folder that does not exist or is no folder;
// - an existing link at that path whose target (followed to its end, even
//   when it points to nothing) does not lie directly inside the folder.
//
// The path returned starts with the folder's canonical path.
//
// With ChildName::AsItStands the name is taken as it is, for a name already
// in its final form (one cleaned by rules of its own, or one that another
// part of the program reads unchanged); it is refused just the same, except
// for its length: making an entry of a name too long fails with the file
// system's own reason, which the caller reports.
//
// With ChildName::Shown the name is a text as the user reads it (a title, an
// animal's name): trimmed, one leading "_" removed, and only what a file name
// cannot hold coded ("/" and "\" as "-chr47-" and "-chr92-", NUL dropped;
// mysystem::shownFileName),
// then refused as a cleaned name is.
enum class ChildName { Clean, AsItStands, Shown };
std::optional<QString> childPath(const QString& folder, const QString& name, ChildName form = ChildName::Clean);

// The name as childPath would write it (cleaned or as it stands), when it can
// name an entry of some folder; nothing for a name childPath refuses whatever
// the folder. For a name chosen before its folder is known.
std::optional<QString> childName(const QString& name, ChildName form = ChildName::Clean);

// The one rule for names the program makes of a text (a title, an animal's
// or an organisation's name) before its own cleaning: control characters,
// line breaks among them, left out, so that no name holds one.
QString withoutControlCharacters(const QString& text);

// A file or folder name of `stem` and `tail` (what tells such names apart,
// kept whole at the end: "_" and a record number, a date, an extension):
// control characters left out of the stem, which is cut at a whole
// character where the name would take more than a file name may (255 bytes
// in UTF-8, less `reserve` kept for endings added later).
QString fittedName(const QString& stem, const QString& tail = QString(), qsizetype reserve = 0);
// True when the name takes no more than a file name may, less `reserve`.
bool fitsAsName(const QString& name, qsizetype reserve = 0);
// The name childName makes of `stem` (control characters left out) and
// `tail` (a clean ending of the program's own), the stem cut to fit with
// the tail kept whole (fittedName): a name to give childPath as it stands.
// Nothing for a name childName refuses for more than its length.
std::optional<QString> fittedChildName(const QString& stem, const QString& tail, ChildName form);

// True when `path` lies below `folder` (at any depth; the folder itself is
// not inside itself). Both are compared as canonical paths at a separator
// boundary, so "/a/bc" is not inside "/a/b". A path that does not exist yet is
// judged by its nearest existing parent's canonical path (a dangling link by
// where it points). False when the folder does not exist.
bool liesInside(const QString& folder, const QString& path);

// True when `path` names an entry directly in `folder` (its parent folder is
// the folder, compared as canonical paths), whether or not the entry exists.
bool liesDirectlyInside(const QString& folder, const QString& path);
