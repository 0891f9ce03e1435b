// The animal report from the Reports window and from the record bar, on the
// real main window over a small herd: the file, its sections read back with
// the user's tools, and what the report leaves as it was.
#include "../mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "../../engine/pdf/pdftools.h"
#include "support/insertrow.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "windows/mainwindow/reportsource.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/reports/frmreports.h"
#include "windows/weightchart/weightchart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// Makes PDF reports for one animal, Ch Rosebud, in a herd built anew for each test, and compares
// the files on disk with the rows put in. A test starts the report through the Reports window, the
// record bar's buttons or animalReport::createPdf, then reads the text and page sizes back with
// pdfTools. Two recorders tell the rest: desktop holds the addresses handed over for viewing and
// messages holds what the user was told or asked. The record bar takes its section from
// publicVar.activeTab, so that must be set before its button is clicked. File names follow from
// the animal, the tab and the chosen option, which is why the helpers build paths from fixed
// names.
class AnimalReport : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        // The base fixture makes the main window and the herd is opened in it next; the rows below
        // go through window->openHerd(), so neither step can come later.
        MainWindowFixture::SetUp();
        openDatabase();
        // Holds the documents folder to the test's own folder before anything is created there. A
        // fatal failure in SetUp keeps the test body from running, so no report is written
        // elsewhere.
        ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
        QDir().mkpath(herdDocuments());
        // Grand fathers both Son and Daughter by different mothers, so Rosebud's parents are half
        // siblings. One step from each parent to Grand gives a coefficient of (1/2)^(1+1+1) =
        // 0.125, which leaves the inbreeding section a common ancestor to name.
        const QString grand = animal({{"name", "Grand"}, {"sex", "male"}});
        const QString mateA = animal({{"name", "Mate A"}, {"sex", "female"}});
        const QString mateB = animal({{"name", "Mate B"}, {"sex", "female"}});
        // Parents go in before their children, because a child's row needs the id that the
        // parent's insert returned.
        const QString son = animal({{"name", "Son"}, {"sex", "male"}, {"fatherId", grand}, {"motherId", mateA}});
        const QString daughter =
            animal({{"name", "Daughter"}, {"sex", "female"}, {"fatherId", grand}, {"motherId", mateB}});
        // Rex is no relative of Rosebud and is tied to her by the breeding row alone, so his name
        // in a report points to the matings section.
        rex = animal({{"name", "Rex"}, {"sex", "male"}});
        // The prefix is part of the shown name: file names carry "Ch Rosebud", and the animal's
        // folder is Ch_Rosebud. The health text is what the Health Notes section prints.
        rosebud = animal({{"prefix", "Ch"}, {"name", "Rosebud"}, {"sex", "female"}, {"fatherId", son},
                          {"motherId", daughter}, {"health", "Sound in wind and limb"}, {"DOB", "2020-04-01"}});
        row("journal", {{"nameId", rosebud}, {"journalDate", "2024-02-03"}, {"journalTime", "10:00"},
                        {"note", "Moved to the east paddock"}});
        row("shows", {{"nameId", rosebud}, {"show", "County Fair"}, {"showDate", "2024-05-06"}, {"place", "1st"}});
        row("vaccinations", {{"nameId", rosebud}, {"dueDate", "2024-06-01"}, {"vaccination", "Rabies"},
                             {"category", "Vaccine"}, {"done", "False"}});
        for (const char* date : {"2024-01-05", "2024-03-05"})
            row("weights", {{"nameId", rosebud}, {"weightDate", date}, {"weightTime", "12:00"}, {"weight", "12.5"},
                            {"pregnant", "False"}});
        row("breeding", {{"fatherId", rex}, {"motherId", rosebud}, {"mated", "2024-07-01"}});
        // Chosen after the rows are in, so whatever the main window loads for the animal finds
        // them. The reports are made for this current animal.
        window->SetCurrentAnimal(rosebud);
    }
    void TearDown() override
    {
        // Create leaves the Reports window open, so it is closed here while the main window it
        // stands on still exists.
        if (frmReports* reports = frmReports::existing()) reports->close();
        MainWindowFixture::TearDown();
    }

    QString animal(std::initializer_list<std::pair<const char*, QVariant>> columns) { return row("tree", columns); }
    // Returns the new row's id as text, ready to be passed on as a fatherId, motherId or nameId.
    QString row(const char* table, std::initializer_list<std::pair<const char*, QVariant>> columns)
    {
        return insertRow(herdConnection(), QString::fromLatin1(table), columns);
    }

    static void click(QAbstractButton* button)
    {
        // QTest clicks the middle of a widget by default, but a check box or radio button answers
        // only over its mark and label, which may end short of the middle of a wide one. Six
        // pixels from the left edge, at half height, hits the mark.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    QString reportFile() const { return animalFile("Ch Rosebud - report.pdf"); }
    // Holds for Rosebud alone, since her folder is written out: "Weights - Ch Rosebud.pdf" becomes
    // Ch_Rosebud/Weights - Ch Rosebud.pdf under the documents folder.
    QString animalFile(const char* name) const
    {
        return QDir(herdDocuments()).filePath(QStringLiteral("Ch_Rosebud/") + QString::fromUtf8(name));
    }
    // The record bar's Pdf on a tab, its options showing "All Records".
    void tabPdf(const char* tab, QComboBox* options)
    {
        // The list has to be filled before it can be searched. A missing entry gives -1 and fails
        // the check below, which ends this helper but not the test that called it.
        window->cboLoadOptions(options);
        const int all = options->findText(QStringLiteral("All Records"));
        ASSERT_GE(all, 0) << tab;
        // The option is set before the click because it becomes part of the file name, as in
        // "Matings - All Records.pdf".
        options->setCurrentIndex(all);
        // The tab is named directly instead of being clicked; the button reads this to pick its
        // section.
        publicVar.activeTab = QString::fromLatin1(tab);
        window->recordBar().btnGenericPdf->click();
    }

    QString rosebud;
    QString rex;
    // Takes the addresses that would otherwise open a viewer on the desktop. It adds up over a
    // test, so the counts checked include earlier reports of the same test.
    UrlCatcher desktop;
    ScriptedMessages messages;
};

