// Add, Add Bulk and Edit of the record button bar, pressed on the real main
// window over a small herd: which record window opens, titled and preset how,
// or filled from which row.
#include "mainwindowfixture.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "support/recordcontrols.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddhealth.h"
#include "windows/treatments/frmaddvaccination.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using recordcontrols::named;

namespace {

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;
using editwindows::Mode;

// Windows looked up by their name as text. openWindows() and closeRecordWindows() both walk this
// table, so a window kept out of it is neither reported nor closed between cases; the ones found
// by their type follow separately in both methods.
const char* const recordWindows[] = {
    "frmJournal",
    "frmAddWeight", "frmAddHeat",        "frmAddBreed",       "frmAddClutch",
    "frmAddBulkMating", "frmAddPurchase", "frmAddSold",   "frmAddProduce",     "frmAddExpenditure",
    "frmAddWaiting",
};

// Presses the bar's buttons on a main window with an open database. The tests choose the tab and
// the row by setting the shared state directly, press, and read the window that came up by its
// name.
class TabRecordEditing : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
    }
    void TearDown() override
    {
        // The lookup goes through `window`, so the record windows are closed while the main window
        // still stands.
        closeRecordWindows();
        MainWindowFixture::TearDown();
    }

    // The names pass through validate::rma before they are stored, and the tests then expect the
    // plain text in the windows. The number returned is the new row's id.
    qint64 addAnimal(const QString& prefix, const QString& name, const QString& sex = {})
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (prefix, name, sex) VALUES (?, ?, ?)"),
                                          {validate::rma(prefix), validate::rma(name), sex}));
        return herdConnection().lastInsertId();
    }
    // Hands the new id back as text, the form in which the sections keep their current rows. The
    // SQL is printed when the insert fails, and the test goes on.
    QString insert(const QString& sql, const QVariantList& values)
    {
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    // Zero stands for no animal and is passed on as an empty id, not as "0".
    void choose(qint64 animal) { window->SetCurrentAnimal(animal ? QString::number(animal) : QString()); }
    // Sets the key the buttons go by without a click on the page, which lets a test give keys that
    // no page has, and vary their case.
    void onTab(const char* key) { publicVar.activeTab = QString::fromLatin1(key); }

    void pressAdd() { window->recordBar().btnGenericAdd->click(); }
    void pressEdit() { window->recordBar().btnGenericEdit->click(); }

    // Used to fetch a window after a press; the tests check it for null before they read it.
    EditWindow* open(const char* name) const
    {
        return EditWindowRegistry::asEditWindow(window->editWindows().find(QString::fromLatin1(name)));
    }
    // The record windows open now, by name.
    QStringList openWindows() const
    {
        // The names come in the table's order, followed by the four found apart, and the tests
        // compare the whole list. A window from the table counts only while it is visible, the
        // others as soon as they are found.
        QStringList names;
        for (const char* name : recordWindows)
            if (QWidget* found = window->editWindows().find(QString::fromLatin1(name)); found && found->isVisible())
                names << QString::fromLatin1(name);
        if (frmAddRecord::sharedIfOpen()) names << QStringLiteral("frmAddRecord");
        if (window->editWindows().find<frmAddVaccination>()) names << QStringLiteral("frmAddVaccination");
        if (window->editWindows().find<frmAddDiet>()) names << QStringLiteral("frmAddDiet");
        if (window->editWindows().find<frmAddHealth>()) names << QStringLiteral("frmAddHealth");
        return names;
    }
    void closeRecordWindows()
    {
        for (const char* name : recordWindows)
            if (QWidget* found = window->editWindows().find(QString::fromLatin1(name))) found->close();
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        if (frmAddVaccination* treatments = window->editWindows().find<frmAddVaccination>()) treatments->close();
        if (frmAddDiet* diet = window->editWindows().find<frmAddDiet>()) diet->close();
        if (frmAddHealth* notes = window->editWindows().find<frmAddHealth>()) notes->close();
        // A closed window may only be marked for deletion. Sending the deferred deletes here
        // destroys it now, so the next case cannot find it again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads a control whatever its kind, so that a table of expected values needs only names and
    // texts. The kinds are tried in turn, and the first that fits gives the text.
    static QString text(const EditWindow* w, const char* name)
    {
        const QString control = QString::fromLatin1(name);
        if (const QLineEdit* field = named<QLineEdit>(w, control)) return field->text();
        if (const QPlainTextEdit* area = named<QPlainTextEdit>(w, control)) return area->toPlainText();
        if (const auto* notes = qobject_cast<const QTextEdit*>(named<QWidget>(w, control))) return notes->toPlainText();
        if (const QComboBox* combo = named<QComboBox>(w, control)) return combo->currentText();
        if (const QLabel* label = named<QLabel>(w, control)) return label->text();
        // A name chooser gives "name|id", so a right name with a wrong id still fails.
        if (named<nameChooser>(w, control)) return chosen(w, name);
        if (const contactChooser* contact = named<contactChooser>(w, control)) return contact->txtName->text();
        // A name that fits no control is a failure of its own; otherwise the empty text returned
        // would pass where an empty one is expected.
        ADD_FAILURE() << "no text control " << name;
        return {};
    }
    // The chooser's shown name and id, "name|id".
    static QString chosen(const EditWindow* w, const char* name)
    {
        // "none" tells a missing chooser from an empty one, which reads "|".
        const nameChooser* chooser = named<nameChooser>(w, QString::fromLatin1(name));
        return chooser ? chooser->txtName->text() + QLatin1Char('|') + chooser->txtId->text() : QStringLiteral("none");
    }

    // Stands for the whole test. Tests that count messages case by case make another one inside
    // their loop.
    ScriptedMessages messages;
};

// ---- Add ----

TEST_F(TabRecordEditing, AddOpensTheSubTabsWindowTitledAndPresetWithTheCurrentAnimal)
{
    const qint64 bella = addAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("female"));
    // The prefix and the name joined by a space, then the id: with id 1 this is "Oak Bella|1".
    const QString bellaChosen = QStringLiteral("Oak Bella|") + QString::number(bella);
    // The heat window opens only when all four lengths are numbers, and the table below has a Heat
    // case.
    herdSettings().proestrus = herdSettings().estrus = herdSettings().diestrus = herdSettings().anestrus = QStringLiteral("3");
    const struct {
        const char* tab;
        const char* window;
        const char* title;
        const char* chooser; // "" none preset
        bool forSaleOnly;
    } cases[] = {
        {"Journal", "frmJournal", "Add Journal", "picName", false},
        {"Weights", "frmAddWeight", "Add Weight", "picName", false},
        {"Heat", "frmAddHeat", "Add Heat Cycle", "picName", false},
        {"Mating", "frmAddBreed", "Add Mating", "picMother", false},
        {"Pairs", "frmAddBreed", "Add Mating", "picMother", false},
        {"Purchases", "frmAddPurchase", "Add Purchase", "picName", false},
        {"For Sale", "frmAddSold", "Add For Sale", "picName", true},
        {"Sold", "frmAddSold", "Add Sale", "picName", false},
        {"Produce", "frmAddProduce", "Add Produce", "picName", false},
        {"Expenditure", "frmAddExpenditure", "Add Finance Record", "picName", false},
        {"Waiting", "frmAddWaiting", "Add to waiting list", "", false},
    };
    // Each pass chooses the animal and the tab again and ends with its windows closed, so the list
    // of open windows can be compared with a single name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        choose(bella);
        onTab(c.tab);
        // Set the wrong way round on purpose, so the check below shows that Add itself clears it.
        publicVar.editmode = true;
        pressAdd();

        EXPECT_EQ(openWindows(), QStringList{QString::fromLatin1(c.window)});
        const EditWindow* added = open(c.window);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(added->mode(), Mode::Add);
        // A record being added has no row yet.
        EXPECT_TRUE(added->rowId().isEmpty());
        EXPECT_FALSE(publicVar.editmode);
        EXPECT_EQ(added->forSaleOnly, c.forSaleOnly);
        if (*c.chooser) {
            EXPECT_EQ(chosen(added, c.chooser), bellaChosen);
        }
        EXPECT_FALSE(added->hasUnsavedChanges()) << "presets are no input of the user";
        closeRecordWindows();
    }
    // Checked after the loop, so it covers the presses of all the cases.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TabRecordEditing, MatingAndPairsPresetTheParentBySexInTheMatingOrClutchWindow)
{
    // The word for egg layers picks the window whatever its case: "true" and "TRUE" give the
    // clutch window, empty and "False" the mating window. The sex, read the same way, picks the
    // chooser, and "undefined" fills neither.
    const struct {
        const char* egglayer;
        const char* sex;
        const char* window;
        const char* title;
        bool father;
        bool mother;
    } cases[] = {
        {"", "Male", "frmAddBreed", "Add Mating", true, false},
        {"False", "female", "frmAddBreed", "Add Mating", false, true},
        {"", "undefined", "frmAddBreed", "Add Mating", false, false},
        {"true", "male", "frmAddClutch", "Add Clutch", true, false},
        {"TRUE", "Female", "frmAddClutch", "Add Clutch", false, true},
    };
    for (const char* tab : {"Mating", "Pairs"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(tab) + " " + c.egglayer + " " + c.sex);
            // A new Rex for each pass, ten in all, so the id expected in the chooser cannot be
            // left over from the pass before.
            const qint64 rex = addAnimal(QString(), QStringLiteral("Rex"), QString::fromLatin1(c.sex));
            herdSettings().egglayer = QString::fromLatin1(c.egglayer);
            choose(rex);
            onTab(tab);
            pressAdd();

            const EditWindow* mating = open(c.window);
            ASSERT_NE(mating, nullptr);
            EXPECT_EQ(mating->windowTitle(), QString::fromLatin1(c.title));
            const QString rexChosen = QStringLiteral("Rex|") + QString::number(rex);
            // The parent that does not apply must be an empty chooser, "|", and not just some
            // other animal.
            EXPECT_EQ(chosen(mating, "picFather"), c.father ? rexChosen : QStringLiteral("|"));
            EXPECT_EQ(chosen(mating, "picMother"), c.mother ? rexChosen : QStringLiteral("|"));
            // Left set, this flag would keep the main window's lists from filling after the window
            // has opened.
            EXPECT_FALSE(window->dontFillList()) << "the lists keep filling";
            closeRecordWindows();
        }
    }
}

