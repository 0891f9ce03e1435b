// The certificate as a one-page PDF in the animal's documents folder, read
// back with poppler and checked by qpdf; failures reported; nothing opened
// here (the designer hands the file to the viewer).

#include "certificatefixture.h"

#include "../pdf/pdftools.h"
#include "engine/certificate/certificateoutput.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"

#include <QFile>

#include <algorithm>

#include <cmath>

namespace {

class CertificatePdf : public CertificateFixture {
protected:
    QString docfiles() const { return QDir(dataFolder.path()).filePath(QStringLiteral("Docfiles")); }
};

TEST_F(CertificatePdf, TheAnimalsCertificateGoesToItsFolderAndOpensNothingItself)
{
    ScriptedMessages shown;
    UrlCatcher viewer;
    certificate::OutputFlags flags;
    const certificate::OutputResult result =
        certificate::printPdfGraphic(certificateOf(), docfiles(), QStringLiteral("Ch"), QStringLiteral("Bella"),
                                     QStringLiteral("1"), flags);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QString path = QDir(docfiles()).filePath(QStringLiteral("Ch_Bella/Bella - pedigree.pdf"));
    EXPECT_EQ(result.path, QFileInfo(path).canonicalFilePath());
    EXPECT_TRUE(viewer.urls.isEmpty()) << "the designer opens it";
    EXPECT_TRUE(shown.texts().isEmpty());
    EXPECT_TRUE(flags.pdfMade);
    EXPECT_TRUE(flags.msgShown);
    EXPECT_FALSE(flags.pdfPrint);
    EXPECT_TRUE(flags.allowUpdate);

    EXPECT_TRUE(pdfTools::sound(path));
    EXPECT_EQ(pdfTools::info(path, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdfTools::info(path, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595 pts")));
    const QString text = pdfTools::text(path);
    for (const char* shownText : {"Ch Bella", "Sire", "Dam", "Anc62", "Oakridge Stud", "Cavy Club"})
        EXPECT_TRUE(text.contains(QLatin1String(shownText))) << shownText;
}

TEST_F(CertificatePdf, NamesThatWouldLeaveTheFolderStayInside)
{
    struct Case {
        const char* prefix;
        const char* name;
    };
    const Case cases[] = {{"", ".."}, {"", "a/b"}, {"..", "/etc/x"}, {"Ch", "../../Bella"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + "|" + c.name);
        QString error;
        const QString path = certificate::certificatePdfPath(docfiles(), QLatin1String(c.prefix), QLatin1String(c.name),
                                                             QStringLiteral("1"), &error);
        ASSERT_FALSE(path.isEmpty()) << error.toStdString();
        const QString folder = QFileInfo(path).absolutePath();
        EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(docfiles()).canonicalFilePath());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_TRUE(path.endsWith(QStringLiteral(" - pedigree.pdf")));
    }
}

// The name comes as stored; the file reads as the name is shown, and the
// documents folder keeps its stored-form name.
TEST_F(CertificatePdf, TheFileIsNamedAsTheNameReads)
{
    const struct {
        const char* storedName;
        const char* folder;
        const char* file;
    } cases[] = {
        {"O`Hara", "Oak_O`Hara", "O'Hara - pedigree.pdf"},
        {"Ash-chr47-Elm", "Oak_Ash-chr47-Elm", "Ash-chr47-Elm - pedigree.pdf"},
        {"Kit-chr60-Kat-chr62-", "Oak_Kit-chr60-Kat-chr62-", "Kit<Kat> - pedigree.pdf"},
        {"Tom \"Big\" O`Neil", "Oak_Tom \"Big\" O`Neil", "Tom \"Big\" O'Neil - pedigree.pdf"},
        {"Bella", "Oak_Bella", "Bella - pedigree.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedName);
        QString error;
        const QString path =
            certificate::certificatePdfPath(docfiles(), QStringLiteral("Oak"), QString::fromUtf8(c.storedName),
                                            QStringLiteral("1"), &error);
        EXPECT_EQ(path, QDir(QFileInfo(docfiles()).canonicalFilePath())
                            .filePath(QString::fromUtf8(c.folder) + QLatin1Char('/') + QString::fromUtf8(c.file)))
            << error.toStdString();
    }
}

// Two animals whose long names agree as far as a file name may go each get
// their own certificate, in their own folder: the second replaces nothing of
// the first's.
TEST_F(CertificatePdf, LongNamesThatAgreeAsFarAsTheCutKeepACertificateEach)
{
    const QString common(300, QLatin1Char('x'));
    ScriptedMessages shown;
    UrlCatcher viewer;
    QStringList paths;
    for (const auto& [name, number] : {std::pair{QStringLiteral(" Bella"), QStringLiteral("5")},
                                       std::pair{QStringLiteral(" Rose"), QStringLiteral("12")}}) {
        certificate::OutputFlags flags;
        const certificate::OutputResult result =
            certificate::printPdfGraphic(certificateOf(), docfiles(), QStringLiteral("Ch"), common + name, number, flags);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_TRUE(QFileInfo(result.path).absolutePath().endsWith(QLatin1Char('_') + number));
        paths << result.path;
    }
    EXPECT_NE(QFileInfo(paths[0]).absolutePath(), QFileInfo(paths[1]).absolutePath());
    for (const QString& path : paths) EXPECT_TRUE(pdfTools::sound(path)) << path.toStdString();
    EXPECT_TRUE(shown.texts().isEmpty());
}

TEST_F(CertificatePdf, AFailureIsReportedOpensNoViewerAndKeepsTheOlderFile)
{
    const QString folder = QDir(docfiles()).filePath(QStringLiteral("Ch_Bella"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Bella - pedigree.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write("older"), 5);
    old.close();

    struct Case {
        const char* what;
        const char* name;
        std::function<void(certificate::Certificate&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"a page that fails", "Bella", [](certificate::Certificate& c) { c.layout.objects.clear(); }, "brackets: "},
        {"a file in the folder's place", "Rosie",
         [this](certificate::Certificate&) {
             QFile blocker(QDir(docfiles()).filePath(QStringLiteral("Ch_Rosie")));
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         "The folder "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        certificate::Certificate cert = certificateOf();
        c.spoil(cert);
        ScriptedMessages shown;
        UrlCatcher viewer;
        certificate::OutputFlags flags;
        const certificate::OutputResult result =
            certificate::printPdfGraphic(cert, docfiles(), QStringLiteral("Ch"), QLatin1String(c.name),
                                         QStringLiteral("1"), flags);
        EXPECT_FALSE(result.ok);
        ASSERT_EQ(shown.texts().size(), 1);
        EXPECT_TRUE(shown.texts()[0].startsWith(QStringLiteral("Error creating PDF: ") + QLatin1String(c.reason)))
            << shown.texts()[0].toStdString();
        EXPECT_TRUE(viewer.urls.isEmpty());
        EXPECT_FALSE(flags.pdfMade);
        EXPECT_TRUE(flags.allowUpdate);
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("older"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Bella - pedigree.pdf"});
    }
}

// The sire's name line: prefix, name and suffix start where the recording
// puts them, relative to the prefix, on the preview and in the PDF.
TEST_F(CertificatePdf, NameRunsStandAlikeOnThePreviewAndInThePdf)
{
    settings.gen1 = QStringLiteral("[prefix] [name] [suffix]");
    settings.FontBold = QStringLiteral("True");
    settings.fontSize = QStringLiteral("11");
    const certificate::Certificate cert = certificateOf();
    RecordingGraphics preview(760, 532);
    ASSERT_TRUE(certificate::formatPrintout(preview, cert).ok);
    const auto* name = preview.findText(QStringLiteral("Sire"));
    ASSERT_NE(name, nullptr);
    const RecordingGraphics::Item* prefix = nullptr;
    for (const auto& item : preview.items())
        if (item.text == QLatin1String("Ch ") && item.position.y() == name->position.y()) prefix = &item;
    ASSERT_NE(prefix, nullptr);
    const QString path = QDir(docfiles()).filePath(QStringLiteral("runs.pdf"));
    ASSERT_TRUE(certificate::writeCertificatePdf(cert, path).ok);

    std::vector<pdfTools::Word> line;
    for (const pdfTools::Word& word : pdfTools::words(path))
        if (word.text == QLatin1String("BIS")) line.push_back(word);
    ASSERT_EQ(line.size(), 1u);
    for (const pdfTools::Word& word : pdfTools::words(path))
        if (std::abs(word.yMax - line[0].yMax) < 0.5 && word.text != QLatin1String("BIS")) line.insert(line.end() - 1, word);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0].text, QStringLiteral("Ch"));
    EXPECT_EQ(line[1].text, QStringLiteral("Sire"));
    const double sireOffset = name->position.x() - prefix->position.x();
    const auto* suffix = preview.findText(QStringLiteral(" BIS"));
    const double bisOffset = suffix->position.x() + preview.stringWidth(QStringLiteral(" ")) - prefix->position.x();
    EXPECT_NEAR(line[1].xMin - line[0].xMin, sireOffset, 1);
    EXPECT_NEAR(line[2].xMin - line[0].xMin, bisOffset, 1);
}

// Sizes a stored template cannot hold as sizes: the PDF is sound and its
// names stand at the boxes' default sizes, not shrunk out of sight.
TEST_F(CertificatePdf, SizesThatHoldNoFontSizePrintAtTheDefaults)
{
    for (QString* size : {&settings.titlefontSize, &settings.subjectfontSize, &settings.fontSize,
                          &settings.customFontSize, &settings.customFontSize_1})
        *size = QStringLiteral("abc");
    const QString path = QDir(docfiles()).filePath(QStringLiteral("abc sizes.pdf"));
    ASSERT_TRUE(certificate::writeCertificatePdf(certificateOf(), path).ok);
    EXPECT_TRUE(pdfTools::sound(path));
    // A word's box is about as tall as its font size.
    const struct {
        const char* word;
        double size;
    } expected[] = {{"Oakridge", 12}, {"Bella", 10}, {"Sire", 8}, {"Anc62", 8}, {"Cavy", 8}};
    const std::vector<pdfTools::Word> words = pdfTools::words(path);
    for (const auto& e : expected) {
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&e](const pdfTools::Word& w) { return w.text == QLatin1String(e.word); });
        ASSERT_NE(found, words.end()) << e.word << " in " << pdfTools::text(path).toStdString();
        EXPECT_NEAR(found->yMax - found->yMin, e.size, e.size * 0.35) << e.word;
    }
}

} // namespace
