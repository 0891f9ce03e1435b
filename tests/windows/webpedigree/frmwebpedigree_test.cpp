// The web pedigree window driven by its real controls over the main window:
// its first state and modes, the generation list, Create's checks, a single
// page in the viewer, whole sites with their collections, Stop and replace,
// and the options it stores.
#include "../mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "data/herd/recent.h"
#include "data/db/user.h"
#include "support/screenshots.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "support/waitfor.h"
#include "widgets/frmwait.h"
#include "windows/reports/frmreports.h"
#include "windows/webpedigree/frmfieldchoices.h"
#include "windows/webpedigree/frmhtmlviewer.h"
#include "windows/webpedigree/frmwebpedigree.h"
#include "engine/web/sitebuilder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QWebEngineView>
#include <QBuffer>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>
#include <map>

namespace {

// A file that cannot be opened gives a null QString instead of an error, so a check for some text
// in a page that was not written fails as an ordinary expectation. The bytes are read as UTF-8.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The press lands 6 pixels from the left edge at half height, not in the middle. A check box or
// radio button takes clicks on its indicator and caption, and in a wide layout its centre can lie
// past the end of the caption, where the click would do nothing.
void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The options each made page was given, by layout.
struct Made {
    web::Layout layout;
    // Held by value, so a test can look at the options after the window that passed them has
    // closed.
    web::PageOptions options;
};

// Stands between the window and the real generator: it notes the layout and options of a request,
// then passes the request on, so the page is still written as usual. WebPedigreeWindow::record
// puts it in place.
class Recorder final : public web::PageGenerator {
public:
    Recorder(web::Layout layout, std::unique_ptr<web::PageGenerator> real, std::vector<Made>& made)
        : layout_(layout), real_(std::move(real)), made_(made) {}
    web::Layout layout() const override { return layout_; }
    QString make(const web::PageOptions& options) override
    {
        // Noted before the call, so a request counts even when the real generator then fails.
        made_.push_back({layout_, options});
        return real_->make(options);
    }
    QString makePage(const web::PageOptions& options, web::PagePlace& place) override
    {
        // Both entry points record. If the real makePage uses its own make, that call stays inside
        // real_ and does not come back here, so one page gives one entry.
        made_.push_back({layout_, options});
        return real_->makePage(options, place);
    }

private:
    web::Layout layout_;
    std::unique_ptr<web::PageGenerator> real_;
    // Refers to the fixture's vector, which therefore has to outlive the generators that windows
    // create through the factory.
    std::vector<Made>& made_;
};

// Common ground for the tests: an open herd, an HTML folder of its own, and helpers that open the
// window from the record bar, hook the recorder in and build. A window holds its own factory, so
// tests reach it through openPage or openSite, which set the recorder again for a new window.
class WebPedigreeWindow : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    // The order matters: the settings record is read through the open herd, so openDatabase must
    // come before herdSettings. An empty stud makes the site folder take the name "Pedigree
    // Collection", which several tests expect.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        publicVar.htmlFolder = folder.filePath(QStringLiteral("data/HTML"));
        QDir().mkpath(publicVar.htmlFolder);
        herdSettings().stud = QString();
    }
    // Closing the pedigree window can raise the "Settings saved" notice, so the notice is closed
    // after it. The windows go before the base class tears down the main window they were opened
    // from.
    void TearDown() override
    {
        if (frmWebPedigree* web = frmWebPedigree::existing()) web->close();
        if (frmHTMLviewer* viewer = frmHTMLviewer::existing()) viewer->close();
        frmWait::closeIfOpen();
        if (frmReports* reports = frmReports::existing()) reports->close();
        // Windows that delete themselves on closing do so through a deferred delete, which waits
        // for an event loop. Sending those events by hand makes existing() return null here, and
        // lets a test open a fresh window straight after closing one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // Adds one animal with its four status flags set to "False", then turns on the one named by
    // column, if given. The result is the row id as text, the form SetCurrentAnimal and
    // PageOptions::mainId use.
    QString add(const QString& name, const QString& prefix = QString(), const char* column = nullptr)
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO tree (name, prefix, owner, deceased, sold, forSale) VALUES (?, ?, ?, ?, ?, ?)"),
            {name, prefix, QStringLiteral("False"), QStringLiteral("False"), QStringLiteral("False"),
             QStringLiteral("False")}));
        const QString id = QString::number(herdConnection().lastInsertId());
        // A column name cannot be bound as a parameter, so it is put into the statement's text. It
        // must be the literal name of a column of tree, such as "owner" or "forSale".
        if (column) {
            EXPECT_TRUE(herdConnection().exec(
                QStringLiteral("UPDATE tree SET %1 = 'True' WHERE id = ?").arg(QLatin1String(column)), {id}));
        }
        return id;
    }

    // Opened as the record bar's HTML Pedigree (one page) or Collection does.
    frmWebPedigree* openPage(const QString& id)
    {
        // The animal has to be current before the button is pressed, because the page is made for
        // the current record.
        window->SetCurrentAnimal(id);
        window->recordBar().btnGenericHtml->click();
        return record(frmWebPedigree::existing());
    }
    frmWebPedigree* openSite()
    {
        window->recordBar().btnGenericWebsite->click();
        return record(frmWebPedigree::existing());
    }
    // Swaps the window's generator factory for one that wraps the real generator in a Recorder.
    // Doing this after the window has opened is early enough, since pages are made on Create. A
    // null window is handed back so that the caller's ASSERT_NE reports it.
    frmWebPedigree* record(frmWebPedigree* web)
    {
        if (!web) return nullptr;
        // The lambda keeps the fixture's this pointer for the sake of made; TearDown closes the
        // window while the fixture still exists.
        web->generatorFactory = [this](web::Layout layout, describe::Render& render) -> std::unique_ptr<web::PageGenerator> {
            return std::make_unique<Recorder>(layout, web::makeGenerator(layout, render), made);
        };
        return web;
    }
    // Create in site mode, waiting until the window has closed.
    void buildSite(frmWebPedigree* web)
    {
        // The window may delete itself while the wait is running. The QPointer turns null then, so
        // the condition never touches a deleted window. After buildSite returns, the caller's own
        // web pointer must not be used again.
        QPointer<frmWebPedigree> open(web);
        click(web->cmdCreate);
        EXPECT_TRUE(testwait::until([&open] { return open.isNull() || !open->isVisible(); }, "the site"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A site folder chosen through Folder.
    QString chooseFolder(frmWebPedigree* web, const QString& chosen)
    {
        // The folder is made first, so that choosing it works like picking an existing one. The
        // result is the path the window then shows, which can be a subfolder of the chosen one,
        // turned back to forward slashes for comparing.
        QDir().mkpath(chosen);
        // The scripted chooser answers the folder dialog with the given path, and does so for the
        // length of this function. It has to exist before the click, which opens the dialog.
        ScriptedChooser chooser([chosen](const QString&, const QString&, const QString&) { return chosen; });
        click(web->cmdWebPath);
        return QDir::fromNativeSeparators(web->txtWebPath->toPlainText());
    }
    // Counts the stored rows of window settings. A query that yields no row gives -1, which no
    // expected count can equal.
    int webRows()
    {
        db::Statement count = herdConnection().prepare(QStringLiteral("SELECT COUNT(*) FROM web WHERE layoutName = 'default'"));
        return count.step() == db::Statement::Step::Row ? static_cast<int>(count.integer(0)) : -1;
    }
    static QStringList offered(QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }
    // Opening the popup is what fills the list; it is hidden again at once so that it does not
    // catch the mouse clicks that follow.
    static void openList(QComboBox* combo)
    {
        combo->showPopup();
        combo->hidePopup();
    }

    // Grows through the whole test. A test that makes pages in a loop clears it at the start of a
    // round if it counts entries.
    std::vector<Made> made;
    // Messages also add up over a test, which is why tests with several rounds remember the number
    // shown before and look at the rest.
    ScriptedMessages messages;
    // Catches the addresses handed to the desktop, so no browser starts and a test can tell a
    // site, which is opened there, from a single page, which is not.
    UrlCatcher desktop;
};

TEST_F(WebPedigreeWindow, WithNoStoredSettingsItShowsTheBuiltInChoices)
{
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->windowTitle(), QStringLiteral("Web Pedigree"));
    EXPECT_EQ(web->layoutGroup()->checkedId(), 0);
    EXPECT_EQ(web->detailsGroup()->checkedId(), 1);
    EXPECT_EQ(web->familyGroup()->checkedId(), 0);
    EXPECT_EQ(web->includeGroup()->checkedId(), 0);
    EXPECT_TRUE(web->chkMainPicture->isChecked());
    EXPECT_TRUE(web->chkGenPictures->isChecked());
    EXPECT_FALSE(web->chkShowLogo->isChecked());
    EXPECT_FALSE(web->chkStudDetails->isChecked());
    EXPECT_EQ(web->cboGenerations->currentText(), QStringLiteral("5"));
    EXPECT_EQ(web->webProgress->value(), 0);
    EXPECT_FALSE(web->cmdCancel->isVisible());
    EXPECT_TRUE(web->cmdCreate->isDefault());
    // The set ids are the indexes: "None" is the bottom row of the details.
    EXPECT_EQ(web->detailsGroup()->button(0)->text(), QStringLiteral("None"));
    // A larger y means lower on the window: button 0 has the smallest id and yet sits beneath
    // button 2, so ids must not be taken as the order on screen.
    EXPECT_GT(web->optDetails[0]->y(), web->optDetails[2]->y());
    EXPECT_EQ(web->layoutGroup()->button(1)->text(), QStringLiteral("Box"));
    EXPECT_EQ(web->includeGroup()->button(3)->text(), QStringLiteral("Search list contents"));
    EXPECT_TRUE(web->lblDirections->text().endsWith(QLatin1String(" and a searchable index page.")));
    EXPECT_TRUE(web->txtWebPath->toPlainText().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(WebPedigreeWindow, ALanguageFileLeavesItsCaptions)
{
    // The file does hold translations for these captions and for the Branch tooltip, so an English
    // text below shows that this window does not look them up. It is put in place before the
    // window opens.
    useLanguageFile("Branch,Zweig\nStyle,Stil\nCreate,Erstellen\nShow picture,Bild zeigen\n"
                    "Animal names connected by lines,Linien\n");
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->optLayout[0]->text(), QStringLiteral("Branch"));
    EXPECT_EQ(web->optLayout[0]->toolTip(), QStringLiteral("Animal names connected by lines"));
    EXPECT_EQ(web->grpStyle->title(), QStringLiteral("Style"));
    EXPECT_EQ(web->cmdCreate->text(), QStringLiteral("Create"));
    EXPECT_EQ(web->chkMainPicture->text(), QStringLiteral("Show picture"));
}

// Choosing Box lifts a count below 3 to 3 and leaves larger ones: "2" becomes "3", "4" stays "4".
// An empty text ends as "3" as well. Going back to Branch does not bring the smaller number back.
TEST_F(WebPedigreeWindow, BoxRaisesASmallGenerationNumberToThree)
{
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"", "3"}, {"0", "3"}, {"1", "3"}, {"2", "3"}, {"4", "4"}, {"6", "6"}};
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    for (const auto& c : cases) {
        // A round starts on Branch, because pressing Box when it is already chosen would be no
        // change of style and would test nothing.
        click(web->optLayout[0]);
        web->cboGenerations->setCurrentText(QString::fromLatin1(c.before));
        click(web->optLayout[1]);
        EXPECT_EQ(web->cboGenerations->currentText(), QString::fromLatin1(c.after)) << c.before;
        click(web->optLayout[0]);
        EXPECT_EQ(web->cboGenerations->currentText(), QString::fromLatin1(c.after)) << "Branch leaves it";
    }
}

