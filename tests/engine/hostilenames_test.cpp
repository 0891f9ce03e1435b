// Names from the records that become file and folder names: each suggested
// export file and the web site's folder lies inside its folder, one plain
// name, whatever the name holds.
#include "base/childpath.h"
#include "data/animals/documentfolders.h"
#include "engine/certificate/certificateoutput.h"
#include "engine/exchange/ahnentafel.h"
#include "engine/exchange/calendarcsv.h"
#include "engine/exchange/listcsv.h"
#include "engine/web/sitebuilder.h"
#include "engine/web/webpages.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const char* const hostileNames[] = {
    "..",           ".",         "",          "../../etc/passwd", "a/b",        "/abs",
    "..\\..\\x",    "a\\b",      "\t\x01\x1f\x7f name\n", "...",      "....",       " .. ",
    "_..",          "./",        "../",       "/",                "//",         ".hidden",
    "a/../../b",    "~/x",       "C:\\Windows",
};

// The name must be one entry directly in the folder, and a visible one.
void expectOneNameInside(const QString& folder, const QString& name)
{
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
    EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
    EXPECT_NE(name, QLatin1String("."));
    EXPECT_NE(name, QLatin1String(".."));
    const QString path = QDir(folder).filePath(name);
    EXPECT_TRUE(liesInside(folder, path)) << path.toStdString();
    EXPECT_TRUE(liesDirectlyInside(folder, path)) << path.toStdString();
}

TEST(HostileNames, EverySuggestedFileNameIsOneNameInsideItsFolder)
{
    QTemporaryDir dir;
    const QString exports = QDir(dir.path()).filePath(QStringLiteral("Export/inner"));
    ASSERT_TRUE(QDir().mkpath(exports));
    const QDate day(2024, 5, 1);
    const std::function<QString(const QString&)> suggested[] = {
        [&day](const QString& title) { return exchange::suggestedFileName(title, day); },
        [&day](const QString& title) { return exchange::ahnentafelFileName(title, day); },
        [&day](const QString& title) { return exchange::calendarFileName(title, day); },
    };
    for (const char* hostile : hostileNames) {
        const QString title = QString::fromUtf8(hostile);
        SCOPED_TRACE(title.toStdString());
        for (const auto& name : suggested) {
            expectOneNameInside(exports, name(title));
            expectOneNameInside(exports, name(QStringLiteral("Journal - ") + title));
        }
    }
    EXPECT_EQ(exchange::ahnentafelFileName(QStringLiteral("../../etc/passwd"), day),
              QStringLiteral("-chr46--chr46--chr47-..-chr47-etc-chr47-passwd 2024-05-01.csv"));
}

