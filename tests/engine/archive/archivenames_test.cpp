/*
 * Checks the text rules of the archive in both directions: local file and breeder names become
 * stored names, folders and FTP addresses, and a server's listing reply becomes rows with cells
 * for file, size and date. The functions get literal input and a fixed day, so no server, file or
 * clock takes part and the tests can run in any order. The two directions meet in the work names
 * of an upload: tests build them with uploadPartName and uploadAsideName, then put them into
 * replies for parseListing, listedBytes and staleUploadWork. A change to those name patterns
 * therefore has to reach the building and the recognising functions together.
 */
#include "engine/archive/archivenames.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// In both rows that lose a prefix, an underscore follows exactly ten characters. These need not be
// digits: "Farm-Herd1_x.qbx" is cut to "x.qbx" just as "2024-01-02_Herd.qbx" is cut to "Herd.qbx".
// The row with a space after the old date keeps that date, although the space ends up as an
// underscore, so the prefix has to be looked for before spaces are replaced.
TEST(ArchiveNames, DatabaseFilesAreStoredUnderTheDayAndTheirNameWithoutAnOldDate)
{
    const struct {
        const char* file;
        const char* stored;
    } cases[] = {
        {"Herd.qbx", "2024-03-15_Herd.qbx"},
        {"My Herd.qbx", "2024-03-15_My_Herd.qbx"},
        {"2024-01-02_Herd.qbx", "2024-03-15_Herd.qbx"},
        {"2024-01-02 Herd.qbx", "2024-03-15_2024-01-02_Herd.qbx"},
        {"Farm-Herd1_x.qbx", "2024-03-15_x.qbx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(archive::archivedName(QString::fromUtf8(c.file), QDate(2024, 3, 15)), QString::fromUtf8(c.stored))
            << c.file;
}

// The folder name stays readable and only the address is encoded. Apostrophes vanish, and each
// space becomes its own underscore, so two spaces give two. Encoding works on UTF-8 bytes, which
// is why the single letter ë becomes %C3%AB, and a percent sign in the name becomes %25 so that
// the server decodes it back to the same folder.
TEST(ArchiveNames, TheBreederNameGivesOneFolderWhoseAddressSegmentIsEncoded)
{
    const struct {
        const char* breeder;
        const char* folder;
        const char* address;
    } cases[] = {
        {"Green Acres", "Green_Acres", "ftp://host:21/archive/Green_Acres/"},
        {"O'Brien's Kennel", "OBriens_Kennel", "ftp://host:21/archive/OBriens_Kennel/"},
        {"Hill  Top", "Hill__Top", "ftp://host:21/archive/Hill__Top/"},
        {"Lake #2", "Lake_#2", "ftp://host:21/archive/Lake_%232/"},
        {"50% ?Farm", "50%_?Farm", "ftp://host:21/archive/50%25_%3FFarm/"},
        {"Zoë", "Zoë", "ftp://host:21/archive/Zo%C3%AB/"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> folder = archive::folderName(QString::fromUtf8(c.breeder));
        // Has to end the test on an empty result, because the next lines dereference the optional.
        ASSERT_TRUE(folder.has_value()) << c.breeder;
        EXPECT_EQ(*folder, QString::fromUtf8(c.folder)) << c.breeder;
        EXPECT_EQ(archive::folderAddress(QStringLiteral("host:21"), *folder), QString::fromUtf8(c.address)) << c.breeder;
    }
}

// A separator would give two folders, and "." or ".." would point at the archive folder itself or
// its parent. The cases "'" and "''.." show that the check belongs after the apostrophes are
// dropped: they turn into an empty name and "..", which would slip through if only the raw text
// were tested.
TEST(ArchiveNames, NamesThatAreNotExactlyOneFolderAreRefused)
{
    for (const char* breeder : {"", "'", "Smith/Jones", "A\\B", ".", "..", "''..", "Line\nBreak"})
        EXPECT_FALSE(archive::folderName(QString::fromUtf8(breeder)).has_value()) << breeder;
}

// The folder address comes in already encoded and with its closing slash, so only the file name is
// encoded before it is appended. Left as they are, "#" and "?" would end the path of the address
// early, and "%" would be read as the start of an escape.
TEST(ArchiveNames, FileNamesAreOneEncodedSegmentOfTheFolderAddress)
{
    EXPECT_EQ(archive::fileAddress(QStringLiteral("ftp://h/archive/A/"), QStringLiteral("2024-03-15_Lake_#2.qbx")),
              QStringLiteral("ftp://h/archive/A/2024-03-15_Lake_%232.qbx"));
    EXPECT_EQ(archive::fileAddress(QStringLiteral("ftp://h/archive/A/"), QStringLiteral("a?b%c.qbx")),
              QStringLiteral("ftp://h/archive/A/a%3Fb%25c.qbx"));
}

// A kb is 1000 bytes here, rounded to the nearest: 1499 gives 1, 1500 gives 2, and 1523712 gives
// 1524, where 1024 would give 1488. A size that is no number counts as 0. The date is cut by
// position with no check of its length, so "modify=2024" leaves month and day empty but keeps both
// hyphens. It also works on the bare digits without the fact's name.
TEST(ArchiveNames, SizeAndDateCells)
{
    const struct {
        const char* fact;
        const char* size;
        const char* date;
    } cases[] = {
        {"size=1499", "1 kb", nullptr},
        {"size=1500", "2 kb", nullptr},
        {"size=499", "0 kb", nullptr},
        {"size=abc", "0 kb", nullptr},
        {"size=1523712", "1524 kb", nullptr},
        {"size=2.9", "0 kb", nullptr},
        {"modify=20240315101500", nullptr, "2024-03-15"},
        {"modify=2024", nullptr, "2024--"},
        {"20240315", nullptr, "2024-03-15"},
    };
    for (const auto& c : cases) {
        // A null column means that the row is meant for the other converter only.
        if (c.size) {
            EXPECT_EQ(archive::convFtpToSize(QString::fromUtf8(c.fact)), QString::fromUtf8(c.size)) << c.fact;
        }
        if (c.date) {
            EXPECT_EQ(archive::convFtpToDate(QString::fromUtf8(c.fact)), QString::fromUtf8(c.date)) << c.fact;
        }
    }
}

// The order of facts is up to the server, so a parser that counts positions would take the wrong
// one for the size. The third reply also shows that fact names match in either case and that a
// bare line feed ends a line.
TEST(ArchiveListing, FactsAreReadByNameInAnyOrder)
{
    const QByteArray orders[] = {
        // seven facts, size second and the time third
        "type=file;size=1523712;modify=20240315101500;perm=r;unique=1;UNIX.mode=0644;lang=en; 2024-03-15_Herd.qbx\r\n",
        // as pyftpdlib sends them
        "modify=20240315101500;perm=radfwMT;size=1523712;type=file;unique=fe00ga72595; 2024-03-15_Herd.qbx\r\n",
        "Size=1523712;Type=file;Modify=20240315101500; 2024-03-15_Herd.qbx\n",
    };
    for (const QByteArray& reply : orders) {
        const std::vector<archive::ListedFile> files = archive::parseListing(reply);
        ASSERT_EQ(files.size(), 1u) << reply.constData();
        // The cell keeps the space that parts the facts from the name, while the name field drops
        // it. Addresses and comparisons need the latter.
        EXPECT_EQ(files[0].fileCell, QStringLiteral(" 2024-03-15_Herd.qbx"));
        EXPECT_EQ(files[0].name, QStringLiteral("2024-03-15_Herd.qbx"));
        EXPECT_EQ(files[0].sizeCell, QStringLiteral("1524 kb"));
        EXPECT_EQ(files[0].dateCell, QStringLiteral("2024-03-15"));
        // The exact count is kept beside the rounded cell, since 1524 kb could not be turned back
        // into 1523712.
        EXPECT_EQ(files[0].bytes, 1523712);
    }
}

// The type decides first: the directory old.qbx is left out despite its name. The ending matches
// in either case and may be followed by more, as in herd.qbx.old, but something must stand before
// it, so ".qbx" alone is dropped. A line without facts gives no row. The name starts after the
// first space, so a later "; " belongs to it.
TEST(ArchiveListing, OnlyDatabaseFilesAreListed)
{
    const QByteArray reply = "type=cdir;modify=20240101000000; .\n"
                             "type=pdir;modify=20240101000000; ..\n"
                             "type=dir;modify=20240101000000; old.qbx\n"
                             "type=file;size=10;modify=20240315000000; HERD.QBX\n"
                             "type=file;size=10;modify=20240314000000; herd.bak\n"
                             "type=file;size=10;modify=20240313000000; herd.qbx.old\n"
                             "type=file;size=10;modify=20240313000000; .qbx\n"
                             "\n"
                             "no facts here.qbx\n"
                             "type=file;size=10;modify=20240312000000; a name; with a semicolon.qbx\n";
    QStringList names;
    for (const archive::ListedFile& file : archive::parseListing(reply)) names << file.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("HERD.QBX"), QStringLiteral("herd.qbx.old"),
                                  QStringLiteral("a name; with a semicolon.qbx")}));
}