TEST_F(AnimalReport, EverySectionFromTheReportsWindowMakesOneSoundFile)
{
    window->mnuReports->trigger();
    frmReports* reports = frmReports::existing();
    ASSERT_NE(reports, nullptr);
    // Entry 1 is PDF; the window starts on HTML, so without this click no PDF would be made.
    click(reports->optReport[1]);
    click(reports->btnSelectAll);
    reports->cboTemplate->setEditText(QStringLiteral("Basic"));
    click(reports->cmdCreate);

    ASSERT_TRUE(QFileInfo::exists(reportFile()));
    EXPECT_TRUE(pdfTools::sound(reportFile()));
    // Comparing the whole list also shows that the file was handed to the viewer once, not once
    // per section.
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(reportFile())});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    const QStringList pages = pdfTools::pageTexts(reportFile());
    // Nine sections are asked for, codes 0 to 8. Eight take one page and the weights take two, the
    // list and the chart: 8 + 2 = 10. Longer test data could spill over and change the count.
    ASSERT_EQ(pages.size(), 10) << "details, pedigree, journal, shows, treatments, weights, chart, matings, "
                                   "inbreeding and notes: a page each";
    // The form feed between pages keeps a text from being matched across a page break.
    const QString all = pages.join(QLatin1Char('\f'));
    for (const char* text : {"Ch Rosebud", "Moved to the east paddock", "County Fair", "Treatments and Reminders",
                             "Rabies", "Weights Comparison All / Siblings", "Matings", "Rex", "Inbreeding", "Grand",
                             "Ch Rosebud - Health Notes", "Sound in wind and limb"})
        EXPECT_TRUE(all.contains(QLatin1String(text))) << text;
    // One expected entry per page, so a single page of another size fails. 842 x 595 points is A4
    // lying on its side: 297 mm / 25.4 * 72 is about 842.
    EXPECT_EQ(pdfTools::pageSizes(reportFile()), QStringList(pages.size(), QStringLiteral("842 x 595 pts (A4)")));

    // No designer and no calculator were opened.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == QLatin1String("frmPrint") ||
                     top->objectName() == QLatin1String("frmCalculator"))
            << top->objectName().toStdString();
    EXPECT_EQ(frmReports::existing(), reports);
}

