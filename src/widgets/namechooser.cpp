#include "widgets/namechooser.h"
#include "widgets/chooserparts.h"

#include "base/language.h"
#include "data/animals/lookups.h"
#include "data/herd/herd.h"
#include "widgets/frmnamepicker.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The record window's own animal and birth date travel with it as the
// property "recordId" and its field childBirthDateField.
const char* const recordIdProperty = "recordId";

} // namespace

nameChooser::nameChooser(HerdSource herd, QWidget* parent) : QWidget(parent), herd_(std::move(herd))
{
    const ChosenFields fields = makeChosenFields(this);
    txtName = fields.name;
    txtId = fields.id;
    btnChoose = makeChooserButton(this, QStringLiteral("btnChoose"), QStringLiteral("Find"),
                           QStringLiteral("Find an existing record"));
    btnClear = makeChooserButton(this, QStringLiteral("btnClear"), QStringLiteral("X"), QStringLiteral("Clear"));
    layOutChooser(this, btnChoose, txtName, btnClear);

    connect(txtName, &QLineEdit::textChanged, this, &nameChooser::nameChanged);
    connect(txtId, &QLineEdit::textChanged, this, &nameChooser::idChanged);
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

void nameChooser::idChanged()
{
    {
        // The id and the name it brings are one change.
        const QSignalBlocker nameBlocker(txtName);
        const std::shared_ptr<Herd> herd = herdOf(herd_);
        txtName->setText(herd ? dataConnect::readAnimal(herd->connection(), txtId->text()).titleName() : QString());
    }
    Q_EMIT nameChanged();
}

QString nameChooser::callerName() const
{
    return chooserCallerName(this);
}

bool nameChooser::isRecordParentChooser() const
{
    const QString caller = callerName();
    return caller.compare(QLatin1String("_frmAddRecord._wrapper_picFather"), Qt::CaseInsensitive) == 0 ||
           caller.compare(QLatin1String("_frmAddRecord._wrapper_picMother"), Qt::CaseInsensitive) == 0;
}

mysystem::Date nameChooser::childBirthDate() const
{
    if (!isRecordParentChooser()) return std::nullopt;
    const auto* dob = window()->findChild<QLineEdit*>(QLatin1String(childBirthDateField));
    return dob ? mysystem::CDate(dob->text()) : std::nullopt;
}

std::optional<QString> nameChooser::childId() const
{
    if (!isRecordParentChooser()) return std::nullopt;
    return window()->property(recordIdProperty).toString();
}

void nameChooser::choose()
{
    frmNamePicker* picker = frmNamePicker::instance(herdOf(herd_), this);
    picker->multiSelect = multiselect;
    picker->chooseName(txtName, txtId, listMine, findSex, txtName->text(), callerName(), childBirthDate(), childId());
}
