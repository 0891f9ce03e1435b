// The animal report as a PDF file, read back with the user's tools: where it
// goes, what its pages hold and look like, and how a failure ends it.
#include "reportfixture.h"

#include "engine/reports/listpdf.h"
#include "engine/reports/reportsections.h"
#include "../pdf/pdftools.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

class AnimalPdf : public ReportFixture {
protected:
    QString report(const QList<qint64>& sections, bool fromTab = false, const QString& title = QString())
    {
        const auto pedigree = [this](pdf::Document& document, const Herd& with, bool designerOpen, const Animal& of,
                                     const QString& name, QString&) {
            EXPECT_EQ(&with.user(), &user);
            EXPECT_EQ(&with.connection(), &database.connection());
            EXPECT_FALSE(designerOpen);
            pedigreeTemplates << name;
            pedigreeAnimals << of.name;
            document.graphics().drawString(QStringLiteral("Certificate ") + name, 100, 100);
            return true;
        };
        return pdfs::createPdf(target(), herd(), false, sections, fromTab, title, source, pedigree);
    }

    FixtureSource source;
    QStringList pedigreeTemplates;
    QStringList pedigreeAnimals;
};

TEST_F(AnimalPdf, ReportOfChRosebudIsASoundLandscapeFileInItsFolder)
{
    addAnimal(QStringLiteral("Ch"), QStringLiteral("Rosebud"), QStringLiteral("female"), QStringLiteral("Sound"));
    source.lists[2] = fixtureList({{"Date", 80}, {"Entry", 200}}, 3);
    const QString path = report({0, 1, 2, 8});
    EXPECT_EQ(path, docfiles(QStringLiteral("Ch_Rosebud/Ch Rosebud - report.pdf")));
    EXPECT_TRUE(pdfTools::sound(path));
    EXPECT_EQ(pdfTools::pageSizes(path), QStringList(4, QStringLiteral("842 x 595 pts (A4)")));
    EXPECT_EQ(pdfTools::info(path, QStringLiteral("Title")), QStringLiteral("Ch Rosebud"));
    const QString meta = pdfTools::metadata(path);
    EXPECT_TRUE(meta.contains(QLatin1String("Ch Rosebud - report"))) << meta.toStdString();
    EXPECT_TRUE(meta.contains(QLatin1String("<pdf:Producer>Hill Farm</pdf:Producer>"))) << meta.toStdString();
    EXPECT_TRUE(desktop.urls.isEmpty()) << "the window opens it";
    EXPECT_EQ(pedigreeTemplates, QStringList{QString()});
    EXPECT_EQ(pedigreeAnimals, QStringList{QStringLiteral("Rosebud")});
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(AnimalPdf, SectionsComeInTheOrderAskedAndEmptyOnesAddNoPage)
{
    addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("Lame in spring"));
    source.lists[5] = fixtureList({{"Date", 80}, {"Weight", 80}}, 0);
    source.lists[2] = fixtureList({{"Date", 80}}, 0);
    const QString path = report({8, 0, 5, 2, 9, 7});
    const QStringList pages = pdfTools::pageTexts(path);
    ASSERT_EQ(pages.size(), 2) << "no weights, no journal, no inbreeding, code 9: no pages";
    EXPECT_TRUE(pages.at(0).contains(QLatin1String("Bella - Health Notes")));
    EXPECT_TRUE(pages.at(0).contains(QLatin1String("Lame in spring")));
    EXPECT_TRUE(pages.at(1).contains(QLatin1String("Bella")));
    EXPECT_EQ(path, docfiles(QStringLiteral("Bella/Bella - report.pdf"))) << "no prefix: the name alone";
}

TEST_F(AnimalPdf, EmptyHealthNotesAddNoPage)
{
    addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    const QString path = report({0, 8});
    EXPECT_EQ(pdfTools::pageTexts(path).size(), 1);
}

TEST_F(AnimalPdf, DetailsFollowTheTabOrTheRecord)
{
    addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    const QString fromTab = report({0}, true, QStringLiteral("Bella - Summary"));
    EXPECT_EQ(fromTab, docfiles(QStringLiteral("Bella/Bella - Summary.pdf")));
    EXPECT_TRUE(pdfTools::pageTexts(fromTab).value(0).contains(QLatin1String("As shown on the tab")));
    EXPECT_TRUE(pdfTools::metadata(fromTab).contains(QLatin1String("Bella - report"))) << "the subject stays";
    const QString fromRecord = report({0});
    EXPECT_FALSE(pdfTools::pageTexts(fromRecord).value(0).contains(QLatin1String("As shown on the tab")));
}

TEST_F(AnimalPdf, ListsAreFilledAfreshUnlessTheyComeFromTheTab)
{
    addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    report({2, 3, 4, 5, 6}, false);
    report({6}, true);
    const std::vector<std::pair<qint64, bool>> asked = {{2, false}, {3, false}, {4, false}, {5, false}, {6, false},
                                                        {6, true}};
    EXPECT_EQ(source.asked, asked);
}

