/*
 * Lists the contacts in a dialog and reports the id of the one picked. fill() copies them into a
 * standard model once, while the dialog is built, and a proxy over that model narrows the list as
 * the category box changes. Each item carries its id and category under roles of its own, so the
 * selection can be read through the proxy without mapping rows back. The button and the
 * double-click both end in ok(), the one place that emits chosen.
 */
#include "widgets/contactpicker.h"

#include "base/language.h"
#include "data/contactlist.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int idRole = Qt::UserRole;
constexpr int categoryRole = Qt::UserRole + 1;

// Drops empty and repeated categories by exact text, then sorts ignoring case: "Vet", "buyer", "",
// "Vet" gives "buyer", "Vet". "vet" and "Vet" would stay two entries.
QStringList storedCategories(const std::vector<contactList::Contact>& rows)
{
    QStringList categories;
    for (const contactList::Contact& row : rows) {
        if (!row.category.isEmpty() && !categories.contains(row.category)) categories << row.category;
    }
    std::sort(categories.begin(), categories.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return categories;
}

} // namespace

ContactPicker::ContactPicker(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmContactPicker"));
    setWindowTitle(language::gl(QStringLiteral("Contacts")));
    // Finishing the dialog also deletes it, so it must be created on the heap, and the choice has
    // to be taken from chosen rather than read from the dialog later.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(320, 400);

    cboContactCategory = new QComboBox(this);
    cboContactCategory->setObjectName(QStringLiteral("cboContactCategory"));
    lstContacts = new QListView(this);
    lstContacts->setObjectName(QStringLiteral("lstContacts"));
    lstContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstContacts->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QDialogButtonBox(this);
    cmdOk = buttons->addButton(language::gl(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = buttons->addButton(language::gl(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cboContactCategory);
    layout->addWidget(lstContacts, 1);
    layout->addWidget(buttons);

    contacts_ = new QStandardItemModel(this);
    shown_ = new QSortFilterProxyModel(this);
    shown_->setSourceModel(contacts_);
    // The filter tests the category role; by default it would test the displayed name.
    shown_->setFilterRole(categoryRole);
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    lstContacts->setModel(shown_);
    // Filled before the box is connected, so adding its first entry does not run filterChanged.
    fill();

    connect(cboContactCategory, &QComboBox::currentIndexChanged, this, &ContactPicker::filterChanged);
    connect(cmdOk, &QPushButton::clicked, this, &ContactPicker::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &ContactPicker::reject);
    connect(lstContacts, &QListView::doubleClicked, this, &ContactPicker::doubleClicked);
}

void ContactPicker::fill()
{
    const std::vector<contactList::Contact> rows = contactList::contacts();
    for (const contactList::Contact& row : rows) {
        auto* item = new QStandardItem(row.name);
        item->setData(row.id, idRole);
        item->setData(row.category, categoryRole);
        contacts_->appendRow(item);
    }
    // The first entry stands for no narrowing; its text is the user's language.
    cboContactCategory->addItem(language::gl(QStringLiteral("All Contacts")));
    cboContactCategory->addItems(storedCategories(rows));
}

void ContactPicker::presetCategory(const QString& category)
{
    if (category.isEmpty()) return;
    const int index = cboContactCategory->findText(category, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // Both -1 (not offered) and 0 (the entry for all contacts) leave the box alone. A real change
    // narrows the list through filterChanged.
    if (index > 0) cboContactCategory->setCurrentIndex(index);
}

QString ContactPicker::category() const
{
    // Decided by position, not by text, so it holds in whatever language entry 0 is shown.
    return cboContactCategory->currentIndex() > 0 ? cboContactCategory->currentText() : QString();
}

QString ContactPicker::selectedId() const
{
    const QModelIndexList selected = lstContacts->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data(idRole).toString();
}

// "Vet" also keeps a contact filed under "Vet clinic". Entry 0 gives the empty text, which matches
// all rows and so lifts the filter.
void ContactPicker::filterChanged()
{
    // A category narrows the list to the contacts whose category contains it.
    shown_->setFilterFixedString(category());
}

void ContactPicker::ok()
{
    const QString id = selectedId();
    // With nothing selected OK just closes the dialog. The signal goes out before accept(), which
    // sets the dialog's deletion going.
    if (!id.isEmpty()) Q_EMIT chosen(id);
    accept();
}

void ContactPicker::doubleClicked(const QModelIndex& index)
{
    if (!index.isValid()) return;
    // ok() reads the selection, so the clicked row is made the selected one first.
    lstContacts->setCurrentIndex(index);
    ok();
}
