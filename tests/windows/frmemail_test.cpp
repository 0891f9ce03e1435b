// The support request window, opened for real: its prefilled message, the
// form its Send posts to a server the test runs, and its outcome.
#include "windows/frmemail.h"
#include "support/openfile.h"

#include "base/language.h"
#include "base/programsettings.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/rowrecord.h"
#include "data/db/user.h"
#include "engine/updatecheck.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "support/localhttpserver.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <vector>

namespace {

// The rule that closes the facts, 69 dots long. The body is compared as a whole string, so the
// length counts as much as the character.
const QString dots = QString(69, QLatin1Char('.'));
// Kept without its line break: the tests add the break where they expect it, because sending
// removes the prompt's text but leaves the break behind it.
const QString promptLine = QStringLiteral("Enter your message here >>>");
// Two sentences joined by a line break. The translation test gives each sentence its own entry in
// the language file, so the window has to look them up one by one and join them afterwards.
const QString directions = QStringLiteral("Check your email address and enter your message below.\n"
                                          "Requests are normally answered within 12 - 24 hours.");

// Builds the fact block expected at the top of a message. Platform and version come from the calls
// the program itself offers, so the comparison holds on whatever system runs the test. The labels
// are English literals on purpose: the translation test expects them unchanged. The block ends in
// a line break, so the prompt can be appended directly.
QString facts(const QString& country)
{
    return QStringLiteral("Platform: ") + mysystem::getOsName() + QStringLiteral("\nVersion: Ostrevane - ")
           + dataConnect::getVersion(true) + QStringLiteral("\nCountry: ") + country + QLatin1Char('\n') + dots
           + QLatin1Char('\n');
}

// The fields of a posted form as the form reads them ("+" is a blank).
std::vector<std::pair<QString, QString>> formFields(const QByteArray& body)
{
    // A vector of pairs rather than a map, so that the order of the fields and a field sent twice
    // remain visible to the comparison.
    std::vector<std::pair<QString, QString>> fields;
    // Splitting comes before any decoding: an ampersand inside a value is still %26 here and
    // cannot be taken for a separator. The loop variable is a copy because the next step changes
    // it in place.
    for (QByteArray pair : body.split('&')) {
        // Blanks have to be restored before the percent codes. "C%2B%2B+%26+100%25" first becomes
        // "C%2B%2B %26 100%25" and then "C++ & 100%"; in the opposite order the two real plus
        // signs would turn into blanks as well.
        pair.replace('+', ' ');
        // The first equals sign ends the name, so further ones in the same pair stay part of the
        // value.
        const qsizetype equals = pair.indexOf('=');
        fields.emplace_back(QUrl::fromPercentEncoding(pair.left(equals)), QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return fields;
}

// Fixture for the support window on a real main window. A test writes country and address into a
// database, opens it, asks for help through the open page and clicks Send against a local server.
// The request window, the retrieved version and the running posts are shared by the whole process,
// so TearDown has to bring them back to rest before the next test starts.
class SupportRequestWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the version settings below are laid over whatever
        // it prepares.
        MainWindowFixture::SetUp();
        // The retrieved version outlives a test. It is emptied here so that one fetched earlier in
        // the process does not influence this test; the former value waits in savedVersion_.
        internet::setRetrievedVersion(QString());
        // The help request asks for the published version first: a closed port answers at once.
        programSettings::setVersionPageUrl(QUrl(QStringLiteral("http://127.0.0.1:1/macversion")));
    }
    void TearDown() override
    {
        // Closing comes before the wait: a post that ends after its window has gone reports
        // nothing, so no outcome message turns up while the wait is running.
        if (frmEmail* open = frmEmail::existing()) open->close();
        // Posts still running end before the next test.
        EXPECT_TRUE(testwait::until([] { return runningPosts().isEmpty(); }, "the posts to end"));
        // Still reached when the wait above fails, because EXPECT records the failure and goes on
        // where ASSERT would leave the function.
        internet::setRetrievedVersion(savedVersion_);
        MainWindowFixture::TearDown();
    }

    // Finds the posts through their parent, the application object. They do not belong to the
    // window, which is why one can go on after its window was closed. A post counts as running for
    // as long as it is such a child.
    static QList<supportPost*> runningPosts()
    {
        return QCoreApplication::instance()->findChildren<supportPost*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Opens a database whose settings hold this country and address.
    void openDatabaseOf(const QString& country, const QString& address)
    {
        // The counter rises before use, giving Herd1.qbx, Herd2.qbx and so on. A test that loops
        // over cases thus gets a new file per pass instead of reopening one with older settings.
        const QString path = makeDatabase(QStringLiteral("Herd%1.qbx").arg(++databasesMade_));
        {
            // The inner scope ends this connection's life before the main window opens the same
            // file.
            db::Connection connection;
            // ASSERT in a helper leaves the helper, not the test that called it. The test records
            // the failure but continues, so callers check the window they get for themselves.
            ASSERT_TRUE(connection.open(path, programSettings::databaseKey(), false));
            // Written before the window opens the file, so that the values are already there when
            // it does. The settings are the row with id 1.
            ASSERT_TRUE(connection.exec(QStringLiteral("UPDATE settings SET Country = ?, Email = ? WHERE id = 1"),
                                        {country, address}));
        }
        window->OpenFile(path, true);
        // Without this check a file that failed to open would leave the previous database's
        // settings in force, and the test would go on with the wrong country.
        ASSERT_EQ(openFilePath(), path);
    }
    // The file the window holds open.
    db::Connection& file() const { return window->openHerd()->connection(); }
    // Closes the file the window holds, as the archive's restore does.
    void closeDatabase() const { dataConnect::CloseData(&file()); }
    // The settings of a database opened earlier, which is closed again.
    void settingsOf(const QString& country, const QString& address)
    {
        // Opening and closing is enough to prefill a request, because the settings of the last
        // database remain known after it closed. Use this where a test needs the facts but no open
        // file.
        openDatabaseOf(country, address);
        closeDatabase();
    }

    // The help request of the open page, as the user asks for it.
    frmEmail* requestHelp()
    {
        // Goes through the page's own command instead of constructing the window, so prefilling
        // and the reuse of an open window are part of what is tested. The result is null if no
        // window came up, and the same pointer as before if one was already open.
        window->openPage().requestHelp();
        return frmEmail::existing();
    }

    // Sends the window's form to the server's page and waits for the outcome.
    static void send(frmEmail* email, const LocalHttpServer& server, int timeoutMs = 5000)
    {
        // The target has to be set before the click so that the form goes to the test's server.
        // The call returns once the click is handled, with the post possibly still running; tests
        // that need the outcome poll for it.
        email->postOptions = {server.url(QStringLiteral("/email.php")), std::chrono::milliseconds(timeoutMs)};
        QTest::mouseClick(email->cmdSend, Qt::LeftButton);
    }

    // Initialised when the fixture object is constructed, which is before SetUp empties the
    // version, so it holds the value from before the test.
    const QString savedVersion_ = internet::retrievedVersion();
    int databasesMade_ = 0;
};

// Takes one window through a first request, a repeated request and a failing save. The database
// stays open throughout, because the save at the end needs its connection.
TEST_F(SupportRequestWindow, OpensWithTheFactsThePromptAndTheAddressOfTheSettings)
{
    openDatabaseOf(QStringLiteral("New Zealand"), QStringLiteral("ann@example.org"));
    frmEmail* email = requestHelp();
    ASSERT_NE(email, nullptr);
    EXPECT_TRUE(email->isVisible());
    EXPECT_EQ(email->windowTitle(), QStringLiteral("Email request for help"));
    EXPECT_EQ(email->txtDirections->text(), directions);
    EXPECT_EQ(email->emailContents->toPlainText(),
              facts(QStringLiteral("New Zealand")) + promptLine + QLatin1Char('\n'));
    EXPECT_EQ(email->emailAddress->text(), QStringLiteral("ann@example.org"));
    EXPECT_TRUE(email->emailSubject->text().isEmpty());

    // A second request keeps what was typed.
    email->emailContents->moveCursor(QTextCursor::End);
    // The typed text makes the message differ from the prefilled one. A second request that filled
    // the window again could not pass the comparison with this copy.
    QTest::keyClicks(email->emailContents, QStringLiteral("The list is empty."));
    QTest::keyClicks(email->emailSubject, QStringLiteral("Lists"));
    const QString typed = email->emailContents->toPlainText();
    EXPECT_EQ(requestHelp(), email);
    EXPECT_EQ(email->emailContents->toPlainText(), typed);
    EXPECT_EQ(email->emailSubject->text(), QStringLiteral("Lists"));

    // A save error that asks for support writes its subject into the open window.
    ASSERT_TRUE(file().exec(QStringLiteral("CREATE TRIGGER block BEFORE INSERT ON recent BEGIN "
                                           "SELECT RAISE(ABORT, 'the Recent list is locked'); END")));
    // Set up before the save so that the error message is recorded and can be counted.
    ScriptedMessages msgs;
    RowRecord record;
    record.setValue(QStringLiteral("nameId"), QStringLiteral("1"));
    // The trigger aborts the insert with a known text, so the failure and its wording do not
    // depend on the data in the record.
    EXPECT_FALSE(dataConnect::saveToFile(file(), record, QStringLiteral("recent")));
    EXPECT_EQ(msgs.texts().size(), 1);
    EXPECT_EQ(frmEmail::existing(), email);
    // The subject is the database's error text followed by the table name. It replaces "Lists",
    // which was typed before, while the message body is left as the user wrote it.
    EXPECT_EQ(email->emailSubject->text(), QStringLiteral("the Recent list is locked - Table:recent"));
    EXPECT_EQ(email->emailContents->toPlainText(), typed);
}

// Help may be asked for when no file is open. Country and address must then come from what was
// kept of the last database, not from a connection.
TEST_F(SupportRequestWindow, TheSettingsOfTheLastDatabaseStayAfterItClosed)
{
    openDatabaseOf(QStringLiteral("Chile"), QStringLiteral("luis@example.org"));
    closeDatabase();
    frmEmail* email = requestHelp();
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->emailContents->toPlainText(), facts(QStringLiteral("Chile")) + promptLine + QLatin1Char('\n'));
    EXPECT_EQ(email->emailAddress->text(), QStringLiteral("luis@example.org"));
}

// The counterpart of the test before: with no database opened there are no settings to quote, so
// the message is empty altogether, without facts, dots or prompt.
TEST_F(SupportRequestWindow, BeforeAnyDatabaseOnlyTheTitleAndDirectionsShow)
{
    frmEmail* email = requestHelp();
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->windowTitle(), QStringLiteral("Email request for help"));
    EXPECT_EQ(email->txtDirections->text(), directions);
    EXPECT_TRUE(email->emailContents->toPlainText().isEmpty());
    EXPECT_TRUE(email->emailAddress->text().isEmpty());
    EXPECT_TRUE(email->emailSubject->text().isEmpty());
}

