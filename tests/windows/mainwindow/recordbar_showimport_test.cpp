// The record bar's Import button on the Shows tab runs the show results
// import for the current animal and reloads the Shows list.
#include "support/encodedtext.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using messages::Answer;

class ShowImportFromBar : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        rex = QString::number(addAnimal(QStringLiteral("Rex")));
        window->SetCurrentAnimal(rex);
    }
    void press(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("shows.csv"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
        out.close();
        ScriptedChooser chooser([path](const QString&, const QString&, const QString&) { return path; });
        publicVar.activeTab = QStringLiteral("Shows");
        window->recordBar().btnGenericImport->click();
    }
    int listed() { return window->animalSection().lstShows->model()->rowCount(); }

    ScriptedMessages messages;
    QString rex;
};

TEST_F(ShowImportFromBar, AddsTheRowAndReloadsTheList)
{
    const int before = listed();
    messages.answer(Answer::Yes);
    press("Event Date,SHOW,Number Of Entries,judge\n2024-03-09,Spring's Best,12,Ann\n");
    EXPECT_EQ(listed(), before + 1);
    db::Statement row = herdConnection().prepare(QStringLiteral("SELECT nameId, name, show FROM shows"));
    ASSERT_EQ(row.step(), db::Statement::Step::Row);
    EXPECT_EQ(row.text(0), rex);
    EXPECT_EQ(row.text(1), QStringLiteral("Rex"));
    EXPECT_EQ(row.text(2), QStringLiteral("Spring`s Best"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("1 show records added, 0 lines left out"));
}

// The blank line among the bad rows is no bad row.
TEST_F(ShowImportFromBar, TwoBadRowsAndABlankLineGiveOneCount)
{
    messages.answer(Answer::Yes);
    messages.answer(Answer::No);
    press("show,date\nA,B,C\n\nD,E,F\nSpring,2024-03-09\n");
    QStringList seen;
    for (const auto& shown : messages.shown()) seen << (shown.title.isEmpty() ? shown.text : shown.title);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Import Show Records"), QStringLiteral("Found 2 errors."),
                                 QStringLiteral("Error Report")}));
    db::Statement count = herdConnection().prepare(QStringLiteral("SELECT count(*) FROM shows"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    EXPECT_EQ(count.integer(0), 0);
}

// "Unicode text" as a spreadsheet saves it, and UTF-8 with a stray byte:
// every letter stored, and the closing box says how the file was read.
TEST_F(ShowImportFromBar, FilesInOtherEncodingsKeepEveryLetter)
{
    const QString file = QStringLiteral("show,judge\r\nGr\u00FCne Wiese \u20AC,M\u00FCller \u0153\r\n");
    const struct {
        QByteArray bytes;
        QString read;
        QString note;
    } cases[] = {
        {encodedText::utf16(file, true), QStringLiteral("Gr\u00FCne Wiese \u20AC|M\u00FCller \u0153"),
         QStringLiteral("The file is not UTF-8 text: it was read as UTF-16 LE, the encoding its byte order mark names.")},
        {encodedText::utf16(file, false), QStringLiteral("Gr\u00FCne Wiese \u20AC|M\u00FCller \u0153"),
         QStringLiteral("The file is not UTF-8 text: it was read as UTF-16 BE, the encoding its byte order mark names.")},
        {QStringLiteral("show,judge\r\nGr\u00FCne Wiese \u20AC,M\u00FCller ").toUtf8() + "\xFF" + QStringLiteral(" \u0153\r\n").toUtf8(),
         QStringLiteral("Gr\u00FCne Wiese \u20AC|M\u00FCller \u00FF \u0153"),
         QStringLiteral("The file is UTF-8 text but for 1 byte that is not UTF-8, on line 2: that byte was read as "
                        "Windows-1252 (Western European), every other letter as UTF-8. If the file was saved in another "
                        "encoding, check the imported texts.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM shows")));
        messages.answer(Answer::Yes);
        const int before = static_cast<int>(messages.shown().size());
        press(c.bytes);
        db::Statement row = herdConnection().prepare(QStringLiteral("SELECT group_concat(show || '|' || judge, ';') FROM shows"));
        ASSERT_EQ(row.step(), db::Statement::Step::Row);
        EXPECT_EQ(row.text(0), c.read);
        ASSERT_EQ(static_cast<int>(messages.shown().size()), before + 2);
        EXPECT_EQ(messages.texts().last(), QStringLiteral("1 show records added, 0 lines left out\n\n") + c.note);
        EXPECT_EQ(listed(), 1);
    }
}

// A show file mostly in Cyrillic, saved as UTF-16 without a mark: its NULs
// (few, in the delimiters and line ends) all stand on one side, so every
// line is read as the letters it holds; a line of delimiters alone and a
// DOS end-of-file mark are no lines.
TEST_F(ShowImportFromBar, ACyrillicFileInUtf16WithoutAMarkKeepsEveryLetter)
{
    const QString show = QStringLiteral("\u0412\u0435\u0441\u0435\u043D\u043D\u044F\u044F \u0432\u044B\u0441\u0442\u0430\u0432\u043A\u0430");
    const QString judge = QStringLiteral("\u0421\u0432\u0435\u0442\u043B\u0430\u043D\u0430 \u041F\u0435\u0442\u0440\u043E\u0432\u0430");
    QString text = QStringLiteral("show,judge,class\r\n");
    // Under 4 KB: the end-of-file mark lies among the bytes that tell the encoding.
    for (int row = 0; row < 40; ++row)
        text += show + QStringLiteral(",") + judge + QStringLiteral(",") + QString(2, QChar(0x0430 + row % 32)) + QStringLiteral("\r\n");
    text += QStringLiteral(",,\r\n , , \r\n\u001A");
    messages.answer(Answer::Yes);
    press(encodedText::utf16(text, true).mid(2));
    db::Statement row = herdConnection().prepare(
        QStringLiteral("SELECT count(*), count(DISTINCT show || '|' || judge), min(show || '|' || judge) FROM shows"));
    ASSERT_EQ(row.step(), db::Statement::Step::Row);
    EXPECT_EQ(row.integer(0), 40);
    EXPECT_EQ(row.integer(1), 1);
    EXPECT_EQ(row.text(2), show + QLatin1Char('|') + judge);
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("40 show records added, 0 lines left out\n\nThe file is not UTF-8 text: it has no byte order "
                             "mark, and it was read as UTF-16 LE, the encoding its NUL bytes show."));
    EXPECT_EQ(messages.shown().size(), 2u);
}

} // namespace
