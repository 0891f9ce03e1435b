#pragma once
// The current animal's ancestors as an expandable list (the Ancestors view
// of the Descendants page). For now it shows its heading row only.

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
