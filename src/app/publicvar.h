#pragma once
// The program-wide state shared by every part of one run. Each variable exists
// from program start with its start value; nothing here is saved at exit.

#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>
#include <optional>

class Animal;
class User;
class LanguageDictionary;
class AnimalsDictionary;
namespace db { class Connection; }
namespace displayGraphics { class PictureDictionary; }

// One state object holds every program-wide variable; `publicVar` is its one instance.
struct PublicVar {
    // The one open database connection; opened and closed by the database layer only.
    std::shared_ptr<db::Connection> db;
    // Native path of the open database file; empty while none is open.
    QString DataPath;
    // The current animal of the main window.
    std::shared_ptr<Animal> A;
    // The settings record of the open database.
    std::shared_ptr<User> U;
    // All animals of the open database for the pedigree and relationship views,
    // replaced whole by the background loader; absent until the first load.
    std::shared_ptr<const AnimalsDictionary> animals;
    // The picture files of the picture folder by key; absent until built.
    std::shared_ptr<const displayGraphics::PictureDictionary> dictPictures;

    // The data folder holding the database files (empty until start-up sets it).
    QString VelmoranFolder;
    // The program's own folder in the application-data folder.
    QString appDataFolder;

    // The language dictionary; absent until the first load of the language file.
    std::shared_ptr<const LanguageDictionary> dictLanguage;
    std::optional<QStringConverter::Encoding> languageEncoding;
    bool addLanguage = false;
    QStringList arrayLanguage;

    int gIntFontSize = 11;
    bool splashtopMode = false;
    bool USDateFormat = false;
    bool overwriteAutosave = false;
};

inline PublicVar publicVar;
