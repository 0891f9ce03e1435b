#pragma once
// The program's one-line input box: the logo, a prompt, a text field with a
// default text, OK (also Return in the field) and Cancel (also Escape). One
// box serves every question: OK and Cancel only hide it; its close button
// releases it and the next question makes a new one. Tests answer it from a
// script through setHandler.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class Inputbox : public QDialog {
    Q_OBJECT
public:
    // Shows the box modally over the main window with the prompt (shown as
    // given: callers translate it) and the default text in the field, and
    // returns the field's text exactly as typed when OK is pressed (an empty
    // field as an empty text that is not null); the null text when the box is
    // cancelled or closed.
    // Goes through messages::askText, so whoever answers questions answers it.
    static QString getInputbox(const QString& caption, const QString& defaultText);
    // The box itself, whatever answers questions.
    static QString showBox(const QString& caption, const QString& defaultText);

    // Answers the box instead of showing it: called with the prompt and the
    // default text, returns the answer. An empty handler brings the box back.
    // (The same as messages::setTextAsker.)
    using Handler = std::function<QString(const QString& caption, const QString& defaultText)>;
    // Returns the handler in use before.
    static Handler setHandler(Handler handler);

    // The box, created when none exists (hidden or shown, the same one).
    static Inputbox* instance();
    static bool isOpen();

    QLabel* lblCaption = nullptr;
    QLineEdit* txtInput = nullptr;
    QLabel* Canvas1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // The last question was answered with OK.
    bool OK = false;

    void btnOK_Action();
    void btnCancel_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Inputbox();
    void Event_Open();
    static QPointer<Inputbox>& current();
};
