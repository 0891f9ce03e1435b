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
#include <mutex>
#include <optional>

class LanguageDictionary;

// The language dictionary as the program holds it: read on whatever thread
// translates (a worker's texts among them) while the GUI thread replaces it
// after the language editor's Save or Clear. A copy of one shared_ptr beside
// an assignment to it is a data race, so each read and each replacement
// holds the lock for the copy alone; the dictionary itself is never changed.
class SharedDictionary {
public:
    using Pointer = std::shared_ptr<const LanguageDictionary>;

    SharedDictionary() = default;
    SharedDictionary(const SharedDictionary& other) : dictionary_(other.load()) {}
    SharedDictionary& operator=(const SharedDictionary& other);
    SharedDictionary& operator=(Pointer dictionary);

    Pointer load() const;
    void store(Pointer dictionary);
    void reset() { store(nullptr); }

    explicit operator bool() const { return load() != nullptr; }
    // The dictionary in force, kept for the length of the expression.
    Pointer operator->() const { return load(); }

private:
    mutable std::mutex mutex_;
    Pointer dictionary_;
};

struct BaseVar {
    // The data folder holding the database files (empty until start-up sets it).
    QString VelmoranFolder;
    // The program's own folder in the application-data folder.
    QString appDataFolder;

    // The language dictionary; absent until the first load of the language file.
    SharedDictionary dictLanguage;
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
