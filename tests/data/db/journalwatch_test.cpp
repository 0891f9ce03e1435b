// The compaction's progress: what the watch reads of the journal as it grows.
#include "data/db/journalwatch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// The watch tells each length the journal reaches, never past the size,
// nothing while there is no journal, and nothing once it has gone.
TEST(JournalWatch, TellsTheJournalsLengthAsItGrowsUpToTheSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString database = folder.filePath(QStringLiteral("herd.qbx"));
    std::atomic<qint64> told{-1};
    std::atomic<int> tellings{0};
    QFile journal(database + QStringLiteral("-journal"));
    {
        const db::JournalWatch watch(database, 3000, [&](qint64 written, qint64 size) {
            EXPECT_EQ(size, 3000);
            told.store(written);
            ++tellings;
        }, 1ms);
        QTest::qWait(20);
        EXPECT_EQ(tellings.load(), 0) << "no journal yet";
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        for (const qint64 length : {qint64(1000), qint64(2000), qint64(5000)}) {
            ASSERT_TRUE(journal.resize(length));
            const qint64 expected = std::min<qint64>(length, 3000);
            EXPECT_TRUE(QTest::qWaitFor([&] { return told.load() == expected; }, 20000)) << length;
        }
    }
    const int atTheEnd = tellings.load();
    QTest::qWait(20);
    EXPECT_EQ(tellings.load(), atTheEnd) << "nothing after the watch";
}

} // namespace
