/*
 * Shows the address book as a searchable list and, once a chooser has asked for it, serves as that
 * chooser's picker. shared() makes the window: the constructor binds and connects the controls,
 * then Event_Open fills in headings, filter, list and toolbar. A change of filter or search text
 * leads to searchContacts(), which replaces the list's rows. Selecting a row stores its contact id
 * in currentRowTag_, which the edit window and the picker's chooser both work from.
 */
#include "windows/contacts/frmcontacts.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/pictures.h"
#include "data/herd/herd.h"
#include "data/lists/choicelists.h"
#include "data/lists/contactlist.h"
#include "widgets/publicvar.h"
#include "engine/reports/listpdf.h"
#include "widgets/choiceboxes.h"
#include "widgets/contactchooser.h"
#include "widgets/controls/recordrowsource.h"
#include "widgets/lplistboxprinter.h"
#include "widgets/menuaddedit.h"
#include "widgets/recordlistsource.h"
#include "widgets/toolitems.h"
#include "widgets/windowplacement.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/exportlist.h"
#include "windows/import/importdata.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/reports/pdffiles.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QSignalBlocker>

#include <algorithm>
#include "data/db/readonlyfile.h"

namespace {

// Its texts stay as laid out: only what the code sets is translated.
const toolwindow::Spec contactsSpec{
    .name = toolwindow::toolWindows("frmContacts"),
    .title = "Contacts",
    .layout = contactswindow::controls,
    .lists = contactswindow::lists,
    .designWidth = contactswindow::designWidth,
    .designHeight = contactswindow::designHeight,
    // The filter and search fields and a few rows of the list.
    .leastContent = QSize(640, 240),
    .texts = toolwindow::Texts::AsLaidOut,
};

using language::gl;

// The untranslated wording, put into the filter at opening. refillCategories adds the translated
// one to the list, so allContactsChosen has to accept both.
const QString allContacts = QStringLiteral("All Contacts");

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The rows of a search, each written as the list first needs it.
class ContactRows final : public RecordRowSource {
public:
    explicit ContactRows(std::shared_ptr<const contactList::SearchResult> found) : found_(std::move(found)) {}
    int rowCount() const override { return found_->size(); }
    QStringList cells(int row) const override;
    // The contact's id goes with its row, in whatever order the list shows it.
    QVariant tag(int row) const override { return found_->id(row); }

private:
    // Shared ownership keeps the search result alive for as long as the list holds these rows,
    // since cells and ids are read from it on demand.
    std::shared_ptr<const contactList::SearchResult> found_;
};

// The order of the cells has to stay that of the headings in Event_Open and in the layout's list
// table.
QStringList cellsOf(const contactList::Contact& contact)
{
    const contactRecord::ContactForm& c = contact.fields;
    QString notes = c.notes;
    // A row has one line, so "Call first\nAsk for Ann" is shown as "Call first Ask for Ann". Only
    // the local copy changes, not the stored notes.
    notes.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return {c.name, c.organisation, contactList::addressLine(c), c.phone, c.email, c.category, notes};
}

QStringList ContactRows::cells(int row) const
{
    return cellsOf(found_->contact(row));
}

} // namespace

frmContacts* frmContacts::shared(std::shared_ptr<Herd> herd)
{
    return sharedWindow(herd, [&herd] {
        // Shown as it is made, where the system places a new window; the
        // main window's command centres it.
        auto* window = new frmContacts(std::move(herd));
        window->show();
        // Runs after the constructor has bound and connected everything, and ends with the first
        // search, so a new window comes up filled.
        window->Event_Open();
        return window;
    });
}

frmContacts* frmContacts::sharedIfOpen()
{
    return windowIfOpen();
}

void frmContacts::installPickerOpener(std::function<std::shared_ptr<Herd>()> openHerd)
{
    // The function is kept, not its result: it is called at each Find, so a database opened after
    // this setup is the one the picker works on.
    contactChooser::setPickerOpener(
        [openHerd = std::move(openHerd)](contactChooser& chooser) { shared(openHerd())->pickFor(&chooser); });
}

void frmContacts::showAddressBook(std::shared_ptr<Herd> herd)
{
    if (toolwindow::databaseOpenOrSay(herd)) shared(std::move(herd))->showCentred();
}

frmContacts::frmContacts(std::shared_ptr<Herd> herd)
    : ToolWindow(contactsSpec, std::move(herd), mysystem::mainWindow())
{
    // A default that can be replaced from outside. The herd is asked for when the import runs;
    // this-> is needed because the constructor's parameter of the same name hides the method.
    outputs.importContacts = [this] { ImportData::importContacts(this->herd()); };
    // Binding comes first, because connectHandlers needs the widgets behind the members.
    bindControls();
    connectHandlers();
}

