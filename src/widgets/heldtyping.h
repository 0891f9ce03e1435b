#pragma once
// What the user types into an editable text box while its text is still
// going in (longtextfill.h), kept in the order typed and put into the box
// once the text is whole: the keys a box takes as typing, and the places
// the user clicked the cursor to in between. The box meanwhile is
// read-only, so nothing typed shows at once, but nothing typed is lost.
// Keys that are no typing (Escape, Alt with a letter, the function keys,
// Tab where it moves the focus) reach the window as they always do.

#include <QObject>
#include <QPointer>

#include <memory>
#include <variant>
#include <vector>

class QKeyEvent;
class QTextEdit;

namespace longText {

class HeldTyping final : public QObject {
    Q_OBJECT
public:
    explicit HeldTyping(QTextEdit& area);

    bool holdsAny() const { return keys_ > 0; }
    // The box's own moves of its cursor (text going in at its end) are no
    // place the user chose.
    void ignoreMoves(bool ignore) { ignoringMoves_ = ignore; }
    // Puts what was kept into the box, in order: call once the box takes
    // typing again. Nothing is kept after.
    void release();
    // Drops what was kept: the box was given another text.
    void drop()
    {
        held_.clear();
        keys_ = 0;
    }

Q_SIGNALS:
    // The first key was kept.
    void began();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place {
        int anchor = 0;
        int position = 0;
    };
    using Step = std::variant<std::unique_ptr<QKeyEvent>, Place>;

    bool typesInto(const QKeyEvent& key) const;
    void keep(const QKeyEvent& key);
    void notePlace();

    QPointer<QTextEdit> area_;
    QPointer<QObject> watched_;  // the box, never cast
    std::vector<Step> held_;
    int keys_ = 0;
    bool ignoringMoves_ = false;
};

} // namespace longText
