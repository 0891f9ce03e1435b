// Reading a pedigree page back through the print designer's File menu, over
// the real main window: the animals, their links, the pictures of the page's
// folder, what is left in the data folder, and the search list afterwards.
#include "../mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"

#include "data/animals/animal.h"
#include "data/pictures/displaygraphics.h"
#include "engine/exchange/webblock.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/printdesigner/frmreposition.h"

#include <QImage>

namespace {

class DesignerImport : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // Already stored: Sam, whose sire Tom stands in `fatherId` while `ps`
        // names the Rex the page brings.
        tom = QString::number(addAnimal(QStringLiteral("Tom")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, ps, fatherId) VALUES ('Sam', 'Rex', ?)"), {tom}));
        sam = QString::number(herdConnection().lastInsertId());
        window->SetCurrentAnimal(sam);
        htmlFolder = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("HTML"));
        ASSERT_TRUE(QDir().mkpath(htmlFolder));
        ASSERT_TRUE(QDir().mkpath(pictures()));
        window->openHerd()->buildPictures();
    }
    void TearDown() override
    {
        if (frmPrint* designer = designer::frmPrintIfOpen()) designer->close();
        if (frmReposition* arrange = designer::frmRepositionIfOpen()) arrange->close();
        MainWindowFixture::TearDown();
    }

    // A page of the program's form with its block and, beside it, its folder.
    QString page(const QString& body)
    {
        const QString path = QDir(htmlFolder).filePath(QStringLiteral("Oakhill_Rex.html"));
        testfiles::writeFile(path, body.toUtf8());
        return path;
    }
    QString pageWithBlock()
    {
        const QString lines = QStringLiteral("Rex,,male,2020-01-01,Lab,Max,Bella,black,T1,Oakhill,\n"
                                             "Max,,male,2016-01-01,Lab,,,black,,,\n"
                                             "Bella,,female,2017-01-01,Lab,,,yellow,,,");
        const QString path = page(QStringLiteral("<html><body>Rex</body></html>\n<!--t:::") + webblock::scramble(lines) +
                                  QStringLiteral("-->"));
        const QDir files(QDir(htmlFolder).filePath(QStringLiteral("Oakhill_Rex_files")));
        EXPECT_TRUE(QDir().mkpath(files.path()));
        QImage photo(1200, 900, QImage::Format_RGB32);
        photo.fill(Qt::darkBlue);
        for (const char* name : {"Oakhill_Rex.jpg", "Bella.jpg", "Nobody.jpg"})
            EXPECT_TRUE(photo.save(files.filePath(QLatin1String(name)), "JPEG"));
        testfiles::writeFile(files.filePath(QStringLiteral("style.css")), QByteArrayLiteral("body {color: red;}"));
        return path;
    }

    // Runs the designer's import item on the page the chooser gives.
    void importThroughMenu(const QString& path)
    {
        publicVar.frmPrintIsOpen = true;
        frmPrint* designer = designer::frmPrint(window->openHerd());
        designer->show();
        ScriptedChooser chooser([&](const QString& title, const QString&, const QString& start) {
            chooserTitle = title;
            chooserStart = start;
            return path;
        });
        designer->mnuImportHtmlPedigree->trigger();
    }

    QString value(const QString& sql, const QVariantList& values = {}) const
    {
        db::Statement statement = herdConnection().prepare(sql);
        if (!statement.isValid() || !statement.bindAll(values) || statement.step() != db::Statement::Step::Row) return {};
        return statement.text(0);
    }
    QString idOf(const QString& name) const { return value(QStringLiteral("SELECT id FROM tree WHERE name = ?"), {name}); }
    static QString pictures() { return displayGraphics::imageFolder(publicVar.VelmoranFolder); }
    QStringList dataFolderFiles() const { return QDir(publicVar.VelmoranFolder).entryList(QDir::Files, QDir::Name); }

    ScriptedMessages scripted;
    QString tom;
    QString sam;
    QString htmlFolder;
    QString chooserTitle;
    QString chooserStart;
};