// A work name is the final name plus ".part-" or ".old-" and a tag of eight hex digits, with a
// leading dot unless Visibility::Visible is asked for. All four forms must be recognised, or a
// half-sent file would be offered for restoring.
TEST(ArchiveListing, UploadsStillUnderWayAreNotListedAsCopies)
{
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QString tag = QStringLiteral("0a1b2c3d");
    const QString part = archive::uploadPartName(name, tag);
    EXPECT_EQ(part, QStringLiteral(".2024-03-15_Herd.qbx.part-0a1b2c3d"));
    // Where the server refuses names beginning with a dot, and the earlier
    // copy moved aside where it will not rename onto an existing name.
    const QStringList work{archive::uploadPartName(name, tag, archive::Visibility::Visible),
                           archive::uploadAsideName(name, tag), archive::uploadAsideName(name, tag, archive::Visibility::Visible)};
    EXPECT_EQ(work, (QStringList{QStringLiteral("2024-03-15_Herd.qbx.part-0a1b2c3d"),
                                 QStringLiteral(".2024-03-15_Herd.qbx.old-0a1b2c3d"),
                                 QStringLiteral("2024-03-15_Herd.qbx.old-0a1b2c3d")}));
    QByteArray reply = "type=file;size=199680;modify=20240315000000; " + part.toUtf8() + "\n";
    for (const QString& stored : work) reply += "type=file;size=199680;modify=20240315000000; " + stored.toUtf8() + "\n";
    // The copy aside stands beside the copy under its name.
    reply += "type=file;size=3145728;modify=20240315000000; " + name.toUtf8() + "\n";
    // Near misses that must stay listed: an ending without a tag, a leading dot alone, and a tag
    // of six digits instead of eight. They may be a user's own files, so the pattern has to match
    // in full before a file is hidden.
    reply += "type=file;size=10;modify=20240314000000; Herd.qbx.part\n"
             "type=file;size=10;modify=20240313000000; .Herd.qbx\n"
             "type=file;size=10;modify=20240312000000; .Herd.qbx.part-0a1b2c\n"
             "type=file;size=3145728;modify=20240311000000; 2024-03-11_Herd.qbx\n";
    QStringList names;
    for (const archive::ListedFile& file : archive::parseListing(reply)) names << file.name;
    for (const QString& stored : work) EXPECT_EQ(archive::uploadWorkOf(stored)->name, name);
    EXPECT_EQ(names, (QStringList{name, QStringLiteral("Herd.qbx.part"), QStringLiteral(".Herd.qbx"),
                                  QStringLiteral(".Herd.qbx.part-0a1b2c"), QStringLiteral("2024-03-11_Herd.qbx")}));
    // The upload's own check still finds its size.
    EXPECT_EQ(archive::listedBytes(reply, part), 199680);
    EXPECT_EQ(archive::listedBytes(reply, QStringLiteral("2024-03-11_Herd.qbx")), 3145728);
    // The lookup compares whole names: "Herd.qbx.part" and ".Herd.qbx" are in the reply, yet
    // "Herd.qbx" is not found. Absence is -1, which keeps it apart from a stored file of 0 bytes.
    EXPECT_EQ(archive::listedBytes(reply, QStringLiteral("Herd.qbx")), -1);
}

