#pragma once
// The export window: which records to export, their preview, and the CSV
// file they go to.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class ExportWindow : public QWidget {
    Q_OBJECT
public:
    enum Records { CurrentRecord = 0, CurrentAndAncestors = 1, SearchList = 2, AllRecords = 3 };
    // The ids the search list shows, top to bottom.
    using SearchListIds = std::function<QStringList()>;

    ExportWindow(QWidget* parent, SearchListIds searchListIds);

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
    void addRecordOptions(class QVBoxLayout* layout);
    QStringList recordsFor(int member) const;
    void exportCSV();

    SearchListIds searchListIds_;
    int choice_ = -1;
    QStringList ids_;
};
