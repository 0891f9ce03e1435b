#pragma once
// The user's substitutes for the program's texts. Program texts are matched
// without regard to letter case; the reverse look-up (substitute to program
// text) is indexed too, so neither direction walks the entries.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class LanguageDictionary {
public:
    // Adds or replaces the entry of a program text (a later entry wins).
    void insert(const QString& programText, const QString& substitute);

    std::optional<QString> substitute(const QString& programText) const;
    // The program text of the first entry (in file order) whose substitute
    // equals the text, compared without regard to letter case.
    std::optional<QString> programText(const QString& substitute) const;

    int size() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.isEmpty(); }

private:
    struct Entry {
        QString programText;
        QString substitute;
        int order = 0;
    };
    QHash<QString, Entry> entries_;              // folded program text -> entry
    QHash<QString, QStringList> bySubstitute_;   // folded substitute -> folded program texts
    int nextOrder_ = 0;
};
