// An animal whose note is millions of letters long, clicked in the search
// list: its row is read aside, never on the window's turn; meanwhile no
// animal is current and the Individual tab says it is loading; then the
// animal shows whole, and a save keeps its note whole.
#include "windows/mainwindow/mainwindowfixture.h"

#include "base/backgroundrun.h"
#include "data/animals/animal.h"
#include "data/animals/animalrow.h"
#include "data/records/animalsave.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/longtext.h"
#include "support/eventturns.h"
#include "support/scriptedmessages.h"
#include "support/statementlog.h"
#include "support/waitfor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Over a megabyte stored: letters of two, three and four bytes, a stored
// ampersand ("-chr38-", shown as "&") and line ends.
QString storedLongNote()
{
    return QStringLiteral("\u2603 -chr38- \U0001F415 rosette\n").repeated(animalRecord::longNoteBytes / 14);
}

QString shownNote(const QString& stored) { return QString(stored).replace(QStringLiteral("-chr38-"), QStringLiteral("&")); }

class LongNoteClick : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        path = openDatabase();
        section().tabstripIndividual->setValue(0);
    }
    void TearDown() override
    {
        // No read of the file outlives the test.
        EXPECT_TRUE(testwait::until([this] { return !background::readersAtWork(path); }, "the reads aside to end"));
        MainWindowFixture::TearDown();
    }

    AnimalSection& section() { return window->animalSection(); }
    QTextEdit* summary() { return section().lblIndividual; }

    QString addWith(const QString& name, const QString& note)
    {
        const QString id = QString::number(addAnimal(name));
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("UPDATE tree SET prefix = 'Oak', callname = 'Bee', sex = 'Female', notes = ? WHERE id = ?"), {note, id}));
        return id;
    }
    QString stored(const QString& id, const char* column) const
    {
        db::Statement statement = herdConnection().prepare(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(QLatin1String(column)));
        if (!statement.isValid() || !statement.bindAll({id}) || statement.step() != db::Statement::Step::Row)
            return QStringLiteral("<no row>");
        return statement.text(0);
    }
    // Every animal in the search list.
    void listAll()
    {
        SearchPane& pane = window->searchPane();
        pane.txtFind->clear();
        pane.searchCharacter();
    }
    // The search list's place of the animal's row.
    QPoint rowOf(const QString& name)
    {
        RecordList* list = window->searchPane().lstSearch;
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->cell(row, 0).contains(name)) return list->visualRect(list->model()->index(row, 0)).center();
        ADD_FAILURE() << "no row of " << name.toStdString();
        return {};
    }
    void click(const QString& name)
    {
        const QPoint at = rowOf(name);
        QTest::mouseClick(window->searchPane().lstSearch->viewport(), Qt::LeftButton, {}, at);
    }
    bool current(const QString& id) const { return publicVar.A && publicVar.A->id == id; }
    ::testing::AssertionResult wholeSummary()
    {
        return testwait::until([this] { return !longText::isFilling(*summary()); }, "the whole summary");
    }

    QString path;
};

TEST_F(LongNoteClick, TheRowIsReadAsideAndTheAnimalThenShowsWhole)
{
    ScriptedMessages local;
    const QString note = storedLongNote();
    const QString id = addWith(QStringLiteral("Bella"), note);
    const QString otherId = addWith(QStringLiteral("Rex"), QStringLiteral("Quiet"));
    listAll();
    click(QStringLiteral("Rex"));
    ASSERT_TRUE(current(otherId));
    StatementLog log(herdConnection());

    click(QStringLiteral("Bella"));
    // No turn of the event loop yet: the read aside cannot have come back.
    EXPECT_TRUE(log.starting(animalRow::fullQuery).empty()) << "the row was read on the window's turn";
    ASSERT_TRUE(publicVar.A);
    EXPECT_EQ(publicVar.A->id, QString()) << "a half-read animal is current";
    EXPECT_EQ(window->lblSubjectAnimal->text(), QString());
    EXPECT_TRUE(longText::lacksTyping(*summary())) << "the box awaits the summary";
    EXPECT_FALSE(longText::text(*summary()).contains(QLatin1String("Quiet"))) << "the previous animal stays shown";
    EXPECT_NE(summary()->findChild<QLabel*>(QStringLiteral("longTextProgress")), nullptr);

    ASSERT_TRUE(testwait::until([&] { return current(id); }, "the animal read aside"));
    EXPECT_EQ(publicVar.A->notes, shownNote(note));
    EXPECT_EQ(publicVar.A->titleName, QStringLiteral("Oak Bella"));
    EXPECT_TRUE(window->lblSubjectAnimal->text().startsWith(QLatin1String("Oak Bella - ")))
        << window->lblSubjectAnimal->text().toStdString();
    ASSERT_TRUE(wholeSummary());
    const QString shown = longText::text(*summary());
    EXPECT_TRUE(shown.contains(shownNote(note)));
    EXPECT_TRUE(section().grpIndividual->title().startsWith(QLatin1String("Oak Bella  (Bee)")))
        << section().grpIndividual->title().toStdString();
    EXPECT_EQ(window->individualText(), shown) << "the record bar's copy takes the whole summary";
    EXPECT_TRUE(log.starting(animalRow::fullQuery).empty()) << "the row was read on the window's turn";
    EXPECT_EQ(local.texts(), QStringList{});
}

