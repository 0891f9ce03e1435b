#include "engine/exchange/webimport.h"

#include "base/basevar.h"
#include "base/validate.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "support/encodedtext.h"
#include "support/answersthroughmessages.h"
#include "support/basevarguard.h"
#include "support/parentloopcases.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/testdatabase.h"
#include "support/casenames.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The block as the program's pages carry it.
QString packed(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        const QByteArray bytes = c.unicode() < 0x80 ? QByteArray(1, static_cast<char>(c.unicode())) : QString(c).toUtf8();
        for (const char byte : bytes)
            digits.prepend(QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 4, 10, QLatin1Char('0')));
    }
    return digits;
}

class WebImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("Pictures")));
        ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("pages")));
    }
    QString page(const QString& records, const QString& name = QStringLiteral("ped.html"))
    {
        return pageWith(QStringLiteral("<html><body><!--t:::") + packed(records) + QStringLiteral("-->2024</body></html>"),
                        name);
    }
    QString pageWith(const QString& text, const QString& name = QStringLiteral("ped.html"))
    {
        const QString path = files.filePath(QStringLiteral("pages/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = text.toUtf8();
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }
    void picture(const QString& folder, const QString& name, QSize size = {1600, 1200})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("pages/") + folder));
        ASSERT_TRUE(image.save(files.filePath(QStringLiteral("pages/%1/%2").arg(folder, name))));
    }
    void styleSheet(const QString& folder)
    {
        QFile file(files.filePath(QStringLiteral("pages/%1/style.css").arg(folder)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("body { color: red }\n"), 20);
    }
    exchange::WebImportOutcome run(const QString& pagePath, bool stored = false)
    {
        return exchange::importWebPage(herd.connection(), User(), pictureList, {pagePath, pictures(), stored, 640, confirmThroughMessages, false});
    }
    QString pictures() const { return files.filePath(QStringLiteral("Pictures")); }
    QString value(const QString& sql, const QVariantList& values = {})
    {
        db::Statement statement = herd.connection().prepare(sql);
        EXPECT_TRUE(statement.bindAll(values));
        return statement.step() == db::Statement::Step::Row ? statement.text(0) : QStringLiteral("<none>");
    }

    TestDatabase herd;
    QTemporaryDir files;
    displayGraphics::DictionaryHolder pictureList; // the herd's picture list, none built
    ScriptedMessages messages;
    ScriptedProgress progress;
};

TEST_F(WebImport, AddsTheAnimalWithItsFields)
{
    const auto outcome = run(page(QStringLiteral("rex,,male,2020-01-01,Lab,,,black,T1,Ch,Jr")));
    EXPECT_EQ(outcome.end, exchange::WebImportOutcome::End::Imported);
    EXPECT_EQ(value(QStringLiteral("SELECT name || '|' || sex || '|' || dob || '|' || breed || '|' || colour || '|' || "
                                   "tag || '|' || prefix || '|' || suffix FROM tree")),
              QStringLiteral("Rex|male|2020-01-01|Lab|black|T1|Ch|Jr"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Operation completed\n1 records added, 0 lines left out\n"
                                                           "0 pictures added, 0 files skipped")});
}

// An older writer packed the bytes of its code page, not of UTF-8.
TEST_F(WebImport, ABlockOfCodePageBytesKeepsEveryLetterAndTheBoxSaysSo)
{
    const QByteArray record = "rex,,male,,Gr\xFCn \x93Gold\x94 \x80,,,,,,";
    QString digits;
    for (const char byte : record)
        digits.prepend(QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 4, 10, QLatin1Char('0')));
    const auto outcome = run(pageWith(QStringLiteral("<html><!--t:::") + digits + QStringLiteral("--></html>")));
    ASSERT_EQ(outcome.end, exchange::WebImportOutcome::End::Imported);
    EXPECT_TRUE(outcome.reading.windows1252());
    EXPECT_EQ(validate::rpa(value(QStringLiteral("SELECT breed FROM tree"))),
              QStringLiteral("Gr\u00FCn \u201CGold\u201D \u20AC"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Operation completed\n1 records added, 0 lines left out\n"
                                                           "0 pictures added, 0 files skipped\n\n")
                                            + textEncoding::readAsNote(outcome.reading)});
}

// The packed bytes of a record, the group of the last byte first.
QString packedBytes(const QByteArray& record)
{
    QString digits;
    for (const char byte : record)
        digits.prepend(QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 4, 10, QLatin1Char('0')));
    return digits;
}

const QString webRecord = QStringLiteral("\u00C9mile Br\u00FBl\u00E9,,female,,C\u0153ur \u20AC,,,,,,");
const QString webPage = QStringLiteral("<html><!--t:::") + packedBytes(webRecord.toUtf8()) + QStringLiteral("--></html>");

