#include "widgets/namechooser.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* makeButton(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}

} // namespace

nameChooser::nameChooser(QWidget* parent) : QWidget(parent)
{
    // The chooser itself takes no focus; Tab goes to its fields.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtId = new QLineEdit(this);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->hide();

    btnChoose = makeButton(this, QStringLiteral("btnChoose"));
    btnChoose->setText(QStringLiteral("…"));  // the usual mark of a button that opens a picker
    btnClear = makeButton(this, QStringLiteral("btnClear"));
    btnClear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(txtName, 1);
    layout->addWidget(btnChoose);
    layout->addWidget(btnClear);

    connect(txtName, &QLineEdit::textChanged, this, &nameChooser::nameChanged);
    connect(txtId, &QLineEdit::textChanged, this, &nameChooser::nameChanged);
    connect(btnChoose, &QToolButton::clicked, this, &nameChooser::choose);
    connect(btnClear, &QToolButton::clicked, this, &nameChooser::clear);
}

void nameChooser::setChosen(const QString& name, const QString& id)
{
    if (txtName->text() == name && txtId->text() == id) return;
    {
        // Both fields change as one choice: the lists behind refill once.
        const QSignalBlocker nameBlocker(txtName);
        const QSignalBlocker idBlocker(txtId);
        txtName->setText(name);
        txtId->setText(id);
    }
    Q_EMIT nameChanged();
}

void nameChooser::clear() { setChosen(QString(), QString()); }

void nameChooser::choose()
{
    // Opening the animal picker comes with the picker window; nothing opens yet.
}
