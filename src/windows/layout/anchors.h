#pragma once
// Keeps locked edges of controls at their distance from the matching edge of
// their parent whenever the parent changes size, whoever resizes it.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace layout {

class AnchorKeeper : public QObject {
    Q_OBJECT
public:
    // Follows `control`'s parent from now on. `anchors` holds Anchor bits.
    static void attach(QWidget* control, unsigned anchors);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AnchorKeeper(QWidget* parent);
    struct Entry {
        QPointer<QWidget> control;
        unsigned anchors;
    };
    std::vector<Entry> entries_;
    // The parent's size when the controls were last placed: a hidden parent
    // gets its resize event only when shown, without the size it had before.
    QSize lastSize_;
};

} // namespace layout
