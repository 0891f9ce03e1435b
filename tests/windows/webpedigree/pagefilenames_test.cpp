// The file names of an animal's HTML pages, whatever its name holds: the
// report, the single web pedigree page, the designer's page and a whole site,
// each made through its own window, over one table of names. Every page is
// written under a visible name that fits the file system, and every link of
// every written page leads to a file that is there.
#include "../mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/db/user.h"
#include "engine/web/sitebuilder.h"
#include "support/scriptedchooser.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "support/waitfor.h"
#include "widgets/frmwait.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/printdesigner/frmreposition.h"
#include "windows/reports/frmreports.h"
#include "windows/webpedigree/frmhtmlviewer.h"
#include "windows/webpedigree/frmwebpedigree.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <functional>

namespace {

// Longer than the 255 bytes expectName allows a file name, so this row has to be cut, and long
// enough to leave the 200 letters it still looks for.
constexpr int longNameLength = 300;

// A file that cannot be opened gives a null string, so the contains() checks on it fail.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Aims near the left edge, where a check box has its indicator; the middle of a wide box can lie
// beyond its label and do nothing.
void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The links of a page (href and src) that lead to no file beside it; links
// out of the page's folders (web addresses, mail) are not the page's files.
QStringList deadLinks(const QString& pagePath)
{
    // The capture ends at the next single quote. A quote left unencoded in an animal's name
    // therefore cuts the target short, and the shortened path shows up as a dead link.
    static const QRegularExpression link(QStringLiteral("(?:href|src)\\s*=\\s*'([^']*)'"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression outside(QStringLiteral("^[a-z][a-z0-9+.-]*:"), QRegularExpression::CaseInsensitiveOption);
    const QDir folder = QFileInfo(pagePath).dir();
    QStringList dead;
    const QString page = readText(pagePath);
    for (auto match = link.globalMatch(page); match.hasNext();) {
        const QString target = match.next().captured(1);
        if (target.isEmpty() || outside.match(target).hasMatch()) continue;
        // Links are percent-encoded while files carry the plain characters: c_%3Ci%3E in a link
        // has to be looked up as c_<i> on disk.
        const QString file = QUrl::fromPercentEncoding(target.toUtf8());
        if (!QFileInfo(folder.filePath(file)).isFile()) dead << target;
    }
    return dead;
}

// One name of the table. The animals are added in this order; `father` and
// `mother` are rows of the table (-1: none).
struct NameCase {
    const char* label;
    QString name;
    const char* sex;
    // Row numbers, not record numbers; SetUp turns them into ids once the animals exist.
    int father = -1;
    int mother = -1;
    bool cut = false;       // too long: cut to fit, with the record number
    bool numbered = false;  // a title met before: in a site, its record number added
};

// Holds path separators, a space, markup characters, both kinds of quote and a question mark.
// These could break a path, end an attribute early or start a URL's query if a page used the name
// as it is.
const QString hostileName = QStringLiteral("a/b\\c <i>&\"q'?*:|");

// The position of a row matters: father and mother refer to it, and the relationship checks at the
// end of the test use the same numbers. The second twin has to follow the first, because the later
// of two equal titles is the one expected to get a number. New rows belong at the end.
std::vector<NameCase> nameCases()
{
    return {
        {"leading dot", QStringLiteral(".Bella"), "female", 3},
        {"too long", QString(longNameLength, QLatin1Char('L')), "female", -1, -1, true},
        {"first twin", QStringLiteral("Twin"), "male"},
        {"second twin", QStringLiteral("Twin"), "male", -1, -1, false, true},
        {"ordinary", QStringLiteral("Rex"), "male", 2, 1},
        {"hostile", hostileName, "female", -1, 0},
    };
}

class PageFileNames : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    // The base set-up and openDatabase() come first, because the settings and the inserts below go
    // through the herd held by the main window.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        publicVar.htmlFolder = folder.filePath(QStringLiteral("data/HTML"));
        QDir().mkpath(publicVar.htmlFolder);
        publicVar.imageFolder = folder.filePath(QStringLiteral("data/Pictures"));
        QDir().mkpath(publicVar.imageFolder);
        herdSettings().stud = QString();
        herdSettings().storePhotos = QStringLiteral("True");
        // Fills ids in table order, so ids[row] belongs to cases[row] throughout the test.
        for (const NameCase& c : cases) ids << add(c);
        // Parents need a second pass because a row may name a later one: row 0 has row 3 as its
        // father, whose id is unknown while row 0 is being added.
        for (size_t row = 0; row < cases.size(); ++row) {
            const NameCase& c = cases[row];
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                                              {c.father < 0 ? QString() : ids[c.father],
                                               c.mother < 0 ? QString() : ids[c.mother], ids[static_cast<int>(row)]}));
        }
    }
    // Closes whatever windows a failed or finished test left open, then carries out their pending
    // deletions before the base class takes down its own part.
    void TearDown() override
    {
        if (frmWebPedigree* web = frmWebPedigree::existing()) web->close();
        closeViewer();
        frmWait::closeIfOpen();
        if (frmReports* reports = frmReports::existing()) reports->close();
        if (frmPrint* designer = designer::frmPrintIfOpen()) {
            designer->arranging = false;
            designer->close();
        }
        if (frmReposition* arrange = designer::frmRepositionIfOpen()) arrange->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // Adds one animal with a picture and returns its record number. The checks are EXPECT, since
    // the ASSERT macros cannot be used in a function that returns a value.
    QString add(const NameCase& c)
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO tree (name, sex, owner, deceased, sold, forSale) VALUES (?, ?, ?, ?, ?, ?)"),
            {validate::rma(c.name), QString::fromLatin1(c.sex), QStringLiteral("False"), QStringLiteral("False"),
             QStringLiteral("False"), QStringLiteral("False")}));
        // Read before the picture is inserted, as that insert would replace the last id with its
        // own.
        const QString id = QString::number(herdConnection().lastInsertId());
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "PNG"));
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO pictures (nameId, pic0) VALUES (?, ?)"), {id, png}));
        return id;
    }

    static void closeViewer()
    {
        if (frmHTMLviewer* viewer = frmHTMLviewer::existing()) viewer->close();
        // The test body does not return to an event loop between its steps, so deletions asked for
        // with deleteLater() would otherwise stay pending into the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The file the viewer was given, and the viewer closed.
    static QString viewed()
    {
        frmHTMLviewer* viewer = frmHTMLviewer::existing();
        // The path is taken before the viewer closes. With no viewer open it is null, and
        // expectName then fails on the missing file.
        const QString path = viewer ? QUrl(viewer->txtURL->text()).toLocalFile() : QString();
        closeViewer();
        return path;
    }

    // The file name the page of the row is to get: its cleaned name with the
    // ending, or for a name too long a cut one with its record number.
    void expectName(size_t row, const QString& path, const QString& cleaned, const QString& ending, bool inSite)
    {
        const NameCase& c = cases[row];
        const QString id = ids[static_cast<int>(row)];
        const QString name = QFileInfo(path).fileName();
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
        // Measured in encoded bytes, not characters, since common file systems limit a name to 255
        // bytes.
        EXPECT_LE(QFile::encodeName(name).size(), 255) << name.toStdString();
        if (c.cut) {
            // The exact length of the cut is left open. With id 2, 200 letters, "_2" and "
            // report.html" make 214 bytes, so there is room for a longer cut too.
            EXPECT_TRUE(name.startsWith(QString(200, QLatin1Char('L')))) << name.toStdString();
            EXPECT_TRUE(name.endsWith(QLatin1Char('_') + id + ending)) << name.toStdString();
            return;
        }
        // Outside a site both twins are expected as Twin.html; within it the second becomes Twin_
        // followed by its id.
        const QString numbered = inSite && c.numbered ? QLatin1Char('_') + id : QString();
        EXPECT_EQ(name, cleaned + numbered + ending);
    }
    // Leading dots are coded as in the PDF names; anything else is the
    // page's own cleaning of the name.
    static QString cleaned(const QString& name, const std::function<QString(const QString&)>& clean)
    {
        // The dot is taken off before cleaning and its character code put in front: .Bella becomes
        // -chr46-Bella.
        return name.startsWith(QLatin1Char('.')) ? QStringLiteral("-chr46-") + clean(name.mid(1)) : clean(name);
    }

    QString report(size_t row)
    {
        window->SetCurrentAnimal(ids[static_cast<int>(row)]);
        window->mnuReports->trigger();
        frmReports* reports = frmReports::existing();
        if (!reports) return {};
        for (int code = 1; code < reportswindow::sectionCount; ++code) {
            QCheckBox* box = reports->chkReportOption[static_cast<size_t>(code)];
            // A click toggles, so just the boxes already ticked are clicked. Section 0 is left as
            // it stands, the loop starting at 1.
            if (box->isChecked()) click(box);
        }
        click(reports->cmdCreate);
        reports->close();
        return viewed();
    }
    QString singlePage(size_t row)
    {
        window->SetCurrentAnimal(ids[static_cast<int>(row)]);
        window->recordBar().btnGenericHtml->click();
        frmWebPedigree* web = frmWebPedigree::existing();
        if (!web) return {};
        web->cboGenerations->setCurrentText(QStringLiteral("3"));
        click(web->cmdCreate);
        // Looked up again instead of using web, which may no longer exist after the page was made.
        if (frmWebPedigree* left = frmWebPedigree::existing()) left->close();
        frmWait::closeIfOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return viewed();
    }
    QString designerPage(size_t row)
    {
        window->SetCurrentAnimal(ids[static_cast<int>(row)]);
        publicVar.frmPrintIsOpen = true;
        frmPrint* designer = designer::frmPrint(window->openHerd());
        designer->show();
        // The catcher serves all rows; emptied here, its first address is the one this row opens.
        desktop.urls.clear();
        // The answer and the scripted input must be in place before trigger(), which runs the
        // connected slots before it returns.
        messages.answer(messages::Answer::Yes);  // with pictures
        ScriptedInput depth({QStringLiteral("3")});
        designer->mnuSaveHtmlPedigree->trigger();
        return desktop.urls.isEmpty() ? QString() : desktop.urls.front().toLocalFile();
    }
    // The whole site into its own folder; its folder.
    QString site()
    {
        window->recordBar().btnGenericWebsite->click();
        frmWebPedigree* web = frmWebPedigree::existing();
        if (!web) return {};
        const QString chosen = folder.filePath(QStringLiteral("web"));
        QDir().mkpath(chosen);
        ScriptedChooser chooser([chosen](const QString&, const QString&, const QString&) { return chosen; });
        click(web->cmdWebPath);
        const QString siteFolder = QDir::fromNativeSeparators(web->txtWebPath->toPlainText());
        web->cboGenerations->setCurrentText(QStringLiteral("3"));
        // Turns null if the window is destroyed, so the wait below can tell a deleted window from
        // an open one without touching a dangling pointer.
        QPointer<frmWebPedigree> open(web);
        click(web->cmdCreate);
        EXPECT_TRUE(testwait::until([&open] { return open.isNull() || !open->isVisible(); }, "the site"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return siteFolder;
    }

    // The messages shown, the questions left out.
    QStringList notes() const
    {
        // Questions are skipped because designerPage brings one up on purpose and answers it.
        QStringList texts;
        for (const ScriptedMessages::Shown& shown : messages.shown())
            if (!shown.question) texts << shown.text;
        return texts;
    }

    const std::vector<NameCase> cases = nameCases();
    QStringList ids;
    // Like the catcher below, a member, so it is in place before SetUp runs and outlasts TearDown.
    ScriptedMessages messages;
    UrlCatcher desktop;
};

TEST_F(PageFileNames, EveryPageOfEveryNameIsWrittenUnderAVisibleNameAndItsLinksLead)
{
    // Named as the name reads, with only what a file name cannot hold coded.
    const auto webName = [](const QString& name) { return mysystem::shownWebName(name); };
    const auto fileName = [](const QString& name) { return mysystem::shownFileName(name); };
    // Pins the cleaning to a literal result, since the expected names further down are computed
    // with the same function: slash and backslash become their codes, the space an underscore, and
    // the rest stays.
    ASSERT_EQ(webName(hostileName), QStringLiteral("a-chr47-b-chr92-c_<i>&\"q'?*:|"));
    for (size_t row = 0; row < cases.size(); ++row) {
        const NameCase& c = cases[row];
        SCOPED_TRACE(c.label);
        const QString reportFile = report(row);
        expectName(row, reportFile, cleaned(c.name, fileName), QStringLiteral(" report.html"), false);
        EXPECT_TRUE(readText(reportFile).contains(QLatin1String("<title>"))) << "the report itself";

        const QString page = singlePage(row);
        expectName(row, page, cleaned(c.name, webName), QStringLiteral(".html"), false);
        // Proves there is a picture link at all; without one, the empty list of dead links would
        // say little about pictures.
        EXPECT_TRUE(readText(page).contains(QLatin1String(" src='"))) << "its pictures beside it";
        EXPECT_EQ(deadLinks(page), QStringList()) << page.toStdString();

        const QString designed = designerPage(row);
        expectName(row, designed, cleaned(c.name, webName), QStringLiteral(".html"), false);
        EXPECT_TRUE(readText(designed).contains(QLatin1String("Velmoran Pedigree - "))) << "the designer's page";
        EXPECT_TRUE(readText(designed).contains(QLatin1String(" src='"))) << "its pictures beside it";
        EXPECT_EQ(deadLinks(designed), QStringList()) << designed.toStdString();
        EXPECT_EQ(notes(), QStringList());
    }

    const QString siteFolder = site();
    EXPECT_EQ(notes(), QStringList());
    const QDir folderOfSite(siteFolder);
    const QString index = folderOfSite.filePath(QStringLiteral("index.html"));
    const QStringList linked = web::pagesOfIndex(readText(index));
    EXPECT_EQ(linked.size(), static_cast<qsizetype>(cases.size())) << "one page per animal";
    QStringList pages = folderOfSite.entryList({QStringLiteral("*.html")}, QDir::Files);
    pages.removeAll(QStringLiteral("index.html"));
    // Had the twins shared one file, the folder would hold five pages instead of six.
    EXPECT_EQ(pages.size(), static_cast<qsizetype>(cases.size())) << pages.join(QLatin1Char(' ')).toStdString();
    for (const QString& written : folderOfSite.entryList({QStringLiteral("*.html")}, QDir::Files))
        EXPECT_EQ(deadLinks(folderOfSite.filePath(written)), QStringList()) << written.toStdString();

    // Each animal's own page, linked from its own relatives.
    QStringList pageOf;
    for (size_t row = 0; row < cases.size(); ++row) {
        SCOPED_TRACE(cases[row].label);
        const QString& id = ids[static_cast<int>(row)];
        // The cut name is matched by its ending alone, as its exact length is not fixed here; the
        // others must match in full.
        const auto found = std::find_if(linked.cbegin(), linked.cend(), [&](const QString& page) {
            return cases[row].cut ? page.endsWith(QLatin1Char('_') + id + QLatin1String(".html"))
                                  : page == cleaned(cases[row].name, webName) +
                                                (cases[row].numbered ? QLatin1Char('_') + id : QString()) +
                                                QLatin1String(".html");
        });
        // Must be fatal: the lines below dereference the iterator, and pageOf has to stay in step
        // with the rows.
        ASSERT_NE(found, linked.cend()) << linked.join(QLatin1Char(' ')).toStdString();
        expectName(row, folderOfSite.filePath(*found), cleaned(cases[row].name, webName), QStringLiteral(".html"), true);
        // The picture is named after the page, Twin.html going with images/Twin.jpg. The folder
        // stays outside the encoding, which would turn its slash into %2F.
        EXPECT_TRUE(readText(folderOfSite.filePath(*found))
                        .contains(QLatin1String(" src='images/") +
                                  QString::fromLatin1(QUrl::toPercentEncoding(
                                      QString(*found).replace(QLatin1String(".html"), QLatin1String(".jpg"))))))
            << "its own picture";
        pageOf << *found;
    }
    // Looks for the parent's whole encoded file name between the quotes, so Twin.html and Twin_
    // with an id cannot be taken for each other.
    const auto links = [&](size_t child, size_t parent) {
        return readText(folderOfSite.filePath(pageOf[static_cast<int>(child)]))
            .contains(QLatin1String("href='") + QString::fromLatin1(QUrl::toPercentEncoding(pageOf[static_cast<int>(parent)])) +
                      QLatin1Char('\''));
    };
    EXPECT_TRUE(links(0, 3)) << ".Bella's sire is the second twin";
    // The other twin bears the same name, so this shows that the link follows the record and not
    // the title.
    EXPECT_FALSE(links(0, 2));
    EXPECT_TRUE(links(4, 2)) << "Rex's sire is the first twin";
    EXPECT_FALSE(links(4, 3));
    EXPECT_TRUE(links(4, 1)) << "Rex's dam has the long name";
    EXPECT_TRUE(links(5, 0)) << "the hostile name's dam is .Bella";
}

} // namespace