TEST_F(TabRecordEditing, TheHeatWindowTakesTheIdFirstAndIsLeftAloneWithoutAnAnimal)
{
    const qint64 bella = addAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("female"));
    // Numbers in all four settings, or Add would report them instead of opening the window.
    herdSettings().proestrus = herdSettings().estrus = herdSettings().diestrus = herdSettings().anestrus = QStringLiteral("3");
    onTab("Heat");

    choose(bella);
    // The name the animal shows wins over the one the id looks up.
    publicVar.A->titleName = QStringLiteral("Bella of Oak");
    pressAdd();
    EditWindow* heat = open("frmAddHeat");
    ASSERT_NE(heat, nullptr);
    // The id is Bella's while the name is the changed title, which shows that the two come from
    // different places.
    EXPECT_EQ(chosen(heat, "picName"), QStringLiteral("Bella of Oak|") + QString::number(bella));

    // A second Add with no animal: a new window, its chooser left empty.
    heat->setWindowTitle(QStringLiteral("anything"));
    choose(0);
    // The second press may replace the first window, so `heat` is not read after this line.
    pressAdd();
    EditWindow* second = open("frmAddHeat");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Add Heat Cycle"));
    EXPECT_EQ(chosen(second, "picName"), QStringLiteral("|"));
}

