#pragma once
// Every text the program shows passes through gl, which replaces it by the
// user's substitute from the language file "Language.csv" (or "language.csv")
// in the application-data folder.

#include "base/atomicfile.h"

#include <QString>

#include <vector>

namespace language {

QString gl(const QString& text);
// The same for a text written in the code (UTF-8).
QString gl(const char* text);
QString ge(const QString& text);

void loadLanguageFile();

// One line of the language file: the program text and its substitute
// (empty where the line gives none).
struct FileEntry {
    QString programText;
    QString substitute;
};
// The entries of the file loadLanguageFile reads, in file order, as it reads
// them (lines of exactly one comma; double quotes dropped; the character
// references languageLine writes turned back).
std::vector<FileEntry> readLanguageEntries();
// The line of the file for an entry, ending in a line feed. A comma, a
// double quote or a line break, which the line form cannot hold, is written
// as a character reference ("&#44;", "&#34;", "&#10;", "&#13;"; "&#" as
// "&#38;#"), so every line holds one comma and reads back as typed.
QString languageLine(const QString& programText, const QString& substitute);
// Add texts to the language file for translation; the write's outcome.
atomicFile::WriteResult appendLanguage(const QString& text);
atomicFile::WriteResult makeLanguageFile();
void deleteLanguage();

// The language file that loadLanguageFile reads: "Language.csv" when it exists,
// else "language.csv", in the application-data folder.
QString languageFilePath();

} // namespace language
