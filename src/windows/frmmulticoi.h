#pragma once
// The window where the user picks one subject animal and one or more partners
// for the planned matings of the inbreeding calculator: the subject list on
// the left, the partner list (animals of the other sex) on the right, a
// my-stock filter above each and a group filter above the partners.
// Calculate hands the choice to the calculator's engine and writes the rows
// into the calculator's result list.
//
// The window has one instance: showWindow creates it on first use and brings
// it to the front afterwards; Calculate only hides it, so the next
// showWindow finds it as it was left.

#include "windows/toolwindow/toolwindow.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class CoiResultsModel;
class inbreedingold;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class RecordList;

// What the window uses of the inbreeding calculator.
struct MultiCoiCalculator {
    inbreedingold* engine = nullptr;      // the calculator's engine (inbreeding1)
    CoiResultsModel* results = nullptr;   // the result list's rows
    std::function<void()> formatListAll;  // puts the result list into the stored-coefficient layout
    std::function<void()> disableButtons;
    std::function<void()> resetButtons;
    std::function<void()> clearNames;     // empties the two animal name fields
    std::function<void(const QString&)> setDescription;
    std::function<qint64()> generations;  // the generations box
};

class frmMultiCOI : public toolwindow::ToolWindow<frmMultiCOI, QWidget> {
    Q_OBJECT
public:
    // Shows the single window (created on first use, for `herd`) in front.
    static frmMultiCOI* showWindow(std::shared_ptr<Herd> herd, const MultiCoiCalculator& calculator,
                                   QWidget* parent = nullptr);
    // Closes the window if it exists, shown or hidden (the calculator closing).
    static void closeWindow();
    // The window if it exists.
    static frmMultiCOI* instance();

    ~frmMultiCOI() override;

    QString subjectId;
    QString subjectSex;

    QCheckBox* optCStock(int index) const { return optCStock_.at(std::size_t(index)); }
    QLabel* imgHeart() const { return imgHeart_; }
    QLabel* lblFilter(int index) const { return lblFilter_.at(std::size_t(index)); }
    QPushButton* cmdClear() const { return cmdClear_; }
    RecordList* SearchListIndividual() const { return searchListIndividual_; }
    RecordList* SearchListMulti() const { return searchListMulti_; }
    QPushButton* cmdDone() const { return cmdDone_; }
    QLabel* lblTip() const { return lblTip_; }
    QLabel* imgHeart1() const { return imgHeart1_; }
    QLabel* Label1() const { return label1_; }
    QComboBox* cboGroup() const { return cboGroup_; }

    // Refills a list from `tree`: list 1 the partners (other sex than the
    // subject, group filter), any other number the subjects.
    void fillSearchlist(RecordList* list, bool myStock, int listNumber);
    void ChooseSelect(bool value, RecordList* list);

    void optCStock_Action(QCheckBox* box);
    void cmdClear_Action();
    void SearchListIndividual_CellClick(int row);
    void cmdDone_Action();
    void refillGroups();  // the group box's press and pointer-enter
    void cboGroup_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmMultiCOI(std::shared_ptr<Herd> herd, const MultiCoiCalculator& calculator, QWidget* parent);
    void bindControls();
    void Event_Open();
    void colourRows(RecordList* list);
    void setFilterText(QLabel* label, const QString& text);

    MultiCoiCalculator calculator_;
    std::vector<QCheckBox*> optCStock_;
    std::vector<QLabel*> lblFilter_;
    int partnerFilterSize_ = 0;  // the partners' filter line's designed text size
    QLabel* imgHeart_ = nullptr;
    QLabel* imgHeart1_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    RecordList* searchListIndividual_ = nullptr;
    RecordList* searchListMulti_ = nullptr;
    QPushButton* cmdDone_ = nullptr;
    QLabel* lblTip_ = nullptr;
    QLabel* label1_ = nullptr;
    QComboBox* cboGroup_ = nullptr;
};
