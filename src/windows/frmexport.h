#pragma once
// The export window: which records to export, their preview, and the CSV
// file they go to.

#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmExport : public QWidget {
    Q_OBJECT
public:
    enum Records { CurrentRecord = 0, CurrentAndAncestors = 1, SearchList = 2, AllRecords = 3 };

    // The one export window, made over the main window on first use; callers
    // place and show it, then choose its records.
    static frmExport* shared();

    // Chooses the records and refreshes the preview, also when the member was
    // chosen already: the list may have changed since.
    void chooseRecords(int member);
    int choice() const { return choice_; }

    std::vector<QRadioButton*> optExport;
    QButtonGroup* optExportGroup = nullptr;
    QListWidget* lstPreview = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* btnExport = nullptr;
    QLabel* lblSaved = nullptr;

private:
    explicit frmExport(QWidget* parent);

    void addRecordOptions(class QVBoxLayout* layout);
    QStringList recordsFor(int member) const;
    void exportCSV();

    int choice_ = -1;
    QStringList ids_;
};
