#pragma once
// One waiting-list entry: the offspring's name, its planned parents and its
// due date. Saving the entry belongs to the sales windows.

#include <QWidget>

class QLineEdit;
class nameChooser;

class WaitingEntryWindow : public QWidget {
    Q_OBJECT
public:
    explicit WaitingEntryWindow(QWidget* parent);

    // Fills the entry from an animal that serves as the model of the
    // offspring: its parents are the planned parents, its birth date the due date.
    void fillFromModel(const QString& id);

    QLineEdit* txtOffpringName = nullptr;
    nameChooser* picFather = nullptr;
    nameChooser* picMother = nullptr;
    QLineEdit* txtDateDue = nullptr;
};
