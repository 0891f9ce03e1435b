// Pdf, Pdf Chart, Print, Import and the window buttons of the record bar,
// pressed on the real main window: which output each tab's key reaches, with
// which list or chart and under which title. The outputs are replaced by
// recorders.
#include "mainwindowfixture.h"

#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"
#include "support/testdefaultoutputs.h"
#include "support/urlcatcher.h"
#include "windows/weightchart/weightchart.h"
#include "windows/frmcalendar.h"

#include <QComboBox>
#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>

namespace {

// One hand-over to an output: which one, what it got, the title.
struct Handed {
    // Label given by the recorder that ran, such as "pdf list" or "csv"; the expected tables
    // repeat these words exactly.
    QString output;
    // The payload as text: a list's or chart's object name, the section codes, the printed text or
    // a flag word, depending on the recorder.
    QString what;
    // Stays empty for outputs that are called without a title, such as the show import or the
    // export window.
    QString title;
    bool operator==(const Handed&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison of two Handed vectors
// prints readable entries instead of raw bytes.
void PrintTo(const Handed& h, std::ostream* os)
{
    *os << "{" << h.output.toStdString() << ", " << h.what.toStdString() << ", " << h.title.toStdString() << "}";
}

QString today()
{
    return mysystem::cShortDate(QDateTime::currentDateTime());
}

// Fixture whose tests set the active tab key, click a real button of the record bar and compare
// what the recorders and the message script collected.
class RecordOutput : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the later steps need its window, and the database
        // must be open before an animal can be added. No animal is made current here, so a test
        // that needs one calls choose itself.
        MainWindowFixture::SetUp();
        openDatabase();
        bella = QString::number(addAnimal(QStringLiteral("Bella")));
        recordOutputs();
        fillCombos();
        window->searchPane().lstSearch->setListIndex(-1);
    }
    void TearDown() override
    {
        // The calendar is reached through its own static accessor, not through the main window, so
        // it is closed here before the base class tears the rest down.
        if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        MainWindowFixture::TearDown();
    }

    // Swaps the callbacks of the record bar, and one of the main toolbar, for lambdas that append
    // to handed. They capture this fixture, so they must not be called after it is gone.
    void recordOutputs()
    {
        RecordOutputs& o = window->recordBar().outputs();
        o.pdfReport = [this](const QList<qint64>& sections, bool fromTab, const QString& title) {
            QStringList codes;
            for (qint64 code : sections) codes << QString::number(code);
            // Several codes are joined by commas, and " loaded" marks a call with fromTab false.
            // Sections {2} with fromTab true give "2", so the plain codes in the Pdf test also
            // prove that fromTab was true.
            handed.push_back({QStringLiteral("report"), codes.join(QLatin1Char(',')) + (fromTab ? "" : " loaded"), title});
        };
        o.pdfList = [this](QWidget* list, const QString& title) {
            handed.push_back({QStringLiteral("pdf list"), list->objectName(), title});
        };
        o.pdfChart = [this](weightChart* chart, const QString& title) {
            handed.push_back({QStringLiteral("pdf chart"), chart->objectName(), title});
        };
        // The title arrives before the text here, while Handed stores the text first.
        o.printText = [this](const QString& title, const QString& text) {
            handed.push_back({QStringLiteral("paper text"), text, title});
        };
        o.printList = [this](RecordList* list, const QString& title, bool fit, bool selectedOnly) {
            // Flags become suffixes: lstJournal with fit true and selectedOnly false is recorded
            // as "lstJournal fit", so an unexpected selectedOnly fails the comparison.
            const QString flags = QString::fromLatin1(fit ? " fit" : "") + QString::fromLatin1(selectedOnly ? " selected" : "");
            handed.push_back({QStringLiteral("paper list"), list->objectName() + flags, title});
        };
        o.webPedigree = [this] {
            // This output has no parameters; the mode travels in the global websiteHtml flag.
            // Reading it inside the callback records its value at the moment of the hand-over, not
            // after the click.
            handed.push_back({QStringLiteral("web pedigree"), publicVar.websiteHtml ? "collection" : "one page", {}});
        };
        o.importShows = [this] { handed.push_back({QStringLiteral("show import"), {}, {}}); };
        o.exportCsv = [this](const QString& title, RecordList* list, const QString& delimiter, const QString& quotes) {
            // Name, delimiter and quote choice are separated by blanks, so lstWaiting with a comma
            // gives "lstWaiting , Double Quotes".
            handed.push_back({QStringLiteral("csv"), list->objectName() + " " + delimiter + " " + quotes, title});
        };
        o.exportWindow = [this](int choice) {
            handed.push_back({QStringLiteral("export window"), QString::number(choice), {}});
        };
        // The record bar's Design Pedigree button ends in this toolbar callback, which is why it
        // is replaced along with the bar's own outputs.
        window->mainToolbar().showPrintDesigner = [this] {
            handed.push_back({QStringLiteral("print designer"), {}, {}});
        };
    }