TEST_F(WebPedigreeWindow, TheGenerationListFillsWhenItOpensNotOnHover)
{
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->cboGenerations->count(), 7) << "the Branch list, from the start";
    web->cboGenerations->setCurrentText(QStringLiteral("3"));
    // The event is sent to the combo box directly, so the test does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(web->cboGenerations, &enter);
    EXPECT_EQ(web->cboGenerations->currentText(), QStringLiteral("3")) << "the pointer passing over keeps the number";

    // The current text survives the refill if the new list offers it, otherwise the default 5 is
    // shown. With Box the list is 3 to 6: "4" stays, while "12" is not in it and becomes "5". An
    // empty text becomes "5" too.
    const struct {
        int layout;
        const char* text;
        QStringList items;
        const char* shown;
    } cases[] = {
        {0, "3", {"0", "1", "2", "3", "4", "5", "6"}, "3"},
        {0, "", {"0", "1", "2", "3", "4", "5", "6"}, "5"},
        {1, "4", {"3", "4", "5", "6"}, "4"},
        {1, "12", {"3", "4", "5", "6"}, "5"},
    };
    for (const auto& c : cases) {
        click(web->optLayout[c.layout]);
        web->cboGenerations->setCurrentText(QString::fromLatin1(c.text));
        openList(web->cboGenerations);
        EXPECT_EQ(offered(web->cboGenerations), c.items) << c.layout << " " << c.text;
        EXPECT_EQ(web->cboGenerations->currentText(), QString::fromLatin1(c.shown)) << c.layout << " " << c.text;
    }
}

// The list holds the generations of the style the window opens with, and
// the count it offers by default: Create needs nothing more.
TEST_F(WebPedigreeWindow, CreateAtOnceMakesThePageWithTheStylesDefaultCount)
{
    const QString rex = add(QStringLiteral("Rex"));
    const QStringList branch{"0", "1", "2", "3", "4", "5", "6"};
    const QStringList box{"3", "4", "5", "6"};
    const struct {
        const char* storedStyle;  // nullptr: no stored row
        int layout;
        QStringList items;
    } cases[] = {{nullptr, 0, branch}, {"0", 0, branch}, {"1", 1, box}};
    // Three ways to open: without a stored row, and with a row for either style. The stored
    // generations are empty, so the 5 that appears is the window's default and not a number read
    // from the row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedStyle ? c.storedStyle : "no row");
        // Clears the table so that the window finds just the row this case describes, or none,
        // whatever the window before it saved.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM web")));
        if (c.storedStyle) {
            ASSERT_TRUE(herdConnection().exec(
                QStringLiteral("INSERT INTO web (layoutName, style, generations, subjectPic, genPic, subjectDetails, "
                                  "genDetails, fields) VALUES ('default', ?, '', 'True', 'True', '1', '0', '')"),
                {QString::fromLatin1(c.storedStyle)}));
        }
        made.clear();
        const QString page = QDir(publicVar.htmlFolder).filePath(QStringLiteral("Rex.html"));
        // The cases write to the same path. Without this, a page left by the case before would
        // satisfy the check that the page is written.
        QFile::remove(page);
        frmWebPedigree* web = openPage(rex);
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->layoutGroup()->checkedId(), c.layout);
        EXPECT_EQ(offered(web->cboGenerations), c.items);
        EXPECT_EQ(web->cboGenerations->currentText(), QStringLiteral("5"));
        click(web->cmdCreate);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
        // One entry proves that a single press of Create made one page, with nothing asked of the
        // user in between.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].options.genNumber, 5);
        EXPECT_TRUE(readText(page).contains(QLatin1String("Rex"))) << "the page is written";
        if (frmHTMLviewer* viewer = frmHTMLviewer::existing()) viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Changing the style offers that style's generations at once.
