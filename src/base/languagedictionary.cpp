#include "base/languagedictionary.h"

namespace {
QString fold(const QString& text) { return text.toCaseFolded(); }
}

void LanguageDictionary::insert(const QString& programText, const QString& substitute)
{
    const QString key = fold(programText);
    auto existing = entries_.find(key);
    if (existing != entries_.end()) {
        bySubstitute_[fold(existing->substitute)].removeAll(key);
        existing->programText = programText;
        existing->substitute = substitute;
        existing->order = nextOrder_++;
    } else {
        entries_.insert(key, Entry{programText, substitute, nextOrder_++});
    }
    bySubstitute_[fold(substitute)].append(key);
}

std::optional<QString> LanguageDictionary::substitute(const QString& programText) const
{
    const auto it = entries_.constFind(fold(programText));
    if (it == entries_.constEnd()) return std::nullopt;
    return it->substitute;
}

std::optional<QString> LanguageDictionary::programText(const QString& substitute) const
{
    const auto it = bySubstitute_.constFind(fold(substitute));
    if (it == bySubstitute_.constEnd() || it->isEmpty()) return std::nullopt;
    // Pointers into the hash itself: its const operator[] hands out copies.
    const Entry* first = nullptr;
    for (const QString& key : *it) {
        const auto entry = entries_.constFind(key);
        if (entry == entries_.constEnd()) continue;
        if (!first || entry->order < first->order) first = &*entry;
    }
    if (!first) return std::nullopt;
    return first->programText;
}