// The language file also offers "Platform: " and "Country: ". If the facts went through
// translation, these entries would change them and the comparison with the English block would
// fail.
TEST_F(SupportRequestWindow, ATranslationChangesThePromptAndTheDirectionsButNotTheFacts)
{
    // Each line is an English phrase, a comma and its translation. The file is put in use before
    // the request, so the window is built with it.
    useLanguageFile("Enter your message here >>>,Schreiben Sie hier >>>\n"
                    "Check your email address and enter your message below.,Adresse pruefen.\n"
                    "Requests are normally answered within 12 - 24 hours.,Antwort in 24 Stunden.\n"
                    "Email request for help,Hilfe per Mail\n"
                    "Send,Senden\n"
                    "Subject,Betreff\n"
                    "Platform: ,Plattform: \n"
                    "Country: ,Land: \n"
                    "Country,Land\n"
                    "Message sent,Nachricht gesendet\n");
    settingsOf(QStringLiteral("Germany"), QStringLiteral("jo@example.de"));
    frmEmail* email = requestHelp();
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->windowTitle(), QStringLiteral("Hilfe per Mail"));
    EXPECT_EQ(email->cmdSend->text(), QStringLiteral("Senden"));
    EXPECT_EQ(email->Subject->text(), QStringLiteral("Betreff"));
    EXPECT_EQ(email->txtDirections->text(), QStringLiteral("Adresse pruefen.\nAntwort in 24 Stunden."));
    EXPECT_EQ(email->emailContents->toPlainText(),
              facts(QStringLiteral("Germany")) + QStringLiteral("Schreiben Sie hier >>>\n"));

    // The translated prompt is what leaves the body.
    LocalHttpServer server;
    server.setPage(QStringLiteral("/email.php"), {200, "ok"});
    email->emailContents->moveCursor(QTextCursor::End);
    QTest::keyClicks(email->emailContents, QStringLiteral("Hilfe"));
    ScriptedMessages msgs;
    send(email, server);
    // The click returns before the answer has arrived, hence the wait. It asserts because the
    // lines below read the request that belongs to this outcome.
    ASSERT_TRUE(testwait::until([&] { return !msgs.texts().isEmpty(); }, "the outcome"));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Nachricht gesendet")});
    ASSERT_EQ(server.requests().size(), 1);
    const auto fields = formFields(server.requests().first().body);
    // Asserted rather than expected, since reading the fourth field from a shorter list would
    // throw.
    ASSERT_EQ(fields.size(), 5U);
    // The body is the fourth field, index 3. Removing the prompt leaves its line break: the facts
    // end in one break, the prompt's own follows, so "Hilfe" comes after an empty line.
    EXPECT_EQ(fields.at(3).second, facts(QStringLiteral("Germany")) + QStringLiteral("\nHilfe"));
}

