#pragma once
// Every text the program shows passes through gl, which replaces it by the
// user's substitute from the language file "Language.csv" (or "language.csv")
// in the application-data folder.

#include <QString>

namespace language {

QString gl(const QString& text);
QString ge(const QString& text);

void loadLanguageFile();
void appendLanguage(const QString& text);
void makeLanguageFile();
void deleteLanguage();

// The language file that loadLanguageFile reads: "Language.csv" when it exists,
// else "language.csv", in the application-data folder.
QString languageFilePath();

} // namespace language