TEST_F(WebPedigreeWindow, TheListFollowsTheChosenStyle)
{
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    // The list is read without opening it, unlike in the test of the list's refill, so the change
    // of style itself must have refilled it. The 5 is in both lists and therefore stays.
    click(web->optLayout[1]);
    EXPECT_EQ(offered(web->cboGenerations), (QStringList{"3", "4", "5", "6"}));
    EXPECT_EQ(web->cboGenerations->currentText(), QStringLiteral("5"));
    click(web->optLayout[0]);
    EXPECT_EQ(offered(web->cboGenerations), (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(web->cboGenerations->currentText(), QStringLiteral("5"));
}

TEST_F(WebPedigreeWindow, CreateChecksBeforeItBuilds)
{
    const QString rex = add(QStringLiteral("Rex"));
    // A case breaks one thing and keeps the other right, so exactly one message is due. "HTML" is
    // the folder SetUp made under data; "missing/below" was not made by anyone.
    const struct {
        const char* generations;
        const char* path;
        const char* message;
    } cases[] = {
        {"", "HTML", "Please choose a generation number"},
        {"4", "", "Please choose a folder for your web files"},
        {"4", "missing/below", "Invalid folder path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        frmWebPedigree* web = openPage(rex);
        ASSERT_NE(web, nullptr);
        web->cboGenerations->setCurrentText(QString::fromLatin1(c.generations));
        // An empty path must stay empty. With the "data/" prefix it would name an existing folder,
        // and the message for a missing choice would not come.
        const QString path = *c.path ? folder.filePath(QStringLiteral("data/") + QString::fromLatin1(c.path)) : QString();
        web->txtWebPath->setPlainText(QDir::toNativeSeparators(path));
        // The window count of messages runs on through the loop, so this marks where the present
        // case begins.
        const int before = static_cast<int>(messages.shown().size());
        click(web->cmdCreate);
        EXPECT_EQ(messages.texts().mid(before), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(web->isVisible()) << "the window stays";
        EXPECT_TRUE(made.empty());
        // A refused Create leaves the window open, so the next round has to close it to get a new
        // one with its own opening state.
        web->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WebPedigreeWindow, ASinglePageIsWrittenAndShownInTheViewer)
{
    const QString star = add(QStringLiteral("Blue Star"), QStringLiteral("Ch"));
    frmWebPedigree* web = openPage(star);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(QDir::fromNativeSeparators(web->txtWebPath->toPlainText()), publicVar.htmlFolder);
    EXPECT_EQ(web->lblDirections->text(), QStringLiteral("Create a web pedigree for Ch Blue Star"));
    // The box takes free text. "4.7" is cut to a whole number, not rounded, and the generator is
    // given 4.
    web->cboGenerations->setCurrentText(QStringLiteral("4.7"));
    click(web->cmdCreate);
    // The file name is the prefix and the name with spaces turned into underscores: "Ch" and "Blue
    // Star" give Ch_Blue_Star.html.
    const QString page = QDir(publicVar.htmlFolder).filePath(QStringLiteral("Ch_Blue_Star.html"));
    EXPECT_TRUE(readText(page).contains(QLatin1String("Ch Blue Star")));
    ASSERT_NE(frmHTMLviewer::existing(), nullptr);
    EXPECT_EQ(frmHTMLviewer::existing()->txtURL->text(), QUrl::fromLocalFile(page).toString());
    EXPECT_TRUE(desktop.urls.isEmpty()) << "not the browser";
    // After a successful page the window closes by itself; once the deferred delete is sent,
    // existing() has nothing left to return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmWebPedigree::existing(), nullptr);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].options.genNumber, 4);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(WebPedigreeWindow, PagesGetTheWindowsOptions)
{
    const QString rex = add(QStringLiteral("Rex"));
    // The details button picks the notes text: 0 gives "none", 1 "short", 2 "full". The header is
    // an optional because there are three states: Branch passes true, while for Box it stays
    // unset, which is not the same as false.
    const struct {
        int layout;
        int details;
        const char* notes;
        std::optional<bool> header;
    } cases[] = {{0, 0, "none", true}, {0, 1, "short", true}, {1, 2, "full", std::nullopt}, {1, 0, "none", std::nullopt}};
    for (const auto& c : cases) {
        made.clear();
        frmWebPedigree* web = openPage(rex);
        ASSERT_NE(web, nullptr);
        click(web->optLayout[c.layout]);
        click(web->optDetails[c.details]);
        click(web->optFamily[1]);
        web->cboGenerations->setCurrentText(QStringLiteral("6"));
        web->chkGenPictures->setChecked(false);
        // Set directly on the window instead of through the field chooser, whose own path is
        // followed in OptionsComeBackAndClosesLeaveOneRow.
        web->arrFields = {QStringLiteral("tag")};
        click(web->cmdCreate);
        ASSERT_EQ(made.size(), 1u);
        const web::PageOptions& o = made[0].options;
        EXPECT_EQ(made[0].layout, static_cast<web::Layout>(c.layout));
        EXPECT_EQ(o.mainId, rex);
        EXPECT_EQ(o.showNotes, QString::fromLatin1(c.notes));
        EXPECT_EQ(o.includeHeader, c.header) << "Branch has thirteen options, Box twelve";
        EXPECT_TRUE(o.singlePage);
        EXPECT_FALSE(o.showSelectedRecords);
        EXPECT_TRUE(o.showSiblings);
        EXPECT_TRUE(o.mainPic);
        EXPECT_FALSE(o.genPics);
        EXPECT_EQ(o.genNumber, 6);
        EXPECT_EQ(o.fields, QStringList{QStringLiteral("tag")});
        if (frmHTMLviewer* viewer = frmHTMLviewer::existing()) viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WebPedigreeWindow, ASiteHoldsAPagePerAnimalAndAnIndexInNameOrder)
{
    // Added out of order on purpose, so that A, B, C in the index comes from sorting and not from
    // the order of the records.
    for (const char* name : {"C", "A", "B"}) add(QString::fromLatin1(name));
    herdSettings().stud = QStringLiteral("Oak Farm");
    // The Windows line end inside the details has to become a single <br> in the index, as the
    // check for "l1<br>l2" shows.
    herdSettings().customDetails = QStringLiteral("l1\r\nl2");
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    const QString site = chooseFolder(web, folder.filePath(QStringLiteral("web")));
    // The chosen folder is not the site itself: a subfolder named after the organisation is added,
    // with the space turned into an underscore.
    EXPECT_EQ(site, folder.filePath(QStringLiteral("web/Oak_Farm")));
    web->cboGenerations->setCurrentText(QStringLiteral("4"));
    web->chkStudDetails->setChecked(true);
    buildSite(web);

    const QDir dir(site);
    for (const char* name : {"A.html", "B.html", "C.html", "images", "index.html"})
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromLatin1(name)))) << name;
    const QString index = readText(dir.filePath(QStringLiteral("index.html")));
    EXPECT_TRUE(index.contains(QLatin1String("<title>Pedigree Index - Oak Farm</title>")));
    EXPECT_TRUE(index.contains(QLatin1String("Oak Farm<br>l1<br>l2</p>")));
    // Skips the 7 characters of "<tbody>", so the text starts right behind the tag and the first
    // row can be checked with startsWith.
    const QString rows = index.mid(index.indexOf(QLatin1String("<tbody>")) + 7);
    EXPECT_TRUE(rows.startsWith(QLatin1String("\n<tr><td><a href='A.html'>A</a></td><td>")));
    // indexOf gives -1 for a link that is not there. Since A is already known to come first, a
    // missing B or C makes one of these two comparisons fail as well.
    EXPECT_LT(rows.indexOf(QLatin1String("'A.html'")), rows.indexOf(QLatin1String("'B.html'")));
    EXPECT_LT(rows.indexOf(QLatin1String("'B.html'")), rows.indexOf(QLatin1String("'C.html'")));
    EXPECT_TRUE(index.endsWith(QLatin1String("</tbody></table></body></html>")));
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(dir.filePath(QStringLiteral("index.html")))});
    // One entry per animal: the index is not made by a page generator and so leaves no entry here.
    ASSERT_EQ(made.size(), 3u);
    for (const Made& m : made) {
        EXPECT_FALSE(m.options.singlePage);
        EXPECT_FALSE(m.options.showSelectedRecords) << "All";
        EXPECT_EQ(m.options.includeHeader, std::optional<bool>(true));
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(WebPedigreeWindow, EachCollectionChoosesItsAnimals)
{
    add(QStringLiteral("Mine"), {}, "owner");
    add(QStringLiteral("Sale"), {}, "forSale");
    const QString recent = add(QStringLiteral("Seen"));
    const QString other = add(QStringLiteral("Also"));
    // The dates decide the order of the recent list, newest first: "Also", seen on 3 January,
    // stands before "Seen" from 2 January.
    recent::AddRecent(herdConnection(), recent, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    recent::AddRecent(herdConnection(), other, QDateTime(QDate(2024, 1, 3), QTime(9, 0)));
    // The third collection takes whatever the search pane lists, so the pane has to show the
    // recent animals before a site is built. The pages below are in name order, because the folder
    // listing is sorted, not in the order of the pane.
    window->searchPane().chkRecent->setChecked(true);
    ASSERT_EQ(window->searchPane().searchListIds(), (QStringList{other, recent}));

    const struct {
        int include;
        QStringList pages;
    } cases[] = {{1, {"Mine.html"}}, {2, {"Sale.html"}}, {3, {"Also.html", "Seen.html"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.include);
        made.clear();
        frmWebPedigree* web = openSite();
        ASSERT_NE(web, nullptr);
        // A folder of its own per collection: no replace question comes up, and the listing holds
        // the pages of this case and nothing from the one before.
        const QString site = chooseFolder(web, folder.filePath(QStringLiteral("site%1").arg(c.include)));
        web->cboGenerations->setCurrentText(QStringLiteral("3"));
        click(web->optInclude[c.include]);
        buildSite(web);
        EXPECT_EQ(QDir(site).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name),
                  c.pages + QStringList{QStringLiteral("index.html")});
        for (const Made& m : made) EXPECT_TRUE(m.options.showSelectedRecords);
    }
}

TEST_F(WebPedigreeWindow, NamesFromTheRecordsShowEscapedAndTheirLinksOpenTheirPages)
{
    // This name holds characters that mean something in HTML, and a '#', which in a link would
    // begin a fragment. The index must show the first kind as entities, and write the '#' of a
    // file name as %23 inside the href.
    add(QStringLiteral("<b>\"Rex\" & Co #1</b>"));
    add(QStringLiteral("Lake #2"));
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    const QString site = chooseFolder(web, folder.filePath(QStringLiteral("web")));
    web->cboGenerations->setCurrentText(QStringLiteral("3"));
    buildSite(web);
    const QString index = readText(QDir(site).filePath(QStringLiteral("index.html")));
    EXPECT_TRUE(index.contains(QLatin1String(">&lt;b&gt;&quot;Rex&quot; &amp; Co #1&lt;/b&gt;</a>")));
    EXPECT_FALSE(index.contains(QLatin1String("<b>")));
    EXPECT_TRUE(index.contains(QLatin1String("<a href='Lake_%232.html'>Lake #2</a>")));
    const QStringList pages = web::pagesOfIndex(index);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        // Follows a link the way a browser would. The base needs its closing slash, or resolving
        // would replace the site folder's own name. The page name is percent-encoded again because
        // pagesOfIndex gives file names, in which a '#' would cut the address short.
        const QUrl link = QUrl::fromLocalFile(site + QLatin1Char('/')).resolved(QUrl(QUrl::toPercentEncoding(page)));
        EXPECT_TRUE(QFileInfo::exists(link.toLocalFile())) << page.toStdString();
    }
}

TEST_F(WebPedigreeWindow, AReplaceKeepsTheUsersOwnFiles)
{
    add(QStringLiteral("A"));
    const QString chosen = folder.filePath(QStringLiteral("Pedigree Collection/mine"));
    QDir().mkpath(chosen);
    testfiles::writeFile(QDir(chosen).filePath(QStringLiteral("keep.txt")), "mine");
    // The first round builds into an empty place and must not ask; the second finds the site of
    // the first and asks once. That is why one message is expected in total, although there are
    // two builds.
    for (int build = 0; build < 2; ++build) {
        frmWebPedigree* web = openSite();
        ASSERT_NE(web, nullptr);
        const QString site = chooseFolder(web, chosen);
        EXPECT_EQ(site, QDir(chosen).filePath(QStringLiteral("Pedigree Collection")))
            << "a folder below one named as the collection is not the site";
        if (build == 1) {
            // Written between the two builds, into the site folder itself. The replace may remove
            // what a build wrote, but not this file.
            testfiles::writeFile(QDir(site).filePath(QStringLiteral("notes.txt")), "notes");
            messages.answer(messages::Answer::Yes);
        }
        web->cboGenerations->setCurrentText(QStringLiteral("3"));
        buildSite(web);
        EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("index.html"))));
    }
    const QString site = QDir(chosen).filePath(QStringLiteral("Pedigree Collection"));
    EXPECT_EQ(readText(QDir(site).filePath(QStringLiteral("notes.txt"))), QStringLiteral("notes"));
    EXPECT_EQ(readText(QDir(chosen).filePath(QStringLiteral("keep.txt"))), QStringLiteral("mine"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].question);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Replace website?"));
}

TEST_F(WebPedigreeWindow, AnOrganisationNamedAsAParentFolderKeepsTheSiteInsideTheChosenFolder)
{
    add(QStringLiteral("A"));
    const QDir parent(folder.filePath(QStringLiteral("parent")));
    ASSERT_TRUE(parent.mkpath(QStringLiteral("images")));
    // A web site of the user's own, one level above the chosen folder. A name such as ".." taken
    // as it stands would lead the build to this index and have it replaced.
    const QByteArray own = "<html><head><title>My herd</title></head><a href='mine.html'>mine</a></html>";
    testfiles::writeFile(parent.filePath(QStringLiteral("index.html")), own);
    testfiles::writeFile(parent.filePath(QStringLiteral("mine.html")), "mine");
    testfiles::writeFile(parent.filePath(QStringLiteral("images/photo.jpg")), "photo");
    for (const char* stud : {"..", ".", "../.."}) {
        SCOPED_TRACE(stud);
        herdSettings().stud = QString::fromLatin1(stud);
        frmWebPedigree* web = openSite();
        ASSERT_NE(web, nullptr);
        messages.answer(messages::Answer::Yes);  // were the user asked to replace, they would agree
        const QString site = chooseFolder(web, parent.filePath(QStringLiteral("chosen")));
        // Canonical paths are compared, so dots and links in the path do not hide where the site
        // really is. For a path ending in "chosen/.." the folder part would still be "chosen", so
        // the check of the last name is needed beside this one.
        EXPECT_EQ(QFileInfo(site).dir().canonicalPath(), QFileInfo(parent.filePath(QStringLiteral("chosen"))).canonicalFilePath());
        EXPECT_NE(QFileInfo(site).fileName(), QLatin1String(".."));
        web->cboGenerations->setCurrentText(QStringLiteral("3"));
        buildSite(web);
        EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("A.html"))));
        EXPECT_EQ(readText(parent.filePath(QStringLiteral("index.html"))), QString::fromLatin1(own));
        EXPECT_EQ(readText(parent.filePath(QStringLiteral("mine.html"))), QStringLiteral("mine"));
        EXPECT_EQ(readText(parent.filePath(QStringLiteral("images/photo.jpg"))), QStringLiteral("photo"));
        EXPECT_FALSE(QFileInfo::exists(parent.filePath(QStringLiteral("A.html"))));
        EXPECT_TRUE(messages.shown().empty()) << "no site stood in the new folder: nothing to replace";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next name starts without an old site in its folder.
        ASSERT_TRUE(QDir(site).removeRecursively());
    }
}