TEST_F(SupportRequestWindow, SendPostsTheFiveFieldsAsTyped)
{
    // One filled-in form. The body is what should arrive for the message; address and subject are
    // expected exactly as entered.
    struct Case {
        const char* name;
        QString address;
        QString subject;
        QString message;
        QString body;
    };
    // The first case needs encoding for plus, ampersand, percent and umlaut. Cutting the prompt
    // from "Facts\n<prompt>\nMüller's list" leaves both breaks, hence the empty line. The third
    // shows that the prompt is found regardless of case and removed once, and that a lone "@"
    // passes as an address. The fourth shows that blanks around the address and the subject are
    // not trimmed.
    const std::vector<Case> cases{
        {"typed below the prompt", QStringLiteral("ann@example.org"), QStringLiteral("C++ & 100%"),
         QStringLiteral("Facts\nEnter your message here >>>\nMüller's list"), QStringLiteral("Facts\n\nMüller's list")},
        {"prompt deleted", QStringLiteral("ann@example.org"), QString(), QStringLiteral("Just this"),
         QStringLiteral("Just this")},
        {"prompt twice, the first in capitals", QStringLiteral("@"), QStringLiteral("x"),
         QStringLiteral("ENTER YOUR MESSAGE HERE >>> a\nEnter your message here >>>"),
         QStringLiteral(" a\nEnter your message here >>>")},
        {"blanks in the address", QStringLiteral(" ann @ example "), QStringLiteral(" spaced "),
         QStringLiteral("m"), QStringLiteral("m")},
    };
    const QString recipient = programSettings::supportRecipient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful send closes the window, so the next pass gets a newly built one. The
        // address in the settings may be empty because the case fills in its own.
        settingsOf(QStringLiteral("Peru"), QString());
        frmEmail* email = requestHelp();
        ASSERT_NE(email, nullptr);
        email->emailAddress->setText(c.address);
        email->emailSubject->setText(c.subject);
        email->emailContents->setPlainText(c.message);
        // Server and recorded messages live for one pass, so the counts below start from zero for
        // each case.
        LocalHttpServer server;
        server.setPage(QStringLiteral("/email.php"), {200, "ok"});
        ScriptedMessages msgs;
        // The window may be destroyed after a successful send, which would leave the plain pointer
        // dangling. The guarded pointer turns null instead, and the last check accepts either a
        // destroyed or a hidden window.
        const QPointer<frmEmail> shown = email;
        send(email, server);
        ASSERT_TRUE(testwait::until([&] { return !msgs.texts().isEmpty(); }, "the outcome"));
        // Exactly one request means that the click did not send the form twice. It also has to
        // hold before the first request is taken from the list.
        ASSERT_EQ(server.requests().size(), 1);
        const LocalHttpServer::Request& request = server.requests().first();
        EXPECT_EQ(request.method, QByteArray("POST"));
        EXPECT_EQ(request.path, QStringLiteral("/email.php"));
        EXPECT_EQ(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // Compared as a list, so names, values and order all count. The field "to" joins the
        // recipient and the user's address with a bare comma: with " ann @ example " the blank
        // directly after the comma comes from the address.
        const std::vector<std::pair<QString, QString>> expected{
            {QStringLiteral("to"), recipient + QLatin1Char(',') + c.address},
            {QStringLiteral("title"), c.subject},
            {QStringLiteral("email"), c.address},
            {QStringLiteral("body"), c.body},
            {QStringLiteral("action"), QStringLiteral("submit")},
        };
        EXPECT_EQ(formFields(request.body), expected);
        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Message sent")});
        EXPECT_EQ(frmEmail::existing(), nullptr);
        EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    }
}

