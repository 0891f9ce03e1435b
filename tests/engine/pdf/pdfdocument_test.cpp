// PDF documents written whole or not at all: pages in points on A4, checked
// by qpdf and read back with poppler.

#include "engine/pdf/pdfdocument.h"

#include "pdftools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PdfDocument, WritesPagesInPointsOnA4)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("two pages.pdf"));
    pdf::Options options;
    options.orientation = pdf::Orientation::Landscape;
    options.title = QStringLiteral("Ch Bella");
    pdf::Document document(path, options);
    ASSERT_TRUE(document.isOpen()) << document.error().toStdString();
    // A4 in the whole points the toolkit writes.
    EXPECT_EQ(document.pageSize(), QSizeF(842, 595));
    EXPECT_EQ(document.graphics().width(), 842);
    document.graphics().setTextSize(20);
    document.graphics().drawString(QStringLiteral("Landscape"), 100, 100);
    ASSERT_TRUE(document.newPage(pdf::Orientation::Portrait));
    EXPECT_EQ(document.graphics().height(), 842);
    document.graphics().drawString(QStringLiteral("Portrait"), 100, 800);
    ASSERT_TRUE(document.finish()) << document.error().toStdString();

    EXPECT_TRUE(pdfTools::sound(path));
    EXPECT_EQ(pdfTools::info(path, QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_TRUE(pdfTools::info(path, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595 pts (A4)")));
    EXPECT_EQ(pdfTools::info(path, QStringLiteral("Title")), QStringLiteral("Ch Bella"));
    const auto words = pdfTools::words(path);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, QStringLiteral("Landscape"));
    EXPECT_NEAR(words[0].xMin, 100, 1);
    EXPECT_TRUE(pdfTools::text(path).contains(QStringLiteral("Portrait")));
}

TEST(PdfDocument, AnUnfinishedOrFailedDocumentLeavesTheOlderFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kept.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write("older"), 5);
    old.close();
    {
        pdf::Document abandoned(path);
        ASSERT_TRUE(abandoned.isOpen());
        abandoned.graphics().drawString(QStringLiteral("never"), 10, 10);
    }
    EXPECT_EQ(contentOf(path), QByteArray("older"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.pdf"});

    pdf::Document nowhere(dir.filePath(QStringLiteral("missing/folder.pdf")));
    EXPECT_FALSE(nowhere.isOpen());
    EXPECT_FALSE(nowhere.error().isEmpty());
    EXPECT_FALSE(nowhere.finish());
    EXPECT_FALSE(nowhere.newPage());
}

} // namespace
