/*
 * Pins down the file types of base/filetypes.h: their fields and filter texts, which file names a
 * filter lets through, and the string a file dialog gets. The text from an All() function ties the
 * tests together, because accepts() and dialogFilter() take that text and not a type object. The
 * cases use bare names, and the test creates no files for them.
 */
#include "base/filetypes.h"

#include <gtest/gtest.h>

namespace {

TEST(FileTypes, FilterTextsNameTheirTypes)
{
    EXPECT_EQ(DatabaseFiles::All(), QStringLiteral("Database Files"));
    // Unlike the other filters, this one is a list of type names joined by semicolons, the same
    // separator that joins whole filters in the drop zone case below.
    EXPECT_EQ(imageFiles::All(), QStringLiteral("image/jpeg;image/png;image/x-tiff"));
    EXPECT_EQ(CSVFiles::All(), QStringLiteral("CSV Files"));
    EXPECT_EQ(WBVFiles::All(), QStringLiteral("Velmoran wbv file"));

    EXPECT_EQ(imageFiles::ImageJpeg().extensions,
              (QStringList{QStringLiteral("jfif"), QStringLiteral("jpe"), QStringLiteral("jpeg"), QStringLiteral("jpg")}));
    EXPECT_EQ(imageFiles::ImageJpeg().macType, QStringLiteral("JPEG"));
    EXPECT_EQ(imageFiles::ImagePng().macCreator, QStringLiteral("ogle"));
    // A null QString equals an empty one, so either would pass here.
    EXPECT_EQ(imageFiles::ImageXTiff().typeIdentifier, QString());
    EXPECT_TRUE(DatabaseFiles::DatabaseFiles().own);
    EXPECT_TRUE(WBVFiles::OldVelmoranDatabase().own);
    EXPECT_FALSE(CSVFiles::CSVFiles().own);
    EXPECT_EQ(DatabaseFiles::DatabaseFiles().conformsTo, QStringLiteral("public.data"));
    EXPECT_TRUE(DatabaseFiles::DatabaseFiles().mimeType.isEmpty());
    EXPECT_EQ(imageFiles::types().size(), 3);
}

TEST(FileTypes, FiltersOfferTheirFiles)
{
    struct Case {
        QString filter;
        QString file;
        bool offered;
    };
    // Only the last extension counts: "herd.qbx.bak" is refused as a .bak file, and "qbx" without
    // a dot has no extension at all. Letter case is ignored, so "photo.JPG" passes through "jpg".
    const std::vector<Case> cases{
        {DatabaseFiles::All(), QStringLiteral("herd.qbx"), true},
        {DatabaseFiles::All(), QStringLiteral("herd.wbv"), false},
        {DatabaseFiles::All(), QStringLiteral("herd.qbx.bak"), false},
        {DatabaseFiles::All(), QStringLiteral("qbx"), false},
        {WBVFiles::All(), QStringLiteral("herd.wbv"), true},
        {CSVFiles::All(), QStringLiteral("list.txt"), true},
        {CSVFiles::All(), QStringLiteral("list.csv"), true},
        {CSVFiles::All(), QStringLiteral("list.html"), false},
        {imageFiles::All(), QStringLiteral("photo.jfif"), true},
        {imageFiles::All(), QStringLiteral("photo.JPG"), true},
        {imageFiles::All(), QStringLiteral("scan.tiff"), true},
        {imageFiles::All(), QStringLiteral("scan.gif"), false},
        // The drop zone's own combination of filters.
        {DatabaseFiles::All() + QStringLiteral(";") + WBVFiles::All(), QStringLiteral("herd.wbv"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.filter + QStringLiteral(" / ") + c.file).toStdString());
        EXPECT_EQ(fileTypes::accepts(c.filter, c.file), c.offered);
    }
    EXPECT_TRUE(HTMLFiles::HTMLFiles().matches(QStringLiteral("page.html")));
    EXPECT_TRUE(HTMLFiles::HTMLFiles().matches(QStringLiteral("page.htm")));
    EXPECT_FALSE(HTMLFiles::HTMLFiles().matches(QStringLiteral("page.xhtml.txt")));
}

TEST(FileTypes, DialogFilters)
{
    EXPECT_EQ(fileTypes::dialogFilter(DatabaseFiles::All()), QStringLiteral("Database Files (*.qbx)"));
    EXPECT_EQ(fileTypes::dialogFilter(CSVFiles::All()), QStringLiteral("CSV Files (*.csv *.txt)"));
    // Three types become one dialog entry, with names joined by commas and all patterns in a
    // single pair of brackets.
    EXPECT_EQ(fileTypes::dialogFilter(imageFiles::All()),
              QStringLiteral("image/jpeg, image/png, image/x-tiff (*.jfif *.jpe *.jpeg *.jpg *.png *.tif *.tiff)"));
    EXPECT_EQ(HTMLFiles::HTMLFiles().nameFilter(), QStringLiteral("HTML Files (*.html *.htm)"));
}

} // namespace