    // Every option combo shows its own name, every year combo a year.
    void fillCombos()
    {
        // Lives until the function returns, so it covers each clear, insertion and index change in
        // the loop.
        frmTree::ListFillHold hold(*window);
        for (QComboBox* combo : window->findChildren<QComboBox*>()) {
            const QString name = combo->objectName();
            if (!name.startsWith(QLatin1String("cbo"))) continue;
            combo->clear();
            // The text names its combo, so a title such as "Journal - cboJournalOptions choice"
            // shows which combo was read. cboYearSold gets "2023" instead.
            combo->addItem(name.contains(QLatin1String("Year")) ? QStringLiteral("2023") : name + " choice");
            combo->setCurrentIndex(0);
            // Year combos start hidden, so titles come from the option combo until a test calls
            // showYear.
            if (name.contains(QLatin1String("Year"))) combo->setVisible(false);
        }
    }
    void showYear(QComboBox* combo, const char* year)
    {
        frmTree::ListFillHold hold(*window);
        // Rewrites the entry that fillCombos added; without an item at index 0 this would change
        // nothing.
        combo->setItemText(0, QString::fromLatin1(year));
        combo->setVisible(true);
    }

    void choose(const QString& id) { window->SetCurrentAnimal(id); }
    // The first tab's key is the configured animal word, so the tables ask the settings instead of
    // spelling it out.
    QString animalTypeWord() const { return herdSettings().animalType; }
    // Returns what this one press handed over. The tab key is written straight to the global
    // without switching tabs, and click runs its slots before returning, so the result is
    // complete. Messages are not reset here; callers count them themselves.
    std::vector<Handed> press(QPushButton* button, const QString& key)
    {
        handed.clear();
        publicVar.activeTab = key;
        button->click();
        return handed;
    }

    RecordBar& bar() const { return window->recordBar(); }