// The frame of the details page in the accent colour, read off the page.
TEST_F(AnimalPdf, DetailsFrameTakesTheAccentColourOfTheSex)
{
    const struct {
        const char* sex;
        QColor colour;
    } cases[] = {
        {"Male", QColor(63, 101, 139)},
        {"female", QColor(176, 89, 171)},
        {"undefined", QColor(176, 89, 171)},
        {"", QColor(176, 89, 171)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex);
        addAnimal(QString(), QStringLiteral("Bella"), QString::fromLatin1(c.sex));
        const QString written = report({0});
        const QImage page = pdfTools::page(written, folder.path(), 72);
        // Each case writes its report afresh.
        EXPECT_TRUE(QFile::remove(written));
        ASSERT_FALSE(page.isNull());
        // The frame's left edge runs down from (20, 20) two points wide.
        const QColor left = page.pixelColor(21, 300);
        EXPECT_NEAR(left.red(), c.colour.red(), 12);
        EXPECT_NEAR(left.green(), c.colour.green(), 12);
        EXPECT_NEAR(left.blue(), c.colour.blue(), 12);
        EXPECT_EQ(page.pixelColor(400, 300), QColor(Qt::white));
    }
}

TEST_F(AnimalPdf, ListTableLeavesOutHiddenColumnsAndContinuesWithoutTitleOrHeadings)
{
    addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    ListTable list = fixtureList({{"Alpha", 80}, {"Hidden", 0}, {"Gamma", 80}}, 200);
    source.lists[3] = list;
    const QStringList pages = pdfTools::pageTexts(report({3}));
    ASSERT_GT(pages.size(), 2);
    EXPECT_TRUE(pages.at(0).contains(QLatin1String("Shows")));
    EXPECT_TRUE(pages.at(0).contains(QLatin1String("Alpha")));
    EXPECT_TRUE(pages.at(0).contains(QLatin1String("r0c2")));
    for (const QString& page : pages)
        EXPECT_FALSE(page.contains(QLatin1String("Hidden")) || page.contains(QLatin1String("c1")));
    for (qsizetype i = 1; i < pages.size(); ++i) {
        EXPECT_FALSE(pages.at(i).contains(QLatin1String("Shows"))) << i;
        EXPECT_FALSE(pages.at(i).contains(QLatin1String("Alpha"))) << i;
    }
    EXPECT_TRUE(pages.constLast().contains(QLatin1String("r199c0")));
}

TEST_F(AnimalPdf, PairsTitlesDropDoubleDotsFromCells)
{
    const struct {
        const char* title;
        const char* cell;
        const char* written;
    } cases[] = {
        {"Pairs Records - Bella", "A..B", "AB"},
        {"pairs", "A...B", "A.B"},
        {"Heat Records - Bella", "A..B", "A..B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(pdfs::pairsCell(QString::fromLatin1(c.cell), QString::fromLatin1(c.title)),
                  QString::fromLatin1(c.written));
    }
}

