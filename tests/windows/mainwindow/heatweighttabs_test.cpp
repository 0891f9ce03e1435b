// Edit on the Heat Cycle and Weight pages of the real main window: the stored
// row shown as stored in the finished window, Update, and what closing
// leaves on the main window.
#include "mainwindowfixture.h"

#include "base/validate.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/heat/frmaddheat.h"
#include "windows/weights/frmaddweight.h"

#include <QTest>

namespace {

// Both tests edit a row written straight to the database, so what the window shows comes from the
// stored columns and not from an earlier save.
class HeatWeightTabs : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // The row id is kept as text because it is bound as a parameter for nameId in the inserts
        // below.
        molly = insert(QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Molly', 'female')"), {});
    }
    void TearDown() override
    {
        // find() gives null for a window that a successful save has already closed. One left open
        // by a failed assertion is closed here, before the base fixture's own teardown.
        for (const char* name : {frmAddHeat::windowName, frmAddWeight::windowName})
            if (QWidget* open = window->editWindows().find(QString::fromLatin1(name))) open->close();
        MainWindowFixture::TearDown();
    }

    QString insert(const QString& sql, const QVariantList& values)
    {
        // EXPECT rather than ASSERT, since googletest's ASSERT macros only work in functions that
        // return void.
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    QString value(const QString& sql, const QVariantList& values) const
    {
        db::Statement row = herdConnection().prepare(sql);
        if (!row.bindAll(values) || row.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return row.text(0);
    }
    template <typename Window>
    Window* editOn(const char* tab, const char* name)
    {
        // The tab name has to be set before the click, because one Edit button serves several
        // pages. The cast gives null when no window of that name is open or it has another type,
        // so callers assert on the result.
        publicVar.activeTab = QString::fromLatin1(tab);
        window->recordBar().btnGenericEdit->click();
        return qobject_cast<Window*>(window->editWindows().find(QString::fromLatin1(name)));
    }

    ScriptedMessages messages;
    QString molly;
};

TEST_F(HeatWeightTabs, AStoredCycleShowsAsStoredAndAnUnchangedUpdateKeepsIt)
{
    herdSettings().proestrus = QStringLiteral("3");
    herdSettings().estrus = QStringLiteral("9");
    herdSettings().diestrus = QStringLiteral("70");
    herdSettings().anestrus = QStringLiteral("150");
    const QString stored = molly + QStringLiteral(" 2024-01-01 2024-01-05 2024-01-20 2024-03-01");
    const QString id = insert(QStringLiteral("INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, "
                                             "anestrusDate) VALUES (?, '2024-01-01', '2024-01-05', '2024-01-20', "
                                             "'2024-03-01')"),
                              {molly});
    // Joining the columns checks all of them in one comparison. In SQL a NULL makes the whole join
    // NULL, so one lost date is enough to fail it.
    const QString row = QStringLiteral("SELECT nameId || ' ' || proestrusDate || ' ' || estrusDate || ' ' || "
                                       "diestrusDate || ' ' || anestrusDate FROM heat WHERE id = ?");
    // This picks the row to edit, so it is set before editOn() clicks. The save is expected to
    // empty it again.
    window->breedingSection().currentHeatId = id;

    frmAddHeat* heat = editOn<frmAddHeat>("Heat", frmAddHeat::windowName);
    ASSERT_NE(heat, nullptr);
    QStringList shown;
    for (const TextField* stage : heat->txtHeatDate) shown << stage->text();
    EXPECT_EQ(shown, (QStringList{"01/01/2024", "05/01/2024", "20/01/2024", "01/03/2024"}));
    // The last stage starts on 1 March 2024 and lasts the 150 days set above, which ends on 29
    // July.
    EXPECT_EQ(heat->lblNextHeat->text(), QStringLiteral("29/07/2024"));
    EXPECT_EQ(heat->windowTitle(), QStringLiteral("Edit Heat Cycle"));

    QTest::mouseClick(heat->btnSave, Qt::LeftButton);
    EXPECT_EQ(value(row, {id}), stored);
    EXPECT_TRUE(window->breedingSection().currentHeatId.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(HeatWeightTabs, AWeighingInPoundsAndOuncesIsEditedInWholePoundsAndOunces)
{
    herdSettings().weightMeasure = QStringLiteral("pounds and ounces");
    herdSettings().customName4 = QStringLiteral("Weight");
    // 3.28125 lb is 3 lb and 0.28125 x 16 = 4.5 oz. The ounces box shows 4, so the save writes 3 +
    // 4/16 = 3.25.
    const QString id = insert(QStringLiteral("INSERT INTO weights (nameId, weightDate, weightTime, weight, pregnant) "
                                             "VALUES (?, '2024-03-05', '13:23', '3.28125', 'False')"),
                              {molly});
    window->healthSection().currentWeightId = id;

    frmAddWeight* weight = editOn<frmAddWeight>("Weights", frmAddWeight::windowName);
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->txtPounds->text(), QStringLiteral("3"));
    EXPECT_EQ(weight->txtOunces->text(), QStringLiteral("4"));
    EXPECT_EQ(weight->rowId(), id);

    QTest::mouseClick(weight->btnSave, Qt::LeftButton);
    // The fraction of an ounce the boxes do not show is not kept.
    EXPECT_EQ(value(QStringLiteral("SELECT weight FROM weights WHERE id = ?"), {id}), QStringLiteral("3.25"));
    // With custom field 4 named Weight, the save is also expected to put the weighing and its
    // date, day first, in Molly's own tree row.
    EXPECT_EQ(validate::rpa(value(QStringLiteral("SELECT customField4 FROM tree WHERE id = ?"), {molly})),
              QStringLiteral("3 lb 4 oz ( 05/03/2024 )"));
    EXPECT_TRUE(window->healthSection().currentWeightId.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
