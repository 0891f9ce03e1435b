// The contacts window over the real main window: the list's cells, the
// search and the category filter, the picker for a contact chooser, the
// toolbar's outputs, and the main window's Contacts command.
#include "windows/contacts/contactsfixture.h"

#include "base/desktop.h"
#include "data/animals/documentfolders.h"
#include "../../engine/pdf/pdftools.h"
#include "support/screenshots.h"
#include "support/scriptedchooser.h"
#include "support/testfiles.h"
#include "windows/mainwindow/maintoolbar.h"

#include <QFileInfo>
#include <QToolButton>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// These tests drive the real contacts window over a database that the base fixture opens. They
// store contacts, act on the window as a user would, then compare the list, the chooser, the files
// written and the messages shown. frmContacts::shared hands out one window per run of use, so a
// case that needs a freshly opened one closes the last first. The `messages` member collects what
// the program says during a test and supplies scripted answers, which must be queued before the
// action that asks.
class ContactsWindow : public ContactsFixture {
protected:
    // Three contacts stored out of alphabetical order. The list sorts them by name, so tests rely
    // on Ann in row 0, Bob in row 1 and O'Brien in row 2.
    void fillBook()
    {
        // The line break in the address, the apostrophe in the name and the two categories in one
        // text each serve a later check, so changing this record affects several tests.
        obrien = addContact({.name = "O'Brien", .address = "1 Main St\nApt 2", .city = "Springfield",
                             .country = "USA", .postcode = "12345", .phone = "555-1", .category = "Breeder, Owner"});
        addContact({.name = "Ann", .email = "ann@example.org", .notes = "Line one\nline two", .category = "Judge"});
        addContact({.name = "Bob", .organisation = "Bob's Farm", .category = "Buyer"});
    }
    // The id O'Brien was stored under, compared with row tags and with the chooser's id. Empty
    // until fillBook() has run.
    QString obrien;
};

// Line breaks inside a field become spaces and empty parts of the address leave no stray comma:
// with no state stored, O'Brien's address reads street, city, postcode, country.
TEST_F(ContactsWindow, TheListShowsEachContactOnOneRowTaggedByItsId)
{
    fillBook();
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    EXPECT_EQ(contacts->windowTitle(), QStringLiteral("Contacts"));
    EXPECT_EQ(contacts->cboContactCategory->currentText(), QStringLiteral("All Contacts"));
    EXPECT_EQ(contacts->lstContacts->headings(),
              (QStringList{"Name", "Organization", "Address", "Phone", "Email", "Category", "Notes"}));
    ASSERT_EQ(listed(contacts), (QStringList{"Ann", "Bob", "O'Brien"}));
    // All seven cells of row 2 are gathered first, so that one comparison shows the whole row when
    // it fails.
    const QStringList cells = [&] {
        QStringList row;
        for (int column = 0; column < 7; ++column) row << contacts->lstContacts->cell(2, column);
        return row;
    }();
    EXPECT_EQ(cells, (QStringList{"O'Brien", "", "1 Main St Apt 2, Springfield, 12345, USA", "555-1", "",
                                  "Breeder, Owner", ""}));
    EXPECT_EQ(contacts->lstContacts->cell(0, 6), QStringLiteral("Line one line two"));
    EXPECT_EQ(contacts->lstContacts->rowTag(2).toString(), obrien);
    // isVisibleTo() asks whether the button would show with its window, so the answer doesn't
    // depend on the window being on screen. The buttons belong to the picker alone.
    EXPECT_FALSE(contacts->cmdOk->isVisibleTo(contacts));
    EXPECT_FALSE(contacts->cmdCancel->isVisibleTo(contacts));
    // Name and text together: press() finds an item by its object name, so these names are what
    // the other tests depend on.
    QStringList items;
    for (QAction* action : contacts->Toolbar11->actions()) items << action->objectName() + "=" + action->text();
    EXPECT_EQ(items, (QStringList{"btnAdd=Add", "btnExport=Export", "btnImport=Import", "btnPDF=PDF", "btnPrint=Print"}));
    screenshots::saveScreen(QStringLiteral("contactswindow-addressbook"));
    EXPECT_TRUE(messages.shown().empty());
}