TEST_F(WebPedigreeWindow, RefusingTheReplaceChangesNothing)
{
    add(QStringLiteral("A"));
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    const QString site = chooseFolder(web, folder.filePath(QStringLiteral("web")));
    // An index.html in the site folder is enough for the window to ask before replacing it. The
    // short text makes it plain later whether the file was touched.
    testfiles::writeFile(QDir(site).filePath(QStringLiteral("index.html")), "old");
    web->cboGenerations->setCurrentText(QStringLiteral("3"));
    messages.answer(messages::Answer::No);
    // Refusing also ends with the window closed, which buildSite waits for, so no separate close
    // is needed.
    buildSite(web);
    EXPECT_EQ(readText(QDir(site).filePath(QStringLiteral("index.html"))), QStringLiteral("old"));
    EXPECT_FALSE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("A.html"))));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Please choose another location for your website files"));
}

TEST_F(WebPedigreeWindow, ATypedFolderIsTheSiteAndAMissingOneIsRefused)
{
    add(QStringLiteral("A"));
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    // An earlier website folder is remembered while another one is typed. The build must go by the
    // text in the box, and the remembered folder must not even be created.
    publicVar.websiteFolder = folder.filePath(QStringLiteral("earlier"));
    web->cboGenerations->setCurrentText(QStringLiteral("3"));
    web->txtWebPath->setPlainText(folder.filePath(QStringLiteral("typed")));
    // Pressed directly and not through buildSite, because the refusal keeps the window open. The
    // same window then succeeds once the folder exists.
    click(web->cmdCreate);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Invalid folder path")});
    QDir().mkpath(folder.filePath(QStringLiteral("typed")));
    buildSite(web);
    // The page lies right in the typed folder: a name is added below a folder picked with the
    // button, not below one that was typed.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("typed/A.html"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("earlier"))));
}

