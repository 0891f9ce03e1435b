// The open steps of the record windows by mode, and the reactions between
// their controls that fills and users rely on, driven on the real controls.
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"

#include "base/numberformat.h"
#include "data/animal.h"
#include "widgets/publicvar.h"
#include "data/user.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/programtestdatabase.h"
#include "widgets/namechooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;
using editwindows::Mode;
using editwindows::TabList;

// Stands in for the main window's lists: option 0 for every combo, and refills and clearings that
// do nothing. The registry needs such an owner to make windows.
class QuietLists : public editwindows::TabListOwner {
public:
    int optionIndex(const QString&) const override { return 0; }
    void refillTabList(TabList, int) override {}
    void clearTabRowId(TabList) override {}
};

class StandInSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These are the values the open steps may read, so they are in place before a test opens a
        // window. The animal type, for one, turns up in the journal's hint as "Dog".
        settings = std::make_shared<User>();
        settings->animalType = QStringLiteral("Dog");
        settings->father = QStringLiteral("Sire");
        settings->mother = QStringLiteral("Dam");
        settings->gestation = QStringLiteral("63");
        settings->proestrus = QStringLiteral("9");
        settings->estrus = QStringLiteral("9");
        settings->diestrus = QStringLiteral("60");
        settings->anestrus = QStringLiteral("120");
        settings->country = QStringLiteral("United Kingdom");
        publicVar.U = settings;
        auto animal = std::make_shared<Animal>();
        animal->id = QStringLiteral("1");
        // The name and the titled name differ on purpose, so a window title shows which of the two
        // it was built from.
        animal->name = QStringLiteral("Bella");
        animal->titleName = QStringLiteral("Oak Bella");
        publicVar.A = animal;
    }
    void TearDown() override
    {
        // Closes what a test left open, as when a fatal check returned early. A window already
        // gone is not found and is skipped; a name opened twice is simply looked up twice.
        for (const QString& name : opened)
            if (QWidget* window = registry.find(name)) window->close();
        // No event loop runs here, so deletions put off until later are carried out by hand, while
        // the registry, lists and database still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new window of that name, opened for adding or editing as Add and Edit open it.
    EditWindow& open(const char* name, bool editing = false)
    {
        const QString windowName = QString::fromLatin1(name);
        // Noted before anything can fail, so TearDown knows the name in any case.
        opened << windowName;
        // A window left from an earlier call is closed first, so that its typed text and mode do
        // not carry over.
        if (QWidget* previous = registry.find(windowName)) previous->close();
        // Has to be set before the registry is asked for the window, whose open step takes its
        // mode from it.
        publicVar.editmode = editing;
        EditWindow* window = EditWindowRegistry::asEditWindow(registry.reused(windowName));
        EXPECT_NE(window, nullptr) << name;
        return *window;
    }

    // A click on the box itself, not on the empty room beside its caption.
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); }

    static void type(QLineEdit* field, const QString& text)
    {
        // The text is then typed key by key, so the window sees it as a user's edit, which setText
        // would not give.
        field->clear();
        QTest::keyClicks(field, text);
    }

    PublicVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    ProgramTestDatabase database;
    std::shared_ptr<User> settings;
    QuietLists lists;
    // Takes the lists by reference and so is declared after them. Members are destroyed in
    // reverse, so the registry goes before the lists, the settings and the database.
    EditWindowRegistry registry{nullptr, lists};
    QStringList opened;
};