// Pages saved in another encoding, and blocks of bytes of more than one:
// every letter kept, and the closing box says how.
struct PageCase {
    const char* what;
    QByteArray page;
    QString breed;   // as the user reads it
    const char* note; // after the counts; empty: none
};

class WebEncodings : public WebImport, public ::testing::WithParamInterface<PageCase> {};

TEST_P(WebEncodings, KeepEveryLetterAndSaySo)
{
    const PageCase& c = GetParam();
    const QString path = files.filePath(QStringLiteral("pages/ped.html"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.page), c.page.size());
    }
    const auto outcome = run(path);
    ASSERT_EQ(outcome.end, exchange::WebImportOutcome::End::Imported) << messages.texts().join('|').toStdString();
    EXPECT_EQ(validate::rpa(value(QStringLiteral("SELECT name || '|' || breed FROM tree"))),
              QStringLiteral("\u00C9mile Br\u00FBl\u00E9|") + c.breed);
    const QString note = QString::fromUtf8(c.note);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Operation completed\n1 records added, 0 lines left out\n"
                                                           "0 pictures added, 0 files skipped")
                                            + (note.isEmpty() ? QString() : "\n\n" + note)});
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WebEncodings,
    ::testing::Values(
        PageCase{"utf8 with its mark", "\xEF\xBB\xBF" + webPage.toUtf8(), QStringLiteral("C\u0153ur \u20AC"), ""},
        PageCase{"utf16 le with its mark", encodedText::utf16(webPage, true), QStringLiteral("C\u0153ur \u20AC"),
                 "The file is not UTF-8 text: it was read as UTF-16 LE, the encoding its byte order mark names."},
        PageCase{"utf16 be with its mark", encodedText::utf16(webPage, false), QStringLiteral("C\u0153ur \u20AC"),
                 "The file is not UTF-8 text: it was read as UTF-16 BE, the encoding its byte order mark names."},
        PageCase{"a stray byte in a run of utf8",
                 ("<html><!--t:::" + packedBytes(QStringLiteral("\u00C9mile Br\u00FBl\u00E9,,female,,C\u0153ur ").toUtf8()
                                                 + "\xFF" + QStringLiteral("\u20AC,,,,,,").toUtf8())
                  + "--></html>")
                     .toUtf8(),
                 QStringLiteral("C\u0153ur \u00FF\u20AC"),
                 "The file is UTF-8 text but for 1 byte that is not UTF-8: that byte was read as Windows-1252 (Western "
                 "European), every other letter as UTF-8. If the file was saved in another encoding, check the "
                 "imported texts."}),
    caseNames::ByField<&PageCase::what>{});

// A control character never reaches a stored name; the box and the log name it.
TEST_F(WebImport, ControlCharactersNeverReachAStoredName)
{
    const BaseVarGuard guard;
    baseVar().VelmoranFolder = files.path();
    Error::clearLog();
    const auto outcome = run(pageWith(QStringLiteral("<html><!--t:::") + packedBytes(QByteArray("bad\x01name,,male,,Lab\tWire,,,,,,\n\0\x01,,male,,,,,,,,", 47))
                                      + QStringLiteral("--></html>")));
    ASSERT_EQ(outcome.end, exchange::WebImportOutcome::End::Imported);
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT name || '|' || breed || '|' || length(name) FROM tree")),
              QStringLiteral("Badname|Lab Wire|7"));
    const QStringList lines{QStringLiteral("Line 1, column \"name\": \"bad<SOH>name\" stored as \"badname\""),
                            QStringLiteral("Line 1, column \"breed\": \"Lab<TAB>Wire\" stored as \"Lab Wire\"")};
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Operation completed\n1 records added, 0 lines left out\n"
                                         "0 pictures added, 0 files skipped\n\n"
                                         "Control characters were taken out of these values (a tab or a line break "
                                         "became a blank):\n")
                          + lines.join(QLatin1Char('\n'))});
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Web page import: ") + lines[0]));
}

// A NUL in the page's block is taken out and named like any control character.
TEST_F(WebImport, ANulInANameIsNamedAsItIsTakenOut)
{
    const BaseVarGuard guard;
    baseVar().VelmoranFolder = files.path();
    Error::clearLog();
    const auto outcome = run(pageWith(QStringLiteral("<html><!--t:::") + packedBytes(QByteArray("\0max,,male,,,,,,,,", 18))
                                      + QStringLiteral("--></html>")));
    ASSERT_EQ(outcome.end, exchange::WebImportOutcome::End::Imported);
    EXPECT_EQ(value(QStringLiteral("SELECT name FROM tree")), QStringLiteral("Max"));
    EXPECT_EQ(outcome.cleaned, QStringList{QStringLiteral("Line 1, column \"name\": \"<NUL>max\" stored as \"max\"")});
}