// An upload cut off between moving the copy stored before aside and giving
// itself the name leaves no file under the name: the copy aside is listed
// under it, the newest where there are more, and restored under it.
TEST(ArchiveListing, ACopyAsideWhoseNameIsMissingIsListedUnderThatName)
{
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QString hidden = archive::uploadAsideName(name, QStringLiteral("0a1b2c3d"));
    const QString older = archive::uploadAsideName(name, QStringLiteral("00000001"), archive::Visibility::Visible);
    const QString beside = archive::uploadAsideName(QStringLiteral("2024-03-11_Herd.qbx"), QStringLiteral("00000002"));
    // The older copy comes first and both copies are from the same day, so neither the order of
    // lines nor the date cell can pick the right one; the time of day must (11:15 against 10:15).
    // The part file is newer still, at 11:16, but it may be incomplete and must not stand in for
    // the missing name. The last copy aside stays hidden because its own name is present.
    const QByteArray reply = "type=file;size=100;modify=20240315101500; " + older.toUtf8() + "\n"
                             "type=file;size=3145728;modify=20240315111500; " + hidden.toUtf8() + "\n"
                             "type=file;size=5;modify=20240315111600; " + archive::uploadPartName(name, QStringLiteral("0a1b2c3d")).toUtf8() + "\n"
                             "type=file;size=10;modify=20240311000000; 2024-03-11_Herd.qbx\n"
                             "type=file;size=10;modify=20240311000000; " + beside.toUtf8() + "\n";
    const std::vector<archive::ListedFile> files = archive::parseListing(reply);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].fileCell, QStringLiteral(" ") + name);
    // The row shows the final name but carries the stored one, because a download has to ask the
    // server for the file that is really there.
    EXPECT_EQ(files[0].name, hidden);
    EXPECT_EQ(files[0].bytes, 3145728);
    EXPECT_EQ(files[0].sizeCell, QStringLiteral("3146 kb"));
    EXPECT_EQ(files[0].dateCell, QStringLiteral("2024-03-15"));
    EXPECT_EQ(files[1].name, QStringLiteral("2024-03-11_Herd.qbx"));
    EXPECT_EQ(archive::listedName(hidden), name);
    EXPECT_EQ(archive::listedName(older), name);
    EXPECT_EQ(archive::listedName(QStringLiteral("2024-03-11_Herd.qbx")), QStringLiteral("2024-03-11_Herd.qbx"));
    // Only a copy moved aside is translated. A part name comes back unchanged, so unfinished data
    // is not passed off as the finished file.
    EXPECT_EQ(archive::listedName(archive::uploadPartName(name, QStringLiteral("0a1b2c3d"))),
              archive::uploadPartName(name, QStringLiteral("0a1b2c3d")));
}