    QString bella;
    std::vector<Handed> handed;
    // Collects over a whole test, so the table loops note the count before a press and compare
    // what came after it.
    ScriptedMessages messages;
};

// One table row: the tab key, the expected hand-overs and the expected messages. An empty list
// means that none may come.
struct Case {
    QString key;
    std::vector<Handed> handed;
    QStringList messages;
};

TEST_F(RecordOutput, PdfHandsEachTabsReportOrListWithItsTitle)
{
    choose(bella);
    // The two visible years differ, 2023 and 2022, so a title that took its year from the wrong
    // combo would fail.
    showYear(window->financeSection().cboYearPurchased, "2023");
    showYear(window->financeSection().cboYearExpend, "2022");
    // Hidden, the year is not the title's, whatever it holds.
    window->financeSection().cboYearSold->setItemText(0, QStringLiteral("2021"));

    const auto report = [](const char* section, const QString& title) {
        return std::vector<Handed>{{QStringLiteral("report"), QString::fromLatin1(section), title}};
    };
    const auto list = [](const char* name, const QString& title) {
        return std::vector<Handed>{{QStringLiteral("pdf list"), QString::fromLatin1(name), title}};
    };
    // The keys mix upper and lower case, as in "shows" and "MATING", so the match must ignore
    // case. Purchases has a visible year and is titled with 2023; Sold has a hidden 2021 and is
    // titled with its option combo. Tabs without a PDF expect an error naming the key.
    const std::vector<Case> cases = {
        {animalTypeWord(), report("0", "Bella - Summary"), {}},
        {"Journal", report("2", "Journal - cboJournalOptions choice"), {}},
        {"shows", report("3", "Shows - cboShowOptions choice"), {}},
        {"Treatments", report("4", "Treatments - cboVaccinationOptions choice"), {}},
        {"Weights", report("5", "Weights - Bella"), {}},
        {"MATING", report("6", "Matings - cboBreedOptions choice"), {}},
        {"Health Notes", report("8", "Health Notes - Bella"), {}},
        {"Descendants", list("lstUnique", "Descendants - Bella"), {}},
        {"Diet", list("lstDiet", "Diet Records - Bella"), {}},
        {"Heat", list("lstHeat", "Heat Records - Bella"), {}},
        {"Pairs", list("lstLitters", "Pairs Records - Bella"), {}},
        {"Purchases", list("lstPurchases", "Records of purchases: 2023"), {}},
        {"Sold", list("lstSold", "Records of sales: cboSaleOptions choice"), {}},
        {"For Sale", list("lstForSale", "For Sale: cboForSaleOptions choice"), {}},
        {"Produce", list("lstProduce", "Produce Records: cboProduceOptions choice"), {}},
        {"Expenditure", list("lstExpenditure", "Expenditure Records: 2022"), {}},
        {"Waiting", list("lstWaiting", "Waiting List: cboWaitingOptions choice"), {}},
        {"Tree", {}, {"Error - Tree"}},
        {"Documents", {}, {"Error - Documents"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const std::size_t before = messages.shown().size();
        EXPECT_EQ(press(bar().btnGenericPdf, c.key), c.handed);
        // Skips the messages of earlier rows: with 1 shown before the press, mid(1) leaves just
        // the new ones.
        EXPECT_EQ(messages.texts().mid(static_cast<int>(before)), c.messages);
    }
}

// No animal is chosen here, so the name part is empty while the separator stays: " - Summary" and
// "Diet Records - ". Nothing is refused and no message appears.
TEST_F(RecordOutput, TitlesWithoutAnAnimalEndWithTheSeparator)
{
    const std::vector<Case> cases = {
        {animalTypeWord(), {{"report", "0", " - Summary"}}, {}},
        {"Diet", {{"pdf list", "lstDiet", "Diet Records - "}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(press(bar().btnGenericPdf, c.key), c.handed);
    }
    EXPECT_EQ(press(bar().btnGenericPdfChart, "Weights"), (std::vector<Handed>{{"pdf chart", "picChart", "Weight - "}}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RecordOutput, PdfChartHandsTheWeightOrProduceChart)
{
    choose(bella);
    // Journal has no chart, so its press must hand over nothing and report the key.
    const std::vector<Case> cases = {
        {"weights", {{"pdf chart", "picChart", "Weight - Bella"}}, {}},
        {"Produce", {{"pdf chart", "produceChart", "Produce - Bella"}}, {}},
        {"Journal", {}, {"Error - Journal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const std::size_t before = messages.shown().size();
        EXPECT_EQ(press(bar().btnGenericPdfChart, c.key), c.handed);
        EXPECT_EQ(messages.texts().mid(static_cast<int>(before)), c.messages);
    }
}

TEST_F(RecordOutput, PrintHandsEachTabsListOrTextWithItsDatedTitle)
{
    choose(bella);
    // The title, the description and the health text all differ from the plain name, so the table
    // can tell its sources apart: the first tab prints under the group box's title, Health Notes
    // under "Bella - Health Record".
    window->animalSection().grpIndividual->setTitle(QStringLiteral("Bella (Bee)"));
    window->animalSection().lblIndividual->setPlainText(QStringLiteral("Calm mare"));
    window->healthSection().lblHealth->setText(QStringLiteral("Sound"));
    // Cleared again after choosing the animal, so the presses start with no current row in the
    // search list.
    window->searchPane().lstSearch->setListIndex(-1);
    // Read once before the presses and used in each dated title of the table.
    const QString date = today();
    const auto paper = [](const char* name, const QString& title) {
        return std::vector<Handed>{{QStringLiteral("paper list"), QString::fromLatin1(name) + " fit", title}};
    };
    // Titles are compared to the character, including the two blanks before the date for Journal
    // and Weights. Some words differ from the key: Pairs prints as Litters, Diet as Feed Schedule
    // followed by its combo's choice.
    const std::vector<Case> cases = {
        {animalTypeWord(), {{"paper text", "Calm mare", "Bella (Bee)"}}, {}},
        {"journal", paper("lstJournal", "Journal -  " + date), {}},
        {"Shows", paper("lstShows", "Shows - " + date), {}},
        {"Diet", paper("lstDiet", "Feed Schedule - cboDietOptions choice " + date), {}},
        {"Weights", paper("lstWeight", "Weights -  " + date), {}},
        {"Health Notes", {{"paper text", "Sound", "Bella - Health Record"}}, {}},
        {"Heat", paper("lstHeat", "Heat Cycles - " + date), {}},
        {"Mating", paper("lstMating", "Matings - " + date), {}},
        {"Pairs", paper("lstLitters", "Litters - " + date), {}},
        {"Purchases", paper("lstPurchases", "Purchases - " + date), {}},
        {"Sold", paper("lstSold", "Sold - " + date), {}},
        {"Produce", paper("lstProduce", "Produce - " + date), {}},
        {"Expenditure", paper("lstExpenditure", "Expenditure - " + date), {}},
        {"waiting", paper("lstWaiting", "Waiting - " + date), {}},
        {"For Sale", {}, {"Printing is not available for For Sale"}},
        {"Treatments", {}, {"Printing is not available for Treatments"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const std::size_t before = messages.shown().size();
        EXPECT_EQ(press(bar().btnGenericPrint, c.key), c.handed);
        EXPECT_EQ(messages.texts().mid(static_cast<int>(before)), c.messages);
    }
}

TEST_F(RecordOutput, ImportRunsTheShowImportOpensTheExportWindowOrExportsAsExportDoes)
{
    choose(bella);
    // Import falls back to Export by clicking that button, so its clicked signal is what tells the
    // fallback from doing nothing. The real export code still runs behind it.
    QSignalSpy exportPressed(bar().btnGenericExport, &QPushButton::clicked);
    // Rows fall into three kinds: an output of Import's own, one press of Export with nothing
    // recorded, or neither, as for Documents and Heat.
    const struct {
        QString key;
        std::vector<Handed> handed;
        int exportPresses;
    } cases[] = {
        {"Shows", {{"show import", {}, {}}}, 0},
        {"tree", {{"export window", "1", {}}}, 0},
        {"Waiting", {{"csv", "lstWaiting , Double Quotes", "Waiting List - cboWaitingOptions choice"}}, 0},
        {animalTypeWord(), {}, 1},
        {"Journal", {}, 1},
        {"Treatments", {}, 1},
        {"Diet", {}, 1},
        {"Weights", {}, 1},
        {"Mating", {}, 1},
        {"Purchases", {}, 1},
        {"Sold", {}, 1},
        {"Produce", {}, 1},
        {"Expenditure", {}, 1},
        {"Documents", {}, 0},
        {"Heat", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        // The spy adds up across presses, so it is emptied before each row to make the count that
        // row's own.
        exportPressed.clear();
        EXPECT_EQ(press(bar().btnGenericImport, c.key), c.handed);
        EXPECT_EQ(exportPressed.count(), c.exportPresses);
    }
    // What Export then says of its empty lists is Export's own concern.
    for (const QString& text : messages.texts())
        EXPECT_EQ(text, QStringLiteral("Please choose an option to populate the list"));
}

TEST_F(RecordOutput, CalendarOpensWithTheTabsFilterAndIsReused)
{
    // Pairs of tab key and calendar filter. The words can differ, as Mating gives Breeding, and
    // Journal shows "All Events".
    const struct {
        const char* key;
        const char* filter;
    } cases[] = {
        {"Heat", "Heat"}, {"mating", "Breeding"}, {"Treatments", "Health"}, {"Journal", "All Events"},
    };
    QPointer<frmCalendar> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        press(bar().btnGenericCalendar, QString::fromLatin1(c.key));
        frmCalendar* calendar = frmCalendar::existing();
        ASSERT_NE(calendar, nullptr);
        if (!first) first = calendar;
        EXPECT_EQ(calendar, first.data()) << "one calendar window";
        EXPECT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->cboFilter->currentText(), QString::fromLatin1(c.filter));
        // The title must follow as well as the combo: after Heat, the same window pressed from
        // Mating has to end in " - Breeding".
        EXPECT_TRUE(calendar->windowTitle().endsWith(QStringLiteral(" - ") + QString::fromLatin1(c.filter)))
            << "built for the filter";
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RecordOutput, PedigreeButtonsNeedAChosenAnimalButTheCollectionDoesNot)
{
    const QString guard = QStringLiteral("Please choose a name from the Search list first");
    // Starts as true so that a refused press which cleared the flag anyway would be noticed.
    publicVar.websiteHtml = true;
    EXPECT_TRUE(press(bar().btnGenericDesignPedigree, "Tree").empty());
    EXPECT_TRUE(press(bar().btnGenericHtml, "Tree").empty());
    EXPECT_EQ(messages.texts(), QStringList({guard, guard}));
    EXPECT_FALSE(publicVar.frmPrintIsOpen);
    EXPECT_TRUE(publicVar.websiteHtml) << "kept when nothing opens";

    // The collection needs no animal, so this succeeds in the state where both pedigree buttons
    // were just refused.
    EXPECT_EQ(press(bar().btnGenericWebsite, "Tree"), (std::vector<Handed>{{"web pedigree", "collection", {}}}));
    EXPECT_TRUE(publicVar.websiteHtml);

    choose(bella);
    // Pressed under another tab's key to show that the pedigree does not depend on the tab. It
    // also switches the flag to false, seen as "one page" by the recorder and still false
    // afterwards.
    EXPECT_EQ(press(bar().btnGenericHtml, "Treatments"), (std::vector<Handed>{{"web pedigree", "one page", {}}}));
    EXPECT_FALSE(publicVar.websiteHtml);
    EXPECT_EQ(press(bar().btnGenericDesignPedigree, "Tree"), (std::vector<Handed>{{"print designer", {}, {}}}));
    // The recorder stands in for the designer and sets no flag, so the flag must come from the
    // code that handles the press.
    EXPECT_TRUE(publicVar.frmPrintIsOpen);
    // Still the two refusals from above; the successful presses added no message.
    EXPECT_EQ(messages.texts().size(), 2);
}

TEST_F(RecordOutput, ViewOpensTheChosenDocumentAndFolderTheDocumentsFolder)
{
    UrlCatcher desktop;
    ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
    press(bar().btnGenericView, "Documents");
    EXPECT_TRUE(desktop.urls.isEmpty()) << "no document chosen yet";

    const QString document = QDir(herdDocuments()).filePath(QStringLiteral("_Bella/papers.pdf"));
    // View takes the path from this field, so setting it is enough to choose a document; no file
    // is created for it.
    window->animalSection().docFilePath = document;
    press(bar().btnGenericView, "Documents");
    press(bar().btnGenericOpenFolder, "Documents");
    // The folder button opens the documents root, not the "_Bella" folder that holds the chosen
    // document.
    EXPECT_EQ(desktop.urls,
              QList<QUrl>({QUrl::fromLocalFile(document), QUrl::fromLocalFile(herdDocuments())}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RecordOutput, OutputsNotYetBuiltSayWhatIsMissing)
{
    RecordOutputs& outputs = window->recordBar().outputs();
    // Replaces the recorders that SetUp installed, so these presses are judged by their messages
    // and the result of press is ignored.
    outputs = testdefaults::messageOutputs(outputs);
    choose(bella);
    const struct {
        QPushButton* button;
        const char* key;
        const char* message;
    } cases[] = {
        {bar().btnGenericPdf, "Diet", "PDF files are not available in this version of the program."},
        {bar().btnGenericPdfChart, "Weights", "PDF files are not available in this version of the program."},
        {bar().btnGenericPrint, "Shows", "Printing is not available in this version of the program."},
        {bar().btnGenericImport, "Shows", "Importing show results is not available in this version of the program."},
        {bar().btnGenericWebsite, "Tree", "Web pedigrees are not available in this version of the program."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::size_t before = messages.shown().size();
        press(c.button, QString::fromLatin1(c.key));
        // Compares the whole remainder, so a second message from the same press would fail too.
        EXPECT_EQ(messages.texts().mid(static_cast<int>(before)), QStringList{QString::fromLatin1(c.message)});
    }
}

} // namespace
