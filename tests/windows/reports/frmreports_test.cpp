// The reports window by real clicks over the main window: which of the
// template choice and the Settings button shows, what Create sends, and the
// template list. The reports are replaced by recorders.
#include "../mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "base/basevar.h"
#include "base/languagedictionary.h"
#include "engine/certificate/mastertemplates.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "windows/reports/frmreports.h"
#include "windows/webpedigree/frmwebpedigree.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace {

// Drives the Reports window by clicks and checks its state and what it sends, without making a
// report. open() triggers the menu entry and swaps both of the window's outputs for recorders, so
// a click on Create appends an entry to sent. SetUp opens a herd and chooses an animal first,
// because the menu refuses to open the window without one. Ticks last as long as the window does,
// so a test that needs the first state again must close it and let its deletion run before the
// next open().
class ReportsWindow : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Rosebud"))));
    }
    void TearDown() override
    {
        // Closed before the base fixture takes the main window down; the recorders in it also
        // point at this fixture and must not be called after it is gone.
        if (frmReports* reports = frmReports::existing()) reports->close();
        MainWindowFixture::TearDown();
    }

    // Opens the window through the menu and puts recorders in its place.
    frmReports* open()
    {
        // The menu opens no window when no animal is chosen. The null is passed on, and the tests
        // assert on it before using the window.
        window->mnuReports->trigger();
        frmReports* reports = frmReports::existing();
        if (!reports) return nullptr;
        // The outputs belong to the window, so a newly opened one needs its recorders set again,
        // which is why this is done on each open().
        reports->outputs.pdfReport = [this](const QList<qint64>& sections, bool fromTab, const QString& title) {
            sent.push_back({QStringLiteral("pdf"), sections, fromTab, title});
        };
        // The HTML output has no tab flag and no title; false and an empty title fill those places
        // so both kinds compare as one type.
        reports->outputs.htmlReport = [this](const QList<qint64>& sections) {
            sent.push_back({QStringLiteral("html"), sections, false, {}});
        };
        return reports;
    }

    static void click(QAbstractButton* button)
    {
        // Clicks at the left edge, where the mark of a check box or radio button is; the middle of
        // a wide one may lie beyond its label and do nothing.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    struct Sent {
        QString report;
        QList<qint64> sections;
        bool fromTab;
        QString title;
        // Compares field by field, which lets a whole run of reports be checked against an
        // expected list in one step.
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent;
    ScriptedMessages messages;
    BaseVarGuard languageGuard;
};

TEST_F(ReportsWindow, ItsSettingsStandInFrontOfItAndItInFrontOfTheMainWindowAfterTheirSave)
{
    frmReports* reports = open();
    ASSERT_NE(reports, nullptr);
    // The Settings button shows in the window's first state, HTML, so it can be clicked straight
    // away.
    click(reports->btnHtmlSettings);
    frmWebPedigree* settings = frmWebPedigree::existing();
    ASSERT_NE(settings, nullptr);
    // Dialogs are what the desktop keeps in front of the window they stand on.
    const struct {
        QWidget* shown;
        QWidget* opener;
    } cases[] = {{reports, window}, {settings, reports}};
    // The same rule for both links of the chain: the settings stand on the Reports window, which
    // stands on the main window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown->objectName().toStdString());
        EXPECT_EQ(c.shown->windowType(), Qt::Dialog);
        EXPECT_EQ(c.shown->parentWidget(), c.opener);
        // A widget has a native window handle only once it has been created on screen; the check
        // keeps the next line from reading through null.
        ASSERT_NE(c.shown->windowHandle(), nullptr);
        EXPECT_EQ(c.shown->windowHandle()->transientParent(), c.opener->windowHandle());
    }
    EXPECT_EQ(settings->cmdCreate->text(), QStringLiteral("Save"));
    QTest::mouseClick(settings->cmdCreate, Qt::LeftButton);
    // A window waiting for deleteLater is still there until control returns to an event loop.
    // Sending the deferred deletes here removes it, so the next check sees the real outcome.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmWebPedigree::existing(), nullptr);
    ASSERT_EQ(frmReports::existing(), reports);
    EXPECT_TRUE(reports->isVisible());
    // The Reports window must still hang on the main window after the one in front of it has gone.
    EXPECT_EQ(reports->windowHandle()->transientParent(), window->windowHandle());
}