// Work files of uploads that ended without removing them (a killed program,
// a dropped connection) go with a later upload; a running upload's stay.
TEST(ArchiveListing, OnlyUploadWorkLongUntouchedIsStale)
{
    // Age is measured on the server's own clock, from the time of the file named in the call, here
    // 12:00:00 with a fraction that must not upset the reading. With a limit of 900 seconds,
    // 11:45:00 is just old enough and 11:45:01 is one second too young. The seven-digit tag and
    // the plain ".part" are no work names, and the last line has no time, so its age is unknown
    // and it stays.
    const QByteArray reply = "type=file;size=9;modify=20240315120000.123; 2024-03-15_Herd.qbx\n"
                             "type=file;size=9;modify=20240315114500; .2024-03-15_Herd.qbx.part-00000001\n"
                             "type=file;size=9;modify=20240315114501; 2024-03-15_Herd.qbx.part-00000002\n"
                             "type=file;size=9;modify=20240314090000; .2024-03-14_Herd.qbx.old-00000003\n"
                             "type=file;size=9;modify=20240313090000; 2024-03-15_Herd.qbx.old-00000004\n"
                             "type=file;size=9;modify=20240313090000; 2024-03-13_Herd.qbx.part-0000005\n"
                             "type=file;size=9;modify=20240313090000; 2024-03-13_Herd.qbx.part\n"
                             "type=file;size=9;modify=20240313090000; 2024-03-13_Herd.qbx\n"
                             "type=file;size=9; 2024-03-12_Herd.qbx.part-00000006\n";
    const struct {
        const char* stored;
        const char* name;
        bool aside;
        // Tells whether a file stands under the final name in the same reply. For the copy aside
        // of 2024-03-14 it does not, so that copy is the only one left, and removing it like other
        // leftovers would lose the data.
        bool nameHeld;
    } expected[] = {
        {".2024-03-15_Herd.qbx.part-00000001", "2024-03-15_Herd.qbx", false, true},
        {".2024-03-14_Herd.qbx.old-00000003", "2024-03-14_Herd.qbx", true, false},
        {"2024-03-15_Herd.qbx.old-00000004", "2024-03-15_Herd.qbx", true, true},
    };
    const std::vector<archive::StaleWork> stale =
        archive::staleUploadWork(reply, QStringLiteral("2024-03-15_Herd.qbx"), 15 * 60);
    // The loop indexes the expected rows by the result's size, so a longer result has to stop the
    // test here.
    ASSERT_EQ(stale.size(), std::size(expected));
    for (std::size_t i = 0; i < stale.size(); ++i) {
        SCOPED_TRACE(expected[i].stored);
        EXPECT_EQ(stale[i].stored, QLatin1String(expected[i].stored));
        EXPECT_EQ(stale[i].work.name, QLatin1String(expected[i].name));
        EXPECT_EQ(stale[i].work.aside, expected[i].aside);
        EXPECT_EQ(stale[i].nameHeld, expected[i].nameHeld);
    }
    // No time of the server's to measure by: nothing is stale.
    EXPECT_TRUE(archive::staleUploadWork(reply, QStringLiteral("2024-03-16_Herd.qbx"), 15 * 60).empty());
}

