#pragma once
// The contact chooser: a name field the user cannot type into, with a hidden
// id field beside it, a Find button that opens the contacts window as its
// picker and a Clear button that empties both fields. Writing an id shows
// that contact's name; writing a name alone changes nothing else. It never
// writes the database. Names are read in the herd its window hands it.

#include "widgets/herdsource.h"

#include <QString>
#include <QWidget>

#include <functional>

class Herd;
class QLineEdit;
class QToolButton;

class contactChooser : public QWidget {
    Q_OBJECT
public:
    explicit contactChooser(HerdSource herd, QWidget* parent = nullptr);

    // Whether some contact of `herd` has exactly this text as its category;
    // false without a herd.
    static bool checkForCategory(const Herd* herd, const QString& category);

    // Empties both fields (the clear button).
    void clear();

    // "_", the window's name, "._wrapper_" and the chooser's own name: the
    // slot the chooser sits in. The window's name is its objectName, or its
    // class name when it has none.
    QString callerName() const;
    // The category the picker starts with in this slot; empty for a slot
    // without one.
    QString slotCategory() const;

    // How Find reaches the picker, which lives in a layer above: the windows
    // install it as the program starts. Without one Find does nothing.
    // Returns the opener it replaces.
    using PickerOpener = std::function<void(contactChooser& chooser)>;
    static PickerOpener setPickerOpener(PickerOpener opener);

    QToolButton* cmdChooseContact = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtId = nullptr;  // the chosen contact's id; never shown
    QToolButton* cmdDeleteContact = nullptr;

private:
    void choose();
    void idChanged();

    HerdSource herd_;
};
