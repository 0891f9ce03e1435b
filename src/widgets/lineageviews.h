#pragma once
// The three lineage views of the Descendants page: the current animal's
// ancestors as an expandable list (familyTreeview), its descendants as an
// expandable tree (DescendantsTreeview) and its descendants generation by
// generation (DescendantsTable, for now an empty list).

#include "widgets/ancestorsview.h"
#include "widgets/descendantstreeview.h"

#include <QString>
#include <QWidget>

class QTreeWidget;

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
