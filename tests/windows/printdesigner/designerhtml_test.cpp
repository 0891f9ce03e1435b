// The designer's HTML pedigree page from its File menu: the two questions,
// the file it writes and hands to the desktop, a failed build, and the data
// block's reader with its refusal.
#include "designerfixture.h"
#include "widgets/publicvar.h"

#include "widgets/publicvar.h"
#include "base/programsettings.h"
#include "data/pictures/displaygraphics.h"
#include "support/scriptedinput.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"
#include "support/screenshots.h"
#include "widgets/menuaddedit.h"
#include "windows/webpedigree/frmhtmlviewer.h"

#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QStandardPaths>

#include <iostream>

namespace {

// Runs the HTML export from the File menu to the written page, and checks the reader of the page's
// data block. The constructor adds a son below the fixture's pedigree and makes him the current
// animal before a designer is opened. exportWith() then opens the designer, scripts both answers
// and triggers the menu item, after which the tests read the page from disk and the addresses
// handed to the desktop. The scripted messages last for the whole test and add up, so tests that
// export repeatedly compare their number before and after.
class DesignerHtml : public DesignerFixture {
protected:
    DesignerHtml()
    {
        // Oakhill Rex, Bella's son, is the page's animal.
        database.exec(QStringLiteral("INSERT INTO tree (name, prefix, sex, motherId) VALUES ('Rex', 'Oakhill', 'male', ?)"),
                      {ids[0]});
        // Read straight after the INSERT, before another one on this connection could replace the
        // value.
        rex = QString::number(database.connection().lastInsertId());
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(database.connection(), herdSettings(), rex, true, openHerd->pictures().get());
    }

    QString pagePath() const
    {
        // Holds for Oakhill Rex alone. A test that makes another animal current has to take the
        // path from desktop.urls.
        return QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("HTML/Oakhill_Rex.html"));
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a missing page shows up as failed counts
        // in the caller.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The export through the File menu with the depth answer and the pictures answer.
    void exportWith(std::deque<QString> answers, messages::Answer pictures = messages::Answer::No)
    {
        frmPrint* designer = open();
        // Both answers must be in place before the trigger, because the export asks its questions
        // while trigger() is still running.
        scripted.answer(pictures);
        ScriptedInput input(std::move(answers));
        designer->mnuSaveHtmlPedigree->trigger();
        // Copied out because the scripted input ends with this call, while the tests look at the
        // prompts afterwards.
        prompts = input.prompts();
        defaults = input.defaults();
    }

    bool askedForPictures() const
    {
        // Looks through everything shown since the test began, not just the last export.
        for (const ScriptedMessages::Shown& shown : scripted.shown())
            if (shown.question && shown.title == QLatin1String("Pictures") &&
                shown.text == QLatin1String("Do you want to include pictures with your HTML file?"))
                return true;
        return false;
    }

    ScriptedMessages scripted;
    UrlCatcher desktop;
    QString rex;
    QStringList prompts;
    QStringList defaults;
};

TEST_F(DesignerHtml, TheFileMenuOffersTheTwoItemsBeforeQuit)
{
    frmPrint* designer = open();
    QStringList names;
    for (const QAction* item : designer->menu()->FileMenu->actions()) names << (item->isSeparator() ? QStringLiteral("|") : item->objectName());
    EXPECT_EQ(names, (QStringList{QStringLiteral("mnuSaveHtmlPedigree"), QStringLiteral("mnuImportHtmlPedigree"),
                                  QStringLiteral("|"), QStringLiteral("FileQuit")}));
    EXPECT_EQ(designer->mnuSaveHtmlPedigree->text(), QStringLiteral("Save as HTML Pedigree\u2026"));
    EXPECT_EQ(designer->mnuImportHtmlPedigree->text(), QStringLiteral("Import HTML Pedigree\u2026"));
    // The state before any export; a finished export leaves its own depth here and empties
    // htmlTree.
    EXPECT_EQ(designer->generationNumber, 4);
    EXPECT_FALSE(designer->includePictures);
    EXPECT_EQ(designer->htmlTree.size(), 503);
}

TEST_F(DesignerHtml, AcceptedDepthsWriteThePageAndHandItToTheDesktop)
{
    const struct {
        std::optional<QString> answer; // nothing: Cancel
        int generations;
    } cases[] = {{QStringLiteral(""), 6}, {QStringLiteral("0"), 6}, {std::nullopt, 6}, {QStringLiteral("3"), 3},
                 {QStringLiteral("12"), 12}, {QStringLiteral("7.9"), 7}, {QStringLiteral(" 5 "), 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.value_or(QStringLiteral("(Cancel)")).toStdString());
        desktop.urls.clear();
        // A null string plays Cancel and an empty one an accepted empty box; both are treated like
        // 0 and stop at the first empty generation. "7.9" loses its fraction and " 5 " its spaces.
        exportWith({c.answer.value_or(QString())});
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0], QStringLiteral("How many generations? Enter 3 to 12 or leave as 0 to stop at the first "
                                             "empty generation"));
        EXPECT_EQ(defaults[0], QStringLiteral("0"));
        EXPECT_TRUE(askedForPictures());
        // Rex, Bella and her five generations: six deep when left open.
        EXPECT_EQ(designer::frmPrint(openHerd)->generationNumber, c.generations);
        const QString page = QString::fromUtf8(read(pagePath()));
        EXPECT_EQ(page.count(QStringLiteral("<TH width=")), c.generations);
        // The page has two to the power of the depth rows plus one: 9 for three generations, 65
        // for six and 4097 for twelve. Twelve goes far beyond the animals on record, so empty
        // boxes are written as well.
        EXPECT_EQ(page.count(QStringLiteral("<TR>")), (1 << c.generations) + 1);
        EXPECT_TRUE(page.endsWith(QStringLiteral("</body></html>")));
        // The list was cleared for this case, so equality also means that the page was opened
        // exactly once.
        EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(pagePath())});
        EXPECT_TRUE(designer::frmPrint(openHerd)->htmlTree.isEmpty());
    }
}

