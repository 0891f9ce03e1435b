#pragma once
// The current animal's descendants as an expandable tree (the Tree view of
// the Descendants page). For now it shows its heading row only.

#include <QString>
#include <QWidget>

class QTreeWidget;

class DescendantsTreeview : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int genCount MEMBER genCount)
    Q_PROPERTY(QString expandIcon MEMBER expandIcon)
    Q_PROPERTY(QString collapseIcon MEMBER collapseIcon)
public:
    explicit DescendantsTreeview(QWidget* parent = nullptr);

    // Rebuilds the tree for the current animal.
    void LoadDescendants();

    // The window puts its prompt row here and the PDF report prints it.
    QTreeWidget* lstDescendantsTree = nullptr;

    int genCount = 0;
    QString expandIcon;
    QString collapseIcon;

Q_SIGNALS:
    // The window holding the view became the active window.
    void activate();

protected:
    bool event(QEvent* event) override;
};
