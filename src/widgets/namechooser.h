#pragma once
// The animal name chooser: a name field with a hidden id field beside it,
// a button that opens the animal picker and one that empties both fields.

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

class nameChooser : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString findSex MEMBER findSex)
    Q_PROPERTY(bool listMine MEMBER listMine)
    Q_PROPERTY(bool multiselect MEMBER multiselect)
public:
    explicit nameChooser(QWidget* parent = nullptr);

    // Sets the chosen animal's name and tree id together: one nameChanged()
    // when either differs, none otherwise.
    void setChosen(const QString& name, const QString& id);
    // Empties both fields (the clear button).
    void clear();

    QLineEdit* txtName = nullptr;
    QLineEdit* txtId = nullptr;  // the chosen animal's tree id; never shown
    QToolButton* btnChoose = nullptr;
    QToolButton* btnClear = nullptr;

    QString findSex;  // the sex the picker offers; empty: any
    bool listMine = false;
    bool multiselect = false;

Q_SIGNALS:
    // The name or the id changed: typed, chosen or cleared.
    void nameChanged();

private:
    void choose();
};
