#pragma once
// The current animal's descendants as an expandable tree (the Tree view of
// the Descendants page): a view option, a flagged custom field, a
// generations slider and an opened or closed mode above the list.
//
// The slider bounds how many rows open by themselves, never which rows are
// listed: an opened row always lists all its children. Rows opened by the
// view are opened under signal blockers, so only the user's own expand
// reaches the expand handler.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class ComboBox;
class Herd;
class QLabel;
class QModelIndex;
class QPushButton;
class QSlider;
class RecordList;

namespace lineage {
class DescendantsModel;
struct DescendantsLook;
} // namespace lineage

class DescendantsTreeview : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int genCount MEMBER genCount)
    Q_PROPERTY(QString expandIcon MEMBER expandIcon)
    Q_PROPERTY(QString collapseIcon MEMBER collapseIcon)
public:
    explicit DescendantsTreeview(QWidget* parent = nullptr);
    ~DescendantsTreeview() override;

    // The herd the window that holds the view holds open, whose animals it
    // reads at each rebuild; none while no file is open.
    void setHerdSource(std::function<std::shared_ptr<Herd>()> herd);

    // Rebuilds the tree for the current animal; nothing without one.
    void LoadDescendants();
    // Shows a prompt in the list's heading until the next rebuild.
    void showPrompt(const QString& heading);

    const lineage::DescendantsModel& model() const { return *model_; }

    // The controls, in their tab order.
    RecordList* lstDescendantsTree = nullptr;
    ComboBox* cboDescendantsOptions = nullptr;
    QLabel* Label8 = nullptr;
    QSlider* sldDescendantGen = nullptr;
    QPushButton* btnExpand = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    ComboBox* cboDescendantsFlag = nullptr;
    QLabel* lblDescendantGenNumber = nullptr;

    // Expandable rows counted since the last rebuild or press in the list;
    // rows open by themselves while it stays under the slider's value.
    int genCount = 0;
    QString expandIcon;
    QString collapseIcon;

Q_SIGNALS:
    // The window holding the view became the active window.
    void activate();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void placeControls();
    void placeRightEndControls();
    void connectHandlers();

    void SetExpandButton();
    bool getExpandOption() const { return opened_; }
    lineage::DescendantsLook look() const;
    std::shared_ptr<Herd> herd() const;

    void btnExpand_Action();
    void cboDescendantsFlag_Change();
    void cboDescendantsFlag_MouseDown();
    void sldDescendantGen_ValueChanged(int value);
    void lstDescendantsTree_ExpandRow(const QModelIndex& row);
    void lstDescendantsTree_MouseDown(int x, int y);

    // Lists the row's children and shows it opened, then its children in turn.
    void openBySelf(const QModelIndex& row);
    void openChildrenBySelf(const QModelIndex& row);

    lineage::DescendantsModel* model_ = nullptr;
    bool opened_ = true; // the expand mode: rows open by themselves
    std::function<std::shared_ptr<Herd>()> herdSource_;
};