TEST_F(WebImport, StoresTheFlagsAsTheRecordWindowDoesUnticked)
{
    ASSERT_EQ(run(page(QStringLiteral("rex,,male,2020-01-01,Lab,,,black,T1,Ch,Jr"))).added, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT quote(deceased) || quote(sold) || quote(forSale) || quote(leased) || "
                                   "quote(retired) || quote(neutered) || quote(owner) || quote(breeder) || "
                                   "quote(birthEstimate) FROM tree")),
              QStringLiteral("'False'").repeated(9));
}

struct NameCase {
    const char* field;  // as the page holds it
    const char* stored; // as `tree.name` holds it
};

class WebNames : public WebImport, public ::testing::WithParamInterface<NameCase> {};

TEST_P(WebNames, ComeInTitleCaseAndStoredForm)
{
    const NameCase& c = GetParam();
    ASSERT_EQ(run(page(QString::fromUtf8(c.field) + QStringLiteral(",,female,,,,,,,,"))).added, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT name FROM tree")), QString::fromUtf8(c.stored)) << c.field;
}

INSTANTIATE_TEST_SUITE_P(Names, WebNames,
                         ::testing::Values(NameCase{"émile & co", "Émile -chr38- Co"},
                                           NameCase{"rose -chr38- thorn", "Rose -chr38- Thorn"},
                                           NameCase{"owner`s pride", "Owner`s Pride"},
                                           NameCase{"<script>", "-chr60-script-chr62-"},
                                           NameCase{"../../x", "..-chr47-..-chr47-x"},
                                           // A mark that only hides or turns text goes, and the
                                           // capital stays the name's first letter's; a joiner
                                           // stays between letters, and goes where it joins nothing.
                                           NameCase{"\u200Bmax", "Max"},
                                           NameCase{"\u202Erex\u202C", "Rex"},
                                           NameCase{"\u200Dmax", "Max"},
                                           NameCase{"ma\u200Dx", "Ma\u200Dx"}),
                         [](const auto& info) { return caseNames::spelledOut(info.param.field, info.index); });

TEST_F(WebImport, APageWithoutTheBlockIsRefused)
{
    picture(QStringLiteral("plain_files"), QStringLiteral("Bella.jpg"));
    const auto outcome = run(pageWith(QStringLiteral("<html>0065 0066</html>"), QStringLiteral("plain.html")));
    EXPECT_EQ(outcome.end, exchange::WebImportOutcome::End::Refused);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("This pedigree cannot be imported because it was created "
                                                           "with another program or an earlier version of Velmoran")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("0"));
    EXPECT_TRUE(QDir(pictures()).isEmpty());
}

TEST_F(WebImport, ParentsLinkAmongTheNewAnimals)
{
    ASSERT_EQ(run(page(QStringLiteral("pup,,male,,,rex,bella,,,,\nrex,,male,,,,,,,,\nbella,,female,,,,,,,,"))).added, 3);
    EXPECT_EQ(value(QStringLiteral("SELECT p.name || '|' || m.name FROM tree c JOIN tree p ON p.id = c.fatherId "
                                   "JOIN tree m ON m.id = c.motherId WHERE c.name = 'Pup'")),
              QStringLiteral("Rex|Bella"));
}

TEST_F(WebImport, PicturesGoIntoThePicturesFolder)
{
    picture(QStringLiteral("ped_files"), QStringLiteral("Bella_Rose.jpg"));
    picture(QStringLiteral("ped_files"), QStringLiteral("Owner$s_Pick.png"), {300, 200});
    styleSheet(QStringLiteral("ped_files"));
    const auto outcome = run(page(QStringLiteral("bella rose,,female,,,,,,,,")));
    EXPECT_EQ(outcome.pictures, 2);
    EXPECT_EQ(outcome.skippedFiles, 1);
    EXPECT_EQ(QDir(pictures()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Bella Rose.jpg"), QStringLiteral("Owner`s Pick.png")}));
    QImageReader reader(QDir(pictures()).filePath(QStringLiteral("Bella Rose.jpg")));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(800, 600));
    EXPECT_EQ(QImageReader(QDir(pictures()).filePath(QStringLiteral("Owner`s Pick.png"))).size(), QSize(300, 200));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Operation completed\n1 records added, 0 lines left out\n"
                                                      "2 pictures added, 1 files skipped"));
}