// The organisation's name becomes the site folder's name: without control
// characters, cut to what a folder name may take, so Folder always gives a
// folder the site is then written in; a folder that cannot be made says why.
TEST_F(WebPedigreeWindow, TheOrganisationsFolderFitsAndOneThatCannotBeMadeSaysWhy)
{
    // The letter takes two bytes in UTF-8. A folder name may commonly have 255 bytes, so 127
    // letters (254 bytes) fit and a 128th would make 256. The cut must also fall between letters,
    // not inside one.
    const QString longName = QString(150, QChar(0x00E9));  // 300 bytes
    // The second name has a line feed, a tab, the character 1 and the character 127; all four are
    // dropped and the ordinary letters close up, giving "OakHillStud". In the third case a file
    // already has the name, so no folder can be made.
    const struct {
        QString stud;
        QString folderName;  // empty: none can be made
        bool fileInTheWay;
    } cases[] = {
        {longName, QString(127, QChar(0x00E9)), false},
        {QStringLiteral("Oak\nHill\t\x01Stud\x7f"), QStringLiteral("OakHillStud"), false},
        {QStringLiteral("Elm"), QString(), true},
    };
    add(QStringLiteral("A"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stud.toStdString());
        herdSettings().stud = c.stud;
        const auto before = static_cast<qsizetype>(messages.shown().size());
        const QString chosen = folder.filePath(QStringLiteral("web"));
        // The cases share this folder, so it is emptied for each one. removeRecursively also
        // returns true when the folder does not exist yet, as in the first round.
        ASSERT_TRUE(QDir(chosen).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(chosen));
        if (c.fileInTheWay) testfiles::writeFile(QDir(chosen).filePath(c.stud), "not a folder");
        frmWebPedigree* web = openSite();
        ASSERT_NE(web, nullptr);
        const QString shown = chooseFolder(web, chosen);
        if (c.folderName.isEmpty()) {
            // The message gives the full path in the platform's own form, and on the next line the
            // system's reason. For a file in the way that is the text for EEXIST, taken from
            // strerror so that the test does not depend on its wording.
            EXPECT_EQ(messages.texts().mid(before), QStringList{QStringLiteral("The folder could not be made: ") +
                                                    QDir::toNativeSeparators(QDir(chosen).filePath(c.stud)) +
                                                    QLatin1Char('\n') + QString::fromLocal8Bit(std::strerror(EEXIST))});
            web->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // There is no folder to build into in this case, so the checks of a finished site are
            // left out.
            continue;
        }
        const QString site = QDir(chosen).filePath(c.folderName);
        // What the box shows and what is made on disk must be the same name. If just the folder
        // were shortened, the build would look for a path that does not exist.
        EXPECT_EQ(shown, site);
        if (c.stud == longName) screenshots::saveScreen(QStringLiteral("web-site-folder-of-a-long-organisation-name"));
        EXPECT_TRUE(QFileInfo(site).isDir());
        web->cboGenerations->setCurrentText(QStringLiteral("3"));
        buildSite(web);
        EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("index.html"))));
        EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("A.html"))));
        EXPECT_EQ(messages.texts().mid(before), QStringList());
    }
}