// A template of a name none bears refuses the report before anything is
// asked about the file, and nothing is written beside the report kept there.
TEST_F(AnimalReport, APedigreeWithAnUnknownTemplateAsksNothingAndWritesNothing)
{
    // SetUp makes just the documents folder, so the animal's own folder is needed before a file
    // can be planted in it.
    QDir().mkpath(QFileInfo(reportFile()).path());
    testfiles::writeFile(reportFile(), "an earlier report");
    window->mnuReports->trigger();
    frmReports* reports = frmReports::existing();
    ASSERT_NE(reports, nullptr);
    click(reports->optReport[1]);
    // Ticks the pedigree. The details are ticked from the start, so the report also holds a
    // section that could be drawn, and the unknown template must still refuse the whole of it.
    click(reports->chkReportOption[1]);
    reports->cboTemplate->setEditText(QStringLiteral("Nowhere"));
    click(reports->cmdCreate);

    ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join(QLatin1Char('|')).toStdString();
    // A question here would be the one about replacing the planted file, which must not come
    // before the template is checked.
    EXPECT_FALSE(messages.shown()[0].question);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The pedigree could not be drawn: No template is called Nowhere")});
    // The full listing also catches a copy saved under the next free name, such as "Ch Rosebud -
    // report (2).pdf", and the comparison after it catches an overwrite.
    EXPECT_EQ(QDir(QFileInfo(reportFile()).path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Ch Rosebud - report.pdf")});
    EXPECT_EQ(testfiles::readFile(reportFile()), QByteArray("an earlier report"));
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(AnimalReport, AnOpenDesignerStaysAsTheUserLeftIt)
{
    frmPrint* designer = designer::openPrintDesigner(window->openHerd(), true);
    ASSERT_NE(designer, nullptr);
    // A preset other than Basic and a heading typed by hand give the designer a state that the
    // report's own drawing would visibly disturb.
    designer->makePreset(QStringLiteral("5g (Landscape)"));
    designer->txtCustomDetail[0]->setPlainText(QStringLiteral("Unsaved heading"));
    // Read after the preset is laid out, as the state to compare with once the report is made.
    const QString positions = designer->lblObjectPositions->text();

    // Called directly because the open designer hides the main window and its menu. It asks for
    // the pedigree alone and names no template, so the drawing falls to Basic.
    animalReport::createPdf(*window, {1}, false, QString());

    EXPECT_EQ(designer::frmPrintIfOpen(), designer);
    EXPECT_TRUE(designer->isVisible());
    EXPECT_FALSE(window->isVisible()) << "the designer keeps the main window hidden";
    EXPECT_EQ(designer->txtCustomDetail[0]->toPlainText(), QStringLiteral("Unsaved heading"));
    EXPECT_EQ(designer->lblObjectPositions->text(), positions);
    EXPECT_TRUE(publicVar.frmPrintIsOpen);
    // value(0) gives an empty text when no page could be read, so a missing file fails the check
    // instead of reading past the list.
    EXPECT_TRUE(pdfTools::pageTexts(reportFile()).value(0).contains(QLatin1String("Pedigree of Rosebud")))
        << "the report's own template: Basic";
    EXPECT_TRUE(messages.texts().isEmpty());
    designer->close();
}

TEST_F(AnimalReport, TheWeightsPageLeavesTheChartsComparisonAsItWas)
{
    window->healthSection().LoadHealthWeights();
    // Without rows the weights report would have nothing to compare, and an unchanged chart would
    // prove little.
    ASSERT_GT(window->healthSection().lstWeight->rowCount(), 0);
    weightChart* chart = window->healthSection().picChart;
    // Differs from the comparison the report prints, All / Siblings, so a report that switched the
    // user's chart and left it so would show below.
    chart->setSearchCriteria(QStringLiteral("compareSex"));
    publicVar.activeTab = QStringLiteral("Weights");
    window->recordBar().btnGenericPdf->click();
    const QStringList pages = pdfTools::pageTexts(animalFile("Weights - Ch Rosebud.pdf"));
    // The list comes first and the chart second, so the chart's heading is looked for on page
    // index 1.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.at(1).contains(QLatin1String("Weights Comparison All / Siblings")));
    EXPECT_EQ(chart->searchCriteria(), QStringLiteral("compareSex"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(AnimalReport, RecordBarPdfOfATabWritesItsSectionAsShown)
{
    // This tab has no option list in play, so the file is named by tab and animal, where the
    // Mating tab's file is named by option.
    publicVar.activeTab = QStringLiteral("Health Notes");
    window->recordBar().btnGenericPdf->click();
    const QString file = animalFile("Health Notes - Ch Rosebud.pdf");
    ASSERT_TRUE(QFileInfo::exists(file));
    const QStringList pages = pdfTools::pageTexts(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.at(0).contains(QLatin1String("Sound in wind and limb")));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(AnimalReport, TabPdfsAreNamedByTabAndOptionAndReplaceOneAnotherOnlyAfterYes)
{
    // Two tabs with the same option must not share a file: the section's name keeps Matings and
    // Treatments apart.
    tabPdf("Mating", window->breedingSection().cboBreedOptions);
    tabPdf("Treatments", window->healthSection().cboVaccinationOptions);
    const QString matings = animalFile("Matings - All Records.pdf");
    const QString treatments = animalFile("Treatments - All Records.pdf");
    ASSERT_TRUE(QFileInfo::exists(matings));
    ASSERT_TRUE(QFileInfo::exists(treatments));
    EXPECT_TRUE(pdfTools::pageTexts(matings).value(0).contains(QLatin1String("Rex")));
    EXPECT_TRUE(pdfTools::pageTexts(treatments).value(0).contains(QLatin1String("Rabies")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();

    // Again: asked first; No keeps the file and writes the next free name.
    messages.answer(messages::Answer::No);
    tabPdf("Mating", window->breedingSection().cboBreedOptions);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().back().question);
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("Replace file?"));
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("A file of this name is already in the animal's documents folder:\n"
                             "Matings - All Records.pdf\n\n"
                             "Replace it? No keeps it and saves the new file as:\n"
                             "Matings - All Records (2).pdf"));
    // With "Matings - All Records.pdf" kept, the next free name is the one numbered 2, as the
    // question announced.
    EXPECT_TRUE(QFileInfo::exists(animalFile("Matings - All Records (2).pdf")));

    messages.answer(messages::Answer::Yes);
    tabPdf("Mating", window->breedingSection().cboBreedOptions);
    // The recorder keeps earlier messages: one question for No and one for Yes make two.
    EXPECT_EQ(messages.shown().size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(animalFile("Matings - All Records (3).pdf"))) << "Yes replaced the file";
    // The Matings file, its copy numbered 2 and the Treatments file; the replacement adds none.
    EXPECT_EQ(QDir(QFileInfo(matings).path()).entryList(QDir::Files).size(), 3);
    // Each write opens its file: Matings, Treatments, the copy numbered 2, then the replaced
    // Matings.
    EXPECT_EQ(desktop.urls.size(), 4);
}

// With no viewer on the desktop each file is still written, and the user
// learns where.
TEST_F(AnimalReport, AFileNoViewerOpensSaysWhereItWasSaved)
{
    window->healthSection().LoadHealthWeights();
    const struct {
        const char* what;
        // Kept as a function so the write happens inside the loop, after that case's closed
        // desktop is in place.
        std::function<void()> write;
        // Null where the name is left open, as for the chart; the folder, the file and the message
        // are checked all the same.
        const char* file;  // the file's name, when the case fixes it
    } cases[] = {
        {"a list", [this] { tabPdf("Mating", window->breedingSection().cboBreedOptions); }, "Matings - All Records.pdf"},
        {"a chart",
         [this] {
             publicVar.activeTab = QStringLiteral("Weights");
             window->recordBar().btnGenericPdfChart->click();
         },
         nullptr},
        {"a report",
         [this] {
             publicVar.activeTab = QStringLiteral("Health Notes");
             window->recordBar().btnGenericPdf->click();
         },
         "Health Notes - Ch Rosebud.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must exist before the write. While it lives it receives the addresses in place of the
        // fixture's catcher, and each round has its own, so one address is expected per round.
        const ClosedDesktop closed;
        // Messages add up over the rounds, so only those after this mark belong to the case.
        const qsizetype before = messages.texts().size();
        c.write();
        ASSERT_EQ(closed.urls.size(), 1);
        const QString path = closed.urls.front().toLocalFile();
        if (c.file) {
            EXPECT_EQ(QFileInfo(path).fileName(), QString::fromLatin1(c.file));
        }
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(reportFile()).absolutePath());
        EXPECT_TRUE(pdfTools::sound(path));
        // The message shows the path in the platform's form, with backslashes on Windows, while
        // the address gives forward slashes. Comparing the whole remainder also rules out a second
        // message.
        EXPECT_EQ(messages.texts().mid(before), QStringList{QStringLiteral("Saved as ") + QDir::toNativeSeparators(path)});
    }
    // The fixture's catcher saw nothing, so the addresses did go to the closed desktop of each
    // round.
    EXPECT_TRUE(desktop.urls.isEmpty());
}

} // namespace
