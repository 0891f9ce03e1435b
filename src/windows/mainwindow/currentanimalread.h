#pragma once
// The animal made current whose note is millions of letters long is read
// on one of the herd's kept readers, not on the window's turn: its row,
// also the columns stored after the note (they lie beyond it in the file),
// took the window a tenth of a second and more to read. Until it comes the
// window has no current animal (nothing acts on, shows or saves a half-read
// one), and the Individual tab says that it is loading; then the animal is
// filled in whole and the window shows it. A read that fails aside is read
// here. The read ends without a hand-back when another animal is made
// current, the file closes or the window goes.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Animal;
class Herd;

namespace mainwindow {

class CurrentAnimalRead : public QObject {
public:
    explicit CurrentAnimalRead(QObject* parent);
    ~CurrentAnimalRead() override;

    // Whether the animal with this id is read aside when made current: its
    // note is long, told without reading it.
    static bool readsAside(Herd& herd, const QString& id);

    // Reads the animal `id` of `herd` into `animal` (a new, empty record
    // that stands for it meanwhile) and calls `arrived` with it once it is
    // whole, on the GUI thread; a read under way before is dropped.
    void read(const std::shared_ptr<Herd>& herd, const QString& id, const std::shared_ptr<Animal>& animal,
              std::function<void(const std::shared_ptr<Animal>&)> arrived);
    // Whether `animal` is the record that waits for its read.
    bool awaits(const std::shared_ptr<Animal>& animal) const;
    // Drops the read under way, if any.
    void drop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace mainwindow
