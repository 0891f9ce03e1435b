#pragma once
// The calendar window, reached through its one instance. Its pages come with
// the calendar; for now it holds the state the main window sets on it.

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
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
    // The events shown: "All Events", "Breeding", "Birthdays", "Health",
    // "Heat" or "Reminders", in the user's language. A change of its text
    // reloads the calendar.
    QComboBox* cboFilter = nullptr;

    // Builds the open database's calendar for the chosen filter and shows
    // it; the pages come with the calendar, for now it notes the filter.
    void loadCalendar(bool unused);
    // The filter the last build was for; empty before the first.
    QString builtFilter() const { return builtFilter_; }

    // Builds the calendar over every database of the data folder; comes with
    // the calendar pages.
    void loadCombinedCalendar(bool unused);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmCalendar(QWidget* parent = nullptr);

    QString builtFilter_;
};