TEST_F(DesignerHtml, RefusedDepthsShowTheMessageAndChangeNothing)
{
    // "12.5" is refused although "7.9" is accepted as 7: the limits apply to the number as typed,
    // before its fraction is dropped. For the same reason "0.5" is not taken for 0.
    for (const char* answer : {"13", "12.5", "2", "1", "-1", "0.5", "six"}) {
        SCOPED_TRACE(answer);
        frmPrint* designer = open();
        // Both values differ from those of a newly opened designer, 4 and false, so a reset would
        // be noticed as well as a change.
        designer->generationNumber = 5;
        designer->includePictures = true;
        const size_t before = scripted.shown().size();
        exportWith({QString::fromLatin1(answer)});
        // One more message in all means that the refusal came before the pictures question, which
        // was not asked.
        ASSERT_EQ(scripted.shown().size(), before + 1);
        EXPECT_EQ(scripted.shown().back().text,
                  QStringLiteral("Enter 3 to 12 or enter 0 to stop at the first empty generation"));
        EXPECT_FALSE(scripted.shown().back().question);
        EXPECT_EQ(designer->generationNumber, 5);
        EXPECT_TRUE(designer->includePictures);
        EXPECT_FALSE(QFile::exists(pagePath()));
        EXPECT_TRUE(desktop.urls.isEmpty());
    }
}

TEST_F(DesignerHtml, AnOlderPageIsReplacedAndPicturesAreCopiedBesideIt)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pagePath()).path()));
    testfiles::writeFile(pagePath(), QByteArrayLiteral("old page"));
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(QDir(publicVar.imageFolder)
                               .filePath(displayGraphics::pictureFileBase(QStringLiteral("Oakhill"), QStringLiteral("Rex")) +
                                         QStringLiteral("(0)[].jpg")),
                           "JPEG"));
    // Called after the photo is on the disk, so that the build can take it in.
    openHerd->buildPictures();
    exportWith({QStringLiteral("3")}, messages::Answer::Yes);
    const QString page = QString::fromUtf8(read(pagePath()));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html><html><head>\n<title>Velmoran Pedigree - Rex</title>\n")));
    // The link is relative to the page, so the page and its picture folder can be moved together.
    // The 33% is a third of the width for three generations, fraction dropped.
    EXPECT_TRUE(page.contains(QStringLiteral(" <td width='33%'><a href= 'Oakhill_Rex_files/Oakhill_Rex.jpg'>")));
    EXPECT_TRUE(QFile::exists(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("HTML/Oakhill_Rex_files/Oakhill_Rex.jpg"))));
    EXPECT_EQ(designer::frmPrint(openHerd)->picFolderName, QStringLiteral("Oakhill_Rex_files"));
    EXPECT_TRUE(designer::frmPrint(openHerd)->includePictures);
    EXPECT_EQ(desktop.urls.size(), 1);
}