TEST_F(DesignerImport, AnimalsLinksAndPicturesComeInAndTheSearchListShowsAll)
{
    // Pictures kept as files, then in the database.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored" : "files");
        if (stored) {
            // A fresh start for the second run.
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree WHERE id NOT IN (?, ?)"), {tom, sam}));
            for (const QString& file : QDir(pictures()).entryList(QDir::Files)) QFile::remove(QDir(pictures()).filePath(file));
            window->openHerd()->buildPictures();
        }
        herdSettings().storePhotos = stored ? QStringLiteral("True") : QStringLiteral("False");
        const QString path = pageWithBlock();
        const QStringList before = dataFolderFiles();
        importThroughMenu(path);
        EXPECT_EQ(chooserTitle, QStringLiteral("Select a HTML file"));
        EXPECT_EQ(chooserStart, htmlFolder);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("5"));
        const QString rex = idOf(QStringLiteral("Rex"));
        const QString bella = idOf(QStringLiteral("Bella"));
        EXPECT_EQ(value(QStringLiteral("SELECT fatherId FROM tree WHERE id = ?"), {rex}), idOf(QStringLiteral("Max")));
        EXPECT_EQ(value(QStringLiteral("SELECT motherId FROM tree WHERE id = ?"), {rex}), bella);
        EXPECT_EQ(value(QStringLiteral("SELECT prefix FROM tree WHERE id = ?"), {rex}), QStringLiteral("Oakhill"));
        // The stored animal's link stays.
        EXPECT_EQ(value(QStringLiteral("SELECT fatherId FROM tree WHERE id = ?"), {sam}), tom);
        // The two pictures on their animals, none on the current one.
        if (stored) {
            EXPECT_EQ(value(QStringLiteral("SELECT group_concat(nameId) FROM (SELECT nameId FROM pictures "
                                           "WHERE length(pic0) > 0 ORDER BY nameId + 0)")),
                      QStringList({rex, bella}).join(QLatin1Char(',')));
            EXPECT_TRUE(QDir(pictures()).entryList(QDir::Files).isEmpty());
        } else {
            EXPECT_EQ(QDir(pictures()).entryList(QDir::Files, QDir::Name),
                      (QStringList{QStringLiteral("Bella(0)[].jpg"), QStringLiteral("Oakhill_Rex(0)[].jpg")}));
            EXPECT_FALSE(displayGraphics::getPictureFileName(herdConnection(), window->openHerd()->pictures().get(), rex, QStringLiteral("(0)")).isEmpty());
            EXPECT_FALSE(displayGraphics::getPictureFileName(herdConnection(), window->openHerd()->pictures().get(), bella, QStringLiteral("(0)")).isEmpty());
            EXPECT_TRUE(displayGraphics::getPictureFileName(herdConnection(), window->openHerd()->pictures().get(), sam, QStringLiteral("(0)")).isEmpty());
        }
        EXPECT_TRUE(scripted.texts().last().endsWith(QStringLiteral("3 records added, 0 lines left out\n"
                                                                    "2 pictures added, 2 files skipped")))
            << scripted.texts().last().toStdString();
        EXPECT_EQ(dataFolderFiles(), before);
        EXPECT_EQ(window->searchPane().lstSearch->rowCount(), 5);
    }
}

TEST_F(DesignerImport, ASlotHoldingAPictureKeepsIt)
{
    // As files: a picture file of Bella's name is there already (the user's own).
    herdSettings().storePhotos = QStringLiteral("False");
    const QString mine = QDir(pictures()).filePath(QStringLiteral("Bella(0)[].jpg"));
    testfiles::writeFile(mine, QByteArrayLiteral("the user's own picture"));
    window->openHerd()->buildPictures();
    importThroughMenu(pageWithBlock());
    QFile kept(mine);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArrayLiteral("the user's own picture"));
    EXPECT_TRUE(scripted.texts().last().endsWith(QStringLiteral("1 pictures added, 3 files skipped")))
        << scripted.texts().last().toStdString();
}

TEST_F(DesignerImport, AStoredSlotTakesTheFirstPictureOfItsAnimal)
{
    herdSettings().storePhotos = QStringLiteral("True");
    const QString path = pageWithBlock();
    // A second picture of Bella's name, after the first by name.
    QImage other(50, 50, QImage::Format_RGB32);
    other.fill(Qt::red);
    ASSERT_TRUE(other.save(QDir(htmlFolder).filePath(QStringLiteral("Oakhill_Rex_files/Bella.png")), "PNG"));
    importThroughMenu(path);
    EXPECT_TRUE(scripted.texts().last().endsWith(QStringLiteral("2 pictures added, 3 files skipped")))
        << scripted.texts().last().toStdString();
    db::Statement picture = herdConnection().prepare(QStringLiteral("SELECT pic0 FROM pictures WHERE nameId = ?"));
    ASSERT_TRUE(picture.bindAll({idOf(QStringLiteral("Bella"))}));
    ASSERT_EQ(picture.step(), db::Statement::Step::Row);
    // The dark blue page picture, not the red one after it.
    const QColor shown = QImage::fromData(picture.blob(0)).pixelColor(5, 5);
    EXPECT_LT(shown.red(), 60);
    EXPECT_GT(shown.blue(), 80);
}

TEST_F(DesignerImport, AFailedImportLeavesNoFileAndNoAnimal)
{
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tree WHEN NEW.name = 'Bella' "
                                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QStringList before = dataFolderFiles();
    importThroughMenu(pageWithBlock());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("2"));
    EXPECT_TRUE(scripted.texts().join(QLatin1Char('|')).contains(QStringLiteral("refused")))
        << scripted.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dataFolderFiles(), before);
    EXPECT_TRUE(QDir(pictures()).entryList(QDir::Files).isEmpty());
}

TEST_F(DesignerImport, APageWithoutTheMarkerIsRefused)
{
    const QStringList before = dataFolderFiles();
    importThroughMenu(page(QStringLiteral("<html><body>0065006600670068</body></html>")));
    EXPECT_EQ(scripted.texts().last(), QStringLiteral("This pedigree cannot be imported because it was created with "
                                                      "another program or an earlier version of Velmoran"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("2"));
    EXPECT_EQ(dataFolderFiles(), before);
}

} // namespace