TEST_F(TabRecordEditing, HeatSettingsThatAreNoNumbersAreReportedAndNoWindowOpens)
{
    herdSettings().proestrus = QStringLiteral("3");
    // One word among three numbers is enough to stop the window. No animal is chosen in this test,
    // and the message is still about the settings.
    herdSettings().estrus = QStringLiteral("three");
    herdSettings().diestrus = herdSettings().anestrus = QStringLiteral("3");
    onTab("Heat");

    pressAdd();

    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{"Please enter numeric values in SETTINGS for the number of days for the "
                                            "four stages of the heat cycle."});
}

TEST_F(TabRecordEditing, TheAnimalTypeWordOpensTheAnimalRecordWindowBeforeAnyFixedKey)
{
    // "dogs" matches the type "Dogs" in spite of its case. With the type "Shows" the tab of that
    // name opens the animal window and not the show window, because the type is looked at first.
    // "Tree" and "Descendants" lead there too.
    const struct {
        const char* animalType;
        const char* tab;
    } cases[] = {{"Dogs", "dogs"}, {"Shows", "Shows"}, {"Dogs", "Tree"}, {"Dogs", "Descendants"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        herdSettings().animalType = QString::fromLatin1(c.animalType);
        onTab(c.tab);
        pressAdd();
        EXPECT_EQ(openWindows(), QStringList{"frmAddRecord"});
        EXPECT_EQ(frmAddRecord::sharedIfOpen()->mode(), records::RecordMode::Add);
        closeRecordWindows();
    }
}

TEST_F(TabRecordEditing, AnUnknownTabKeyOpensNothing)
{
    // "Journals" is here to show that a key must match as a whole: beginning like "Journal" is not
    // enough.
    for (const char* tab : {"Calendar", "", "Journals"}) {
        onTab(tab);
        publicVar.editmode = true;
        pressAdd();
        EXPECT_TRUE(openWindows().isEmpty()) << tab;
        // The flag is cleared even though no window opens.
        EXPECT_FALSE(publicVar.editmode) << tab;
    }
}

// Presses Add four times on the same tab: on no window, on an untouched one, and twice on one with
// typing in it, answered No and then Yes. The QPointers tell a window that was destroyed from one
// that was kept, which the name alone could not.
TEST_F(TabRecordEditing, AddPressedAgainAsksBeforeWhatWasTypedGoesAndOtherwiseOpensANewWindow)
{
    choose(addAnimal(QString(), QStringLiteral("Bella")));
    onTab("Journal");
    pressAdd();
    QPointer<EditWindow> first = open("frmJournal");
    ASSERT_TRUE(first);

    pressAdd();
    // The closed window is deleted only when this event is delivered; before that the QPointer
    // could still hold it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "untouched: closed for a new one";
    QPointer<EditWindow> second = open("frmJournal");
    ASSERT_TRUE(second);

    // Typed as key presses, so the window sees it as the user's input; the presets of Add do not
    // count as unsaved changes.
    QTest::keyClicks(named<QPlainTextEdit>(second, QStringLiteral("txtNote")), QStringLiteral("Wormed today"));
    // The answer is laid ready before the press, since the question is asked while the click is
    // being handled.
    messages.answer(messages::Answer::No);
    pressAdd();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(messages.texts(), QStringList{discardingClose::question()});
    ASSERT_TRUE(second) << "No keeps the typing";
    // The very same window, so no second one was opened beside it.
    EXPECT_EQ(open("frmJournal"), second.data());
    EXPECT_EQ(text(second, "txtNote"), QStringLiteral("Wormed today"));

    messages.answer(messages::Answer::Yes);
    pressAdd();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second) << "Yes lets it go";
    ASSERT_NE(open("frmJournal"), nullptr);
    // The new window starts empty: the typed note went with the old one.
    EXPECT_EQ(text(open("frmJournal"), "txtNote"), QString());
}