TEST_F(WebImport, AnHtmPageFindsItsFolder)
{
    picture(QStringLiteral("old.page_files"), QStringLiteral("Rex.jpg"), {100, 100});
    EXPECT_EQ(run(page(QStringLiteral("rex,,male,,,,,,,,"), QStringLiteral("old.page.htm"))).pictures, 1);
    EXPECT_TRUE(QFile::exists(QDir(pictures()).filePath(QStringLiteral("Rex.jpg"))));
}

TEST_F(WebImport, StoredPicturesGoToTheAnimalNamedByTheFile)
{
    picture(QStringLiteral("ped_files"), QStringLiteral("Bella_Rose.jpg"));
    picture(QStringLiteral("ped_files"), QStringLiteral("Nobody.jpg"), {100, 100});
    const auto outcome = run(page(QStringLiteral("rex,,male,,,,,,,,\nbella rose,,female,,,,,,,,")), true);
    EXPECT_EQ(outcome.pictures, 1);
    EXPECT_EQ(outcome.skippedFiles, 1);
    const QString bella = value(QStringLiteral("SELECT id FROM tree WHERE name = 'Bella Rose'"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM pictures WHERE nameId = ? AND length(pic0) > 0"), {bella}),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM pictures")), QStringLiteral("1"));
    EXPECT_TRUE(QDir(pictures()).isEmpty());
    for (const auto& shown : messages.shown()) EXPECT_FALSE(shown.question) << shown.text.toStdString();
}

TEST_F(WebImport, ANameTheHerdHoldsIsAskedAbout)
{
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')")));
    const auto outcome = run(page(QStringLiteral("rex,,male,,,,,,,,\ndot,,female,,,,,,,,")));
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(outcome.leftOut, 1);
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_TRUE(messages.shown()[0].question);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("1 duplicate records were not imported"));
}

} // namespace

namespace {

TEST_F(WebImport, AParentWithoutARecordIsNamedOnce)
{
    ASSERT_EQ(run(page(QStringLiteral("pup,,male,,,ghost,,,,,\nrex,,male,,,,,,,,"))).added, 2);
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts()[0], QStringLiteral("Ghost appears in table - TREE but there is no individual record created."));
}

} // namespace

namespace {

TEST_F(WebImport, PictureNamesNeverLeaveThePicturesFolder)
{
    picture(QStringLiteral("ped_files"), QStringLiteral("_.hidden.jpg"), {50, 50});
    picture(QStringLiteral("ped_files"), QStringLiteral("$..$x.jpg"), {50, 50});
    const QStringList before = QDir(files.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const auto outcome = run(page(QStringLiteral("rex,,male,,,,,,,,")));
    EXPECT_EQ(outcome.pictures, 1);
    EXPECT_EQ(outcome.skippedFiles, 1); // a hidden name is refused
    EXPECT_EQ(QDir(pictures()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("`..`x.jpg")});
    EXPECT_EQ(QDir(files.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

} // namespace

namespace {

class WebParentLoops : public WebImport, public ::testing::WithParamInterface<parentLoopCases::Case> {};

TEST_P(WebParentLoops, RefuseALinkThatMakesAnAnimalItsOwnAncestor)
{
    const parentLoopCases::Case& c = GetParam();
    const BaseVarGuard guard;
    baseVar().VelmoranFolder = files.path();
    Error::clearLog();
    QStringList lines;
    for (const parentLoopCases::Animal& animal : c.animals)
        lines << QStringLiteral("%1,,%2,,,%3,%4,,,,").arg(QString::fromUtf8(animal.name), QLatin1String(animal.sex),
                                                           QString::fromUtf8(animal.sire), QString::fromUtf8(animal.dam));
    const auto outcome = run(page(lines.join(QLatin1Char('\n'))));
    ASSERT_EQ(outcome.end, exchange::WebImportOutcome::End::Imported) << outcome.error.toStdString();
    parentLoopCases::expectLinked(herd.connection(), c);
    EXPECT_EQ(parentLoopCases::lines(outcome.refusedParents), parentLoopCases::expectedLines(c));
    // Told as refused, not as a parent without a record.
    const QString told = messages.texts().join(QLatin1Char('\n'));
    EXPECT_FALSE(told.contains(QStringLiteral("no individual record"))) << told.toStdString();
    parentLoopCases::expectTold(told, c);
    QFile log(Error::logFilePath());
    ASSERT_TRUE(!log.exists() || log.open(QIODevice::ReadOnly));
    parentLoopCases::expectLogged(QString::fromUtf8(log.readAll()), QStringLiteral("Web page import"), c);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebParentLoops, ::testing::ValuesIn(parentLoopCases::cases()),
                         caseNames::Printed{});

} // namespace