// Both filters ignore case and must both match: "farm" with "buyer" leaves Bob, through his
// organisation. A category matches one entry of a comma-separated text, so "owner" finds "Breeder,
// Owner". The search does not reach the postcode: "12345" finds nobody although O'Brien's address
// cell shows it.
TEST_F(ContactsWindow, SearchAndCategoryNarrowTheList)
{
    fillBook();
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    const struct {
        const char* search;
        const char* category;
        QStringList found;
    } cases[] = {
        {"o'b", "All Contacts", {"O'Brien"}},
        {"12345", "All Contacts", {}},
        {"", "breeder", {"O'Brien"}},
        {"", "owner", {"O'Brien"}},
        {"", "Seller", {}},
        {"farm", "buyer", {"Bob"}},
        {"", "all contacts", {"Ann", "Bob", "O'Brien"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.search) + " / " + c.category);
        // One window serves all the cases, so the previous search text has to go before the next
        // is typed; an empty search types nothing after this.
        contacts->txtSearch->clear();
        QTest::keyClicks(contacts->txtSearch, QString::fromUtf8(c.search));
        contacts->cboContactCategory->setEditText(QString::fromUtf8(c.category));
        EXPECT_EQ(listed(contacts), c.found);
    }
}

// The filter opens on the untranslated text while its drop-down offers the translated one, so both
// have to mean "no category filter". The stored categories are offered whole: "Breeder, Owner" is
// one entry.
TEST_F(ContactsWindow, AllContactsInEitherLanguageListsEveryone)
{
    useLanguageFile("All Contacts,Alle Kontakte\n");
    fillBook();
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    EXPECT_EQ(contacts->cboContactCategory->currentText(), QStringLiteral("All Contacts")) << "the program text";
    EXPECT_EQ(offered(contacts->cboContactCategory),
              (QStringList{"Breeder, Owner", "Buyer", "Judge", "Alle Kontakte"}));
    // "Judge" comes before each of the two texts to narrow the list to one row, so the three rows
    // that follow prove that the text itself widened it again.
    for (const char* all : {"Judge", "Alle Kontakte", "Judge", "All Contacts"}) {
        contacts->cboContactCategory->setEditText(QString::fromUtf8(all));
        EXPECT_EQ(listed(contacts).size(), QString::fromUtf8(all) == QLatin1String("Judge") ? 1 : 3) << all;
    }
}

// A contact chooser in a bare host window stands in for a record window. The host's object name,
// together with the chooser's, decides which category the picker presets, so tests rename the host
// before calling find().
class ContactPicker : public ContactsWindow {
protected:
    void SetUp() override
    {
        ContactsWindow::SetUp();
        hostWindow = std::make_unique<QWidget>();
        hostWindow->setObjectName(QStringLiteral("frmAddSold"));
        // The host is the chooser's parent and deletes it, so `chooser` must not be used once
        // hostWindow is reset.
        chooser = new contactChooser([this] { return window->openHerd(); }, hostWindow.get());
        chooser->setObjectName(QStringLiteral("picBuyer"));
    }
    // Presses the chooser's button and returns the shared contacts window, now a picker. Null is
    // reported as a failure here but also returned, so callers assert before using it.
    frmContacts* find()
    {
        QTest::mouseClick(chooser->cmdChooseContact, Qt::LeftButton);
        frmContacts* contacts = frmContacts::sharedIfOpen();
        EXPECT_NE(contacts, nullptr);
        return contacts;
    }
    std::unique_ptr<QWidget> hostWindow;
    contactChooser* chooser = nullptr;
};