TEST_F(TabRecordEditing, AddBulkOpensTheBulkMatingWindowOnTheMatingsPageOnly)
{
    // Pairs is among these although its Add opens the same window as Mating does: the bulk window
    // belongs to the one page alone.
    for (const char* tab : {"Heat", "Pairs", "Journal"}) {
        onTab(tab);
        window->recordBar().btnGenericAddBulk->click();
        EXPECT_TRUE(openWindows().isEmpty()) << tab;
    }
    // Written in small letters, which shows that the case of the key does not matter here.
    onTab("mating");
    publicVar.editmode = true;
    window->recordBar().btnGenericAddBulk->click();
    EXPECT_EQ(openWindows(), QStringList{"frmAddBulkMating"});
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_FALSE(window->dontFillList());
}

// ---- Edit ----

TEST_F(TabRecordEditing, EditWithoutAChosenRowOpensNothingAndSaysNothing)
{
    // A new database has no current row in any section, so each of these keys meets an empty id,
    // or none at all. No animal has been chosen either, which is what the tree's keys would need.
    for (const char* tab : {"Journal", "Shows", "Treatments", "Diet", "Weights", "Heat", "Mating", "Pairs",
                            "Purchases", "Sold", "For Sale", "Produce", "Expenditure", "Waiting", "Tree",
                            "Documents", "Descendants"}) {
        onTab(tab);
        publicVar.editmode = false;
        pressEdit();
        EXPECT_TRUE(openWindows().isEmpty()) << tab;
        // Edit sets the flag before it looks for a row, so it stays true although nothing opened.
        EXPECT_TRUE(publicVar.editmode) << tab;
    }
    EXPECT_TRUE(messages.shown().empty());
}

// Each window keeps the mode it was opened or filled in, whatever the other
// sub-tabs' Add and Edit do to the program-wide edit flag meanwhile.
TEST_F(TabRecordEditing, AJournalWindowKeepsItsModeWhileAnotherTabAddsOrEdits)
{
    const qint64 bella = addAnimal(QString(), QStringLiteral("Bella"));
    const QString entry = insert(
        QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-03-05', '', 'x')"),
        {QString::number(bella)});
    // Both orders are tried. In the first the journal is an edit when Add clears the flag, in the
    // second an addition when Edit sets it, so a window that read the flag afresh would show the
    // wrong mode in either.
    const struct {
        bool editFirst;
        Mode mode;
        QString rowId;
    } cases[] = {{true, Mode::Edit, entry}, {false, Mode::Add, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editFirst ? "edited, then Add elsewhere" : "added, then Edit elsewhere without a row");
        choose(bella);
        onTab("Journal");
        // Set in both cases; Add must not take the row over, which is why its expected id is
        // empty.
        window->animalSection().currentJournalId = entry;
        c.editFirst ? pressEdit() : pressAdd();
        const QPointer<EditWindow> journal = open("frmJournal");
        ASSERT_TRUE(journal);

        onTab("Shows");
        // Without a row, Edit on this tab opens nothing but still sets the flag.
        window->animalSection().currentShowId.clear();
        c.editFirst ? pressAdd() : pressEdit();

        ASSERT_TRUE(journal);
        EXPECT_EQ(journal->mode(), c.mode);
        EXPECT_EQ(journal->rowId(), c.rowId);
        // The flag follows the last button pressed: false after the Add that comes second, true
        // after the Edit. Either way it is the opposite of the journal's own mode.
        EXPECT_EQ(publicVar.editmode, !c.editFirst);
        closeRecordWindows();
    }
}

