#pragma once
// What the health notes window asks of the main window, which opens it and so
// cannot be included by it. The main window connects to these with direct
// connections, so each step has run when its signal returns; while nothing is
// connected the steps do nothing.

#include <QObject>
#include <QString>

class HealthNotesEvents : public QObject {
    Q_OBJECT
public:
    static HealthNotesEvents& instance();

Q_SIGNALS:
    // Reload the section the main window shows (which closes the other windows).
    void sectionReloadRequested();
    // Notes were stored for the animal `id`: make it the current animal, loaded
    // in full with its subject line, and reload the Health section.
    void notesSaved(const QString& id);

private:
    HealthNotesEvents() = default;
};