// A name the program makes of a text, by every road that makes one: control
// characters and line breaks are left out, as if the text had none, and a
// text too long for a file name is cut at a whole character so that the
// name fits, its ending (the date, the record number, the extension) kept;
// the file or folder of that name can then be made.
TEST(HostileNames, EveryNameMadeOfATextHoldsNoControlCharacterAndFits)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    const QDate day(2024, 5, 1);
    const QString docfiles = root.filePath(QStringLiteral("Docfiles"));
    ASSERT_TRUE(QDir().mkpath(docfiles));
    const struct Road {
        const char* what;
        std::function<QString(const QString&)> name;
        QString ending;    // of a name cut to fit
        qsizetype room;    // bytes a name of this road may take
        bool folder;
    } roads[] = {
        {"list CSV", [&day](const QString& text) { return exchange::suggestedFileName(text, day); },
         QStringLiteral("_2024-05-01.csv"), 255, false},
        {"calendar CSV", [&day](const QString& text) { return exchange::calendarFileName(text, day); },
         QStringLiteral("_2024-05-01.csv"), 255, false},
        {"Ahnentafel", [&day](const QString& text) { return exchange::ahnentafelFileName(text, day); },
         QStringLiteral(" 2024-05-01.csv"), 255, false},
        {"web page", [](const QString& text) { return web::pageFileName(text, QStringLiteral("42")); },
         QStringLiteral("_42.html"), 255 - 16 + 5, false},
        {"site folder", [](const QString& text) { return web::collectionFolderName(text); }, QString(), 255, true},
        {"documents folder",
         [](const QString& text) { return documentFolders::folderName(QStringLiteral("Oak"), text, QStringLiteral("42")); },
         QStringLiteral("_42"), 255, true},
        {"certificate PDF",
         [&docfiles](const QString& text) {
             return QFileInfo(certificate::certificatePdfPath(docfiles, QStringLiteral("Oak"), text, QStringLiteral("42"))).fileName();
         },
         QStringLiteral(" - pedigree.pdf"), 255, false},
    };
    const QString twoBytes(150, QChar(0x00E9));  // 300 bytes
    QString fourBytes;
    for (int n = 0; n < 70; ++n) fourBytes += QString::fromUcs4(U"\U0001F415");  // 280 bytes
    const struct {
        QString text;
        QString plain;  // the same text without its control characters
        bool cut;
    } texts[] = {
        {QStringLiteral("Bel\nla"), QStringLiteral("Bella"), false},
        {QStringLiteral("\tRex\r\n\x01\x1f\x7f Max\u0085\u2028\u2029"), QStringLiteral("Rex Max"), false},
        {QStringLiteral("Oak\nHill \"Stud\""), QStringLiteral("OakHill \"Stud\""), false},
        {twoBytes, twoBytes, true},
        {QStringLiteral("\n") + fourBytes, fourBytes, true},
        {QString(300, QLatin1Char('x')), QString(300, QLatin1Char('x')), true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        for (const auto& t : texts) {
            SCOPED_TRACE(t.text.left(20).toStdString());
            const QString name = road.name(t.text);
            ASSERT_FALSE(name.isEmpty());
            EXPECT_TRUE(std::none_of(name.cbegin(), name.cend(), [](QChar c) {
                return c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029);
            })) << name.toStdString();
            const qsizetype bytes = name.toUtf8().size();
            if (!t.cut) {
                EXPECT_EQ(name, road.name(t.plain));
                continue;
            }
            // Cut where the next whole character would not fit.
            EXPECT_LE(bytes, road.room);
            EXPECT_GT(bytes, road.room - 4);
            EXPECT_TRUE(name.endsWith(road.ending)) << name.toStdString();
            EXPECT_FALSE(name.contains(QChar(QChar::ReplacementCharacter)));
            const QString made = root.filePath(QStringLiteral("made"));
            ASSERT_TRUE(QDir(made).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(made));
            if (road.folder) {
                EXPECT_TRUE(QDir(made).mkdir(name)) << name.toStdString();
            } else {
                QFile file(QDir(made).filePath(name));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
            }
        }
    }
}

TEST(HostileNames, TheSiteFolderIsAChildOfTheChosenFolderNamedSafely)
{
    QTemporaryDir dir;
    const QString chosen = QDir(dir.path()).filePath(QStringLiteral("web"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    for (const char* hostile : hostileNames) {
        const QString stud = QString::fromUtf8(hostile);
        SCOPED_TRACE(stud.toStdString());
        const QString site = web::siteFolderFor(chosen, stud);
        ASSERT_FALSE(site.isEmpty());
        expectOneNameInside(chosen, QFileInfo(site).fileName());
        EXPECT_EQ(site, QDir(chosen).filePath(QFileInfo(site).fileName()));
        EXPECT_EQ(web::collectionFolderName(stud), QFileInfo(site).fileName());
    }
    for (const char* nameless : {"", ".", "..", "...", ".hidden"})
        EXPECT_EQ(web::collectionFolderName(QString::fromUtf8(nameless)), QStringLiteral("Pedigree Collection"))
            << nameless;
}

TEST(HostileNames, ASiteFolderThatWouldLeadOutOfTheChosenFolderIsNone)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("web")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("elsewhere")),
                            root.filePath(QStringLiteral("web/Pedigree Collection"))));
    EXPECT_EQ(web::siteFolderFor(root.filePath(QStringLiteral("web")), QString()), QString());
    EXPECT_EQ(web::siteFolderFor(root.filePath(QStringLiteral("missing")), QString()), QString());
}

} // namespace