// The address is prefilled from the settings even though it has no "@"; the check belongs to Send.
// After the refusal the window has to keep its contents so that the user can correct the address
// and send again.
TEST_F(SupportRequestWindow, AnAddressWithoutAnAtIsRefusedAndNothingIsPosted)
{
    settingsOf(QStringLiteral("Peru"), QStringLiteral("ann.example.org"));
    frmEmail* email = requestHelp();
    ASSERT_NE(email, nullptr);
    email->emailSubject->setText(QStringLiteral("Help"));
    const QString message = email->emailContents->toPlainText();
    LocalHttpServer server;
    server.setPage(QStringLiteral("/email.php"), {200, "ok"});
    ScriptedMessages msgs;
    send(email, server);
    // Read directly after the click without waiting: the refusal is given while the click is
    // handled, before a post exists.
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Please enter a valid email address")});
    EXPECT_TRUE(runningPosts().isEmpty());
    QTest::qWait(50);  // a request started anyway would have reached the server
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(frmEmail::existing(), email);
    EXPECT_TRUE(email->isVisible());
    EXPECT_TRUE(email->cmdSend->isEnabled());
    EXPECT_EQ(email->emailAddress->text(), QStringLiteral("ann.example.org"));
    EXPECT_EQ(email->emailSubject->text(), QStringLiteral("Help"));
    EXPECT_EQ(email->emailContents->toPlainText(), message);
}

