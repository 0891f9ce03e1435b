#pragma once
// The contact picker: a small modal dialog listing the contacts by name,
// narrowed by a category box ("All Contacts" or a stored category). OK or a
// double-click on a row hands the selected contact on; Cancel hands nothing.

#include <QDialog>
#include <QString>

class QComboBox;
class QListView;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

class ContactPicker : public QDialog {
    Q_OBJECT
public:
    // Lists the contacts of the open database as they are now.
    explicit ContactPicker(QWidget* parent = nullptr);

    // Shows only that category when the box offers it; otherwise the box
    // keeps its choice.
    void presetCategory(const QString& category);
    // The category the list is narrowed to; empty for all contacts.
    QString category() const;
    // The id of the selected contact; empty when none is selected.
    QString selectedId() const;

    QComboBox* cboContactCategory = nullptr;
    QListView* lstContacts = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

Q_SIGNALS:
    // OK or a double-click with a contact selected.
    void chosen(const QString& id);

private:
    void fill();
    void filterChanged();
    void ok();
    void doubleClicked(const QModelIndex& index);

    QStandardItemModel* contacts_ = nullptr;
    QSortFilterProxyModel* shown_ = nullptr;
};