TEST(ArchiveListing, LineEndingsDoNotChangeTheRows)
{
    const QByteArray lf = "type=file;size=1;modify=20231201000000; a.qbx\ntype=file;size=2;modify=20240315000000; b.qbx\n";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    QByteArray cr = lf;
    cr.replace("\n", "\r");
    const auto rows = [](const QByteArray& reply) {
        QStringList out;
        for (const archive::ListedFile& f : archive::parseListing(reply))
            out << f.fileCell + QLatin1Char('|') + f.sizeCell + QLatin1Char('|') + f.dateCell + QLatin1Char('|') + f.name;
        return out;
    };
    EXPECT_EQ(rows(crlf), rows(lf));
    EXPECT_EQ(rows(cr), rows(lf));
    // Guards the two comparisons above: three empty results would be equal as well.
    EXPECT_EQ(rows(lf).size(), 2);
}

// Only the day counts: second.qbx is an hour newer than first.qbx but stays behind it. The sort
// therefore has to be stable and must not compare the time of day.
TEST(ArchiveListing, NewestComeFirstAndEqualDatesKeepTheirOrder)
{
    std::vector<archive::ListedFile> files = archive::parseListing(
        "type=file;size=1;modify=20231201000000; old.qbx\n"
        "type=file;size=1;modify=20240315090000; first.qbx\n"
        "type=file;size=1;modify=20240315100000; second.qbx\n");
    archive::sortNewestFirst(files);
    QStringList names;
    for (const archive::ListedFile& f : files) names << f.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("first.qbx"), QStringLiteral("second.qbx"), QStringLiteral("old.qbx")}));
}

// The total comes first and the bytes done second: 500000 of 2000000 is 25%. A total of 0 means
// that no share can be worked out, so the text falls back to the plain form instead of dividing by
// zero. The notice is passed in and appended unchanged, which lets it be in another language.
TEST(ArchiveProgress, TheFourTexts)
{
    const QString notice = QStringLiteral("Do not close the program until finished");
    EXPECT_EQ(archive::uploadProgressText(0, 123, notice), QStringLiteral("Uploading...\n") + notice);
    EXPECT_EQ(archive::uploadProgressText(2000000, 500000, notice),
              QStringLiteral("Uploading 25% 500000 of 2000000\n") + notice);
    EXPECT_EQ(archive::uploadProgressText(1000, 1000, notice), QStringLiteral("Uploading 100% 1000 of 1000\n") + notice);
    EXPECT_EQ(archive::uploadProgressText(2, 1, QStringLiteral("Bitte warten")),
              QStringLiteral("Uploading 50% 1 of 2\nBitte warten"));
    EXPECT_EQ(archive::downloadProgressText(0, 10), QStringLiteral("Downloading..."));
    EXPECT_EQ(archive::downloadProgressText(400, 100), QStringLiteral("Downloading 25%"));
    EXPECT_EQ(archive::downloadProgressText(400, 400), QStringLiteral("Downloading 100%"));
}

// Numbering starts at 2 even when nothing is taken, because the original name counts as occupied.
// One ".qbx" in either case is taken off the end, the number is added, and a lower-case ".qbx" is
// put back. A name without the ending gains it, and a doubled one loses only the last.
TEST(ArchiveNames, ARestoredFileBesideItselfGetsTheNextFreeNumber)
{
    const struct {
        const char* name;
        std::vector<const char*> taken;
        const char* free;
    } cases[] = {
        {"HERD.QBX", {}, "HERD(2).qbx"},
        {"2024-03-15_Herd.qbx", {"2024-03-15_Herd(2).qbx"}, "2024-03-15_Herd(3).qbx"},
        {"herd.qbx.qbx", {}, "herd.qbx(2).qbx"},
        {"notes", {}, "notes(2).qbx"},
    };
    for (const auto& c : cases) {
        QSet<QString> taken;
        for (const char* name : c.taken) taken.insert(QString::fromUtf8(name));
        // The callback is asked about the complete candidate with number and ending:
        // "2024-03-15_Herd(2).qbx" is taken, so (3) is tried next.
        EXPECT_EQ(archive::freeRestoreName(QString::fromUtf8(c.name), [&](const QString& n) { return taken.contains(n); }),
                  QString::fromUtf8(c.free))
            << c.name;
    }
}

} // namespace