// Each row is shown in the window the one before it left open: every control
// the fill owns is written, empty ones too.
TEST_F(TabRecordEditing, PurchaseSaleAndProduceWindowsShowTheChosenRowAndNothingOfTheRowBefore)
{
    // Decides the currency sign that the two money labels are expected to show.
    herdSettings().country = QStringLiteral("United Kingdom");
    const qint64 bella = addAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"));
    const QString bellaId = QString::number(bella);
    const QString bellaChosen = QStringLiteral("Oak Bella|") + bellaId;
    // Worked out with the program's own conversion, so the expected text follows the short date
    // form in use.
    const QString march = mysystem::convSqlToShortDate(QStringLiteral("2024-03-05"));
    // Puts the apostrophes through the same conversion as the stored names, while the windows must
    // show them plain: "O'Hara" goes in and comes out.
    const auto escaped = [](const char* text) { return validate::rma(QString::fromUtf8(text)); };
    const QString bought = insert(
        QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, purchasedFrom, Notes, Price) "
                       "VALUES (?, '2024-03-05', ?, ?, '120')"),
        {bellaId, escaped("O'Hara"), escaped("Vet's check")});
    // The sparse partner of the row above. Its date is a word that is no date, and the window must
    // show an empty field for it.
    const QString undated = insert(
        QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, Price) VALUES ('', 'last spring', '')"), {});
    // The sum owing is not stored but worked out: 250 less the deposit of 40 leaves 210, shown
    // plain in the field and as 210.00 with the sign in the label.
    const QString sold = insert(
        QStringLiteral("INSERT INTO soldstock (nameId, DateForSale, DateSold, SoldTo, Notes, Price, Deposit, Collected) "
                       "VALUES (?, '2024-03-05', '2024-03-05', ?, ?, '250', '40', '2024-03-05')"),
        {bellaId, escaped("O'Brien"), escaped("Paid in Bella's name")});
    // Without a deposit the whole 90 is owing. The two words that are no dates are treated
    // differently: "soon" is dropped from the date for sale, while the collected text is shown as
    // it was written.
    const QString unpaid = insert(QStringLiteral("INSERT INTO soldstock (nameId, DateForSale, Price, Collected) "
                                                 "VALUES ('', 'soon', '90', ?)"),
                                  {escaped("at Ann's show")});
    const QString eggs = insert(QStringLiteral("INSERT INTO produce (nameId, product, produceDate, amount, notes) "
                                               "VALUES (?, 'Eggs', '2024-03-05', '6.50', ?)"),
                                {bellaId, escaped("Brown, Bella's best")});
    const QString nothing = insert(QStringLiteral("INSERT INTO produce (nameId) VALUES ('')"), {});
    // The measure is looked up by the product's name, so "Eggs" brings "dozen", and the row
    // without a product must clear the label again.
    insert(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Eggs', 'dozen')"), {});

    FinanceSection& finance = window->financeSection();
    // Holds the address of the section's current row, so one loop can set the right one for each
    // tab. Each full row comes just before its sparse one; in the other order a value left behind
    // would not be noticed.
    const struct {
        const char* tab;
        QString* rowId;
        QString id;
        const char* window;
        std::vector<std::pair<const char*, QString>> controls;
    } cases[] = {
        {"Purchases", &finance.currentPurchaseId, bought, "frmAddPurchase",
         {{"txtID", bought}, {"picName", bellaChosen}, {"picSeller", "O'Hara"}, {"txtPurchaseNotes", "Vet's check"},
          {"txtDatePurchased", march}, {"txtPrice", "120"}}},
        {"Purchases", &finance.currentPurchaseId, undated, "frmAddPurchase",
         {{"txtID", undated}, {"picName", "|"}, {"picSeller", ""}, {"txtPurchaseNotes", ""}, {"txtDatePurchased", ""},
          {"txtPrice", ""}}},
        {"Sold", &finance.currentSoldId, sold, "frmAddSold",
         {{"txtID", sold}, {"picName", bellaChosen}, {"picBuyer", "O'Brien"}, {"txtPrice", "250"},
          {"txtDateForSale", march}, {"txtDeposit", "40"}, {"lblmnyDeposit", "\u00A340.00"}, {"txtOwing", "210"},
          {"lblmnyOwing", "\u00A3210.00"}, {"txtDateSold", march}, {"txtDateCollected", march},
          {"txtPurchaseNotes", "Paid in Bella's name"}}},
        {"Sold", &finance.currentSoldId, unpaid, "frmAddSold",
         {{"txtID", unpaid}, {"picName", "|"}, {"picBuyer", ""}, {"txtPrice", "90"}, {"txtDateForSale", ""},
          {"txtDeposit", ""}, {"lblmnyDeposit", "\u00A30.00"}, {"txtOwing", "90"}, {"lblmnyOwing", "\u00A390.00"},
          {"txtDateSold", ""}, {"txtDateCollected", "at Ann's show"}, {"txtPurchaseNotes", ""}}},
        {"Produce", &finance.currentProduceId, eggs, "frmAddProduce",
         {{"txtID", eggs}, {"picName", bellaChosen}, {"txtDate", march}, {"cboProduce", "Eggs"}, {"txtAmount", "6.50"},
          {"txtNotes", "Brown, Bella's best"}, {"lblProductMeasure", "dozen"}}},
        {"Produce", &finance.currentProduceId, nothing, "frmAddProduce",
         {{"txtID", nothing}, {"picName", "|"}, {"txtDate", ""}, {"cboProduce", ""}, {"txtAmount", ""},
          {"txtNotes", ""}, {"lblProductMeasure", ""}}},
    };
    // The windows are not closed between the passes, unlike in most tests here, because the second
    // row of each pair has to be filled into the window that showed the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " " + c.id.toStdString());
        onTab(c.tab);
        *c.rowId = c.id;
        pressEdit();
        EditWindow* edited = open(c.window);
        ASSERT_NE(edited, nullptr);
        EXPECT_EQ(edited->mode(), Mode::Edit);
        EXPECT_EQ(edited->rowId(), c.id);
        for (const auto& [name, value] : c.controls) EXPECT_EQ(text(edited, name), value) << name;
        // Filling the controls from a row must not count as typing, or closing the window would
        // ask about it.
        EXPECT_FALSE(edited->hasUnsavedChanges());
    }
}

// The three presses work on one window that stays open, and their order matters: Sold finds the
// mark unset, For Sale sets it, and Sold after that leaves it set. Closing the window in between
// would start from an unset mark again.
TEST_F(TabRecordEditing, ForSaleMarksTheSaleWindowAndSoldLeavesTheMarkAsItIs)
{
    const QString sale = insert(QStringLiteral("INSERT INTO soldstock (nameId, Price) VALUES ('', '90')"), {});
    window->financeSection().currentSoldId = sale;

    onTab("Sold");
    pressEdit();
    ASSERT_NE(open("frmAddSold"), nullptr);
    EXPECT_FALSE(open("frmAddSold")->forSaleOnly);

    onTab("For Sale");
    pressEdit();
    EXPECT_TRUE(open("frmAddSold")->forSaleOnly);
    EXPECT_EQ(open("frmAddSold")->rowId(), sale);

    onTab("Sold");
    pressEdit();
    EXPECT_TRUE(open("frmAddSold")->forSaleOnly);
}