TEST_F(DesignerHtml, AFailedBuildWritesAndOpensNothing)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pagePath()).path()));
    testfiles::writeFile(pagePath(), QByteArrayLiteral("<html>a good page</html>"));
    // Opened before the animal is deleted, so the failure falls into the build and not into the
    // opening. exportWith() is not used here because it would call open() again after the
    // deletion.
    frmPrint* designer = open();
    // The page's animal went from the database while the designer was open.
    database.exec(QStringLiteral("DELETE FROM tree WHERE id = ?"), {rex});
    scripted.answer(messages::Answer::No);
    ScriptedInput input({QStringLiteral("4")});
    designer->mnuSaveHtmlPedigree->trigger();
    EXPECT_EQ(scripted.texts().last(), QStringLiteral("An error has occured while creating your html file"));
    // The earlier page must survive byte for byte, so nothing may be written to it until the build
    // has succeeded.
    EXPECT_EQ(read(pagePath()), QByteArrayLiteral("<html>a good page</html>"));
    EXPECT_TRUE(desktop.urls.isEmpty());
    // The folder must hold that one file and no half-written or temporary one beside it.
    EXPECT_EQ(QDir(QFileInfo(pagePath()).path()).entryList(QDir::Files), QStringList{QStringLiteral("Oakhill_Rex.html")});
}

TEST_F(DesignerHtml, TheReaderRefusesAPageWithoutTheMarker)
{
    // Each character is stored as four decimal digits, the last character first: "ABC" with the
    // codes 65, 66 and 67 becomes 0067, 0066, 0065. The marker is found in capitals too, and the
    // block may run to the end of the text without a closing "-->". An empty block gives an empty
    // text, which is not a refusal; only a missing marker gives "stopAll" and a message.
    const struct {
        const char* page;
        const char* text;
        bool refused;
    } cases[] = {{"<html>t:::006700660065--></html>", "ABC", false},
                 {"<!--T:::00660065-->", "AB", false},
                 {"<html>t:::--></html>", "", false},
                 {"t:::0009", "\t", false},
                 {"<html>no block</html>", "stopAll", true}};
    for (const auto& c : cases) {
        const size_t before = scripted.shown().size();
        EXPECT_EQ(frmPrint::unscramble(QString::fromLatin1(c.page)), QString::fromLatin1(c.text)) << c.page;
        EXPECT_EQ(scripted.shown().size(), before + (c.refused ? 1 : 0)) << c.page;
    }
    EXPECT_EQ(scripted.texts().last(), QStringLiteral("This pedigree cannot be imported because it was created with "
                                                      "another program or an earlier version of Velmoran"));
    EXPECT_EQ(frmPrint::scramble(QStringLiteral("ABC")), QStringLiteral("006700660065"));
}

// ------------------------------------------------------------ tidy

class DesignerHtmlTidy : public DesignerHtml {};

// The warnings tidy gives on the page's fixed mark-up (cells and rows left
// open, "<td <p>", the heading inside a paragraph and the like); any error
// fails.
TEST_F(DesignerHtmlTidy, PagesOfThreeSevenAndTwelveGenerationsHaveNoErrors)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) GTEST_SKIP() << "tidy is not installed";
    // Hostile names all through the pedigree.
    database.exec(QStringLiteral("UPDATE tree SET name = '<script>alert(1)</script>' WHERE id = ?"), {ids[1]});
    // Unescaped, the quote would end an attribute early and the closing tags would end the table,
    // and tidy would report it.
    database.exec(QStringLiteral("UPDATE tree SET prefix = 'a\"b<i>', suffix = '</td></table>' WHERE id = ?"), {ids[2]});
    database.exec(QStringLiteral("UPDATE tree SET name = 'Tom & -chr60-b-chr62-' WHERE id = ?"), {ids[5]});
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkRed);
    // These boxes are none of those renamed above, so the photos can be saved under the names the
    // fixture gave. Box 0 is the one here that has a prefix.
    for (int box : {0, 3, 6, 40}) {
        const QString base = displayGraphics::pictureFileBase(box == 0 ? QStringLiteral("Ch") : QString(),
                                                              fiveGenerations::boxName(box));
        ASSERT_TRUE(photo.save(QDir(publicVar.imageFolder).filePath(base + QStringLiteral("(0)[].jpg")), "JPEG"));
    }
    openHerd->buildPictures();
    QSet<QString> warnings;
    for (const char* depth : {"3", "7", "12"}) {
        SCOPED_TRACE(depth);
        exportWith({QString::fromLatin1(depth)}, messages::Answer::Yes);
        QProcess run;
        run.start(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), pagePath()});
        // Waits without a time limit, as a page of twelve generations has over four thousand rows.
        ASSERT_TRUE(run.waitForFinished(-1));
        const QString report = QString::fromUtf8(run.readAllStandardError());
        // 0 clean, 1 warnings only, 2 errors.
        EXPECT_LT(run.exitCode(), 2) << report.toStdString();
        for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype warning = line.indexOf(QLatin1String("Warning: "));
            // Cutting off the nine characters of "Warning: " and everything before them drops the
            // line and column, so the same warning from many places is kept once.
            if (warning >= 0) warnings.insert(line.mid(warning + 9));
        }
        EXPECT_FALSE(QString::fromUtf8(read(pagePath())).contains(QStringLiteral("<script")));
    }
    QStringList listed = warnings.values();
    listed.sort();
    std::cout << "tidy warnings on the page's fixed mark-up:\n  " << listed.join(QStringLiteral("\n  ")).toStdString() << "\n";
    // The fixed mark-up does give warnings, so an empty list would mean that tidy's report was not
    // read at all.
    EXPECT_FALSE(listed.isEmpty());
}