TEST_F(ReportsWindow, OpensOnlyWithADatabaseAndAChosenAnimal)
{
    // Undoes the choice made in SetUp. The herd stays open, so the refusal comes from the missing
    // animal alone.
    window->SetCurrentAnimal(QString());
    window->mnuReports->trigger();
    EXPECT_EQ(frmReports::existing(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please choose a name from the Search list first")});
}

TEST_F(ReportsWindow, FirstStateIsHtmlWithSettingsAndOnlyTheHiddenDetailsTicked)
{
    frmReports* reports = open();
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(reports->windowTitle(), QStringLiteral("Reports"));
    EXPECT_TRUE(reports->optReport[0]->isChecked());
    EXPECT_FALSE(reports->reportPdf);
    EXPECT_TRUE(reports->btnHtmlSettings->isVisible());
    EXPECT_FALSE(reports->cboTemplate->isVisible());
    // The details box is hidden yet ticked, so the user cannot leave section 0 out and a report is
    // never asked for with an empty list.
    EXPECT_FALSE(reports->chkReportOption[0]->isVisible());
    for (int code = 0; code < reportswindow::sectionCount; ++code)
        EXPECT_EQ(reports->chkReportOption[static_cast<size_t>(code)]->isChecked(), code == 0) << code;
}

// Each sequence of clicks from the first state, and which of the pair shows.
TEST_F(ReportsWindow, TemplateChoiceAndSettingsShowAsTheChoicesSay)
{
    enum Step { Html, Pdf, Pedigree, SelectAll };
    // What shows depends on the path and not just on the ticks. PDF alone and PDF with Pedigree
    // ticked and unticked end with the same boxes, yet the first shows the template choice and the
    // second shows neither control. Under HTML, unticking Pedigree does not hide the Settings
    // button.
    const struct {
        const char* sequence;
        std::vector<Step> steps;
        bool templateShown;
        bool settingsShown;
    } cases[] = {
        {"first state", {}, false, true},
        {"PDF", {Pdf}, true, false},
        {"PDF, Pedigree ticked", {Pdf, Pedigree}, true, false},
        {"PDF, Pedigree ticked and unticked", {Pdf, Pedigree, Pedigree}, false, false},
        {"PDF, Pedigree unticked again, Select All", {Pdf, Pedigree, Pedigree, SelectAll}, true, false},
        {"PDF then HTML", {Pdf, Html}, false, true},
        {"HTML, Pedigree ticked and unticked", {Pedigree, Pedigree}, false, true},
        {"PDF with Pedigree, then HTML, then Pedigree unticked", {Pdf, Pedigree, Html, Pedigree}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        // Each case needs a new window, since the ticks of the case before would otherwise be its
        // starting point.
        frmReports* reports = open();
        ASSERT_NE(reports, nullptr);
        for (Step step : c.steps) {
            switch (step) {
            case Html: click(reports->optReport[0]); break;
            case Pdf: click(reports->optReport[1]); break;
            case Pedigree: click(reports->chkReportOption[1]); break;
            case SelectAll: click(reports->btnSelectAll); break;
            }
        }
        EXPECT_EQ(reports->cboTemplate->isVisible(), c.templateShown);
        EXPECT_EQ(reports->btnHtmlSettings->isVisible(), c.settingsShown);
        reports->close();
        // Closing alone may leave the old window findable; once its deletion has run, the next
        // open() makes a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportsWindow, CreateSendsTheTickedSectionsInCodeOrder)
{
    frmReports* reports = open();
    ASSERT_NE(reports, nullptr);
    // Nothing has been clicked yet, so this sends the hidden details alone: {0}.
    click(reports->cmdCreate);
    // Section 6 is ticked before 2 on purpose of the order: the list must come out as {0, 2, 6},
    // by code and not by click.
    click(reports->chkReportOption[6]);
    click(reports->chkReportOption[2]);
    click(reports->cmdCreate);
    // Changing the format keeps the ticks, so the same three sections go out again as PDF.
    click(reports->optReport[1]);
    click(reports->cmdCreate);
    click(reports->btnSelectAll);
    click(reports->cmdCreate);
    const std::vector<Sent> expected = {
        {QStringLiteral("html"), {0}, false, {}},
        {QStringLiteral("html"), {0, 2, 6}, false, {}},
        {QStringLiteral("pdf"), {0, 2, 6}, false, {}},
        {QStringLiteral("pdf"), {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, {}},
    };
    EXPECT_EQ(sent, expected);
    // The window keeps the list it sent last, here that of Select All.
    EXPECT_EQ(reports->information, (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(frmReports::existing(), reports) << "the window stays open between reports";
}

TEST_F(ReportsWindow, TemplateListHoldsTheStoredTemplatesThenTheBuiltInOnes)
{
    // Stored before the window opens, so the templates are there whenever it fills its list.
    for (const char* name : {"A", "B"})
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO print (name) VALUES (?)"),
                                          {QString::fromLatin1(name)}));
    frmReports* reports = open();
    ASSERT_NE(reports, nullptr);
    click(reports->optReport[1]);
    reports->cboTemplate->setEditText(QStringLiteral("4g (Box)"));
    // Showing the drop-down must neither lose the typed choice nor add rows twice; the list is
    // read after it has closed again.
    reports->cboTemplate->showPopup();
    reports->cboTemplate->hidePopup();
    QStringList rows;
    for (int row = 0; row < reports->cboTemplate->count(); ++row) rows << reports->cboTemplate->itemText(row);
    // Stored templates carry an asterisk, which keeps a stored "Basic" apart from the built-in
    // one. Two stored and thirteen built-in names make fifteen rows.
    EXPECT_EQ(rows, (QStringList{"*A", "*B", "Basic", "Individual", "Story", "3g (Vertical)", "3g (Landscape)",
                                 "3g (Portrait)", "4g (Box)", "4g (Vertical)", "4g (Landscape)", "4g (Portrait)",
                                 "5g (Box)", "5g (Landscape)", "5g (Portrait)"}));
    EXPECT_EQ(reports->cboTemplate->currentText(), QStringLiteral("4g (Box)")) << "the choice stays";
}

TEST_F(ReportsWindow, BuiltInNamesAreTheMasterTemplatesNamesInTheUsersWords)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("generation"), QStringLiteral("Generation"));
    dictionary->insert(QStringLiteral("Vertical"), QStringLiteral("Senkrecht"));
    dictionary->insert(QStringLiteral("Box"), QStringLiteral("Kasten"));
    // The dictionary is shared program state and is replaced whole, so the three words above are
    // the only ones with a translation.
    baseVar().dictLanguage = dictionary;
    const QStringList names = frmReports::builtInTemplateNames();
    // Index 3 is "3g (Vertical)" in English. The letter follows the word for generation, so
    // "Generation" gives a capital G, and Vertical becomes Senkrecht.
    EXPECT_EQ(names.value(3), QStringLiteral("3G (Senkrecht)"));
    EXPECT_EQ(names.value(6), QStringLiteral("4G (Box)")) << "Box stays in English";
    // The names are shown in the user's language and also used to find the template, so each
    // translated name must still lead back to a master template.
    for (const QString& name : names)
        EXPECT_TRUE(certificate::masterTemplateByName(name).has_value()) << name.toStdString();
}

} // namespace