TEST_F(TabRecordEditing, TheDietWindowKeepsTheListOptionItWasFilledWith)
{
    const QString feeding =
        insert(QStringLiteral("INSERT INTO diet (nameId, day, time, feed) VALUES ('', '3', '08:30', 'Hay')"), {});
    // Chooses option 1 before the press, because the window takes the index over when it is
    // filled.
    window->loadOptionRows(window->healthSection().cboDietOptions, 1);
    window->healthSection().currentDietId = feeding;
    onTab("Diet");

    pressEdit();

    frmAddDiet* diet = window->editWindows().find<frmAddDiet>();
    ASSERT_NE(diet, nullptr);
    EXPECT_EQ(diet->rowId(), feeding);
    // The index comes from the option box of the page and not from the stored diet row.
    EXPECT_EQ(diet->retainCboIndex, 1);
}

TEST_F(TabRecordEditing, AMonthlyProduceOptionListsNoRecordToEdit)
{
    const QString eggs = insert(QStringLiteral("INSERT INTO produce (nameId, product) VALUES ('', 'Eggs')"), {});
    for (const int option : {0, 1, 2, 3, 4, 5}) {
        onTab("Produce");
        // Set again on each pass, so that a press which opens nothing is due to the option and not
        // to a missing row.
        window->financeSection().currentProduceId = eggs;
        window->loadOptionRows(window->financeSection().cboProduceOptions, option);
        pressEdit();
        // Options 0 to 3 list single records and open the window; 4 and 5 list months, and the
        // same current id is then left alone.
        const bool monthly = option >= 4;
        EXPECT_EQ(openWindows(), monthly ? QStringList{} : QStringList{"frmAddProduce"}) << option;
        closeRecordWindows();
    }
}

TEST_F(TabRecordEditing, PairsAsksFirstAndOpensTheAnimalOnlyOnYes)
{
    const qint64 bella = addAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"));
    const qint64 dotted = addAnimal(QString(), QStringLiteral("........."));
    // The question needs an animal with a real name. Bella is asked about and opened only on Yes;
    // the animal named with dots and the id 999, which belongs to no animal added here, are passed
    // over without a question, even with a Yes laid ready.
    const struct {
        qint64 animal;
        messages::Answer answer;
        bool asked;
        bool opens;
    } cases[] = {
        {bella, messages::Answer::No, true, false},
        {bella, messages::Answer::Yes, true, true},
        {dotted, messages::Answer::Yes, false, false},
        {999, messages::Answer::Yes, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animal);
        // Closing the animal record window reloads the page shown.
        onTab("Pairs");
        // New for each case, so an answer that was not used up cannot serve the next one.
        ScriptedMessages answers;
        answers.answer(c.answer);
        window->breedingSection().currentPairsId = QString::number(c.animal);
        pressEdit();

        if (c.asked) {
            ASSERT_EQ(answers.shown().size(), 1u);
            // The full name with the prefix is put into the question, though only the id was
            // given.
            EXPECT_EQ(answers.shown()[0].text, QStringLiteral("Do you want to edit the record for Oak Bella?"));
            EXPECT_EQ(answers.shown()[0].title, QStringLiteral("Edit this record"));
            EXPECT_TRUE(answers.shown()[0].question);
        } else {
            EXPECT_TRUE(answers.shown().empty());
        }
        EXPECT_EQ(openWindows(), c.opens ? QStringList{"frmAddRecord"} : QStringList{});
        if (c.opens) {
            EXPECT_EQ(frmAddRecord::sharedIfOpen()->id(), QString::number(bella));
            // Tells the animal window which page to load again; the word is "Litters" although the
            // tab's key is "Pairs".
            EXPECT_EQ(frmAddRecord::sharedIfOpen()->pageToRefresh, QStringLiteral("Litters"));
        }
        closeRecordWindows();
    }
}

