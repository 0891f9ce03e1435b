#include "widgets/archiveaccountdialog.h"

#include "base/language.h"
#include "widgets/windowplacement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using language::gl;

ArchiveAccountDialog::ArchiveAccountDialog(const archive::Account& prefill, bool refused, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ArchiveAccountDialog"));
    setWindowTitle(gl("Online Archive account"));
    auto* column = new QVBoxLayout(this);
    note = new QLabel(refused ? gl("The archive refused the login. Please check your user name and password.")
                              : gl("Please enter the account of your online archive."),
                      this);
    note->setObjectName(QStringLiteral("note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* form = new QFormLayout;
    server = new QLineEdit(prefill.server, this);
    server->setObjectName(QStringLiteral("server"));
    user = new QLineEdit(prefill.user, this);
    user->setObjectName(QStringLiteral("user"));
    password = new QLineEdit(this);
    password->setObjectName(QStringLiteral("password"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(gl("Server"), server);
    form->addRow(gl("User name"), user);
    form->addRow(gl("Password"), password);
    column->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit* field : {server, user, password}) connect(field, &QLineEdit::textChanged, this, [this] { updateOk(); });
    updateOk();
    (prefill.server.isEmpty() ? server : prefill.user.isEmpty() ? user : password)->setFocus();
}

archive::Account ArchiveAccountDialog::account() const
{
    return {server->text().trimmed(), user->text().trimmed(), password->text(), {}};
}

void ArchiveAccountDialog::updateOk()
{
    const archive::Account given = account();
    ok_->setEnabled(!given.server.isEmpty() && !given.user.isEmpty() && !given.password.isEmpty());
}

std::optional<archive::Account> ArchiveAccountDialog::ask(const archive::Account& prefill, bool refused, QWidget* over)
{
    ArchiveAccountDialog dialog(prefill, refused, over ? over->window() : mysystem::workingWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.account();
}