// The preset is stricter than the typed filter: it compares the whole category text with its case.
// "Buyer" stored gives the filter "Buyer" and one row; "buyer" or "Buyer, Seller" leaves "All
// Contacts" and both rows.
TEST_F(ContactPicker, FindPresetsTheSlotsCategoryOnlyWhenAContactHasExactlyIt)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"Buyer", "Buyer"}, {"buyer", "All Contacts"}, {"Buyer, Seller", "All Contacts"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clears the contacts of the case before, which would otherwise change both the preset and
        // the row count.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM contacts")));
        addContact({.name = "Someone", .category = c.stored});
        addContact({.name = "Other"});
        frmContacts* contacts = find();
        ASSERT_NE(contacts, nullptr);
        EXPECT_TRUE(contacts->contactPicker);
        EXPECT_TRUE(contacts->cmdOk->isVisibleTo(contacts));
        EXPECT_TRUE(contacts->cmdCancel->isVisibleTo(contacts));
        EXPECT_EQ(contacts->cboContactCategory->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(listed(contacts).size(), QLatin1String(c.shown) == QLatin1String("Buyer") ? 1 : 2);
        // The next case needs a newly opened picker, because the preset is judged against the
        // contacts stored at that time.
        contacts->close();
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ContactPicker, OkAndCancelStayInsideTheWindowAsItIsFittedToTheScreen)
{
    frmContacts* contacts = find();
    ASSERT_NE(contacts, nullptr);
    // The design size, a window fitted into 1280 x 800 with its frame, and the least.
    for (const QSize& size : {QSize(1024, 650), QSize(1024, 560), QSize(700, 330)}) {
        SCOPED_TRACE(size.height());
        contacts->resize(size);
        // The list and the buttons are mapped into the window's own coordinates, so they can be
        // compared whatever containers they sit in.
        const QRect list(contacts->lstContacts->mapTo(contacts, QPoint()), contacts->lstContacts->size());
        for (QPushButton* button : {contacts->cmdOk, contacts->cmdCancel}) {
            const QRect shown(button->mapTo(contacts, QPoint()), button->size());
            EXPECT_TRUE(contacts->rect().contains(shown)) << shown.y() << " in " << contacts->height();
            EXPECT_GT(shown.top(), list.bottom()) << "below the list";
        }
        // Cancel stands wholly to the left of OK, without overlap, at each size.
        EXPECT_LT(contacts->cmdCancel->x() + contacts->cmdCancel->width(), contacts->cmdOk->x());
    }
    screenshots::saveScreen(QStringLiteral("contactswindow-picker-fitted"));
    QTest::mouseClick(contacts->cmdOk, Qt::LeftButton);
    EXPECT_EQ(frmContacts::sharedIfOpen(), nullptr);
}

// Selecting a row fills the chooser at once, without waiting for OK. Cancel therefore only closes
// the window: the id and name already written stay.
TEST_F(ContactPicker, ASelectionWritesTheIdThenTheNameAndCancelKeepsIt)
{
    // Under the name frmAddSold, Bob's exact "Buyer" would preset that category and the list would
    // hide O'Brien, whom this test selects.
    hostWindow->setObjectName(QStringLiteral("frmAddWaiting"));  // a slot without a category
    fillBook();
    frmContacts* contacts = find();
    ASSERT_NE(contacts, nullptr);
    chooser->txtName->setText(QStringLiteral("An old buyer"));  // a name alone, as a host loads it
    selectRow(contacts, QStringLiteral("O'Brien"));
    EXPECT_EQ(chooser->txtId->text(), obrien);
    EXPECT_EQ(chooser->txtName->text(), QStringLiteral("O'Brien"));
    screenshots::saveScreen(QStringLiteral("contactswindow-picker"));
    QTest::mouseClick(contacts->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(frmContacts::sharedIfOpen(), nullptr);
    EXPECT_EQ(chooser->txtId->text(), obrien);
    EXPECT_FALSE(publicVar.editmode);
}

// With O'Brien in row 2 clicked first and Bob in row 1 added with Ctrl, the chooser gets Bob, the
// row with the smaller index.
TEST_F(ContactPicker, OfTwoSelectedRowsTheLowerIsPickedAndADoubleClickPicksAndCloses)
{
    hostWindow->setObjectName(QStringLiteral("frmAddWaiting"));
    fillBook();
    frmContacts* contacts = find();
    ASSERT_NE(contacts, nullptr);
    RecordList* list = contacts->lstContacts;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualRect(list->model()->index(1, 0)).center());
    ASSERT_EQ(list->selectedRows().size(), 2);
    EXPECT_EQ(chooser->txtName->text(), QStringLiteral("Bob"));

    // The plain click reduces the selection to Ann before the double-click. That closes the
    // picker, so `list` is not touched afterwards.
    const QPoint ann = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ann);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ann);
    EXPECT_EQ(chooser->txtName->text(), QStringLiteral("Ann"));
    EXPECT_EQ(frmContacts::sharedIfOpen(), nullptr);
}

