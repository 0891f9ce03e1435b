#pragma once
// Thin subclasses of Qt's controls that report the pointer and key events the
// program's windows handle (press, release, enter, leave, move, drops,
// context menus) as signals.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

class QMenu;

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void mouseMove(int x, int y);
    void mouseEnter();
    void mouseExit();
    void constructContextualMenu(QMenu* menu, int x, int y);
    void contextualMenuAction(QAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);
    // Drops are taken only when a handler is connected.
    void setAcceptsFileDrops(bool on);

Q_SIGNALS:
    // Local files dropped on the box.
    void dropObject(const QStringList& paths);
    void constructContextualMenu(QMenu* menu, int x, int y);
    void contextualMenuAction(QAction* action);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A combo box whose list can be refilled just before it opens.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void showPopup() override;

Q_SIGNALS:
    // Before the list opens: the place to refill it (keep the current text).
    void mouseDown(int x, int y);
    void mouseEnter();
    void keyUp(const QString& key);

protected:
    void enterEvent(QEnterEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseMove(int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
