#pragma once
// The animal name chooser: a name field the user cannot type into, with a
// hidden id field beside it, a Find button that opens the animal picker for
// this chooser and a Clear button that empties both fields. Writing an id
// shows that animal's title name. It picks from, and reads names in, the
// herd its window hands it.

#include "base/mysystem_dates.h"
#include "widgets/herdsource.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

class nameChooser : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString findSex MEMBER findSex)
    Q_PROPERTY(bool listMine MEMBER listMine)
    Q_PROPERTY(bool multiselect MEMBER multiselect)
public:
    explicit nameChooser(HerdSource herd, QWidget* parent = nullptr);

    // Sets the chosen animal's name and tree id together: one nameChanged()
    // when either differs, none otherwise.
    void setChosen(const QString& name, const QString& id);
    // Empties both fields (the clear button).
    void clear();

    // "_", the window's name, "._wrapper_" and the chooser's own name: how
    // the picker knows its caller. The window's name is its objectName, or
    // its class name when it has none.
    QString callerName() const;
    // Whether this chooser is the father or mother chooser of the animal
    // record window, which hands the picker its animal and birth date.
    bool isRecordParentChooser() const;
    // The field of that window holding the child's birth date (the window
    // checks while compiling that it has a control of this name).
    static constexpr const char* childBirthDateField = "txtDOB";

    QLineEdit* txtName = nullptr;
    QLineEdit* txtId = nullptr;  // the chosen animal's tree id; never shown
    QToolButton* btnChoose = nullptr;
    QToolButton* btnClear = nullptr;

    QString findSex;  // the sex the picker offers; empty: any
    bool listMine = false;
    bool multiselect = false;

Q_SIGNALS:
    // The name or the id changed: chosen, written or cleared.
    void nameChanged();

private:
    void choose();
    void idChanged();
    mysystem::Date childBirthDate() const;
    std::optional<QString> childId() const;

    HerdSource herd_;
};