// The picker outlives its host. A row can still be selected and has its tag, but the target has
// become null, so nothing is written and no message appears.
TEST_F(ContactPicker, AfterTheHostClosedASelectionChangesNothing)
{
    hostWindow->setObjectName(QStringLiteral("frmAddWaiting"));
    fillBook();
    frmContacts* contacts = find();
    ASSERT_NE(contacts, nullptr);
    // Destroys the chooser along with the host.
    hostWindow.reset();
    selectRow(contacts, QStringLiteral("Ann"));
    EXPECT_EQ(contacts->target(), nullptr);
    EXPECT_FALSE(contacts->currentRowTag().isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

// Both uses share one window, and the change goes one way: find() turns the open address book into
// a picker, and asking for the address book again does not turn it back.
TEST_F(ContactPicker, FindWhileTheAddressBookIsOpenTurnsItIntoThePicker)
{
    fillBook();
    frmContacts::showAddressBook(window->openHerd());
    frmContacts* open = frmContacts::sharedIfOpen();
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->contactPicker);
    EXPECT_EQ(find(), open);
    EXPECT_TRUE(open->contactPicker);
    frmContacts::showAddressBook(window->openHerd());
    EXPECT_TRUE(open->contactPicker) << "a picker stays one";
}

// The language file translates both titles, yet only the contacts window follows it; the add
// window keeps the program's own text.
TEST_F(ContactsWindow, AddIsTitledAsTheProgramSaysItUnderALanguageFile)
{
    useLanguageFile("Add New Contact,Neuer Kontakt\nContacts,Kontakte\n");
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    EXPECT_EQ(contacts->windowTitle(), QStringLiteral("Kontakte"));
    press(contacts, "btnAdd");
    ASSERT_NE(frmAddContact::sharedIfOpen(), nullptr);
    EXPECT_EQ(frmAddContact::sharedIfOpen()->windowTitle(), QStringLiteral("Add New Contact"));
}

// Every cell is quoted, empty ones too, a quote inside a cell is doubled, and a line break becomes
// a space, so each contact stays on one line of the file.
TEST_F(ContactsWindow, ExportWritesTheListAsCsvWithQuotedCells)
{
    addContact({.name = "Smith, John", .phone = "1"});
    addContact({.name = "The \"Big\" Farm", .notes = "two\nlines"});
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    const QString path = folder.filePath(QStringLiteral("contacts.csv"));
    QString suggested;
    // Answers the save dialog with a path in the test folder and keeps the file name the program
    // proposed.
    ScriptedChooser chooser([&](const QString&, const QString&, const QString& start) {
        suggested = QFileInfo(start).fileName();
        return path;
    });
    std::vector<QUrl> opened;
    const desktop::Opener previous = desktop::setOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    messages.answer(messages::Answer::Yes);  // the whole list, none being selected
    press(contacts, "btnExport");
    desktop::setOpener(previous);
    EXPECT_TRUE(suggested.startsWith(QStringLiteral("Contacts_")));
    EXPECT_EQ(QString::fromUtf8(testfiles::readFile(path)),
              QStringLiteral("\"Name\",\"Organization\",\"Address\",\"Phone\",\"Email\",\"Category\",\"Notes\"\n"
                             "\"Smith, John\",\"\",\"\",\"1\",\"\",\"\",\"\"\n"
                             "\"The \"\"Big\"\" Farm\",\"\",\"\",\"\",\"\",\"\",\"two lines\"\n"));
}

TEST_F(ContactsWindow, PdfWritesContactsPdfAndAnEmptyListHasNothingToPrint)
{
    ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
    QDir().mkpath(herdDocuments());
    const qint64 rex = addAnimal(QStringLiteral("Rex"));
    window->SetCurrentAnimal(QString::number(rex));
    addContact({.name = "Ann"});
    addContact({.name = "Bob"});
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    std::vector<QUrl> opened;
    const desktop::Opener previous = desktop::setOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    press(contacts, "btnPDF");
    desktop::setOpener(previous);
    // Stops the test here when nothing was opened, since front() on an empty vector is undefined.
    // The text shows what the program said instead and which animal was current.
    ASSERT_EQ(opened.size(), 1u) << messages.texts().join(QLatin1Char('|')).toStdString() << " animal "
                                 << (publicVar.A ? publicVar.A->name.toStdString() : "none");
    const QString written = opened.front().toLocalFile();
    EXPECT_EQ(QFileInfo(written).fileName(), QStringLiteral("Contacts.pdf"));
    EXPECT_TRUE(pdfTools::sound(written));
    EXPECT_TRUE(pdfTools::text(written).contains(QStringLiteral("Bob")));
    EXPECT_TRUE(messages.shown().empty());

    // A search that matches nobody empties the list while both contacts stay stored: the outputs
    // go by the rows shown. PDF and Print each give the message, hence twice.
    QTest::keyClicks(contacts->txtSearch, QStringLiteral("nobody"));
    ASSERT_EQ(contacts->lstContacts->rowCount(), 0);
    press(contacts, "btnPDF");
    press(contacts, "btnPrint");
    EXPECT_EQ(messages.texts(), (QStringList{"Nothing to print", "Nothing to print"}));
}

// Without a replacement, Import asks for a file, and a cancelled choice ends it silently. Once
// outputs.importContacts is set, the same button calls that function instead.
TEST_F(ContactsWindow, ImportReachesItsSeam)
{
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    QStringList fileChoices;
    {
        ScriptedChooser chooser([&fileChoices](const QString& title, const QString&, const QString&) {
            fileChoices << title;
            return QString(); // cancelled: nothing is said
        });
        press(contacts, "btnImport");
    }
    EXPECT_EQ(fileChoices, QStringList{QStringLiteral("Select a database file containing contacts")});
    EXPECT_TRUE(messages.texts().isEmpty());
    int imports = 0;
    contacts->outputs.importContacts = [&imports] { ++imports; };
    press(contacts, "btnImport");
    EXPECT_EQ(imports, 1);
}

// The menu and the toolbar item are tried in turn on the same window.
TEST_F(ContactsWindow, TheMainWindowsContactsCommandsOpenTheAddressBook)
{
    QAction* menu = window->findChild<QAction*>(QStringLiteral("mnuContacts"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    menu->trigger();
    frmContacts* contacts = frmContacts::sharedIfOpen();
    ASSERT_NE(contacts, nullptr);
    // Closed so that the window found at the end can only have come from the toolbar item.
    contacts->close();
    // The item comes with the toolbar of a later part: pressed here as one.
    QAction item;
    // The handler is called directly with this item, which is recognised by its object name. It is
    // a local object, so it is taken off the toolbar again before the test ends.
    item.setObjectName(QStringLiteral("btnContacts"));
    window->mainToolbar().Toolbar11->addAction(&item);
    window->mainToolbar().Toolbar11_Action(&item);
    window->mainToolbar().Toolbar11->removeAction(&item);
    EXPECT_NE(frmContacts::sharedIfOpen(), nullptr);
    EXPECT_TRUE(messages.shown().empty());
}

// Built on the main window's fixture directly, because ContactsFixture opens a database in SetUp.
// It therefore needs its own `messages`.
class ContactsWithoutDatabase : public MainWindowFixture {
protected:
    ScriptedMessages messages;
};

// Without a database the command gives one message and creates no contacts window.
TEST_F(ContactsWithoutDatabase, ToolsContactsAsksForADatabaseFirst)
{
    QAction* menu = window->findChild<QAction*>(QStringLiteral("mnuContacts"));
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"Please open a database first"});
    EXPECT_EQ(frmContacts::sharedIfOpen(), nullptr);
}

} // namespace