frmContacts::~frmContacts() = default;

void frmContacts::bindControls()
{
    setWindowTitle(gl("Contacts"));
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_CONTACTS_CONTROLS(OSTREVANE_BIND_CONTROL)
    Toolbar11->setMovable(false);
    Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    lpListboxPrinter1 = new lpListboxPrinter(this);
    for (QWidget* label : {static_cast<QWidget*>(StaticText15), static_cast<QWidget*>(Label01)})
        label->setAttribute(Qt::WA_TranslucentBackground);
    // The spec leaves the laid-out texts untranslated, so the ones the user reads are set here
    // through gl().
    StaticText15->setText(gl("Filter"));
    Label01->setText(gl("Search"));
    cmdOk->setText(gl("Ok"));
    cmdCancel->setText(gl("Cancel"));
    for (QPushButton* button : {cmdOk, cmdCancel}) button->setAutoDefault(false);
    finishFrame();
}

void frmContacts::connectHandlers()
{
    connect(lstContacts, &RecordList::change, this, &frmContacts::selectContact);
    connect(lstContacts, &RecordList::doubleClick, this, &frmContacts::lstContacts_DoubleClick);
    connect(cboContactCategory, &ComboBox::mouseDown, this, &frmContacts::refillCategories);
    // Typing in the filter and choosing from its list both arrive here, one search per change.
    // Code that sets the filter and searches by itself blocks the box's signals first.
    connect(cboContactCategory, &QComboBox::currentTextChanged, this, &frmContacts::searchContacts);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmContacts::searchContacts);
    connect(Toolbar11, &QToolBar::actionTriggered, this, &frmContacts::Toolbar11_Action);
    // Both buttons just close. A pick has already reached the chooser when the row was selected,
    // so Cancel does not take it back.
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmContacts::Event_Open()
{
    QStringList headings;
    for (const char* heading : {"Name", "Organization", "Address", "Phone", "Email", "Category", "Notes"})
        headings << gl(heading);
    lstContacts->setHeadings(headings);
    {
        // One search at the end, not one per step.
        const QSignalBlocker quiet(cboContactCategory);
        // Typed in as text, because the box's list is not filled until the first mouse press.
        cboContactCategory->setEditText(allContacts);
    }
    searchContacts();
    showContactToolbar();
}

void frmContacts::pickFor(contactChooser* chooser)
{
    show();
    raise();
    activateWindow();
    // Not reset in this class: from here on a double-click picks instead of editing, until the
    // window is closed and a new one made.
    contactPicker = true;
    cmdOk->setVisible(true);
    cmdCancel->setVisible(true);
    if (chooser) {
        const QString category = chooser->slotCategory();
        // A category that no contact has would leave an empty list, so the filter then keeps the
        // text it had.
        if (contactChooser::checkForCategory(herd().get(), category)) {
            const QSignalBlocker quiet(cboContactCategory);
            cboContactCategory->setEditText(category);
        }
    }
    // The latest chooser replaces an earlier one, so picks go to a single target. With a null
    // chooser the window still turns into a picker, but selectContact stops after noting the id.
    target_ = chooser;
    searchContacts();
}

bool frmContacts::allContactsChosen() const
{
    // Compared without regard to case, so a typed "all contacts" also lifts the filter. An emptied
    // box does not count as all contacts.
    const QString text = cboContactCategory->currentText();
    return text.compare(allContacts, Qt::CaseInsensitive) == 0
           || text.compare(language::gl(allContacts), Qt::CaseInsensitive) == 0;
}

void frmContacts::searchContacts()
{
    // No value means no category filter. Any other text, even an empty one, is passed on as the
    // category to search for.
    const std::optional<QString> category =
        allContactsChosen() ? std::nullopt : std::optional<QString>(cboContactCategory->currentText());
    db::Connection none; // without a file, a search of nothing
    const auto found =
        std::make_shared<const contactList::SearchResult>(contactList::searchRows(herd() ? herd()->connection() : none, txtSearch->text(), category));
    // Each search hands the list a new row object with its own result; the old rows are not
    // changed in place.
    lstContacts->setRows(std::make_shared<const ContactRows>(found));
}

