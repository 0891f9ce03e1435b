// The reminders and cages windows in the user's language and text size: the
// captions translated once, in the user's size, and each caption whole in
// its box.
#include "windows/reminders/remindersfixture.h"

#include "base/language.h"
#include "base/languagedictionary.h"
#include "support/screenshots.h"
#include "windows/cages/frmcage.h"
#include "windows/journal/frmjournal.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

// Opens the reminders list, a reminder, the cages window and the journal in turn, with a small
// dictionary and font size 16 set beforehand in publicVar. Each window is checked by cutCaptions,
// which walks its labels and buttons and returns those too narrow for their text, so an empty list
// means that nothing is cut. Window titles and a few captions are also compared with the
// dictionary's words. The windows share one herd, and the journal step depends on the tree row
// inserted near the start.
class ListWindowsTextSize : public RemindersFixture {
protected:
    void TearDown() override
    {
        // Runs before the base TearDown because it still needs the main window, and closes what a
        // test stopped by a failed ASSERT left open.
        if (frmCage* cages = frmCage::sharedIfOpen()) cages->close();
        if (frmJournal* journal = window->editWindows().find<frmJournal>()) journal->close();
        RemindersFixture::TearDown();
    }
    // The captions whose text does not fit their box at its font.
    static QStringList cutCaptions(const QWidget* shown)
    {
        QStringList cut;
        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            // A wrapping label spreads its text over several lines, so the width of the text on
            // one line says nothing about it.
            if (!label->isVisibleTo(shown) || label->wordWrap() || label->text().isEmpty()) continue;
            if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
                cut << label->objectName();
        }
        for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(shown) || button->text().isEmpty()) continue;
            // Two pixels of shortfall are tolerated: a button 100 wide passes with a hint of 102,
            // while 103 is reported with its name, its text and "103/100".
            if (button->sizeHint().width() > button->width() + 2)
                cut << button->objectName() + QLatin1Char(' ') + button->text() + QLatin1Char(' ') + QString::number(button->sizeHint().width()) + QLatin1Char('/') + QString::number(button->width());
        }
        return cut;
    }
};

TEST_F(ListWindowsTextSize, CaptionsAreTranslatedOnceAndWholeAtTheLargestSize)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    // "Erinnerungen" is itself a key, so a title translated a second time would read "twice" and
    // fail the title check below.
    for (const auto& [program, user] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Not Done", "Offen"}, {"Reminders", "Erinnerungen"}, {"Erinnerungen", "twice"},
             {"Filter by", "Filtern"}, {"Cage / Tag Numbers", "Käfige"}})
        dictionary->insert(QString::fromUtf8(program), QString::fromUtf8(user));
    publicVar.dictLanguage = dictionary;
    publicVar.gIntFontSize = 16;
    add(QStringLiteral("2024-03-01"), QStringLiteral("Worm the herd"), QStringLiteral("n"));
    add(QStringLiteral("2024-03-02"), QStringLiteral("Clip nails"), QStringLiteral("yes"));
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, cage, tag) VALUES ('Ash', '7', '12')")));

    frmReminders::showReminders(window->openHerd());
    frmReminders* list = frmReminders::sharedIfOpen();
    ASSERT_NE(list, nullptr);
    list->optReminderDone[0]->click();
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Erinnerungen"));
    EXPECT_EQ(list->optReminderDone[1]->text(), QStringLiteral("Offen"));
    EXPECT_EQ(list->optReminderDone[0]->font().pointSize(), 16);
    EXPECT_EQ(cutCaptions(list), QStringList());
    screenshots::saveScreen(QStringLiteral("reminders-list-16"));
    list->lstReminders->setListIndex(0);
    list->lstReminders_DoubleClick();
    press(list, "btnAdd");
    ASSERT_NE(reminder(), nullptr);
    EXPECT_EQ(cutCaptions(reminder()), QStringList());
    screenshots::saveScreen(QStringLiteral("reminder-window-16"));
    reminder()->close();

    frmCage::showCages(window->openHerd());
    frmCage* cages = frmCage::sharedIfOpen();
    ASSERT_NE(cages, nullptr);
    EXPECT_EQ(cages->windowTitle(), QStringLiteral("Käfige"));
    EXPECT_EQ(cages->Frame1->title(), QStringLiteral("Filtern"));
    EXPECT_EQ(cutCaptions(cages), QStringList());
    screenshots::saveScreen(QStringLiteral("cages-window-16"));
    cages->close();

    // The last insert on this connection must still be the tree row for Ash; a row inserted by one
    // of the steps between would make this pick a wrong id.
    window->SetCurrentAnimal(QString::number(herdConnection().lastInsertId()));
    // The active tab decides which window the shared Add button opens, here the journal.
    publicVar.activeTab = QStringLiteral("Journal");
    window->recordBar().btnGenericAdd->click();
    frmJournal* journal = window->editWindows().find<frmJournal>();
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(cutCaptions(journal), QStringList());
    screenshots::saveScreen(QStringLiteral("journal-window-16"));
    // No step may have raised a message box; if one did, the failure prints its text.
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
