// Names from the records that become file and folder names: each suggested
// export file and the web site's folder lies inside its folder, one plain
// name, whatever the name holds.
#include "base/childpath.h"
#include "engine/exchange/ahnentafel.h"
#include "engine/exchange/calendarcsv.h"
#include "engine/exchange/listcsv.h"
#include "engine/web/sitebuilder.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