TEST_F(WebPedigreeWindow, StopAfterTheSecondPageWritesNoIndex)
{
    for (const char* name : {"A", "B", "C", "D"}) add(QString::fromLatin1(name));
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    const QString site = chooseFolder(web, folder.filePath(QStringLiteral("web")));
    web->cboGenerations->setCurrentText(QStringLiteral("3"));
    // The slot runs inside the build, after a page is done and before the next one begins. That
    // makes it the place to see Stop visible and Create disabled, and to press Stop at an exact
    // page rather than after some time.
    QObject::connect(web, &frmWebPedigree::pageMade, web, [web](int done, int) {
        EXPECT_TRUE(web->cmdCancel->isVisible());
        EXPECT_FALSE(web->cmdCreate->isEnabled());
        if (done == 2) click(web->cmdCancel);
    });
    buildSite(web);
    const QDir dir(site);
    // Pages are made in name order, so stopping at the second leaves B written and C not begun.
    // Without an index there is nothing to open in the browser either.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("B.html"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("C.html"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(WebPedigreeWindow, OptionsComeBackAndClosesLeaveOneRow)
{
    // Three closes in a row must store over the same row and not add new ones. The choices are
    // made in the first round; the other two open and close, so they also show that an untouched
    // window saves what it loaded.
    for (int close = 0; close < 3; ++close) {
        frmWebPedigree* web = openSite();
        ASSERT_NE(web, nullptr);
        if (close == 0) {
            click(web->optLayout[1]);
            web->cboGenerations->setCurrentText(QStringLiteral("4"));
            click(web->optFamily[1]);
            // The field chooser, driven while it is shown: Done takes the boxes.
            QTimer::singleShot(0, [] {
                auto* chooser = qobject_cast<frmFieldChoices*>(QApplication::activeModalWidget());
                ASSERT_NE(chooser, nullptr);
                click(chooser->btnDeselectAll);
                click(chooser->chkField[8]);
                click(chooser->chkField[1]);
                click(chooser->btnDone);
            });
            click(web->btnChooseSubjectFields);
            EXPECT_EQ(web->arrFields, (QStringList{QStringLiteral("tag"), QStringLiteral("coi")}));
            // Closed without Done: the list stays.
            QTimer::singleShot(0, [] {
                auto* chooser = qobject_cast<frmFieldChoices*>(QApplication::activeModalWidget());
                ASSERT_NE(chooser, nullptr);
                EXPECT_TRUE(chooser->chkField[8]->isChecked()) << "the chooser shows the list";
                click(chooser->btnSelectAll);
                chooser->close();
            });
            click(web->btnChooseSubjectFields);
            EXPECT_EQ(web->arrFields, (QStringList{QStringLiteral("tag"), QStringLiteral("coi")}));
        }
        web->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every close shows the notice. It is dismissed by calling its timer's handler instead of
        // waiting for the timer, so the next round finds a notice of its own.
        ASSERT_TRUE(frmWait::isOpen());
        frmWait* notice = frmWait::instance();
        EXPECT_EQ(notice->lblMessage->text(), QStringLiteral("Settings saved"));
        EXPECT_TRUE(notice->Timer1->isActive()) << "the notice closes by itself";
        notice->Timer1_Action();
        EXPECT_FALSE(frmWait::isOpen());
    }
    EXPECT_EQ(webRows(), 1);
    // A fourth window reads the row back, so these values have been through the database and are
    // not left over from the earlier windows.
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->layoutGroup()->checkedId(), 1);
    EXPECT_EQ(web->cboGenerations->currentText(), QStringLiteral("4"));
    EXPECT_EQ(web->familyGroup()->checkedId(), 1);
    EXPECT_EQ(web->arrFields, (QStringList{QStringLiteral("tag"), QStringLiteral("coi")}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(WebPedigreeWindow, AnOlderRowLoadsAsAllWithoutGenerationFields)
{
    // The row lacks the columns that hold the generation fields, stud details and collection, so
    // these fall back: no fields, unticked, and collection 0. The style "1.9" is cut to 1, which
    // is Box, and the empty subjectDetails reads as 0. The stored genDetails sets the family
    // group.
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("INSERT INTO web (layoutName, style, generations, subjectPic, genPic, subjectDetails, genDetails, "
                          "fields) VALUES ('default', '1.9', '12', 'True', 'False', '', '2', 'tag,dob')")));
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->layoutGroup()->checkedId(), 1);
    // The number is kept as stored although Box offers 3 to 6. It is replaced when the list opens,
    // as the case with "12" in TheGenerationListFillsWhenItOpensNotOnHover shows.
    EXPECT_EQ(web->cboGenerations->currentText(), QStringLiteral("12"));
    EXPECT_FALSE(web->chkGenPictures->isChecked());
    EXPECT_EQ(web->detailsGroup()->checkedId(), 0);
    EXPECT_EQ(web->familyGroup()->checkedId(), 2);
    EXPECT_EQ(web->arrFields, (QStringList{QStringLiteral("tag"), QStringLiteral("dob")}));
    EXPECT_TRUE(web->arrGenFields.isEmpty());
    EXPECT_FALSE(web->chkStudDetails->isChecked());
    EXPECT_EQ(web->includeGroup()->checkedId(), 0);
}

TEST_F(WebPedigreeWindow, TheReportsWindowsSettingsOpensItToSave)
{
    window->SetCurrentAnimal(add(QStringLiteral("Rosebud")));
    window->mnuReports->trigger();
    frmReports* reports = frmReports::existing();
    ASSERT_NE(reports, nullptr);
    // Opened from the reports window, the same button reads "Save": it stores the settings and
    // closes the window. No generation number or folder is asked for, hence no message.
    click(reports->btnHtmlSettings);
    frmWebPedigree* web = frmWebPedigree::existing();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->cmdCreate->text(), QStringLiteral("Save"));
    EXPECT_FALSE(web->cmdCancel->isVisible());
    click(web->optInclude[2]);
    click(web->cmdCreate);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmWebPedigree::existing(), nullptr);
    EXPECT_EQ(webRows(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(WebPedigreeWindow, Screenshot)
{
    for (const int size : {11, 16}) {
        // The size is set before the window opens, so that it is built with that font.
        publicVar.gIntFontSize = size;
        frmWebPedigree* web = openSite();
        ASSERT_NE(web, nullptr);
        web->txtWebPath->setPlainText(folder.filePath(QStringLiteral("web/Pedigree Collection")));
        web->cboGenerations->setCurrentText(QStringLiteral("4"));
        screenshots::saveScreen(QStringLiteral("webpedigree-%1").arg(size));
        web->close();
        // Closing brings up the "Settings saved" notice, which would otherwise stand in the next
        // picture.
        frmWait::closeIfOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A page that cannot be made.
class Failing final : public web::PageGenerator {
public:
    web::Layout layout() const override { return web::Layout::Branch; }
    QString make(const web::PageOptions&) override { return {}; }
    QString makePage(const web::PageOptions&, web::PagePlace& place) override
    {
        place.failure = QStringLiteral("no pedigree");
        return {};
    }
};

// Adds a full pedigree with photos, a logo and stud details, and a way to wait for the viewer. The
// box tests use the same herd through their own subclass.
class BranchPagesInTheWindow : public WebPedigreeWindow {
protected:
    // Four generations of ancestors above the subject, each with a photo.
    QString fourGenerations()
    {
        const auto photo = [](int width, int height, Qt::GlobalColor colour) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(colour);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
            return bytes;
        };
        std::map<int, QString> ids;
        const Qt::GlobalColor colours[] = {Qt::darkCyan, Qt::darkYellow, Qt::darkMagenta, Qt::darkGreen};
        // Counts down so that both parents are stored before their child and their ids are known.
        // Animal 14, for example, needs 29 and 30.
        for (int k = 30; k >= 0; --k) {
            const QString name = k ? QStringLiteral("Oakley %1").arg(k) : QStringLiteral("Bramble's Joy");
            // From 15 on the parents' numbers start at 31 and are not in the map, so those animals
            // get an empty parent id. The count test comes first because ids[...] on a missing key
            // would add an empty entry.
            const QVariant father = ids.count(2 * k + 1) ? ids[2 * k + 1] : QString();
            const QVariant mother = ids.count(2 * k + 2) ? ids[2 * k + 2] : QString();
            // Odd numbers are fathers and male, even ones mothers and female, with 0 set to male
            // by hand. Every third number, starting at 0, gets the prefix "Ch": so the subject is
            // "Ch Bramble's Joy" and the last one "Ch Oakley 30".
            EXPECT_TRUE(herdConnection().exec(
                QStringLiteral("INSERT INTO tree (name, prefix, sex, fatherId, motherId, tag, owner, deceased, sold, forSale) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 'False', 'False', 'False', 'False')"),
                {name, QLatin1String(k % 3 ? "" : "Ch"), QLatin1String(k % 2 || k == 0 ? "male" : "female"), father, mother,
                 QStringLiteral("REG-%1").arg(k)}));
            // Must be read before the picture is added, since that insert gives a new last id.
            ids[k] = QString::number(herdConnection().lastInsertId());
            // Fathers get wide pictures and mothers tall ones, so the pages have to fit both
            // shapes.
            EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO pictures (nameId, pic0) VALUES (?, ?)"),
                                              {ids[k], photo(k % 2 ? 400 : 300, k % 2 ? 300 : 400, colours[k % 4])}));
        }
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE settings SET logoPic = ? WHERE id = 1"),
                                          {photo(200, 80, Qt::darkRed)}));
        herdSettings().storePhotos = QStringLiteral("True");
        herdSettings().stud = QStringLiteral("Oak & Ash Farm");
        herdSettings().customDetails = QStringLiteral("Lane 1\nTown");
        return ids[0];
    }
    // Sets the count to 4 as well, so a test that wants another number has to set it after this
    // call.
    void chooseEverything(frmWebPedigree* web)
    {
        web->cboGenerations->setCurrentText(QStringLiteral("4"));
        web->chkMainPicture->setChecked(true);
        web->chkGenPictures->setChecked(true);
        web->chkStudDetails->setChecked(true);
        web->chkShowLogo->setChecked(true);
    }
    // The viewer once it has loaded its page.
    void waitForTheViewer()
    {
        // The notice would lie over the viewer in the screenshots.
        frmWait::closeIfOpen();
        frmHTMLviewer* viewer = frmHTMLviewer::existing();
        ASSERT_NE(viewer, nullptr);
        // Without a window manager nothing maximises the viewer: give it the screen.
        viewer->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        viewer->raise();
        // The spy is connected before the load is started, or the signal could be missed. The
        // handler of the viewer's timer is called directly, so the load begins now, and the wait
        // gives up after 30 seconds.
        QSignalSpy loaded(viewer->htmlPage, &QWebEngineView::loadFinished);
        viewer->tmrHTML_Action();
        EXPECT_TRUE(loaded.wait(30000)) << "the page loads";
    }
};

