#pragma once
// What the animal record window asks of the windows that opened it. The
// main window, the calendar and the cage list connect to these with direct
// connections, so each step has run when its signal returns; while nothing
// is connected the steps do nothing. The record window cannot include those
// windows: they open it.

#include <QObject>
#include <QString>
#include <QStringList>

class RecordEvents : public QObject {
    Q_OBJECT
public:
    static RecordEvents& instance();

Q_SIGNALS:
    // A new animal was stored: empty the search text, untick Recent, reload
    // the section named by `pageToRefresh` when it is not empty, and mark
    // the tree changed. `id` is the new animal's tree id.
    void animalAdded(const QString& id, const QString& pageToRefresh);
    // The animal just added is the one the user works on now (neither a
    // missing parent nor a copy): it becomes the current animal. Comes
    // before animalAdded.
    void addedAnimalChosen(const QString& id);
    // A stored animal was updated: reload the current animal, reload the
    // section named by `pageToRefresh` unless it is empty or "Cage", refresh
    // the search list and mark the tree changed.
    void animalUpdated(const QString& id, const QString& pageToRefresh);
    // Reload the section the main window shows.
    void refreshTabRequested();
    // A new parent was linked to a child from a pedigree chart: reload the
    // chart's animal in full, then the section shown.
    void parentLinked();
    // The window opened from the cage list closed: show the cage list again
    // in this order (0 cage, 1 name, 2 tag).
    void cageListRequested(int sortBy);
    // The window opened from the calendar closed: rebuild and show it.
    void calendarRequested();
    // Show these animals (ids and names alike in order) in the search list.
    void animalsListed(const QStringList& ids, const QStringList& names);

private:
    RecordEvents() = default;
};
