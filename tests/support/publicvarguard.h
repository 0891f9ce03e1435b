#pragma once
// Saves the program-wide variables a test may change and puts them back after it.

#include "app/publicvar.h"
#include "data/animal.h"
#include "data/database.h"
#include "data/user.h"
#include "core/languagedictionary.h"

class PublicVarGuard {
public:
    PublicVarGuard()
        : db_(publicVar::db), dataPath_(publicVar::DataPath), a_(publicVar::A), u_(publicVar::U), animals_(publicVar::animals),
          velmoran_(publicVar::VelmoranFolder), appData_(publicVar::appDataFolder),
          dict_(publicVar::dictLanguage), encoding_(publicVar::languageEncoding),
          addLanguage_(publicVar::addLanguage), arrayLanguage_(publicVar::arrayLanguage),
          fontSize_(publicVar::gIntFontSize), splashtop_(publicVar::splashtopMode),
          usDate_(publicVar::USDateFormat), overwrite_(publicVar::overwriteAutosave)
    {
    }
    ~PublicVarGuard()
    {
        publicVar::db = db_;
        publicVar::DataPath = dataPath_;
        publicVar::A = a_;
        publicVar::U = u_;
        publicVar::animals = animals_;
        publicVar::VelmoranFolder = velmoran_;
        publicVar::appDataFolder = appData_;
        publicVar::dictLanguage = dict_;
        publicVar::languageEncoding = encoding_;
        publicVar::addLanguage = addLanguage_;
        publicVar::arrayLanguage = arrayLanguage_;
        publicVar::gIntFontSize = fontSize_;
        publicVar::splashtopMode = splashtop_;
        publicVar::USDateFormat = usDate_;
        publicVar::overwriteAutosave = overwrite_;
    }
    PublicVarGuard(const PublicVarGuard&) = delete;
    PublicVarGuard& operator=(const PublicVarGuard&) = delete;

private:
    std::shared_ptr<db::Connection> db_;
    QString dataPath_;
    std::shared_ptr<Animal> a_;
    std::shared_ptr<User> u_;
    std::shared_ptr<const AnimalsDictionary> animals_;
    QString velmoran_;
    QString appData_;
    std::shared_ptr<const LanguageDictionary> dict_;
    std::optional<QStringConverter::Encoding> encoding_;
    bool addLanguage_;
    QStringList arrayLanguage_;
    int fontSize_;
    bool splashtop_;
    bool usDate_;
    bool overwrite_;
};
