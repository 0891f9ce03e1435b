#pragma once
// How the pedigree graph is made, for its own files only: the rows as read
// (their ids and parents as keys, 32 bytes a row) and the read of the table
// that fills them (pedigreeread.cpp); the graph is made from them
// (pedigreebuild.cpp).

#include "data/lineage/pedigreegraph.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace pedigreeBuild {

// A parent column that names no animal: empty, NULL, or the word some files
// hold for a parent nobody recorded.
template <typename Char>
bool isUnknownParent(const Char* text, qsizetype size)
{
    static const char unknown[] = "unknown";
    if (size == 0) return true;
    if (size != 7) return false;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<char16_t>(text[i]);
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
        if (lower != char16_t(unknown[i])) return false;
    }
    return true;
}

} // namespace pedigreeBuild

// The rows as read, their ids and parents as keys, before the graph is made.
struct PedigreeGraph::Build {
    struct Parent {
        Key key;
        bool known = false;
    };
    // A row's id and parents in 32 bytes: a studbook's rows are all held at
    // once while its graph is made.
    class RawRow {
    public:
        RawRow(const Key& id, const Parent& sire, const Parent& dam)
            : values_{id.value, sire.key.value, dam.key.value},
              flags_(quint8((id.isText ? idText : 0) | flagsOf(sire, sireKnown) | flagsOf(dam, damKnown)))
        {
        }
        Key id() const { return {values_[0], (flags_ & idText) != 0}; }
        Parent sire() const { return parentAt(1, sireKnown); }
        Parent dam() const { return parentAt(2, damKnown); }
        void setDam(const Parent& dam)
        {
            values_[2] = dam.key.value;
            flags_ = quint8((flags_ & ~(damKnown | damKnown << 1)) | flagsOf(dam, damKnown));
        }

    private:
        // A parent's two flags: known, and (the next bit) its key a text.
        enum Flag : quint8 { idText = 1, sireKnown = 2, damKnown = 8 };
        static quint8 flagsOf(const Parent& parent, quint8 known)
        {
            return quint8((parent.known ? known : 0) | (parent.key.isText ? known << 1 : 0));
        }
        Parent parentAt(std::size_t at, quint8 known) const
        {
            return {{values_[at], (flags_ & (known << 1)) != 0}, (flags_ & known) != 0};
        }
        qint64 values_[3];
        quint8 flags_;
    };
    std::vector<RawRow> rows;
    std::vector<QString> texts;
    QHash<QString, int> textKeys;

    Key textKey(const QString& text)
    {
        const auto found = textKeys.constFind(text);
        if (found != textKeys.constEnd()) return {found.value(), true};
        const int index = static_cast<int>(texts.size());
        texts.push_back(text);
        textKeys.insert(text, index);
        return {index, true};
    }
    template <typename Char>
    Key keyOf(const Char* text, qsizetype size, QString (*toString)(const Char*, qsizetype))
    {
        if (const std::optional<qint64> number = ids::plainNumber(text, size)) return {*number, false};
        return textKey(toString(text, size));
    }
    template <typename Char>
    Parent parentOf(const Char* text, qsizetype size, QString (*toString)(const Char*, qsizetype))
    {
        if (!text || pedigreeBuild::isUnknownParent(text, size)) return {};
        return {keyOf(text, size, toString), true};
    }

    std::shared_ptr<PedigreeGraph> finish();
};

namespace pedigreeRead {

// The first column of the statement's first row as a number; -1 without one.
qint64 pragmaNumber(sqlite3* handle, const char* sql);

// The links of every row of `tree` as PedigreeGraph::read gives them, in
// `stretches` stretches side by side where it can (none: as many as the
// read picks from the table's size and the machine's cores).
std::shared_ptr<const PedigreeGraph> readLinks(db::Connection& connection, bool* ok, const std::atomic<bool>* stop,
                                               std::optional<int> stretches);

} // namespace pedigreeRead