void frmContacts::selectContact()
{
    const QList<int> selected = lstContacts->selectedRows();
    // With nothing selected the last id is kept, and the chooser keeps what it was given.
    if (selected.isEmpty()) return;
    // The order of the selected rows is not relied on: a selection of 7, 3 and 5 takes row 3.
    const int row = *std::min_element(selected.begin(), selected.end());
    currentRowTag_ = lstContacts->rowTag(row).toString();
    if (!contactPicker || !target_) return;
    target_->txtId->setText(currentRowTag_);
    // The name is looked up by id and not copied from the list's cell; without a herd it is
    // emptied.
    target_->txtName->setText(herd() ? lists::getContactName(herd()->connection(), currentRowTag_) : QString());
}

void frmContacts::lstContacts_DoubleClick()
{
    if (contactPicker) {
        // Takes the selection again, so the chooser holds the clicked contact before the window
        // goes.
        selectContact();
        close();
        return;
    }
    EditContact();
}

// The filter's index goes along so that the contact window can put it back if it is closed
// unsaved.
void frmContacts::EditContact()
{
    // A contact window kept for its typing stands as typed.
    frmAddContact::editContact(herd(), currentRowTag_, cboContactCategory->currentIndex());
}

void frmContacts::refillCategories()
{
    // Refilling can change the box's text for a moment; with its signals blocked that starts no
    // search.
    const QSignalBlocker quiet(cboContactCategory);
    lists::GetList(herd().get(), records::Table::Contacts, QStringLiteral("category"), cboContactCategory);
    const QString text = cboContactCategory->currentText();
    cboContactCategory->addItem(language::gl(allContacts));
    // Adding the first item to an empty combo box makes that item current, so the text from before
    // is written back.
    cboContactCategory->setEditText(text);
}

void frmContacts::restoreFilterIndex(int index)
{
    // With 5 rows the indexes 0 to 4 pass. An index of -1, which a box without a current row
    // reports, would otherwise empty the filter's text.
    if (index < 0 || index >= cboContactCategory->count()) return;
    cboContactCategory->setCurrentIndex(index);
}

void frmContacts::showContactToolbar()
{
    const auto add = [this](const char* name, const char* caption, const QPixmap& picture) {
        mysystem::AddToolItem(Toolbar11, false, QString::fromLatin1(name), gl(caption), QIcon(picture));
    };
    // Toolbar11_Action tells the buttons apart by these names, not by their translated captions,
    // so a name has to change in both methods.
    add("btnAdd", "Add", pictures::contact());
    add("btnExport", "Export", pictures::csv());
    add("btnImport", "Import", pictures::import());
    add("btnPDF", "PDF", pictures::pdf());
    add("btnPrint", "Print", pictures::printer());
}

void frmContacts::Toolbar11_Action(QAction* item)
{
    if (!item) return;
    const QString name = item->objectName();
    const bool writes = sameText(name, "btnAdd") || sameText(name, "btnImport");
    // Checked ahead of the branches, so adding and importing stop here on a refused connection,
    // while export, PDF and print, which only read the list, go on.
    if (writes && herd() && db::readOnlyFile::refused(herd()->connection())) return;
    if (sameText(name, "btnAdd")) {
        frmAddContact::addForContacts(herd(), cboContactCategory->currentIndex());
    } else if (sameText(name, "btnImport")) {
        outputs.importContacts();
    } else if (sameText(name, "btnExport")) {
        (void)Export::exportCSV(gl("Contacts"), lstContacts, QStringLiteral(","), QStringLiteral("Double Quotes"));
    } else if (sameText(name, "btnPDF")) {
        // An empty list ends here, before a target for the PDF is asked for.
        if (lstContacts->rowCount() == 0) {
            messages::msgBox(gl("Nothing to print"));
            return;
        }
        // PDF and print work from the list as it is shown, so they cover the contacts of the
        // current search and not the whole address book.
        const RecordListSource source(*lstContacts);
        pdfFiles::showWritten(
            Print::printPdfList(pdfFiles::askingTarget(herd().get(), publicVar.A), source, gl("Contacts")));
    } else if (sameText(name, "btnPrint")) {
        const QString title = gl("Contacts") + QStringLiteral(" - ") + mysystem::cShortDate(QDateTime::currentDateTime());
        lpListboxPrinter1->Print(*lstContacts, title, true, false);
    }
}

void frmContacts::closeEvent(QCloseEvent* event)
{
    // As a picker the window leaves this program-wide flag as it found it. frmAddContact reads the
    // flag when it decides whether to preset the country.
    if (!contactPicker) publicVar.editmode = false;
    // Released at once: the next request makes a fresh window.
    ToolWindow::closeEvent(event);
}