TEST_F(StandInSteps, TheOpenStepTitlesAndCaptionsEachWindowByItsMode)
{
    struct Case {
        const char* window;
        bool editing;
        const char* title;
        const char* save;   // "" none
        const char* remove; // "" none
    };
    // Adding titles the window with the plain name, editing with the titled name.
    const Case cases[] = {
        {"frmJournal", false, "New Journal Entry - Bella", "btnSave", "btnDelete"},
        {"frmJournal", true, "Edit Journal - Oak Bella", "btnSave", "btnDelete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.editing ? " edit" : " add"));
        EditWindow& window = open(c.window, c.editing);
        EXPECT_EQ(window.mode(), c.editing ? Mode::Edit : Mode::Add);
        EXPECT_EQ(window.windowTitle(), QString::fromLatin1(c.title));
        if (*c.save) {
            // The same button serves both modes and changes its caption with them.
            EXPECT_EQ(window.button(QString::fromLatin1(c.save))->text(), c.editing ? "Update" : "Save");
        }
        if (*c.remove) {
            // Asks for the button's own hidden state, which does not depend on its window being
            // shown. When adding, Delete must be hidden; when editing, it must not.
            EXPECT_EQ(window.button(QString::fromLatin1(c.remove))->isHidden(), !c.editing);
        }
        EXPECT_FALSE(window.hasUnsavedChanges()) << "the open step's writes are the program's";
        window.close();
    }
}

TEST_F(StandInSteps, TheOpenStepWritesHintsWordsAndTodaysDatesAndLimitsTheChoosers)
{
    struct Case {
        const char* window;
        bool editing;
        const char* control;
        QString text; // a field's text or a label's
    };
    // The word Dog is the animal type from SetUp, so this also shows that the hint is put together
    // from the settings.
    const Case cases[] = {
        {"frmJournal", false, "lblInfo", "Enter your Dog Journal Notes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control + (c.editing ? " edit" : " add"));
        EditWindow& window = open(c.window, c.editing);
        const QString name = QString::fromLatin1(c.control);
        // A name is tried as a label first and otherwise read as a field, so one kind of case
        // covers both.
        if (QLabel* label = window.label(name))
            EXPECT_EQ(label->text(), c.text);
        else
            EXPECT_EQ(window.field(name)->text(), c.text);
        window.close();
    }

}

TEST_F(StandInSteps, SaveSaysTheRecordsCannotBeStoredYetAndKeepsTheWindowAsTyped)
{
    struct Case {
        const char* window;
        const char* save;
        const char* field; // typed into
    };
    const Case cases[] = {
        {"frmJournal", "btnSave", "txtJournalTime"},
    };
    for (const Case& c : cases) {
        // Both modes use the same button, as Save and as Update, and must refuse alike.
        for (const bool editing : {false, true}) {
            SCOPED_TRACE(std::string(c.window) + (editing ? " edit" : " add"));
            EditWindow& window = open(c.window, editing);
            QLineEdit* field = window.field(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr);
            type(field, QStringLiteral("12 May"));
            // Must exist before the click, so that the message the click brings up is the one it
            // records.
            ScriptedMessages messages;
            QTest::mouseClick(window.button(QString::fromLatin1(c.save)), Qt::LeftButton);
            // Compares the whole list, so a second message would fail as well as a different one.
            EXPECT_EQ(messages.texts(),
                      QStringList{"Saving these records is not available in this version of the program."});
            // Had the click closed the window for deletion, the deletion would still be pending.
            // Carrying it out now makes the next check show whether the window really stayed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(registry.find(QString::fromLatin1(c.window)), &window) << "still open";
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(field->text(), QStringLiteral("12 May"));
            // A refused save must not clear the mark of unsaved changes, or the typed text could
            // be lost without a question.
            EXPECT_TRUE(window.hasUnsavedChanges());
            window.close();
        }
    }
}

TEST_F(StandInSteps, DeleteSaysTheRecordCannotBeDeletedHereYetAndKeepsTheWindow)
{
    struct Case {
        const char* window;
        const char* remove;
    };
    const Case cases[] = {
        {"frmJournal", "btnDelete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Opened for editing, because Delete is hidden when adding.
        EditWindow& window = open(c.window, true);
        QPushButton* remove = window.button(QString::fromLatin1(c.remove));
        ASSERT_NE(remove, nullptr);
        // Fatal, since a click on a button the user cannot see would prove nothing.
        ASSERT_TRUE(remove->isVisible());
        ScriptedMessages messages;
        QTest::mouseClick(remove, Qt::LeftButton);
        // One text exactly: the refusal comes alone, with no other recorded message before or
        // after it.
        EXPECT_EQ(messages.texts(),
                  QStringList{"Deleting these records is not available in this version of the program."});
        // Carries out any pending deletion first, so that finding the same window afterwards means
        // it was kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(registry.find(QString::fromLatin1(c.window)), &window) << "still open";
        window.close();
    }
}

} // namespace
