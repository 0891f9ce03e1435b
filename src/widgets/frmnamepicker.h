#pragma once
// The animal picker "Name Picker": one shared modeless window in which the
// user picks an animal for another window. In name-field mode each selection
// writes the animal into the caller's name and id fields (Cancel puts back
// what they held); in parent-link mode OK or a double-click stores the
// selected animal as the father or mother of the child, once.
//
// When a parent is chosen for a known animal, that animal and its
// descendants are never listed and are refused at OK.

#include "base/mysystem_dates.h"
#include "data/search/pickerquery.h"
#include "data/search/pickersearch.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class ComboBox;
class Herd;
class ImageWell;
class PickerDelegate;
class PickerListModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class frmNamePicker : public QWidget {
    Q_OBJECT
public:
    // The shared window, created over `over` and shown when none is open;
    // it lists the animals of `herd`, the caller's (none while no file is
    // open: it lists nothing).
    static frmNamePicker* instance(std::shared_ptr<Herd> herd, QWidget* over = nullptr);
    // The shared window when one is open.
    static frmNamePicker* current();

    // Name-field mode. `childId`: the animal whose parent is chosen (its own
    // record, empty while it is new); none: the main window's animal.
    QString chooseName(QLineEdit* nameField, QLineEdit* idField, bool mine, const QString& sex,
                       const QString& nameText, const QString& caller, const mysystem::Date& childDOB,
                       const std::optional<QString>& childId = std::nullopt);
    // Parent-link mode for the child; strSex and subjectDOB are set first.
    QString chooseParent(const QString& childId);

    // The list's fills: the likely choices, the search and every animal.
    void FillList();
    void SelectForList();
    void showAll();
    void sortByColumn(int column);
    void showPreview(const QString& id);

    // The picker's state, set by the callers before or through the set-up calls.
    QString strSex;
    QString child_id;
    QString childName;
    QString frmName;
    bool myStock = false;
    bool linkchildwithParent = false;
    bool multiSelect = false;
    mysystem::Date subjectDOB;
    bool sortDescending = false;

    // Controls, named as the window's design names them.
    QLineEdit* txtFind = nullptr;
    ComboBox* cboGroup = nullptr;
    QLabel* imgHeart = nullptr;
    QCheckBox* optCStock = nullptr;
    QPushButton* btnShowAll = nullptr;
    QTableView* lstPickName = nullptr;
    QGroupBox* grpDetails = nullptr;
    ImageWell* imgPopup = nullptr;
    QLabel* lblPopup = nullptr;
    QLabel* lblDisplayMsg = nullptr;
    QLabel* lblresultscount = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    PickerListModel* model() const { return model_; }

Q_SIGNALS:
    // OK or a double-click ended the picking (after any parent link).
    void picked(const QString& caller);
    // A parent link was stored.
    void parentLinked(const QString& childId);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmNamePicker(QWidget* over);
    void buildControls();
    void buildList();
    void connectControls();
    void applyColours();
    void fitDetailsFont();

    void fill(const pickerQuery::Statement& statement, const QString& message);
    void showIds(std::vector<qint64> ids, const QString& message);
    void showMessage(const QString& message);
    void showCount();
    pickerQuery::Subject subject() const;
    QSet<QString> leftOut() const;
    QStringList selectedIds() const;
    void selectionChanged();
    void writeChoice(const QStringList& ids);
    void finish();
    void cancel();
    void refillGroups();
    void myStockToggled(bool ticked);
    void setHerd(std::shared_ptr<Herd> herd);
    // The herd's connection; a closed one while no file is open.
    db::Connection& connection() const;

    std::shared_ptr<Herd> herd_;
    // Stands in for the herd's connection while none is open.
    std::unique_ptr<db::Connection> closed_ = std::make_unique<db::Connection>();
    PickerListModel* model_ = nullptr;
    PickerDelegate* delegate_ = nullptr;
    QPointer<QLineEdit> formTxtName_;
    QPointer<QLineEdit> formTxtId_;
    QString heldName_;
    QString heldId_;
    std::optional<QString> childOfChooser_;
    pickerQuery::Where storedWhere_;
    // The search and Show All filter the herd held here.
    PickerSearch search_;
};