TEST_F(BranchPagesInTheWindow, ASinglePageHasItsPhotosAndLogoBesideItAndShowsInTheViewer)
{
    const QString joy = fourGenerations();
    frmWebPedigree* web = openPage(joy);
    ASSERT_NE(web, nullptr);
    chooseEverything(web);
    click(web->cmdCreate);
    const QDir html(publicVar.htmlFolder);
    // One apostrophe, three forms: plain in the file name on disk, &#39; in the heading, and %27
    // in the src, where a plain one would end the single-quoted attribute.
    const QString page = readText(html.filePath(QStringLiteral("Ch_Bramble's_Joy.html")));
    EXPECT_TRUE(page.contains(QLatin1String("<h2><span style= color:red;>Ch</span> Bramble&#39;s Joy (M)</h2>")));
    EXPECT_TRUE(page.contains(QLatin1String("src='Ch_Bramble%27s_Joy_files/logo.jpg'")));
    EXPECT_TRUE(page.contains(QLatin1String("Oak &amp; Ash Farm<br>Lane 1<br>Town")));
    EXPECT_FALSE(page.contains(QLatin1String("index.html")));
    EXPECT_EQ(page.count(QLatin1String("<tr>")), 32 + 2) << "the heading's row, the subject's and two per ancestor";
    // On a single page a picture lies in a "_files" folder named after its own animal, not in one
    // shared folder. The first and the last ancestor stand for the rest.
    for (const char* file : {"Ch_Bramble's_Joy_files/Ch_Bramble's_Joy.jpg",
                             "Ch_Bramble's_Joy_files/logo.jpg", "Oakley_1_files/Oakley_1.jpg",
                             "Ch_Oakley_30_files/Ch_Oakley_30.jpg"})
        EXPECT_TRUE(QFileInfo::exists(html.filePath(QString::fromLatin1(file)))) << file;
    waitForTheViewer();
    screenshots::saveScreen(QStringLiteral("branch-single-4"));
    // The whole table, its branch lines and the footer at once.
    frmHTMLviewer::existing()->htmlPage->setZoomFactor(0.3);
    screenshots::saveScreen(QStringLiteral("branch-single-4-whole"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(BranchPagesInTheWindow, ASitePageShowsInTheViewerWithItsIndexLink)
{
    const QString joy = fourGenerations();
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    const QString site = chooseFolder(web, folder.filePath(QStringLiteral("web")));
    chooseEverything(web);
    buildSite(web);
    const QString pagePath = QDir(site).filePath(QStringLiteral("Ch_Bramble's_Joy.html"));
    const QString page = readText(pagePath);
    EXPECT_TRUE(page.contains(QLatin1String("<p><a href='index.html'>index</a><br></p>")));
    EXPECT_TRUE(page.contains(QLatin1String("src='images/logo.jpg'")));
    EXPECT_TRUE(page.contains(QLatin1String("<a href='Oakley_1.html'>Oakley 1 (M)</a>")));
    EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("images/Oakley_1.jpg"))));
    // A site keeps its pictures in its own images folder. The "_files" folders belong to single
    // pages, so none may appear in the HTML folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(publicVar.htmlFolder).filePath(QStringLiteral("Oakley_1_files"))));
    // Building a site opens the browser and not the viewer, so instance() is used to create one.
    // The address has to be in the box before waitForTheViewer starts the load.
    frmHTMLviewer* viewer = frmHTMLviewer::instance();
    viewer->txtURL->setText(QUrl::fromLocalFile(pagePath).toString());
    waitForTheViewer();
    viewer->htmlPage->setZoomFactor(0.3);
    screenshots::saveScreen(QStringLiteral("branch-site-page"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(BranchPagesInTheWindow, AReplaceRemovesTheOldSitesPagesAndPicturesButNotTheUsersFiles)
{
    const QString joy = fourGenerations();
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    const QString site = chooseFolder(web, folder.filePath(QStringLiteral("web")));
    chooseEverything(web);
    buildSite(web);
    const QDir dir(site);
    // Asserted first, because the later check that these files are gone would mean nothing had
    // they not been written.
    for (const char* written : {"Ch_Oakley_30.html", "images/Ch_Oakley_30.jpg", "images/Oakley_29.jpg"})
        ASSERT_TRUE(QFileInfo::exists(dir.filePath(QString::fromLatin1(written)))) << written;
    // The user's own files beside the site and among its pictures.
    const char* const usersOwn[] = {"mine.html", "notes/keep.txt", "images/photo.jpg", "images/holiday/B.jpg"};
    for (const char* name : usersOwn) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.filePath(QString::fromLatin1(name))).path()));
        testfiles::writeFile(dir.filePath(QString::fromLatin1(name)), "mine");
    }

    // Again with one animal of the herd and its parents only.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET owner = 'True' WHERE id = ?"), {joy}));
    web = openSite();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(chooseFolder(web, folder.filePath(QStringLiteral("web"))), site);
    chooseEverything(web);
    // Comes after chooseEverything, which has set 4. One generation means the subject and its
    // parents, so of the ancestors' pictures just Oakley_1 and Oakley_2 are written again.
    web->cboGenerations->setCurrentText(QStringLiteral("1"));
    click(web->optInclude[static_cast<size_t>(web::Collection::MyStock)]);
    messages.answer(messages::Answer::Yes);
    buildSite(web);

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Replace website?"));
    for (const char* name : usersOwn)
        EXPECT_EQ(readText(dir.filePath(QString::fromLatin1(name))), QStringLiteral("mine")) << name;
    // The 30 ancestors' pages of the first build are gone, while mine.html stays although it is a
    // page too: the removal does not go by the file ending.
    EXPECT_EQ(dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Ch_Bramble's_Joy.html"), QStringLiteral("index.html"),
                           QStringLiteral("mine.html")}));
    // The listing takes files alone, so the holiday folder does not show here; its picture was
    // read back above. Capitals sort before small letters, which puts logo.jpg after the Oakley
    // pictures.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("images"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Ch_Bramble's_Joy.jpg"), QStringLiteral("Oakley_1.jpg"),
                           QStringLiteral("Oakley_2.jpg"), QStringLiteral("logo.jpg"), QStringLiteral("photo.jpg")}));
}