// Three failures that look different on the network, an error status, silence and a refused
// connection, must end alike for the user: one message, and the text still there to send again.
TEST_F(SupportRequestWindow, AFormThatDoesNotTakeTheMessageLeavesTheWindowOpen)
{
    enum class Server { Error500, Silent, ClosedPort };
    const std::vector<std::pair<const char*, Server>> cases{
        {"500 answer", Server::Error500}, {"no answer within the time-out", Server::Silent},
        {"closed port", Server::ClosedPort}};
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        settingsOf(QStringLiteral("Peru"), QStringLiteral("ann@example.org"));
        frmEmail* email = requestHelp();
        ASSERT_NE(email, nullptr);
        email->emailSubject->setText(QStringLiteral("Lost"));
        email->emailContents->setPlainText(QStringLiteral("All my records"));
        // The flag makes a server that takes the request and gives no answer. It is held by
        // pointer so that the closed-port case can destroy it while the rest of the pass goes on.
        auto server = std::make_unique<LocalHttpServer>(kind == Server::Silent);
        server->setPage(QStringLiteral("/email.php"), {500, "broken"});
        // The address is taken while the server still exists. After the reset it names a port on
        // which this server no longer listens.
        const QUrl form = server->url(QStringLiteral("/email.php"));
        if (kind == Server::ClosedPort) server.reset();
        ScriptedMessages msgs;
        // The short time-out ends the silent case quickly. The options are set here instead of
        // through send(), which needs a living server.
        email->postOptions = {form, std::chrono::milliseconds(300)};
        QTest::mouseClick(email->cmdSend, Qt::LeftButton);
        // Nothing is said and Send waits until the answer comes.
        EXPECT_TRUE(msgs.texts().isEmpty());
        // As long as the button is disabled, a second click cannot post the same message again.
        EXPECT_FALSE(email->cmdSend->isEnabled());
        ASSERT_TRUE(testwait::until([&] { return !msgs.texts().isEmpty(); }, "the outcome"));
        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Email Send failed")});
        EXPECT_EQ(frmEmail::existing(), email);
        EXPECT_TRUE(email->isVisible());
        EXPECT_TRUE(email->cmdSend->isEnabled());
        EXPECT_EQ(email->emailSubject->text(), QStringLiteral("Lost"));
        EXPECT_EQ(email->emailContents->toPlainText(), QStringLiteral("All my records"));
        // The closed port has no server left to ask. In the other two cases one request shows that
        // a failure is not followed by an automatic retry.
        if (server) {
            EXPECT_EQ(server->requests().size(), 1);
        }
        // A failed send leaves the window open, so it is closed here; otherwise the next pass
        // would be handed this window with its typed text.
        email->close();
    }
}

