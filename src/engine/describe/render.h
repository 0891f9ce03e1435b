#pragma once
// One describer serves one render: a certificate, a chart fill, a report or a
// page run. It reads through the connection it is given, keeps the animals
// and values it has computed for the rest of the render, and knows the kind
// of text its caller wants. A Render never outlives its render: it is not
// kept across writes other than its own.
//
// Every `describe::` text function returns plain text. The output kind is
// applied once, at the outermost level, by `finish`.

#include "data/animals/animal.h"

#include <QChar>
#include <QRandomGenerator>
#include <QString>

#include <memory>
#include <vector>

class Herd;
class User;

namespace db {
class Connection;
}
namespace pedigree {
class ExactInbreeding;
}

namespace describe {

enum class OutputKind { PlainText, Html };

// Private-use characters that mark, inside one replacement, a variable that
// came out empty and a value that was inserted filled. They never reach a
// caller: `finish` removes any that data may hold.
inline constexpr QChar emptyMarker{0xE000};
inline constexpr QChar keepMarker{0xE001};

struct CoiValue {
    double coefficient = 0;
    qint64 depth = -1;
    QString text;  // the percentage and the pedigree depth, as the COI text reads
};

// The COI text: the percentage (0% when not inbred), then the pedigree
// depth in generations ("1 generation").
QString coiWords(double coefficient, qint64 depth);

// A coefficient a worker's render computed, for the GUI thread to store.
struct CoiChange {
    QString id;
    double coefficient = 0;
};

class Render {
public:
    struct Source {
        std::shared_ptr<db::Connection> connection;          // the herd's, or a worker's reading connection
        std::shared_ptr<pedigree::ExactInbreeding> kinship;  // the engine of that connection's pedigree
        std::shared_ptr<const User> settings;                // the settings record the texts use
        bool designerOpen = false;                           // whether the print designer is open
        // The connection is the herd's own: on the GUI thread a changed
        // coefficient is stored on it rather than handed back.
        bool herdConnection = false;
    };

    Render(Source source, OutputKind kind, quint32 seed);
    // A render on the GUI thread, over the herd's connection, pedigree and
    // settings record, seeded from the global generator; `designerOpen`
    // tells whether the print designer is open.
    static Render onGuiThread(const Herd& herd, bool designerOpen, OutputKind kind = OutputKind::PlainText);

    Render(Render&&) noexcept;
    Render& operator=(Render&&) noexcept;
    ~Render();
    Render(const Render&) = delete;
    Render& operator=(const Render&) = delete;

    OutputKind kind() const { return kind_; }
    bool designerOpen() const { return source_.designerOpen; }
    // Null or closed: every query counts as a query without rows.
    db::Connection* connection() const;
    // Null when there is no settings record.
    const User* settings() const;

    // The animal loaded in full once per id (its pictures are not read); an
    // unknown id gives an empty animal.
    const Animal& animal(const QString& id);
    // Loads the animals of `ids` not loaded yet in a few queries per batch,
    // each as `animal` would; any left unread (a failed query) are loaded one
    // by one when asked.
    void loadAnimals(const QStringList& ids);
    // Prefix, name and suffix joined by blanks and trimmed; empty for an
    // empty or unknown id.
    QString titleName(const QString& id);
    // The animal's coefficient and pedigree depth, computed once per id. On
    // the GUI thread over the herd's connection the stored `tree.coi` is
    // written when it differs (once the opening's readers are done); elsewhere the new value is kept for
    // `takeCoiChanges`.
    const CoiValue& coi(const Animal& animal);
    std::vector<CoiChange> takeCoiChanges();

    // A uniform index in [0, count), from the render's own generator.
    int pick(int count);

    QString finish(const QString& plain) const;

private:
    struct Caches;
    std::unique_ptr<Caches> caches_;
    Source source_;
    OutputKind kind_;
    QRandomGenerator random_;
};

// Stores, on the GUI thread, each coefficient that differs from the stored
// one in the herd's connection.
void applyCoiChanges(db::Connection& connection, const std::vector<CoiChange>& changes);

// The caller's text from a plain text: the markers removed; for HTML the
// whole text escaped once and every line end turned into "<br>".
QString finish(OutputKind kind, const QString& plain);

} // namespace describe
