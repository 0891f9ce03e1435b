// The awards window over the real main window: opened on the current animal's
// stored text, Save writing it back and reloading the Individual page, and
// every way a save can fail keeping the window.
#include "windows/mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "base/validate.h"
#include "data/animals/animal.h"
#include "support/discardingclose.h"
#include "support/scriptedmessages.h"
#include "widgets/textfit.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/shows/frmaddawards.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Runs the awards window inside a real main window, with two animals stored: Bella, the current
// one, with the text "Best Doe", and Rex without any. The tests open the window through the
// Individual page, find it again through the main window's registry, press its Save and then read
// the notes column back with SQL. The result is thus checked in the table and on the page, not
// just in the window. An awards window left open is discarded before the main window's own
// teardown.
class AwardsWindow : public MainWindowFixture {
protected:
    // The open file, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }

    void SetUp() override
    {
        // The order is fixed: the main window has to exist before a database is opened in it, the
        // inserts need that open herd, and the current animal needs the id its insert returned.
        MainWindowFixture::SetUp();
        openDatabase();
        bella = insert(QStringLiteral("INSERT INTO tree (name, prefix, notes) VALUES ('Bella', 'Oak', ?)"),
                       {validate::rma(QStringLiteral("Best Doe"))});
        rex = insert(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')"), {});
        // Together with the two tab choices below this brings up the Individual page of Bella,
        // whose label the tests read to see whether a save reloaded it.
        window->SetCurrentAnimal(bella);
        window->chooseTabHeading(0);
        window->animalSection().tabstripIndividual->setValue(0);
    }
    void TearDown() override
    {
        // The lookup goes through the main window, so it has to come before the base teardown. The
        // helper drops text a test has typed, which a failed test may well leave behind.
        if (frmaddAwards* open = openAwards()) discardingClose::close(open);
        MainWindowFixture::TearDown();
    }
    // The awards window open in the main window's registry; null when none is.
    frmaddAwards* openAwards() const
    {
        // The cast gives null both when the registry has no window of this name and when the one
        // found is of another type, so callers need a single null check.
        return qobject_cast<frmaddAwards*>(window->editWindows().find(QLatin1String(frmaddAwards::windowName)));
    }
    // The area below the window's menu bar that holds its controls.
    static QWidget* content(QWidget* shown) { return shown->findChild<QWidget*>(QStringLiteral("content")); }
    QString insert(const QString& sql, const QVariantList& values)
    {
        // EXPECT and not ASSERT, since a fatal check returns without a value and so cannot stand
        // in a function that returns a string. The id is read straight afterwards, before another
        // insert can replace it.
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    QString storedNotes(const QString& id) const
    {
        db::Statement row = herdConnection().prepare(QStringLiteral("SELECT notes FROM tree WHERE id = ?"));
        // A missing row gives a marker of its own, so a test can tell it from a row whose notes
        // are empty. Parameters are counted from 1 and result columns from 0.
        if (!row.bind(1, id) || row.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return row.text(0);
    }

    // The member has the name of the messages namespace, yet messages::Answer still works inside
    // the tests: in front of "::" the compiler looks for namespaces and types and passes over
    // variables.
    ScriptedMessages messages;
    QString bella;
    QString rex;
};

TEST_F(AwardsWindow, ItOpensAnewOnTheCurrentAnimalsStoredText)
{
    window->animalSection().editAwards(window->editWindows());
    // A QPointer turns null once its window is destroyed, which is how the test sees further down
    // that the first window is really gone and not just hidden.
    QPointer<frmaddAwards> awards = openAwards();
    ASSERT_TRUE(awards);
    EXPECT_EQ(awards->windowTitle(), QStringLiteral("Edit Awards"));
    EXPECT_EQ(awards->picName->txtName->text(), QStringLiteral("Oak Bella"));
    EXPECT_EQ(awards->picName->txtId->text(), bella);
    EXPECT_EQ(awards->txtNotes->toPlainText(), QStringLiteral("Best Doe"));
    EXPECT_EQ(awards->lblAddHealthDirections->text(), QStringLiteral("Add Award below. Click Save when done."));
    EXPECT_TRUE(awards->testAttribute(Qt::WA_DeleteOnClose));

    window->SetCurrentAnimal(QString());
    window->animalSection().editAwards(window->editWindows());
    // A window deleted on close is destroyed by a posted event. The test runs no event loop of its
    // own, so the event is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(awards) << "closed for a new one";
    ASSERT_NE(openAwards(), nullptr);
    EXPECT_EQ(openAwards()->windowTitle(), QStringLiteral("Add Notes"));
    EXPECT_EQ(openAwards()->txtNotes->toPlainText(), QString());
    EXPECT_FALSE(publicVar.editmode);
}

TEST_F(AwardsWindow, SaveStoresTheTextEscapedAndReloadsTheIndividualPage)
{
    window->animalSection().editAwards(window->editWindows());
    frmaddAwards* awards = openAwards();
    ASSERT_NE(awards, nullptr);
    awards->txtNotes->setPlainText(QStringLiteral("Rex's 1st"));
    awards->cmdSave->click();
    EXPECT_TRUE(messages.shown().empty());
    // No deferred deletes are delivered before this check, so a saved window has to be out of the
    // registry's reach as soon as the click returns.
    EXPECT_EQ(openAwards(), nullptr);
    // The apostrophe is stored as a backtick: "Rex's 1st" becomes "Rex`s 1st" in the table, and
    // the checks below expect it turned back wherever the text is read.
    EXPECT_EQ(storedNotes(bella), QStringLiteral("Rex`s 1st"));
    EXPECT_EQ(publicVar.A->notes, QStringLiteral("Rex's 1st"));
    EXPECT_TRUE(window->animalSection().lblIndividual->toPlainText().contains(QStringLiteral("Rex's 1st")));
    EXPECT_FALSE(publicVar.editmode);

    // Shown back as it was typed.
    window->animalSection().editAwards(window->editWindows());
    ASSERT_NE(openAwards(), nullptr);
    EXPECT_EQ(openAwards()->txtNotes->toPlainText(), QStringLiteral("Rex's 1st"));

    // Another animal chosen in the window gets the text; the current one stays.
    openAwards()->picName->txtId->setText(rex);
    openAwards()->txtNotes->setPlainText(QString());
    openAwards()->cmdSave->click();
    EXPECT_EQ(storedNotes(rex), QString());
    EXPECT_EQ(storedNotes(bella), QStringLiteral("Rex`s 1st"));
    EXPECT_EQ(publicVar.A->id, bella);
}

TEST_F(AwardsWindow, AFailedSaveSaysSoWritesNothingAndKeepsTheWindow)
{
    // The first two cases have no id and stop before writing. The third has an id without a row:
    // an UPDATE that matches nothing is no SQL error, so the save has to notice it by other means.
    // The last keeps Bella chosen and lets the write itself fail.
    const struct {
        const char* what;
        QString chosenId;
        QString chosenName;
        bool refuseWrites;
        QStringList said;
    } cases[] = {
        {"no animal", QString(), QString(), false, {"Please choose a name from the list."}},
        {"a typed name", QString(), QStringLiteral("Bella"), false, {"Please choose a name from the list."}},
        {"an animal gone", QStringLiteral("99"), QStringLiteral("Ghost"), false, {"Record failed to update"}},
        {"a refused write", QString(), QString(), true, {"Record failed to update"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages said;
        window->animalSection().editAwards(window->editWindows());
        frmaddAwards* awards = openAwards();
        ASSERT_NE(awards, nullptr);
        if (c.refuseWrites) {
            // A temporary trigger belongs to this connection and is not written to the database
            // file. RAISE(ABORT) undoes the UPDATE and makes it return an error, which gives a
            // refused write without touching the file's rights.
            ASSERT_TRUE(herdConnection().exec(QStringLiteral(
                "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON tree BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        } else {
            awards->picName->clear();
            awards->picName->txtName->setText(c.chosenName);
            // With its signals blocked the id box changes without telling anyone, so nothing
            // connected to it can replace the name or id this case needs.
            awards->picName->txtId->blockSignals(true);
            awards->picName->txtId->setText(c.chosenId);
            awards->picName->txtId->blockSignals(false);
        }
        awards->txtNotes->setPlainText(QStringLiteral("changed"));
        // The label is emptied by hand first. A reload would fill it again, so finding it still
        // empty after the click proves that none took place.
        window->animalSection().lblIndividual->clear();
        awards->cmdSave->click();
        EXPECT_EQ(said.texts(), c.said);
        EXPECT_EQ(openAwards(), awards);
        EXPECT_EQ(storedNotes(bella), QStringLiteral("Best Doe"));
        EXPECT_TRUE(window->animalSection().lblIndividual->toPlainText().isEmpty()) << "nothing reloaded";
        if (c.refuseWrites) {
            // The trigger would go on refusing updates of the table for as long as the connection
            // is open, so it is dropped once the case has been checked.
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("DROP TRIGGER temp.refuse")));
        }
        discardingClose::close(awards);
    }
}

// A new opening starts from the stored text; where the open window holds
// text typed and not saved, only after the question: No keeps the window
// with what was typed.
TEST_F(AwardsWindow, OpeningAgainDropsTextNotSavedOnlyAfterTheQuestion)
{
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        SCOPED_TRACE(answer == messages::Answer::Yes ? "Yes" : "No");
        window->animalSection().editAwards(window->editWindows());
        QPointer<frmaddAwards> awards = openAwards();
        ASSERT_TRUE(awards);
        awards->txtNotes->clear();
        // The text arrives as key presses, the way a user enters it, because the question under
        // test is about typed input.
        QTest::keyClicks(awards->txtNotes, QStringLiteral("not saved"));
        {
            // The recorder lives for this block alone, so what it holds is the question raised by
            // opening again and nothing from the closing further down.
            ScriptedMessages asked;
            asked.answer(answer);
            window->animalSection().editAwards(window->editWindows());
            EXPECT_EQ(asked.texts(), QStringList{discardingClose::question()});
        }
        // Delivered for both answers: after Yes it lets the old window go, and after No it shows
        // that no deletion was waiting for the window that was kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (answer == messages::Answer::No) {
            ASSERT_TRUE(awards);
            EXPECT_EQ(openAwards(), awards.data());
            EXPECT_TRUE(awards->isVisible());
            EXPECT_EQ(awards->txtNotes->toPlainText(), QStringLiteral("not saved"));
            discardingClose::close(awards);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            EXPECT_FALSE(awards);
            ASSERT_NE(openAwards(), nullptr);
            EXPECT_EQ(openAwards()->txtNotes->toPlainText(), QStringLiteral("Best Doe"));
        }
        EXPECT_EQ(storedNotes(bella), QStringLiteral("Best Doe"));
    }
}

// Every label and button caption keeps to its box at the standard and the
// largest text size.
TEST_F(AwardsWindow, EveryCaptionFitsItsBoxAtEachTextSize)
{
    for (const int size : {11, 16}) {
        SCOPED_TRACE(size);
        // The size is set before the window is opened, so each round measures a window made at
        // that size.
        publicVar.gIntFontSize = size;
        window->animalSection().editAwards(window->editWindows());
        frmaddAwards* awards = openAwards();
        ASSERT_NE(awards, nullptr);
        std::vector<const QWidget*> captions;
        for (const QLabel* label : content(awards)->findChildren<QLabel*>()) captions.push_back(label);
        for (const QPushButton* button : content(awards)->findChildren<QPushButton*>())
            captions.push_back(button);
        for (const QWidget* caption : captions)
            EXPECT_TRUE(textFit::textFits(caption)) << caption->objectName().toStdString();
    }
}

} // namespace
