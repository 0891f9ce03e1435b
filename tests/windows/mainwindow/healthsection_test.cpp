// The Health section's loader on each page of the real main window: the tab
// key, the record buttons and their captions, the chart's comparison, the
// Notes page, and the list fillers free again afterwards.
#include "healthfixture.h"

#include "base/validate.h"
#include "windows/weightchart/weightchart.h"

namespace {

class HealthSectionLoad : public HealthFixture {};

TEST_F(HealthSectionLoad, EachPageSetsItsKeyAndButtonsAndLeavesTheFillersFree)
{
    const QString bella = animal(QStringLiteral("Bella"));
    const struct {
        int page;
        const char* key;
        QStringList buttons;
        const char* addCaption;
    } cases[] = {
        {0, "Treatments",
         {"btnGenericAdd", "btnGenericCalendar", "btnGenericPdf", "btnGenericExport", "btnGenericHtmlList"},
         "Add Treatments"},
        {1, "Diet", {"btnGenericAdd", "btnGenericPdf", "btnGenericExport", "btnGenericPrint", "btnGenericHtmlList"},
         "Add Diet"},
        {2, "Weights",
         {"btnGenericAdd", "btnGenericPdf", "btnGenericExport", "btnGenericPrint", "btnGenericPdfChart",
          "btnGenericHtmlList"},
         "Add Weights"},
        {3, "Health Notes", {"btnGenericAdd", "btnGenericEdit", "btnGenericPdf", "btnGenericPrint"},
         "Add Health Notes"},
    };
    weightChart* chart = health().picChart;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        chart->optCompare(3)->setChecked(true);
        health().lblNotes->clear();
        showPage(bella, c.page);
        EXPECT_EQ(publicVar.activeTab, QLatin1String(c.key));
        EXPECT_EQ(placedButtons(), c.buttons);
        EXPECT_EQ(window->recordBar().btnGenericAdd->text(), QLatin1String(c.addCaption));
        EXPECT_EQ(health().lblNotes->text(), QStringLiteral("Notes"));
        EXPECT_FALSE(window->dontFillList());
        if (c.page == 2) {
            EXPECT_TRUE(chart->optCompare(0)->isChecked()) << "back on the current animal";
            EXPECT_EQ(chart->searchCriteria(), QStringLiteral("current"));
        }
    }
    showPage(bella, 0);
    EXPECT_EQ(window->recordBar().btnGenericCalendar->text(), QStringLiteral("Treatments Calendar"));

    // After the Notes page a list refilled from elsewhere (an edit window
    // closing) fills.
    insert(QStringLiteral("INSERT INTO vaccinations (nameId, dueDate, done) VALUES (?, '2024-05-01', 'no')"), {bella});
    showPage(bella, 3);
    window->refillTabList(editwindows::TabList::Treatments, 2);
    EXPECT_EQ(health().lstReminders->rowCount(), 1);
}

TEST_F(HealthSectionLoad, TheNotesPageShowsTheAnimalsNotesAsWritten)
{
    const QString bella = animal(QStringLiteral("Bella"));
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET health = ? WHERE id = ?"),
                                      {validate::rma(QStringLiteral("<b>x</b> & Rex's")), bella}));
    showPage(bella, 3);
    EXPECT_EQ(health().lblHealth->textFormat(), Qt::PlainText);
    EXPECT_EQ(health().lblHealth->text(), QStringLiteral("<b>x</b> & Rex's"));
    showPage(QString(), 3);
    EXPECT_EQ(health().lblHealth->text(), QString());
}

} // namespace