TEST_F(TabRecordEditing, EditOnTheAnimalTabEditsTheCurrentAnimalOrEverySelectedOne)
{
    const qint64 bella = addAnimal(QString(), QStringLiteral("Bella"));
    addAnimal(QString(), QStringLiteral("Rex"));
    addAnimal(QString(), QStringLiteral("Tess"));
    // Fills the search list from the file; the cases below select up to three of its rows.
    window->searchPane().searchCharacter();
    RecordList* search = window->searchPane().lstSearch;
    ASSERT_GE(search->rowCount(), 3);

    // Two or more selected rows mean editing them together, with or without a current animal. With
    // one or none it is the current animal that is edited, and with neither there is only the
    // message.
    const struct {
        int selected;
        qint64 current;
        records::RecordMode mode; // ignored when nothing opens
        const char* message;
    } cases[] = {
        {3, bella, records::RecordMode::MultiEdit, ""},
        {2, 0, records::RecordMode::MultiEdit, ""},
        {1, bella, records::RecordMode::Edit, ""},
        {0, bella, records::RecordMode::Edit, ""},
        {0, 0, records::RecordMode::Add, "No record selected in SEARCH list."},
    };
    onTab("Dogs");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // The selection outlasts a pass, so it is emptied before the rows of the next case are
        // added one by one.
        search->clearSelection();
        for (int row = 0; row < c.selected; ++row)
            search->selectionModel()->select(search->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Chosen after the rows, so the current animal is the one the case asks for, whatever the
        // selecting did.
        choose(c.current);
        ScriptedMessages said;
        pressEdit();

        if (*c.message) {
            EXPECT_TRUE(openWindows().isEmpty());
            EXPECT_EQ(said.texts(), QStringList{QString::fromLatin1(c.message)});
        } else {
            EXPECT_TRUE(said.shown().empty());
            ASSERT_EQ(openWindows(), QStringList{"frmAddRecord"});
            EXPECT_EQ(frmAddRecord::sharedIfOpen()->mode(), c.mode);
            if (c.mode == records::RecordMode::Edit) {
                // Asked only for a single edit, which works on one id; the other cases that open a
                // window edit several animals.
                EXPECT_EQ(frmAddRecord::sharedIfOpen()->id(), QString::number(bella));
            }
        }
        closeRecordWindows();
    }
}