// Clicked on before the long note came, another animal is the one shown:
// the first read leaves nothing behind.
TEST_F(LongNoteClick, AnotherAnimalClickedMeanwhileIsTheOneShown)
{
    ScriptedMessages local;
    const QString longId = addWith(QStringLiteral("Bella"), storedLongNote());
    const QString otherId = addWith(QStringLiteral("Rex"), QStringLiteral("Quiet"));
    listAll();

    click(QStringLiteral("Bella"));
    click(QStringLiteral("Rex"));
    ASSERT_TRUE(current(otherId));
    ASSERT_TRUE(testwait::until([this] { return !background::readersAtWork(path); }, "the first read to end"));
    ASSERT_TRUE(testwait::turns(3));
    ASSERT_TRUE(wholeSummary());

    EXPECT_TRUE(current(otherId));
    EXPECT_TRUE(window->lblSubjectAnimal->text().startsWith(QLatin1String("Oak Rex - ")));
    EXPECT_TRUE(longText::text(*summary()).contains(QLatin1String("Quiet")));
    EXPECT_FALSE(longText::text(*summary()).contains(QLatin1String("rosette")));
    EXPECT_FALSE(current(longId));
    EXPECT_EQ(local.texts(), QStringList{});
}

// The record opened from the list after the click, typed into and saved:
// the note stored is the whole note, and the window shows the animal anew.
TEST_F(LongNoteClick, ASaveAfterTheClickKeepsTheWholeNote)
{
    ScriptedMessages local;
    const QString note = storedLongNote();
    const QString id = addWith(QStringLiteral("Bella"), note);
    addWith(QStringLiteral("Rex"), QStringLiteral("Quiet"));
    listAll();
    click(QStringLiteral("Bella"));
    ASSERT_FALSE(current(id)) << "the test opens the record while the animal is read";
    // Opened while the animal is still read: the record window reads it itself.
    QTest::mouseDClick(window->searchPane().lstSearch->viewport(), Qt::LeftButton, {}, rowOf(QStringLiteral("Bella")));
    frmAddRecord* record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr) << "the double-click opened no record";
    auto* notes = record->control<QTextEdit>(QStringLiteral("txtAwards"));
    auto* tabs = record->control<TabPanel>(QStringLiteral("TabAddRecord"));
    ASSERT_TRUE(testwait::until([&] { return tabs->isEnabled() && !longText::isFilling(*notes); }, "the record's note"));
    ASSERT_TRUE(current(id));

    auto* callName = record->control<QLineEdit>(QStringLiteral("txtCallName"));
    callName->selectAll();
    QTest::keyClicks(callName, QStringLiteral("Bea"));
    QTest::mouseClick(record->control<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton);

    ASSERT_EQ(stored(id, "callname"), QStringLiteral("Bea")) << local.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(id, "notes"), note) << "the saved note is not the whole note";
    ASSERT_TRUE(testwait::until([] { return publicVar.A && publicVar.A->callName == QLatin1String("Bea"); },
                                "the saved animal shown again"));
    ASSERT_TRUE(wholeSummary());
    EXPECT_EQ(publicVar.A->notes, shownNote(note));
    EXPECT_TRUE(longText::text(*summary()).contains(shownNote(note)));
    EXPECT_EQ(local.texts(), QStringList{});
}

} // namespace
