// The record bar's Pdf on the tabs whose file is a page of the animal's
// report, on the real main window: an empty tab writes nothing and says so;
// one with something to show writes a sound file and hands it to the viewer.
#include "mainwindowfixture.h"

#include "../../engine/pdf/pdftools.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/animals/documentfolders.h"
#include "support/insertrow.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "widgets/controls/tabpanel.h"

#include <QDirIterator>

namespace {

// Returns the new row's id as text, ready to be used as nameId in other tables or passed to
// SetCurrentAnimal().
QString add(const char* table, std::initializer_list<std::pair<const char*, QString>> columns)
{
    return insertRow(MainWindowFixture::herdConnection(), QString::fromLatin1(table), columns);
}

class RecordBarPdf : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // The folder is checked before mkpath() creates it, so a documents folder outside the
        // test's own stops the setup before anything is written there.
        ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
        ASSERT_TRUE(QDir().mkpath(herdDocuments()));
        zoe = add("tree", {{"name", "Zoe"}, {"sex", "female"}, {"dob", "2020-01-01"}});
        rex = add("tree", {{"name", "Rex"}, {"sex", "male"}});
        // Zoe is the animal whose tabs are shown; Rex is there as the mate the Mating case needs.
        window->SetCurrentAnimal(zoe);
    }

    // The tab shown as choosing its section and then its page does.
    void showTab(int section, int page)
    {
        window->chooseTabHeading(section);
        // The order of the panels is that of the section numbers in the cases: 0 individual, 1
        // health, 2 breeding. A section beyond 2 would read past the array.
        TabPanel* panels[] = {window->animalSection().tabstripIndividual, window->healthSection().TabStripHealth,
                              window->breedingSection().TabStripBreeding};
        TabPanel* panel = panels[section];
        // A panel that already stands on the page has no change to make, so the tab is refreshed
        // explicitly; this matters when rows were added since it was last shown.
        if (panel->value() == page)
            window->refreshTab();
        else
            panel->setValue(page);
    }

    // A failed ASSERT leaves only this function, so the caller still runs its own checks
    // afterwards. The click lands 6 pixels from the left edge, halfway down the button.
    void pressPdf()
    {
        QPushButton* button = window->recordBar().btnGenericPdf;
        ASSERT_TRUE(button->isVisibleTo(window)) << "Pdf is in the bar";
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Every PDF file under the documents folder.
    QStringList pdfFiles() const
    {
        QStringList found;
        // The search goes into subfolders because an animal's files lie in its own folder. The
        // order of the results is not fixed, so callers ask for an empty list or use contains().
        QDirIterator files(herdDocuments(), {QStringLiteral("*.pdf")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) found << files.next();
        return found;
    }

    QString zoe, rex;
};

struct TabCase {
    // Compared with publicVar.activeTab without regard to case, which is why "journal" may be in
    // small letters here.
    const char* key;
    int section;
    int page;
    // Gives the animal something the tab shows.
    void (*fill)(const QString& animal, const QString& mate);
};

// The fill functions capture nothing, as a plain function pointer requires, and share one
// signature although only the Mating case uses the mate.
const TabCase tabCases[] = {
    {"journal", 0, 1,
     [](const QString& a, const QString&) {
         add("journal", {{"nameId", a}, {"journalDate", "2024-03-05"}, {"journalTime", "10:00"}, {"note", "Calm"}});
     }},
    {"Shows", 0, 4,
     [](const QString& a, const QString&) {
         add("shows", {{"nameId", a}, {"show", "Spring Show"}, {"showDate", "2024-03-05"}, {"judge", "Ames"}});
     }},
    {"Treatments", 1, 0,
     [](const QString& a, const QString&) {
         add("vaccinations", {{"nameId", a}, {"dueDate", "2024-03-05"}, {"vaccination", "Booster"},
                              {"category", "Vaccine"}, {"done", "no"}});
     }},
    {"Weights", 1, 2,
     [](const QString& a, const QString&) {
         add("weights", {{"nameId", a}, {"weightDate", "2024-03-05"}, {"weightTime", ""}, {"weight", "4"},
                         {"pregnant", "False"}});
     }},
    {"Health Notes", 1, 3,
     [](const QString& a, const QString&) {
         // Health notes are a column of the animal's own row, so this case updates that row
         // instead of adding one.
         ASSERT_TRUE(MainWindowFixture::herdConnection().exec(QStringLiteral("UPDATE tree SET health = ? WHERE id = ?"), {"Sound", a}));
     }},
    {"Mating", 2, 1,
     [](const QString& a, const QString& mate) {
         // The shown animal is the mother, in keeping with Zoe's sex, and the mate is the father.
         add("breeding", {{"fatherId", mate}, {"motherId", a}, {"mated", "2024-03-05"}});
     }},
};

TEST_F(RecordBarPdf, AnEmptyReportTabWritesNothingAndSaysSoAFilledOneWritesASoundFile)
{
    UrlCatcher desktop;
    // The empty presses run for all tabs before any tab is filled, so the whole documents folder
    // can be expected to hold no PDF file.
    for (const TabCase& c : tabCases) {
        SCOPED_TRACE(c.key);
        showTab(c.section, c.page);
        ASSERT_EQ(publicVar.activeTab.compare(QLatin1String(c.key), Qt::CaseInsensitive), 0) << publicVar.activeTab.toStdString();
        {
            ScriptedMessages messages;
            pressPdf();
            EXPECT_EQ(messages.texts(), QStringList{"Nothing to print"});
        }
        EXPECT_EQ(pdfFiles(), QStringList()) << "no file written";
        EXPECT_TRUE(desktop.urls.isEmpty()) << "no viewer opened";
    }

    for (const TabCase& c : tabCases) {
        SCOPED_TRACE(c.key);
        c.fill(zoe, rex);
        // Filling writes straight to the database, past the window, so the animal is chosen again
        // before its tab is shown.
        window->SetCurrentAnimal(zoe);
        showTab(c.section, c.page);
        // Cleared just before the press, so the one address counted below belongs to this tab.
        desktop.urls.clear();
        {
            ScriptedMessages messages;
            pressPdf();
            EXPECT_EQ(messages.texts(), QStringList());
        }
        ASSERT_EQ(desktop.urls.size(), 1) << "the file goes to the viewer";
        const QString written = desktop.urls.first().toLocalFile();
        // contains() is used because the files of the tabs already walked are still in the folder.
        EXPECT_TRUE(pdfFiles().contains(written));
        EXPECT_TRUE(pdfTools::sound(written));
    }
}

// Names holding what the stored form codes, and an ordinary one: the files
// read as the titles do, with only the separator "/" coded; the ordinary name's files are
// named as they always were.
TEST_F(RecordBarPdf, FilesOfListsAndReportsAreNamedAsTheNameReads)
{
    // A prefix goes before the name with a space, "Oak" and "O'Hara" giving "Oak O'Hara"; an empty
    // one adds nothing. "Ash/Elm" becomes "Ash-chr47-Elm", 47 being the character code of "/".
    const struct {
        const char* prefix;
        const char* name;  // as the user typed it
        const char* shown; // the name in the files' names
    } names[] = {
        {"Oak", "O'Hara", "Oak O'Hara"},
        {"", "Ash/Elm", "Ash-chr47-Elm"},
        {"", "Kit<Kat>", "Kit<Kat>"},
        {"", "Tom \"Big\" O'Neil", "Tom \"Big\" O'Neil"},
        {"", "Bella", "Bella"},
    };
    UrlCatcher desktop;
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        // These rows bypass the window, so the test puts prefix and name into their stored form
        // itself with validate::rma().
        const QString id = add("tree", {{"prefix", validate::rma(QString::fromUtf8(n.prefix))},
                                        {"name", validate::rma(QString::fromUtf8(n.name))},
                                        {"sex", "female"}});
        add("journal", {{"nameId", id}, {"journalDate", "2024-03-05"}, {"journalTime", "10:00"}, {"note", "Calm"}});
        add("diet", {{"nameId", id}, {"day", "0"}, {"time", "08:00"}, {"feed", "Hay"}});
        window->SetCurrentAnimal(id);
        const QString shown = QString::fromUtf8(n.shown);
        // Two outputs are tried for each name, a report page and a plain list, so both ways of
        // naming a file are covered.
        const struct {
            const char* what;
            int section;
            int page;
            QString file;
        } outputs[] = {
            {"the journal's report", 0, 1, QStringLiteral("Journal - Journal for ") + shown + QStringLiteral(".pdf")},
            {"the diet list", 1, 1, QStringLiteral("Diet Records - ") + shown + QStringLiteral(".pdf")},
        };
        for (const auto& output : outputs) {
            SCOPED_TRACE(output.what);
            showTab(output.section, output.page);
            // The whole week, whatever today is.
            if (output.section == 1) window->healthSection().cboDietOptions->setCurrentIndex(3);
            desktop.urls.clear();
            {
                ScriptedMessages messages;
                pressPdf();
                EXPECT_EQ(messages.texts(), QStringList());
            }
            ASSERT_EQ(desktop.urls.size(), 1);
            const QFileInfo written(desktop.urls.first().toLocalFile());
            EXPECT_EQ(written.fileName(), output.file);
            // Unlike the file name, the folder name is made from the stored forms of prefix and
            // name, together with the animal's id.
            EXPECT_EQ(written.absolutePath(),
                      QDir(herdDocuments()).filePath(documentFolders::folderName(
                          validate::rma(QString::fromUtf8(n.prefix)), validate::rma(QString::fromUtf8(n.name)),
                          publicVar.A->id)))
                << "the documents folder keeps its name";
            EXPECT_TRUE(pdfTools::sound(written.filePath()));
        }
    }
}

} // namespace
