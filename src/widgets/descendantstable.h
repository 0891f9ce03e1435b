#pragma once
// The current animal's descendants generation by generation (the Table view
// of the Descendants page): ten lists, the animal in list 0 and its ninth
// generation in list 9, in two rows of five with a bar between them; a help
// line above with "View siblings" beside it; and a hidden list of every
// descendant once, which the main window prints.
//
// Selecting a row highlights its line: in each earlier list the first row of
// one of its parents, down to list 0. The view's own selections are made with
// the lists' signals blocked, so only the user's selection writes the help
// line.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class Herd;
class QCheckBox;
class QLabel;
class QRect;
class RecordList;
class uxSplitter;

namespace lineage {
class DescendantTable;
class GenerationListModel;
} // namespace lineage

class DescendantsTable : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int genCount MEMBER genCount)
    Q_PROPERTY(QString expandIcon MEMBER expandIcon)
    Q_PROPERTY(QString collapseIcon MEMBER collapseIcon)
    Q_PROPERTY(bool ranDescendantInfo MEMBER ranDescendantInfo)
public:
    static constexpr int listCount = 10;

    explicit DescendantsTable(QWidget* parent = nullptr);
    ~DescendantsTable() override;

    // The herd the window that holds the view holds open, whose animals and
    // settings it reads at each load and selection; none while no file is open.
    void setHerdSource(std::function<std::shared_ptr<Herd>()> herd);

    // Rebuilds every list for the current animal; all hidden and the help
    // line empty while there is none, it has no name or no file is open.
    void loadDescendantsTable();
    // Empties and hides the ten lists and the bar, and empties the help line.
    void ClearDescendantLists();
    void refreshDescendantTitles();
    // Shows or hides one list with its scroll bars, and the bar with it.
    void showDescendantsLists(bool show, int index);
    // Before a click in list `index` selects its row: clears the selections
    // of lists index - 1 to 9 (none for the subject's list).
    void clearDescendantSelected(int index);
    // Fits the lists to the size of the view's parent when list 0 is not at
    // the size that calls for.
    void resizeDescendants();

    QLabel* lblDescendantHelp() const { return lblDescendantHelp_; }
    // The descendants once each, hidden; its heading carries their count.
    RecordList* lstUnique() const { return lstUnique_; }
    // The generation list of that index; none outside 0 to 9.
    RecordList* lstDescendants(int index) const;
    QCheckBox* chkViewSiblings() const { return chkViewSiblings_; }
    uxSplitter* uxSplitDescendants() const { return uxSplitDescendants_; }

    // The ids of the descendants the last load found, in the order found.
    QStringList arrDescendants() const;
    const lineage::DescendantTable* table() const { return table_.get(); }

    // Kept for the window's design values; the table does not read them.
    int genCount = 0;
    QString expandIcon;
    QString collapseIcon;
    // Whether the help line shows the line of the row selected last.
    bool ranDescendantInfo = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Parents {
        QString father;
        QString mother;
    };

    void createControls();
    void createList(int index, const QRect& place);
    void connectHandlers();
    void applyLook();

    void lstDescendants_Change(int index);
    void lstDescendants_CellClick(int index, int x, int y);
    void chkViewSiblings_Action();
    void uxSplitDescendants_Open();

    std::shared_ptr<Herd> herd() const;
    void setHelpText(const QString& text);
    void fitHeading(RecordList* list);
    QString tagOf(int list, int row) const;
    Parents parentsOf(const QString& id) const;
    void showLineInfo(const QString& id, const Parents& parents);
    void highlightLineBelow(int list, Parents parents);

    QLabel* lblDescendantHelp_ = nullptr;
    RecordList* lstUnique_ = nullptr;
    std::array<RecordList*, listCount> lists_{};
    std::array<lineage::GenerationListModel*, listCount> models_{};
    QCheckBox* chkViewSiblings_ = nullptr;
    uxSplitter* uxSplitDescendants_ = nullptr;
    std::shared_ptr<const lineage::DescendantTable> table_;
    std::function<std::shared_ptr<Herd>()> herdSource_;
    bool fittingHeading_ = false;
};
