#pragma once
// The current animal's ancestors as an expandable list (the Ancestors view
// of the Descendants page): father above and mother below each animal, one
// colour per generation. The user opens a row to add its parents; closing
// any row lists the subject and its parents afresh.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Herd;
class RecordList;
class QModelIndex;

namespace lineage {
class AncestorsModel;
}

class familyTreeview : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int genAncestorsCount MEMBER genAncestorsCount)
    Q_PROPERTY(bool firstRun MEMBER firstRun)
    Q_PROPERTY(int indentLevel MEMBER indentLevel)
    Q_PROPERTY(int genCount MEMBER genCount)
public:
    explicit familyTreeview(QWidget* parent = nullptr);

    // The herd the window that holds the view holds open, whose animals and
    // settings it reads at each rebuild; none while no file is open.
    void setHerdSource(std::function<std::shared_ptr<Herd>()> herd);

    // Rebuilds the list for the current animal; without one (or before an
    // animal is chosen) the list stays as it was.
    void LoadFamilyTree();

    RecordList* lstFamilyTree() const { return list_; }

    // The generation number of the rows made last, and their indent in
    // three-blank steps.
    int genAncestorsCount = 0;
    // True while the subject's own parents are still to be listed: after a
    // load of an animal without recorded parents.
    bool firstRun = false;
    int indentLevel = 0;
    // Not used by this view.
    int genCount = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void lstFamilyTree_ExpandRow(const QModelIndex& index);
    void lstFamilyTree_CollapseRow(const QModelIndex& index);
    void followGenerations();

    RecordList* list_ = nullptr;
    lineage::AncestorsModel* model_ = nullptr;
    std::function<std::shared_ptr<Herd>()> herdSource_;
};
