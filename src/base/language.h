#pragma once
// Every text the program shows passes through gl, which replaces it by the
// user's substitute from the language file "Language.csv" (or "language.csv")
// in the application-data folder.

#include "base/atomicfile.h"

#include <QString>

namespace language {

QString gl(const QString& text);
// The same for a text written in the code (UTF-8).
QString gl(const char* text);
QString ge(const QString& text);

void loadLanguageFile();
// Add texts to the language file for translation; the write's outcome.
atomicFile::WriteResult appendLanguage(const QString& text);
atomicFile::WriteResult makeLanguageFile();
void deleteLanguage();

// The language file that loadLanguageFile reads: "Language.csv" when it exists,
// else "language.csv", in the application-data folder.
QString languageFilePath();

} // namespace language
