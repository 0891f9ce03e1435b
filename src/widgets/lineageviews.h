#pragma once
// The three lineage views of the Descendants page: the current animal's
// ancestors as an expandable list (familyTreeview), its descendants as an
// expandable tree (DescendantsTreeview) and its descendants generation by
// generation (DescendantsTable). For now the two views that read the animals
// dictionary show their heading row only; building the lists comes later.

#include <QString>
#include <QWidget>

class QTreeWidget;

class familyTreeview : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int genAncestorsCount MEMBER genAncestorsCount)
    Q_PROPERTY(bool firstRun MEMBER firstRun)
    Q_PROPERTY(int indentLevel MEMBER indentLevel)
    Q_PROPERTY(int genCount MEMBER genCount)
public:
    explicit familyTreeview(QWidget* parent = nullptr);

    // Rebuilds the list for the current animal.
    void LoadFamilyTree();

    int genAncestorsCount = 0;
    bool firstRun = false;
    int indentLevel = 0;
    int genCount = 0;

private:
    QTreeWidget* list_ = nullptr;
};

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

class DescendantsTable : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int genCount MEMBER genCount)
    Q_PROPERTY(QString expandIcon MEMBER expandIcon)
    Q_PROPERTY(QString collapseIcon MEMBER collapseIcon)
    Q_PROPERTY(bool ranDescendantInfo MEMBER ranDescendantInfo)
public:
    explicit DescendantsTable(QWidget* parent = nullptr);

    // Fills the table for the current animal.
    void loadDescendantsTable();

    int genCount = 0;
    QString expandIcon;
    QString collapseIcon;
    bool ranDescendantInfo = false;

private:
    QTreeWidget* list_ = nullptr;
};