TEST_F(SupportRequestWindow, AWindowClosedWhileThePostRunsIsToldNothing)
{
    settingsOf(QStringLiteral("Peru"), QStringLiteral("ann@example.org"));
    frmEmail* email = requestHelp();
    ASSERT_NE(email, nullptr);
    LocalHttpServer silent(true);
    ScriptedMessages msgs;
    send(email, silent, 300);
    // Closing has to wait until the request has arrived, otherwise the test might close the window
    // before the post was really under way.
    ASSERT_TRUE(testwait::until([&] { return silent.requests().size() == 1; }, "the request"));
    email->close();
    // Closing may leave the destruction of the window to the event loop. Carrying it out now makes
    // sure that the post ends with its window already gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The post runs to its end: its time-out.
    ASSERT_TRUE(testwait::until([] { return runningPosts().isEmpty(); }, "the post to end"));
    // The post ended in a time-out, which an open window would report as "Email Send failed".
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_EQ(frmEmail::existing(), nullptr);
    // The next request builds a fresh window.
    frmEmail* fresh = requestHelp();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->cmdSend->isEnabled());
    EXPECT_EQ(fresh->emailContents->toPlainText(), facts(QStringLiteral("Peru")) + promptLine + QLatin1Char('\n'));
}

// Opens the message area's context menu with a right click and chooses the
// item of this text; returns the items the menu held.
QList<QAction*> contextMenuChoice(QTextEdit* area, const QString& choice)
{
    // The event goes to the viewport, since a scroll area receives its mouse and context menu
    // events there. Position and global position describe the same point.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), area->viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(area->viewport(), &event);
    // Works because sendEvent returns while the menu is still up. A menu that ran its own event
    // loop would keep the test inside the call above.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return {};
    // Taken before an item is chosen, as choosing closes the menu. The pointers remain usable
    // afterwards because the actions belong to the window's menu bar.
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        // Compares the full text including mnemonic marks. Callers pass the text of the action
        // itself, so it matches in whatever language is in use.
        if (item->text() != choice) continue;
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
        return items;
    }
    // Without a match the menu has to be closed here, or it would remain the active popup and
    // disturb what follows.
    menu->close();
    return items;
}

