#include "windows/mainwindow/recordfill.h"

#include "widgets/publicvar.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/recordbarhost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace recordfill {

namespace {

QString latin(const char* value)
{
    return QString::fromLatin1(value);
}

} // namespace

StoredRow::StoredRow(const char* table, const QString& id)
{
    if (publicVar.db) row_.emplace(*publicVar.db, latin(table), id);
}

QString StoredRow::raw(const char* column) const
{
    return row_ ? row_->stored(latin(column)) : QString();
}

QString StoredRow::text(const char* column) const
{
    return row_ ? row_->text(latin(column)) : QString();
}

editwindows::EditWindow* reachForEdit(mainwindow::RecordBarHost& host, const char* name, const QString& rowId)
{
    auto* edit = editwindows::EditWindowRegistry::asEditWindow(host.recordWindows().reused(latin(name)));
    if (!edit) return nullptr;
    edit->setMode(editwindows::Mode::Edit);
    edit->setRowId(rowId);
    return edit;
}

WindowFill::WindowFill(editwindows::EditWindow& window) : edit_(window), writing_(window) {}

WindowFill::~WindowFill()
{
    edit_.forgetChanges();
}

void WindowFill::field(const char* name, const QString& value) const
{
    if (QLineEdit* control = edit_.field(latin(name))) control->setText(value);
}

void WindowFill::member(const char* setName, int index, const QString& value) const
{
    if (QLineEdit* control = edit_.field(latin(setName), index)) control->setText(value);
}

void WindowFill::area(const char* name, const QString& value) const
{
    if (QPlainTextEdit* control = edit_.area(latin(name))) control->setPlainText(value);
}

void WindowFill::comboText(const char* name, const QString& value) const
{
    if (QComboBox* control = edit_.combo(latin(name))) control->setCurrentText(value);
}

void WindowFill::check(const char* name, bool ticked) const
{
    if (QCheckBox* control = edit_.check(latin(name))) control->setChecked(ticked);
}

void WindowFill::label(const char* name, const QString& value) const
{
    if (QLabel* control = edit_.label(latin(name))) control->setText(value);
}

void WindowFill::radio(const char* name, int index) const
{
    if (QRadioButton* member = edit_.radio(latin(name), index)) member->setChecked(true);
}

void WindowFill::chooser(const char* name, const QString& shownName, const QString& id) const
{
    nameChooser* control = edit_.chooser(latin(name));
    if (!control) return;
    control->txtName->setText(shownName);
    control->txtId->setText(id);
    // Emptying an earlier id empties the name with it; a row without an
    // animal shows its own name as a fresh window would.
    if (id.isEmpty()) control->txtName->setText(shownName);
}

void WindowFill::chooserIdFirst(const char* name, const QString& id, const QString& shownName) const
{
    nameChooser* control = edit_.chooser(latin(name));
    if (!control) return;
    control->txtId->setText(id);
    control->txtName->setText(shownName);
}

void WindowFill::contactName(const char* name, const QString& value) const
{
    if (contactChooser* control = edit_.contact(latin(name))) control->txtName->setText(value);
}

void WindowFill::contactId(const char* name, const QString& id) const
{
    if (contactChooser* control = edit_.contact(latin(name))) control->txtId->setText(id);
}

} // namespace recordfill