TEST_F(AnimalPdf, PhotoBoxKeepsTheLongerSideAt350)
{
    const struct {
        QSize picture;
        QSizeF box;
    } cases[] = {
        {{700, 350}, {350, 175}}, {{300, 600}, {175, 350}}, {{640, 480}, {350, 262}},
        {{500, 500}, {350, 350}}, {{1000, 3}, {350, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(pdfs::photoBox(c.picture), c.box) << c.picture.width();
}

TEST_F(AnimalPdf, PhotoIsBoxedBesideTheDetails)
{
    addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(0, 160, 0));
    animal->dbPic0 = photo;
    user.storePhotos = QStringLiteral("true");
    const QImage page = pdfTools::page(report({0}), folder.path(), 72);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.pixelColor(575, 230).green(), 160) << "inside the box";
    EXPECT_EQ(page.pixelColor(575, 380), QColor(Qt::white)) << "below the 262-point box";
}

// The main photo is whatever picture the animal's photo file or its stored
// picture holds, read by its content: the file's extension does not decide.
TEST_F(AnimalPdf, TheMainPhotoIsAnyPictureTheFileOrTheDatabaseHolds)
{
    enum class Where { File, Stored };
    const struct {
        const char* file;   // the photo file's name; for stored pictures unused
        const char* format; // the bytes written: a picture format, or null for text
        Where where;
        bool drawn;
    } cases[] = {
        {"Bella(0).png", "PNG", Where::File, true},
        {"Bella(0).jpeg", "JPEG", Where::File, true},
        {"Bella(0).JPG", "JPEG", Where::File, true},
        {"Bella(0).jpg", "JPEG", Where::File, true},
        {"Bella(0).bmp", "BMP", Where::File, true},
        {"png named jpg(0).jpg", "PNG", Where::File, true},
        {"jpeg named png(0).png", "JPEG", Where::File, true},
        {"no extension", "PNG", Where::File, true},
        {"text named jpg(0).jpg", nullptr, Where::File, false},
        {"", "PNG", Where::File, false},
        {"stored png", "PNG", Where::Stored, true},
        {"stored jpeg", "JPEG", Where::Stored, true},
    };
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(0, 160, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / " + (c.format ? c.format : "text"));
        QByteArray bytes = "not a picture";
        if (c.format) {
            QBuffer buffer(&bytes);
            ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
            ASSERT_TRUE(photo.save(&buffer, c.format));
        }
        ASSERT_TRUE(database.exec(QStringLiteral("DELETE FROM pictures")));
        if (c.where == Where::Stored) {
            ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0) VALUES (?, ?)"), {bella, bytes}));
        }
        // The animal as the report reads it, with its pictures.
        choose(bella);
        user.storePhotos = c.where == Where::Stored ? QStringLiteral("True") : QStringLiteral("False");
        if (c.where == Where::File && *c.file) {
            const QString path = folder.filePath(QStringLiteral("Pictures/") + QLatin1String(c.file));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
            file.close();
            animal->picture = path;
        }

        const QString written = report({0});
        const QImage page = pdfTools::page(written, folder.path(), 72);
        // Each case writes its report afresh.
        EXPECT_TRUE(QFile::remove(written));
        ASSERT_FALSE(page.isNull());
        const QColor inside = page.pixelColor(575, 230);
        if (c.drawn) {
            EXPECT_LT(inside.red(), 40);
            EXPECT_NEAR(inside.green(), 160, 20);
            EXPECT_LT(inside.blue(), 40);
        } else {
            EXPECT_EQ(inside, QColor(Qt::white));
        }
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Lists, charts and reports are written for the animal passed in, and
// handed to no viewer: that is the window's part.
TEST_F(AnimalPdf, FilesAreWrittenForTheAnimalGivenAndOpenNothing)
{
    addAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("Sound"));
    const struct {
        const char* what;
        std::function<QString()> write;
        const char* file;
    } cases[] = {
        {"a list",
         [this] { return Print::printPdfList(target(), fixtureList({{"Date", 80}}, 1), QStringLiteral("Diet Records")); },
         "Diet Records.pdf"},
        {"a chart",
         [this] {
             return Print::printPdfChart(target(), {charts::ChartState{}, QSizeF(690, 230), nullptr},
                                         QStringLiteral("Weight - Oak Bella"));
         },
         "Weight - Oak Bella.pdf"},
        {"a report", [this] { return report({8}, true, QStringLiteral("Health Notes - Oak Bella")); },
         "Health Notes - Oak Bella.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.write();
        EXPECT_EQ(path, docfiles(QStringLiteral("Oak_Bella/") + QString::fromLatin1(c.file)));
        EXPECT_TRUE(pdfTools::sound(path));
    }
    EXPECT_TRUE(desktop.urls.isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

// While "Replace file?" is open another animal may become the current one:
// the report goes on for the animal it was asked for.
TEST_F(AnimalPdf, AnotherAnimalChosenWhileTheReplaceQuestionIsOpenLeavesTheReportToItsOwn)
{
    const QString rosebud = addAnimal(QStringLiteral("Ch"), QStringLiteral("Rosebud"), QStringLiteral("female"));
    addAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("Sound"));
    const QString first = report({0, 8});
    ASSERT_EQ(first, docfiles(QStringLiteral("Oak_Bella/Oak Bella - report.pdf")));
    replaceAnswer = true;
    whileAsked = [this, rosebud] { choose(rosebud); };
    const QString path = report({0, 8});
    ASSERT_EQ(replaceAsked.size(), 1u);
    EXPECT_EQ(path, first);
    EXPECT_TRUE(pdfTools::sound(path));
    EXPECT_EQ(pdfTools::info(path, QStringLiteral("Title")), QStringLiteral("Oak Bella"));
    EXPECT_EQ(animal->name, QStringLiteral("Rosebud")) << "the other animal is the current one now";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(AnimalPdf, WithoutAnAnimalNoFileIsWrittenAndTheUserIsToldToChooseOne)
{
    const QString told = QStringLiteral("Error creating PDF: Please choose a name from the Search list first");
    EXPECT_EQ(report({0}), QString());
    EXPECT_EQ(Print::printPdfList(target(), fixtureList({{"Date", 80}}, 1), QStringLiteral("Shows")), QString());
    EXPECT_EQ(messages.texts(), (QStringList{told, told}));
    EXPECT_TRUE(QDir(documentFolder).isEmpty());
}

TEST_F(AnimalPdf, AFailedReportSaysWhyAndOpensNothing)
{
    addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    // A file where the animal's folder should be.
    QFile blocker(docfiles(QStringLiteral("Bella")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(report({0}), QString());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().constFirst().startsWith(QLatin1String("Error creating PDF: ")));
    EXPECT_TRUE(desktop.urls.isEmpty());
}

} // namespace
