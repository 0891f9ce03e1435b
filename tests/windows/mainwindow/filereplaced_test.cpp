// Another program changing the open herd's file beneath it: renaming another
// herd's file over it (as sync tools do), removing it, or copying another
// herd into it. The program reads nothing of the file now at the path beside
// what its connection still reads, writes nothing there, and tells the user
// once what happened and what to do; the herd is closed.
#include "windows/mainwindow/mainwindowfixture.h"

#include "data/db/afterreaders.h"
#include "support/casenames.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"

#include <QFile>

#include <cstdio>

namespace {

enum class Change { RenamedOver, Removed, CopiedOver };

struct ReplacedCase {
    const char* name;
    Change change;
    bool readersUsedFirst;  // the list read aside (its readers kept) before the change
};

void PrintTo(const ReplacedCase& c, std::ostream* os) { *os << c.name; }

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileReplaced : public MainWindowFixture, public ::testing::WithParamInterface<ReplacedCase> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        herdPath = openDatabase();
        ASSERT_TRUE(fileOpen());
        for (const char* name : {"Ash", "Birch", "Cedar"}) addAnimal(QString::fromLatin1(name));
        // Another herd, under the same key but with a salt of its own.
        otherPath = makeDatabase(QStringLiteral("Other.qbx"));
        db::Connection other;
        ASSERT_TRUE(other.open(otherPath, programSettings::databaseKey()));
        for (const char* name : {"Zed", "Zola", "Zinc", "Zara"})
            ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QString::fromLatin1(name)}));
        other.close();
        otherBytes = bytesOf(otherPath);
        ASSERT_FALSE(otherBytes.isEmpty());
    }

    SearchPane& pane() const { return window->searchPane(); }
    // Typed into the emptied search box as the user types (emptying it
    // searches too), the list read aside where it is read again.
    void search(const QString& text)
    {
        pane().setReadAsideFrom(0);
        if (pane().txtFind->text().isEmpty()) pane().txtFind->setText(QStringLiteral(" "));
        pane().txtFind->clear();
        for (const QChar c : text) QTest::keyClick(pane().txtFind, c.toLatin1());
        // Or the herd closed as the user was told.
        ASSERT_TRUE(testwait::until(
            [&] { return !fileOpen() || pane().lblResultsFound->text() != QStringLiteral("Searching ..."); },
            "the list"));
    }
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < pane().lstSearch->rowCount(); ++row) names << pane().lstSearch->cell(row, 0);
        return names;
    }
    void clickFirstRow()
    {
        RecordList* list = pane().lstSearch;
        if (list->rowCount() == 0) return;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    }
    void change(Change how)
    {
        switch (how) {
        case Change::RenamedOver:
            ASSERT_EQ(std::rename(QFile::encodeName(otherPath).constData(), QFile::encodeName(herdPath).constData()), 0);
            break;
        case Change::Removed:
            ASSERT_TRUE(QFile::remove(herdPath));
            break;
        case Change::CopiedOver: {
            // Into the same file, as a plain copy writes it.
            QFile file(herdPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(otherBytes), otherBytes.size());
            break;
        }
        }
    }
    QString told(Change how) const
    {
        const QString file = QDir::toNativeSeparators(herdPath);
        const QString what = how == Change::Removed
                                 ? QStringLiteral("The database file %1 was removed by another program while it was "
                                                  "open here.")
                                 : QStringLiteral("Another program put another file in place of the database file %1 "
                                                  "while it was open here.");
        return what.arg(file)
               + QStringLiteral("\n\nNothing more is read from it or saved to it, and it has been closed. Please "
                                "open the file again to go on with what it holds now.");
    }

    ScriptedMessages messages;
    QString herdPath;
    QString otherPath;
    QByteArray otherBytes;
};

// Whatever the user does next (a search read aside, clicks on an animal,
// which write the list of animals viewed), one message tells what happened
// and the herd closes; no row of the other herd is shown under the first
// one's, nothing is written into the file now at the path, and no file
// comes back where one was removed.
TEST_P(FileReplaced, TheUserIsToldOnceAndNothingOfTheOtherFileIsReadOrWritten)
{
    const ReplacedCase& c = GetParam();
    if (c.readersUsedFirst) {
        search(QString());
        ASSERT_EQ(listed(), (QStringList{"Ash", "Birch", "Cedar"}));
        clickFirstRow();
    }
    change(c.change);
    ASSERT_FALSE(HasFatalFailure());

    search(QString());
    for (const QString& name : listed()) EXPECT_FALSE(name.startsWith(QLatin1Char('Z'))) << "read from the other herd";
    clickFirstRow();
    clickFirstRow();
    search(QStringLiteral("A"));
    ASSERT_TRUE(testwait::until([&] { return !messages.texts().isEmpty(); }, "the message"));
    // Whatever was under way when it was found has ended by now.
    QTest::qWait(0);
    QCoreApplication::processEvents();

    EXPECT_EQ(messages.texts(), QStringList{told(c.change)});
    EXPECT_FALSE(fileOpen()) << "the herd is closed";
    if (c.change == Change::Removed)
        EXPECT_FALSE(QFile::exists(herdPath));
    else
        EXPECT_EQ(bytesOf(herdPath), otherBytes) << "nothing was written into the file at the path";
}

const ReplacedCase replacedCases[] = {
    {"renamed over before the readers are used", Change::RenamedOver, false},
    {"renamed over after the readers are used", Change::RenamedOver, true},
    {"removed before the readers are used", Change::Removed, false},
    {"removed after the readers are used", Change::Removed, true},
    {"copied over before the readers are used", Change::CopiedOver, false},
    {"copied over after the readers are used", Change::CopiedOver, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, FileReplaced, ::testing::ValuesIn(replacedCases), caseNames::ByField<&ReplacedCase::name>{});

} // namespace