TEST_F(TabRecordEditing, EveryListsDoubleClickEditsItsRow)
{
    const QString bought = insert(QStringLiteral("INSERT INTO purchases (nameId, Price) VALUES ('', '120')"), {});
    const QString feeding = insert(QStringLiteral("INSERT INTO diet (nameId, feed) VALUES ('', 'Hay')"), {});
    // Pairs each list with the field its row id is kept in, and with the window that the row
    // belongs to.
    const struct {
        RecordList* list;
        const char* tab;
        QString* rowId;
        QString id;
        QStringList opens;
    } cases[] = {
        {window->financeSection().lstPurchases, "Purchases", &window->financeSection().currentPurchaseId, bought,
         {"frmAddPurchase"}},
        {window->healthSection().lstDiet, "Diet", &window->healthSection().currentDietId, feeding, {"frmAddDiet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        onTab(c.tab);
        *c.rowId = c.id;
        // Shown directly, because the tab key was set without a click and the list's page need not
        // be in front; the mouse event needs a laid out row to hit.
        c.list->show();
        // The list is given one row of one cell, the id, in place of what it held, so row 0 is
        // known to be the stored record.
        c.list->setRows(std::vector<QStringList>{QStringList{c.id}});
        // Sent to the viewport, since the position from visualRect() is counted in its
        // coordinates.
        QTest::mouseDClick(c.list->viewport(), Qt::LeftButton, {},
                           c.list->visualRect(c.list->model()->index(0, 0)).center());
        EXPECT_EQ(openWindows(), c.opens);
        closeRecordWindows();
    }
}

// A window opened on a stored row is an edit: titled so, Update and Delete,
// and the row's animal named (by its chooser, or by the title where the
// window shows no chooser), whichever animal is current.
TEST_F(TabRecordEditing, EveryRecordWindowOpenedOnARowIsTitledAsAnEditAndNamesTheRowsAnimal)
{
    // Bella is current while the stored rows are Rex's, so a window that took the current animal
    // instead of the row's would show the wrong name.
    choose(addAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("female")));
    const QString rex = QString::number(addAnimal(QString(), QStringLiteral("Rex"), QStringLiteral("male")));
    // Binds Rex's id to the one placeholder of each statement; the other values are written out in
    // the SQL.
    const auto row = [&](const char* sql) { return insert(QString::fromLatin1(sql), {rex}); };
    AnimalSection& animals = window->animalSection();
    HealthSection& health = window->healthSection();
    FinanceSection& finance = window->financeSection();
    const struct {
        const char* tab;
        QString* rowId;
        QString id;
        const char* window;
        const char* title;  // the title starts so
        const char* namer;  // the chooser naming the animal; "" the title does
    } cases[] = {
        {"Journal", &animals.currentJournalId,
         row("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-03-05', '09:00', 'Fed')"),
         "frmJournal", "Edit Journal", "picName"},
        {"Shows", &animals.currentShowId, row("INSERT INTO shows (nameId, show, showDate) VALUES (?, 'Spring', '2024-03-05')"),
         "frmAddShow", "Edit Show Result", "picName"},
        {"Treatments", &health.currentVaccinationId,
         row("INSERT INTO vaccinations (nameId, dueDate, vaccination, done) VALUES (?, '2024-03-05', 'Rabies', 'no')"),
         "frmAddVaccination", "Edit treatment for Rex", ""},
        {"Diet", &health.currentDietId, row("INSERT INTO diet (nameId, day, time, feed) VALUES (?, '3', '08:30', 'Hay')"),
         "frmAddDiet", "Edit Diet - Rex", ""},
        {"Weights", &health.currentWeightId,
         row("INSERT INTO weights (nameId, weightDate, weight) VALUES (?, '2024-03-05', '12')"), "frmAddWeight",
         "Edit Weight", "picName"},
        {"Heat", &window->breedingSection().currentHeatId,
         row("INSERT INTO heat (nameId, proestrusDate) VALUES (?, '2024-03-05')"), "frmAddHeat", "Edit Heat Cycle",
         "picName"},
        {"Purchases", &finance.currentPurchaseId,
         row("INSERT INTO purchases (nameId, DatePurchased, Price) VALUES (?, '2024-03-05', '120')"), "frmAddPurchase",
         "Edit Purchase Information", "picName"},
        {"Sold", &finance.currentSoldId,
         row("INSERT INTO soldstock (nameId, DateForSale, Price) VALUES (?, '2024-03-05', '90')"), "frmAddSold",
         "Edit Sale Information", "picName"},
        {"Produce", &finance.currentProduceId,
         row("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Eggs', '2024-03-05', '6')"),
         "frmAddProduce", "Edit Produce", "picName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        onTab(c.tab);
        *c.rowId = c.id;
        pressEdit();
        EditWindow* edited = open(c.window);
        ASSERT_NE(edited, nullptr);
        EXPECT_EQ(edited->mode(), Mode::Edit);
        EXPECT_EQ(edited->rowId(), c.id);
        // Only the beginning is compared, because a title may go on after it.
        EXPECT_TRUE(edited->windowTitle().startsWith(QString::fromLatin1(c.title)))
            << edited->windowTitle().toStdString();
        // Where the window has a chooser its text is read, which holds name and id; otherwise the
        // title has to carry the name.
        const QString naming = *c.namer ? text(edited, c.namer) : edited->windowTitle();
        EXPECT_TRUE(naming.contains(QStringLiteral("Rex"))) << naming.toStdString();
        EXPECT_FALSE(naming.contains(QStringLiteral("Bella"))) << naming.toStdString();
        // The windows do not agree on the name of their save button, so the second name is tried
        // when the first is not found.
        const auto* update = named<QPushButton>(edited, QStringLiteral("cmdSave"));
        const auto* saveButton = update ? update : named<QPushButton>(edited, QStringLiteral("btnSave"));
        ASSERT_NE(saveButton, nullptr);
        EXPECT_EQ(saveButton->text(), QStringLiteral("Update"));
        screenshots::saveScreen(QStringLiteral("edit-title-") + QString::fromLatin1(c.tab));
        // Closed through its own pointer, since closeRecordWindows() does not look for frmAddShow.
        // The deferred delete then clears it away before the next case.
        edited->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- without a database ----

class TabRecordEditingClosed : public MainWindowFixture {};

TEST_F(TabRecordEditingClosed, EditingTheCurrentRecordAsksForADatabaseFirst)
{
    ScriptedMessages said;
    // Goes by the menu command and not the bar's button; the message takes the place of the record
    // window.
    window->mnuEdit->trigger();
    EXPECT_EQ(said.texts(), QStringList{"Please open a database first"});
    EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr);
}

// ---- the bar arranged from the right ----

TEST_F(TabRecordEditing, TheBarArrangedFromTheRightEndsAtTheWindowsEdgeAndLeavesNoGapForNone)
{
    RecordBar& bar = window->recordBar();
    onTab("Heat");
    // Brings Delete onto the bar first, so its absence later shows that the new arrangement hides
    // what it does not name.
    bar.sortToolbar({bar.btnGenericDelete});
    // A marked text on a button that is not in the list below; it must come through the arranging
    // unchanged.
    bar.btnGenericCalendar->setText(QStringLiteral("kept"));

    // The list is given from left to right, with an empty entry in the middle that must take up no
    // room.
    bar.sortToolbarright({bar.btnGenericAdd, nullptr, bar.btnGenericEdit});

    QWidget* area = window->contentArea();
    // Buttons are measured in the content area's coordinates, because the right edge they are to
    // end at is the window's and not that of their container.
    const auto inWindow = [area](const QWidget* button) { return QRect(button->mapTo(area, QPoint(0, 0)), button->size()); };
    const int top = bar.buttonContainer->mapTo(area, QPoint(0, 0)).y() + 5;
    // Laid out from the right with gaps of 3. In an area 1000 wide Edit starts at 1000 - 3 - 63 =
    // 934.
    EXPECT_EQ(inWindow(bar.btnGenericEdit), QRect(area->width() - 3 - 63, top, 63, bar.btnGenericEdit->height()));
    // Continues to the left of Edit: 934 - 3 - 129 = 802 in the same example, so Add ends at 931,
    // a single gap before Edit. Room kept for the empty entry would push it further left.
    EXPECT_EQ(inWindow(bar.btnGenericAdd), QRect(area->width() - 3 - 63 - 3 - 129, top, 129, bar.btnGenericAdd->height()));
    // Asks whether the button would show if the window did, so the check does not depend on the
    // window being on screen.
    EXPECT_TRUE(bar.btnGenericAdd->isVisibleTo(window));
    EXPECT_TRUE(bar.btnGenericEdit->isVisibleTo(window));
    EXPECT_FALSE(bar.btnGenericDelete->isVisibleTo(window));
    // The text follows the tab's key set at the start, so arranging the bar also renames the
    // button for the page.
    EXPECT_EQ(bar.btnGenericAdd->text(), QStringLiteral("Add Heat"));
    EXPECT_EQ(bar.btnGenericCalendar->text(), QStringLiteral("kept"));
}

} // namespace
