#pragma once
// The controls the mating and the clutch window both have under the same
// names: the typed members of the one window class that runs both. Each
// layout header adds its window's own controls to these.

#define OSTREVANE_BREEDING_WINDOW_CONTROLS(X) \
    X(QPushButton, cmdSave) \
    X(QPushButton, cmdDelete) \
    X(TextField, txtID) \
    X(ComboBox, cboBreed) \
    X(Label, lblMaleTitle) \
    X(Label, lblFemaleTitle) \
    X(nameChooser, picFather) \
    X(nameChooser, picMother) \
    X(QPlainTextEdit, txtNotes)