TEST_F(SupportRequestWindow, TheMessageAreaOffersTheEditItemsAndCopiesTheWholeMessage)
{
    settingsOf(QStringLiteral("Peru"), QStringLiteral("ann@example.org"));
    frmEmail* email = requestHelp();
    ASSERT_NE(email, nullptr);
    QApplication::setActiveWindow(email);
    ASSERT_EQ(QApplication::activeWindow(), email);
    auto* bar = qobject_cast<MenuAddEdit*>(email->menuBar());
    ASSERT_NE(bar, nullptr);
    // Emptied first, so that text left from earlier cannot pass for the copied message.
    QGuiApplication::clipboard()->clear();

    const QList<QAction*> items = contextMenuChoice(email->emailContents, bar->EditSelectAll->text());
    // The menu shows the same action objects as the menu bar, in this order, not copies with equal
    // captions.
    EXPECT_EQ(items, (QList<QAction*>{bar->EditCut, bar->EditCopy, bar->EditPaste, bar->EditSelectAll}));
    // Lengths are compared rather than texts: selectedText() returns paragraph separators where
    // toPlainText() has line breaks, one character for one, so the sizes agree although the
    // strings differ.
    EXPECT_EQ(email->emailContents->textCursor().selectedText().size(), email->emailContents->toPlainText().size());
    contextMenuChoice(email->emailContents, bar->EditCopy->text());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), email->emailContents->toPlainText());
    // Guards the comparison above, which two empty strings would also satisfy.
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(SupportRequestWindow, IsAFixedDialogWithTheDesignedPlacesAndTabOrder)
{
    settingsOf(QStringLiteral("Peru"), QStringLiteral("ann@example.org"));
    frmEmail* email = requestHelp();
    ASSERT_NE(email, nullptr);
    // Measured on the central widget, which leaves out the menu bar and the window frame.
    EXPECT_EQ(email->centralWidget()->size(), QSize(582, 369));
    // Equal limits are what makes the window fixed in size.
    EXPECT_EQ(email->minimumSize(), email->maximumSize());
    const Qt::WindowFlags flags = email->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(email->isModal());
    // With neither flag set, Return in the address or subject line does not press Send.
    EXPECT_FALSE(email->cmdSend->isDefault());
    EXPECT_FALSE(email->cmdSend->autoDefault());
    EXPECT_EQ(email->emailContents->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(email->emailContents->tabChangesFocus());

    // The text is compared for labels and buttons; for the input fields the empty string is a
    // filler that is not looked at.
    struct Place {
        QWidget* control;
        QRect rect;
        QString text;
    };
    const std::vector<Place> places{
        {email->txtDirections, {20, 7, 457, 40}, directions},
        {email->cmdSend, {489, 7, 80, 21}, QStringLiteral("Send")},
        {email->StaticText1, {6, 51, 138, 26}, QStringLiteral("Your Email Address")},
        {email->emailAddress, {148, 53, 246, 26}, QString()},
        {email->Subject, {58, 85, 86, 22}, QStringLiteral("Subject")},
        {email->emailSubject, {148, 85, 302, 26}, QString()},
        {email->emailContents, {20, 119, 549, 235}, QString()},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.rect);
        if (auto* label = qobject_cast<QLabel*>(p.control)) {
            EXPECT_EQ(label->text(), p.text);
        }
        if (auto* button = qobject_cast<QPushButton*>(p.control)) {
            EXPECT_EQ(button->text(), p.text);
        }
    }
    EXPECT_TRUE(email->StaticText1->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(email->Subject->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(email->txtDirections->wordWrap());

    // Tab walks Send, the address, the subject and the message; Tab in the message moves on.
    QApplication::setActiveWindow(email);
    ASSERT_EQ(QApplication::activeWindow(), email);
    // Starting on Send lets the chain end on Send again, which shows that the tab order is a
    // closed circle.
    email->cmdSend->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> chain{email->emailAddress, email->emailSubject, email->emailContents, email->cmdSend};
    for (QWidget* next : chain) {
        // The key goes to whichever widget has the focus at that moment, as it would for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(SupportRequestWindow, LooksTidyAtTheDefaultAndTheLargestTextSize)
{
    for (const int size : {11, 16}) {
        SCOPED_TRACE(size);
        // Set before the request, so that the window is built with this size; closing it at the
        // end of the pass lets the next size get a window of its own.
        publicVar.gIntFontSize = size;
        settingsOf(QStringLiteral("United Kingdom"), QStringLiteral("ann@example.org"));
        frmEmail* email = requestHelp();
        ASSERT_NE(email, nullptr);
        // The button's place is fixed, so its font may be smaller than the chosen size but not
        // larger. The message area can scroll and has to take the size exactly.
        EXPECT_EQ(email->cmdSend->font().pointSize() <= size, true);
        for (QWidget* caption : std::vector<QWidget*>{email->StaticText1, email->Subject, email->cmdSend,
                                                      email->txtDirections}) {
            EXPECT_TRUE(textFit::textFits(caption)) << caption->objectName().toStdString();
        }
        EXPECT_EQ(email->emailContents->font().pointSize(), size);
        // The two captions stand one above the other, so if one is reduced to fit, the other has
        // to follow.
        EXPECT_EQ(email->StaticText1->font().pointSize(), email->Subject->font().pointSize());
        screenshots::saveScreen(QStringLiteral("support-request-%1").arg(size));
        email->close();
    }
}

} // namespace