TEST_F(BranchPagesInTheWindow, APageThatCannotBeMadeIsReportedOnceAndNothingIsShown)
{
    const QString rex = add(QStringLiteral("Rex"));
    frmWebPedigree* web = openPage(rex);
    ASSERT_NE(web, nullptr);
    // Replaces the factory that openPage has set, so nothing is recorded in made here.
    web->generatorFactory = [](web::Layout, describe::Render&) -> std::unique_ptr<web::PageGenerator> {
        return std::make_unique<Failing>();
    };
    web->cboGenerations->setCurrentText(QStringLiteral("4"));
    click(web->cmdCreate);
    // With Branch the generator's own reason follows the message. The viewer stays closed and no
    // file is left, not even an empty one.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The page could not be made: no pedigree")});
    EXPECT_EQ(frmHTMLviewer::existing(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(QDir(publicVar.htmlFolder).filePath(QStringLiteral("Rex.html"))));
}

} // namespace

namespace {

// Has no members of its own; the subclass gives the Box tests a name of their own in the test
// listing.
class BoxPagesInTheWindow : public BranchPagesInTheWindow {};

TEST_F(BoxPagesInTheWindow, AFourGenerationPageWithPicturesShowsInTheViewer)
{
    const QString joy = fourGenerations();
    frmWebPedigree* web = openPage(joy);
    ASSERT_NE(web, nullptr);
    click(web->optLayout[1]);
    chooseEverything(web);
    click(web->optDetails[1]);
    // The subject and its ancestors have separate field lists: here the subject gets two fields
    // and the ancestors one.
    web->arrFields = {QStringLiteral("tag"), QStringLiteral("breed")};
    web->arrGenFields = {QStringLiteral("tag")};
    click(web->cmdCreate);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].layout, web::Layout::Box);
    const QDir html(publicVar.htmlFolder);
    const QString page = readText(html.filePath(QStringLiteral("Ch_Bramble's_Joy.html")));
    EXPECT_TRUE(page.contains(QLatin1String("<h2><span style= color:red;>Ch</span> Bramble&#39;s Joy (M)</h2>")));
    // One column per generation, sharing the width evenly: 100 / 4 gives 25%. The site test with
    // three generations finds 33%.
    EXPECT_EQ(page.count(QLatin1String("<TH width='25%'>")), 4);
    EXPECT_TRUE(page.contains(QLatin1String("<h3>2nd-G-Grandparents</h3></CENTER>\n<TR>")));
    EXPECT_TRUE(page.contains(QLatin1String("src='Ch_Bramble%27s_Joy_files/logo.jpg'")));
    EXPECT_TRUE(page.contains(QLatin1String("<p class ='d'>Oak &amp; Ash Farm<br>Lane 1<br>Town</p>")));
    // The number 0 belongs to the subject, so this line shows its tag field under the caption
    // "Registration".
    EXPECT_TRUE(page.contains(QLatin1String("<br>Registration: REG-0")));
    EXPECT_TRUE(page.contains(QLatin1String("<TD  style='background-color: rgb(255,242,247);'><p  class = 'n'><span style= "
                                            "color:red;>Ch</span> Oakley 30 (F)<p class ='d'><a href= "
                                            "'Ch_Oakley_30_files/Ch_Oakley_30.jpg'><img")));
    EXPECT_FALSE(page.contains(QLatin1String("index.html")));
    // One cell per ancestor: 2+4+8+16 = 30. The subject has none, as it stands in the heading. The
    // space after TD is part of the text sought, so a tag without attributes would not count.
    EXPECT_EQ(page.count(QLatin1String("<TD ")), 30);
    for (const char* file : {"Ch_Bramble's_Joy_files/Ch_Bramble's_Joy.jpg",
                             "Ch_Bramble's_Joy_files/logo.jpg", "Oakley_1_files/Oakley_1.jpg",
                             "Ch_Oakley_30_files/Ch_Oakley_30.jpg"})
        EXPECT_TRUE(QFileInfo::exists(html.filePath(QString::fromLatin1(file)))) << file;
    waitForTheViewer();
    screenshots::saveScreen(QStringLiteral("box-single-4"));
    frmHTMLviewer::existing()->htmlPage->setZoomFactor(0.3);
    screenshots::saveScreen(QStringLiteral("box-single-4-whole"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(BoxPagesInTheWindow, APageThatCannotBeMadeIsReportedInTheProgramsWordsOnce)
{
    const QString rex = add(QStringLiteral("Rex"));
    frmWebPedigree* web = openPage(rex);
    ASSERT_NE(web, nullptr);
    // The style decides the wording: the same failure with Branch gives another message, which
    // ends with the generator's reason. The generation number is left at the default, which is
    // enough for Create.
    click(web->optLayout[1]);
    web->generatorFactory = [](web::Layout, describe::Render&) -> std::unique_ptr<web::PageGenerator> {
        return std::make_unique<Failing>();
    };
    click(web->cmdCreate);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("An error has occured while creating your html file")});
    EXPECT_EQ(frmHTMLviewer::existing(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(QDir(publicVar.htmlFolder).filePath(QStringLiteral("Rex.html"))));
}

TEST_F(BoxPagesInTheWindow, ASiteWithFailedPagesTellsItOnceWithTheCount)
{
    for (const char* name : {"A", "B", "C", "D"}) add(QString::fromLatin1(name));
    frmWebPedigree* web = openSite();
    ASSERT_NE(web, nullptr);
    const QString site = chooseFolder(web, folder.filePath(QStringLiteral("web")));
    click(web->optLayout[1]);
    web->cboGenerations->setCurrentText(QStringLiteral("3"));
    // Caught by reference in the factory below, which is safe to do here because buildSite returns
    // after the window has closed. The count works out if the factory is asked for a generator
    // once per page.
    int pages = 0;
    web->generatorFactory = [&pages](web::Layout layout, describe::Render& render) -> std::unique_ptr<web::PageGenerator> {
        // The second and the fourth page fail.
        if (++pages % 2 == 0) return std::make_unique<Failing>();
        return web::makeGenerator(layout, render);
    };
    buildSite(web);
    // Pages run in name order, so the second and fourth are B and D. The failures are gathered and
    // told in one message at the end: their number, the names, and the reason once although both
    // pages gave it. The build goes on past a failed page.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("An error has occured while creating your html file\n"
                                                           "Pages that could not be written: 2\nB\nD\nno pedigree")});
    const QDir dir(site);
    EXPECT_EQ(dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("A.html"), QStringLiteral("C.html"), QStringLiteral("index.html")}));
    EXPECT_TRUE(readText(dir.filePath(QStringLiteral("A.html"))).contains(QLatin1String("<TH width='33%'>")));
    const QString index = readText(dir.filePath(QStringLiteral("index.html")));
    EXPECT_EQ(web::pagesOfIndex(index), (QStringList{QStringLiteral("A.html"), QStringLiteral("C.html")}))
        << "only the pages written are linked";
    // The name stands in the cell without a link, since its page does not exist and a link would
    // lead nowhere.
    EXPECT_TRUE(index.contains(QLatin1String("<tr><td>B</td>"))) << "every animal keeps its row";
    EXPECT_TRUE(index.contains(QLatin1String("<tr><td>D</td>")));
}

} // namespace