// ------------------------------------------------------------ the page as a browser shows it

TEST_F(DesignerHtml, AFiveGenerationPageWithPhotosShowsInTheViewer)
{
    // Bella's own page, her name from another breeder's file.
    database.exec(QStringLiteral("UPDATE tree SET name = '<b>Bella & Co</b>' WHERE id = ?"), {ids[0]});
    // Loaded again after the UPDATE, because the page and the photo's file name below both take
    // the name from this object.
    publicVar.A->setAnimal(database.connection(), herdSettings(), ids[0], true, openHerd->pictures().get());
    herdSettings().customDetails = QStringLiteral("Oakridge Stud\nEmail: ann@example.com");
    const struct {
        int box;
        Qt::GlobalColor colour;
        QSize size;
    } photos[] = {{0, Qt::gray, {300, 400}},       {1, Qt::darkYellow, {300, 400}}, {2, Qt::darkMagenta, {400, 300}},
                  {3, Qt::darkCyan, {400, 300}},   {7, Qt::darkGreen, {300, 300}},  {15, Qt::darkRed, {400, 300}}};
    for (const auto& photo : photos) {
        QImage image(photo.size, QImage::Format_RGB32);
        image.fill(photo.colour);
        // The new name contains characters that a file name cannot hold, such as the slash, so the
        // base comes from the program's own function and matches what it will look for.
        const QString base = displayGraphics::pictureFileBase(photo.box < 2 ? QStringLiteral("Ch") : QString(),
                                                              photo.box == 0 ? publicVar.A->name
                                                                             : fiveGenerations::boxName(photo.box));
        ASSERT_TRUE(image.save(QDir(publicVar.imageFolder).filePath(base + QStringLiteral("(0)[].jpg")), "JPEG"));
    }
    openHerd->buildPictures();
    exportWith({QStringLiteral("5")}, messages::Answer::Yes);
    ASSERT_EQ(desktop.urls.size(), 1);
    // Bella is the current animal here, so the path comes from the opened address and not from
    // pagePath().
    const QString page = QString::fromUtf8(read(desktop.urls.first().toLocalFile()));
    // Bella's own beside her block, five in the table.
    EXPECT_EQ(page.count(QStringLiteral("<img")), 6);
    EXPECT_TRUE(page.contains(QStringLiteral("Pedigree of &lt;b&gt;Bella &amp; Co&lt;/b&gt;")));

    frmHTMLviewer* viewer = frmHTMLviewer::instance();
    viewer->txtURL->setText(desktop.urls.first().toString());
    viewer->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    viewer->raise();
    // The spy must exist before the next line starts the loading, or a quick finish would be
    // missed and the wait would run into its 30 seconds.
    QSignalSpy loaded(viewer->htmlPage, &QWebEngineView::loadFinished);
    viewer->tmrHTML_Action();
    EXPECT_TRUE(loaded.wait(30000)) << "the page loads";
    screenshots::saveScreen(QStringLiteral("designer-html-5"));
    // Half size brings more of the page into the second picture of the screen.
    viewer->htmlPage->setZoomFactor(0.5);
    screenshots::saveScreen(QStringLiteral("designer-html-5-whole"));
    viewer->close();
}

} // namespace
