#include "windows/records/customfields.h"

#include "base/language.h"
#include "data/settings/customfields.h"
#include "widgets/publicvar.h"
#include "widgets/choiceboxes.h"
#include "windows/records/frmaddrecord.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace records {

CustomFields::CustomFields(frmAddRecord& window, const layout::ControlRegistry& controls) : window_(window)
{
    OSTREVANE_BIND_CONTROL(QLabel, lblCustomFieldInfo)
    // Field n is member n of both sets; the window's binding made sure each is there.
    static_assert(fieldCount == recordwindow::lastCustomField - recordwindow::firstCustomField + 1);
    for (int n = 1; n <= fieldCount; ++n) {
        boxes_[n - 1] = window.cboCustomField.at(static_cast<std::size_t>(n));
        labels_[n - 1] = window.lblcustomName.at(static_cast<std::size_t>(n));
    }
    connectHandlers();
}

ComboBox* CustomFields::valueBox(int n) const
{
    return n >= 1 && n <= fieldCount ? boxes_[n - 1] : nullptr;
}

QLabel* CustomFields::nameLabel(int n) const
{
    return n >= 1 && n <= fieldCount ? labels_[n - 1] : nullptr;
}

// The list refills only when it is about to open; pointing at a box changes
// nothing. Keys are watched on the box and on its text field, which receives
// them directly when it has the focus.
void CustomFields::connectHandlers()
{
    for (int n = 1; n <= fieldCount; ++n) {
        ComboBox* box = valueBox(n);
        connect(box, &ComboBox::mouseDown, this, [this, n] { cboCustomField_MouseDown(n); });
        box->installEventFilter(this);
        if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
    }
}

bool CustomFields::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    for (int n = 1; n <= fieldCount; ++n) {
        ComboBox* box = valueBox(n);
        if (watched == box || watched == box->lineEdit()) return cboCustomField_KeyDown(n);
    }
    return false;
}

void CustomFields::getUserSettings()
{
    const QStringList names =
        window_.herd() ? lists::storedCustomFieldNames(window_.herd()->connection()) : QStringList();
    // Every row hidden first: the hint then stays only while no name shows a row.
    for (int n = 1; n <= fieldCount; ++n) showCustomFieldInfo(false, n);
    for (int n = 1; n <= fieldCount; ++n) {
        const QString name = names.value(n - 1);
        if (name.isEmpty()) continue;
        nameLabel(n)->setText(name);
        showCustomFieldInfo(true, n);
    }
}

void CustomFields::showCustomFieldInfo(bool show, int n)
{
    lblCustomFieldInfo->setText(
        language::gl(QStringLiteral("Did you know you can store more aspects of your animal using fields of your own "
                                    "choice. Go to SETTINGS and enter Custom Field names. Then you can add information "
                                    "here.")));
    lblCustomFieldInfo->setVisible(!show);
    valueBox(n)->setVisible(show);
    nameLabel(n)->setVisible(show);
}

void CustomFields::cboCustomField_MouseDown(int n)
{
    lists::GetList(window_.herd().get(), records::Table::Animals, QStringLiteral("Customfield%1").arg(n), valueBox(n));
}

// A genotype is typed out in full: completing it from another animal's
// value would change its meaning. The list is emptied, the text kept where
// it stands.
bool CustomFields::cboCustomField_KeyDown(int n)
{
    if (!nameLabel(n)->text().toLower().contains(QLatin1String("genotype"))) return false;
    ComboBox* box = valueBox(n);
    const QString text = box->currentText();
    QLineEdit* field = box->lineEdit();
    const int cursor = field ? field->cursorPosition() : 0;
    box->clear();
    box->setEditText(text);
    if (field) field->setCursorPosition(cursor);
    return false;
}

} // namespace records
