#pragma once
// The small dialog that asks for the online archive's account: server
// (host[:port]), user name and a masked password.

#include "engine/archive/archiveclient.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

class ArchiveAccountDialog : public QDialog {
    Q_OBJECT
public:
    // `refused`: the server turned the last login down; the dialog says so.
    ArchiveAccountDialog(const archive::Account& prefill, bool refused, QWidget* parent = nullptr);
    archive::Account account() const;

    // Shows the dialog modally in front of `over` (the window the user works
    // in without one); nothing when the user cancels.
    static std::optional<archive::Account> ask(const archive::Account& prefill, bool refused, QWidget* over);

    QLineEdit* server = nullptr;
    QLineEdit* user = nullptr;
    QLineEdit* password = nullptr;
    QLabel* note = nullptr;

private:
    void updateOk();
    QPushButton* ok_ = nullptr;
};
