#pragma once
// The part of the program-wide state that the base utilities read: the
// program's folders, the language dictionary and the date style. The windows'
// program-wide state is this state and more; it installs itself here when the
// program starts, so both name the same values.
// Without it (the base utilities' own tests) a state of base's own is used.

#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>
#include <optional>

class LanguageDictionary;

struct BaseVar {
    // The data folder holding the database files (empty until start-up sets it).
    QString VelmoranFolder;
    // The program's own folder in the application-data folder.
    QString appDataFolder;

    // The language dictionary; absent until the first load of the language file.
    std::shared_ptr<const LanguageDictionary> dictLanguage;
    std::optional<QStringConverter::Encoding> languageEncoding;
    bool addLanguage = false;
    QStringList arrayLanguage;

    // Dates are typed month first (set from the breeder's country).
    bool USDateFormat = false;
};

// The state in force: the program-wide object once installed.
BaseVar& baseVar();
// Makes `state` the state in force; it must outlive every later call.
void installBaseVar(BaseVar& state);
