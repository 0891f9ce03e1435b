// The Matings list printed from the record bar's Print on the real main
// window, through the scripted printer dialog to a PDF-format printer: how
// many pages it takes, how its columns share the page, and its title.
#include "../mainwindow/breedingfixture.h"

#include "base/mysystem_dates.h"
#include "support/paperscript.h"
#include "support/scriptedmessages.h"
#include "../../engine/pdf/pdftools.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

namespace {

constexpr int matings = 100;

class PrintedList : public BreedingFixture {
protected:
    void SetUp() override
    {
        BreedingFixture::SetUp();
        settings({{"Gestation", "63"}, {"removeMale", "7"}, {"checkPregnant", "28"}, {"NestBox", "56"},
                  {"Wean", "56"}, {"Rebreed", "180"}, {"Male", "Buck"}, {"Female", "Doe"}});
        const QString rex = animal({{"name", "Rex"}, {"prefix", "Oak"}, {"sex", "male"}});
        bella = animal({{"name", "Bella"}, {"prefix", "Oak"}, {"sex", "female"}});
        // A breeder's matings: born litters and planned ones, no notes.
        for (int i = 0; i < matings; ++i) {
            const QDate mated = QDate(2020, 1, 5).addDays(i * 19);
            const bool born = i % 3 != 0;
            row("breeding", {{"fatherId", rex}, {"motherId", bella}, {"mated", mated.toString(Qt::ISODate)},
                             {"born", born ? mated.addDays(63).toString(Qt::ISODate) : QString()},
                             {"numBoars", born ? QString::number(i % 5 + 1) : QString()},
                             {"numSows", born ? QString::number(i % 4 + 1) : QString()}});
        }
        showPage(1, bella);
        section().fillMatingList(5);
        ASSERT_EQ(section().lstMating->rowCount(), matings);
    }

    // Prints the Matings tab; the pages of the printout as text.
    QStringList print()
    {
        publicVar.activeTab = QStringLiteral("Mating");
        window->recordBar().btnGenericPrint->click();
        EXPECT_EQ(paper.files.size(), 1);
        const QString file = paper.files.value(0);
        // Kept for a look when asked for.
        if (const QByteArray keep = qgetenv("OSTREVANE_KEEP_PRINTOUT"); !keep.isEmpty()) {
            QFile::remove(QString::fromLocal8Bit(keep));
            EXPECT_TRUE(QFile::copy(file, QString::fromLocal8Bit(keep)));
        }
        return pdfTools::pageTexts(file);
    }

    QString bella;
    PaperScript paper;
    ScriptedMessages messages;
};

TEST_F(PrintedList, AHundredMatingsFitOnAFewPagesEachUnderTheListsTitle)
{
    const QStringList pages = print();
    ASSERT_FALSE(pages.isEmpty());
    // Dates broken over three lines left room for eleven rows a page.
    EXPECT_LE(pages.size(), 6) << "at least eighteen rows a page";
    const QString title = QStringLiteral("Matings - ") + mysystem::cShortDate(QDateTime::currentDateTime());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pages.at(p).contains(title)) << pages.at(p).toStdString();
        EXPECT_TRUE(pages.at(p).contains(QLatin1String("Mated")));
        EXPECT_TRUE(pages.at(p).contains(QStringLiteral("Page %1.").arg(p + 1)));
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PrintedList, NoDateIsBrokenOverLines)
{
    const QString text = print().join(QLatin1Char('\n'));
    // Every piece of text with a "/" is a whole date, on one line.
    static const QRegularExpression piece(QStringLiteral("\\S*/\\S*"));
    static const QRegularExpression date(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    int dates = 0;
    for (auto found = piece.globalMatch(text); found.hasNext();) {
        const QString token = found.next().captured();
        EXPECT_TRUE(date.match(token).hasMatch()) << "a broken date: " << token.toStdString();
        ++dates;
    }
    // The title's date, and for each mating its date, remove, check and
    // nest box dates, and the birth or due date.
    EXPECT_GE(dates, matings * 5);
    for (int i = 0; i < matings; ++i) {
        const QString mated = QDate(2020, 1, 5).addDays(i * 19).toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_TRUE(text.contains(mated)) << mated.toStdString();
    }
}

TEST_F(PrintedList, AnEmptyNotesColumnTakesNoMoreThanItsHeading)
{
    print();
    const std::vector<pdfTools::Word> words = pdfTools::words(paper.files.value(0));
    const auto place = [&](const char* text) {
        for (const pdfTools::Word& word : words)
            if (word.text == QLatin1String(text)) return word;
        ADD_FAILURE() << "no " << text;
        return pdfTools::Word{};
    };
    const pdfTools::Word notes = place("Notes");
    const pdfTools::Word details = place("Details");
    // The page is landscape A4: the notes heading stands at its right edge,
    // and the details, which hold text, have more room than the notes.
    EXPECT_GT(notes.xMin, 842 * 0.85);
    EXPECT_LT(notes.xMin - details.xMin, 842 * 0.3);
    EXPECT_GT(notes.xMin - details.xMin, notes.xMax - notes.xMin);
}

} // namespace
