#pragma once
// The calendar window, reached through its one instance. Its pages come with
// the calendar; for now it holds the state the main window sets on it.

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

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
    // Adds a record from the calendar; its drop-down offers "Treatment".
    QToolButton* btnAdd = nullptr;

    // Builds the open database's calendar for the chosen filter and shows
    // it; the pages come with the calendar, for now it notes the filter.
    void loadCalendar(bool unused);
    // The filter the last build was for; empty before the first.
    QString builtFilter() const { return builtFilter_; }

    // Builds the calendar over every database of the data folder; comes with
    // the calendar pages.
    void loadCombinedCalendar(bool unused);

    // The Add drop-down's "Treatment": the treatment window opens (the open
    // one as it stands) and the calendar hides until that window closes,
    // when the calendar is built again and shown.
    void addTreatment();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmCalendar(QWidget* parent = nullptr);
    void showAgainAfterTreatments();

    QString builtFilter_;
};
