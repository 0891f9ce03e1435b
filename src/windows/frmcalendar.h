#pragma once
// The calendar window, reached through its one instance. Its pages come with
// the calendar; for now it holds the state the main window sets on it.

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QPushButton;

class frmCalendar : public QWidget {
    Q_OBJECT
public:
    static frmCalendar* instance();
    static frmCalendar* existing();

    // True: the calendar covers every database of the data folder.
    bool combinedDb = false;
    QPushButton* btnCombined = nullptr;
    QCheckBox* chkShowOnStartup = nullptr;

    // Builds the calendar over every database of the data folder; comes with
    // the calendar pages.
    void loadCombinedCalendar(bool unused);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmCalendar(QWidget* parent = nullptr);
};
