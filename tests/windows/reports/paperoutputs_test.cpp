// Paper from the main window: the record bar's Print (a tab's list through
// the window's list printer, the notes as a text block) and the search
// pane's list of names, through the scripted printer dialog to a PDF-format
// printer.
#include "../mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "support/paperscript.h"
#include "../../engine/pdf/pdftools.h"
#include "support/scriptedmessages.h"

#include <QTest>
#include <QTextEdit>

namespace {

// Each test sets up widgets of the main window, clicks a print button and reads the resulting PDF
// back as text. googletest builds a new fixture object per test, so the counts in paper and
// messages cover that test alone.
class PaperOutputs : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    // The database must be open before Bella can be added, and her id is known only after that, so
    // the steps keep this order.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        bella = QString::number(addAnimal(QStringLiteral("Bella")));
        window->SetCurrentAnimal(bella);
    }
    // value() gives an empty name instead of failing when nothing was printed, so the tests assert
    // the number of files first. The form feed keeps the text of neighbouring pages apart.
    QString lastPrintout() const { return pdfTools::pageTexts(paper.files.value(paper.files.size() - 1)).join('\f'); }

    QString bella;
    PaperScript paper;
    ScriptedMessages messages;
};

TEST_F(PaperOutputs, PrintOnAListTabPrintsItsListOnTheWindowsListPrinter)
{
    RecordList* shows = window->animalSection().lstShows;
    // The row goes straight into the widget, so the printout has to come from the list on screen.
    shows->addRow({QString(), QStringLiteral("Bella"), QStringLiteral("County Fair"), QStringLiteral("06/05/2024")});
    publicVar.activeTab = QStringLiteral("Shows");
    window->recordBar().btnGenericPrint->click();
    // Stops the test here on failure, because back() further down needs at least one recorded
    // orientation.
    ASSERT_EQ(paper.files.size(), 1);
    const QString printed = lastPrintout();
    EXPECT_TRUE(printed.contains(QLatin1String("County")));
    EXPECT_TRUE(printed.contains(QLatin1String("Page 1.")));
    EXPECT_EQ(paper.orientations.back(), QPageLayout::Landscape);

    shows->clearRows();
    window->recordBar().btnGenericPrint->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nothing to print")});
    // The count covers both clicks: the first print opened the one dialog, and the click on the
    // emptied list added none.
    EXPECT_EQ(paper.dialogs, 1) << "no dialog for an empty list";
}

TEST_F(PaperOutputs, PrintOnTheIndividualTabPrintsTheNotesAsADatedTextBlock)
{
    window->animalSection().grpIndividual->setTitle(QStringLiteral("Bella (Bee)"));
    window->animalSection().lblIndividual->setPlainText(QStringLiteral("Calm mare, good feet"));
    // This tab goes by the herd's own animal type, not by a fixed word such as "Shows".
    publicVar.activeTab = herdSettings().animalType;
    window->recordBar().btnGenericPrint->click();
    ASSERT_EQ(paper.files.size(), 1);
    const QString printed = lastPrintout();
    EXPECT_TRUE(printed.contains(QLatin1String("Bella (Bee)")));
    EXPECT_TRUE(printed.contains(QLatin1String("Calm mare, good feet")));
    // The text is checked only up to the date, so the result doesn't depend on the day of the run.
    EXPECT_TRUE(printed.contains(QLatin1String("(Information current as of")));
    EXPECT_EQ(paper.orientations.back(), QPageLayout::Portrait);
}

TEST_F(PaperOutputs, TheSearchPanePrintsTheNamesOfItsList)
{
    addAnimal(QStringLiteral("Rex"));
    // With an empty search text the list has to hold both Bella and Rex.
    window->searchPane().txtFind->clear();
    window->searchPane().searchCharacter();
    ASSERT_GE(window->searchPane().lstSearch->rowCount(), 2);
    // A plain QWidget has no click(), so a press and a release at the same point make one.
    QWidget* button = window->searchPane().cmdPrintList;
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(paper.files.size(), 1);
    const QString printed = lastPrintout();
    EXPECT_TRUE(printed.contains(QLatin1String("List of names where")));
    EXPECT_TRUE(printed.contains(QLatin1String("Bella")));
    EXPECT_TRUE(printed.contains(QLatin1String("Rex")));
}

} // namespace
