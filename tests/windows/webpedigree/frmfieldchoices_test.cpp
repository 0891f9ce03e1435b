// The field chooser's boxes and buttons, and the HTML viewer's first load,
// by their real controls.
#include "windows/webpedigree/frmfieldchoices.h"
#include "widgets/publicvar.h"
#include "windows/webpedigree/frmhtmlviewer.h"

#include "base/language.h"
#include "support/screenshots.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Drives the field chooser, a dialog of 32 check boxes and three buttons, with real mouse and key
// events and checks the key list it hands back; the last test loads a page in the HTML viewer.
// loadFields sets the ticks, tickedBoxes reads them back as indexes, and runChooser acts on the
// dialog while getfields waits for it to end. The FieldChooser fixture writes custom field names
// to the settings row before a chooser is built, because a chooser keeps the names it read then. A
// chooser from instance() is shared and survives Done, so the fixture closes it after each test.
void click(QAbstractButton* button)
{
    // A check box takes clicks only on its square and caption, so the centre of a wide box with a
    // short caption could miss. Six pixels from the left edge lands on the square.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Indexes come out in ascending order, so the lists they are compared with have to be written in
// ascending order too.
QList<int> tickedBoxes(const frmFieldChoices& chooser)
{
    QList<int> ticked;
    for (int i = 0; i < frmFieldChoices::fieldCount; ++i)
        if (chooser.chkField[static_cast<size_t>(i)]->isChecked()) ticked << i;
    return ticked;
}

TEST(FieldChoices, TheBoxesCarryTheirKeysInOrder)
{
    frmFieldChoices chooser(nullptr);
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Select Fields"));
    EXPECT_EQ(chooser.size(), QSize(887, 408));
    ASSERT_EQ(chooser.chkField.size(), 32u);
    EXPECT_TRUE(chooser.btnDone->isDefault());
    QStringList tips;
    for (const QCheckBox* box : chooser.chkField) tips << box->toolTip();
    // The tool tip doubles as the box's key, and its place in keys() is the box's index. Other
    // tests name boxes by tool tip or by index on the strength of this.
    EXPECT_EQ(tips, frmFieldChoices::keys());
    EXPECT_EQ(tips.mid(0, 17),
              QStringList({"callname", "tag", "microchip", "breed", "color", "dob", "breedername", "ownername", "coi",
                           "neutered", "age", "notes", "saleDetails", "purchaseDetails", "weight", "grouped",
                           "dateDeceased"}));
    // Custom field n sits at index n + 16: field 1 at 17, field 15 at 31.
    EXPECT_EQ(tips.at(17), QStringLiteral("customField1"));
    EXPECT_EQ(tips.at(31), QStringLiteral("customField15"));
    EXPECT_EQ(tickedBoxes(chooser), (QList<int>{1, 4, 5})) << "as laid out";
}

TEST(FieldChoices, LoadingTicksExactlyTheGivenKeys)
{
    // Keys match whatever their letter case, so "BreederName" finds box 6 and "COI" box 8. A key
    // no box carries, or an empty one, ticks nothing and does not stop the others.
    const struct {
        QStringList keys;
        QList<int> ticked;
    } cases[] = {
        {{}, {}},
        {{"tag", "dob"}, {1, 5}},
        {{"BreederName", "COI"}, {6, 8}},
        {{"customField15", "unknown", ""}, {31}},
    };
    // One chooser serves all cases, so each load must also clear what was ticked before: the empty
    // list removes the design ticks 1, 4 and 5, and the third case removes 1 and 5.
    frmFieldChoices chooser(nullptr);
    for (const auto& c : cases) {
        chooser.loadFields(c.keys);
        EXPECT_EQ(tickedBoxes(chooser), c.ticked) << c.keys.join(QLatin1Char(',')).toStdString();
    }
}

// Runs `act` on the chooser while getfields shows it modally.
std::optional<QStringList> runChooser(frmFieldChoices& chooser, const std::function<void(frmFieldChoices&)>& act)
{
    // Queued before getfields blocks, the call runs once the dialog's own event loop turns. The
    // act has to end the dialog, by Done or by closing it, or getfields would go on waiting.
    QTimer::singleShot(0, &chooser, [&chooser, act] { act(chooser); });
    return chooser.getfields();
}

TEST(FieldChoices, DoneGivesTheTickedKeysInBoxOrderAndAnotherCloseNone)
{
    frmFieldChoices chooser(nullptr);
    chooser.loadFields({});
    // Box 8 is clicked before box 1, yet "tag" precedes "coi" in the result: the order is that of
    // the boxes, not of the clicks.
    const auto picked = runChooser(chooser, [](frmFieldChoices& c) {
        click(c.chkField[8]);
        click(c.chkField[1]);
        click(c.btnDone);
    });
    EXPECT_EQ(picked, std::optional<QStringList>(QStringList({"tag", "coi"})));

    const auto all = runChooser(chooser, [](frmFieldChoices& c) {
        click(c.btnSelectAll);
        click(c.btnDone);
    });
    EXPECT_EQ(all, std::optional<QStringList>(frmFieldChoices::keys()));

    // The run before left every box ticked. Done with none ticked gives an empty list, which is a
    // different answer from the nullopt of a closed dialog.
    const auto none = runChooser(chooser, [](frmFieldChoices& c) {
        click(c.btnDeselectAll);
        click(c.btnDone);
    });
    EXPECT_EQ(none, std::optional<QStringList>(QStringList()));

    // Every box is ticked when the dialog closes, so nullopt here can't be mistaken for an empty
    // choice.
    const auto closed = runChooser(chooser, [](frmFieldChoices& c) {
        click(c.btnSelectAll);
        c.close();
    });
    EXPECT_EQ(closed, std::nullopt);
}

// The field chooser over a database whose settings row names custom fields.
class FieldChooser : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (frmFieldChoices* kept = frmFieldChoices::existing()) kept->close();
        // No event loop runs between tests, so pending deletions are delivered by hand, while the
        // database member still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Custom field n gets names[n] in the stored form; the others none.
    void nameCustomFields(const std::map<int, QString>& names)
    {
        // All 15 columns are written each time, so names from an earlier case don't linger. The
        // number goes into the SQL text because a bound value can't stand for a column name.
        for (int n = 1; n <= 15; ++n) {
            const auto name = names.find(n);
            database.exec(QStringLiteral("UPDATE settings SET CustomName%1 = ? WHERE id = 1").arg(n),
                          {name == names.end() ? QString() : name->second});
        }
    }
    static QList<int> shownCustomBoxes(const frmFieldChoices& chooser)
    {
        // isHidden tells whether the box itself was hidden. isVisible would be false for every box
        // as long as the chooser has not been shown.
        QList<int> shown;
        for (int index = 17; index < frmFieldChoices::fieldCount; ++index)
            if (!chooser.chkField[static_cast<size_t>(index)]->isHidden()) shown << index;
        return shown;
    }

    TestDatabase database;
};

TEST_F(FieldChooser, TheCustomBoxesTheTicksAndTheResultFollowTheSettingsAndTheButtons)
{
    const auto done = [](frmFieldChoices& c) { click(c.btnDone); };
    const struct {
        const char* what;
        std::map<int, QString> names;                // stored custom field names
        std::optional<QStringList> load;             // handed to loadFields
        QList<int> ticked;                           // after loading
        // A case that gives nullptr or nothing here holds an empty function, and the dialog is
        // then never run for it.
        std::function<void(frmFieldChoices&)> act = {};  // while shown; none: not shown
        std::optional<QStringList> result = {};          // what getfields gives
        QList<int> shown = {};                           // custom boxes in view
        std::map<int, QString> captions = {};
    } cases[] = {
        {"a fixed and a custom key", {}, QStringList{"dob", "customField2"}, {5, 18}},
        {"letter case of a key", {}, QStringList{"breederName"}, {6}},
        {"no list clears the design ticks", {}, std::nullopt, {}},
        {"Done: index order", {}, QStringList{"customField1", "callname"}, {0, 17}, done,
         QStringList{"callname", "customField1"}},
        {"Done with none ticked", {}, QStringList{}, {}, done, QStringList{}},
        {"Return presses Done", {}, QStringList{"tag"}, {1},
         [](frmFieldChoices& c) { QTest::keyClick(c.chkField[3], Qt::Key_Return); }, QStringList{"tag"}},
        {"the close box gives no list", {}, QStringList{"tag"}, {1},
         [](frmFieldChoices& c) {
             // The extra tick on box 2 is dropped along with the rest: closing returns no list at
             // all, not the ticks as loaded.
             click(c.chkField[2]);
             c.close();
         },
         std::nullopt},
        {"Select All: hidden custom boxes too", {}, QStringList{}, {},
         [](frmFieldChoices& c) {
             // No custom field has a name in this case, so boxes 17 to 31 are hidden, yet their
             // keys are in the result.
             click(c.btnSelectAll);
             click(c.btnDone);
         },
         frmFieldChoices::keys()},
        {"a hidden custom box keeps its tick", {}, QStringList{"customField3"}, {19}, done,
         QStringList{"customField3"}},
        {"a stored name decoded", {{1, "Tat`too"}}, std::nullopt, {}, nullptr, std::nullopt, {17},
         {{17, "Tat'too"}, {18, "CustomField 2"}, {31, "CustomField 15"}}},
        {"custom field 2 alone keeps its row", {{2, "Ear tag"}}, std::nullopt, {}, nullptr, std::nullopt, {18},
         {{18, "Ear tag"}}},
        {"a blank name is a name", {{9, "   "}, {15, "Ring"}}, std::nullopt, {}, nullptr, std::nullopt, {25, 31},
         {{25, "   "}, {31, "Ring"}}},
        // The breeder's "&" is shown, not taken for a shortcut mark.
        {"an ampersand", {{4, "Coat & Colour"}}, std::nullopt, {}, nullptr, std::nullopt, {20},
         {{20, "Coat && Colour"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The names must be stored before the chooser is built, since it does not pick up later
        // changes to the row.
        nameCustomFields(c.names);
        frmFieldChoices chooser(database.openHerd());
        chooser.loadFields(c.load);
        EXPECT_EQ(tickedBoxes(chooser), c.ticked);
        EXPECT_EQ(shownCustomBoxes(chooser), c.shown);
        // Captions are checked on hidden boxes as well: with only field 1 named, boxes 18 and 31
        // keep their design texts.
        for (const auto& [index, caption] : c.captions)
            EXPECT_EQ(chooser.chkField[static_cast<size_t>(index)]->text(), caption) << index;
        // Custom field n keeps its design place whichever fields have names.
        for (const int index : c.shown) {
            const int n = index - 16;
            // Fields 1 to 8 fill the left column and 9 to 15 the right, 32 pixels apart. Index 18
            // is field 2 at (488, 52); index 31 is field 15 at (697, 212).
            const QPoint place = n <= 8 ? QPoint(488, 20 + 32 * (n - 1)) : QPoint(697, 20 + 32 * (n - 9));
            EXPECT_EQ(chooser.chkField[static_cast<size_t>(index)]->pos(), place) << index;
        }
        for (int index = 0; index < 17; ++index)
            EXPECT_FALSE(chooser.chkField[static_cast<size_t>(index)]->isHidden()) << "fixed box " << index;
        if (c.act) {
            EXPECT_EQ(runChooser(chooser, c.act), c.result);
        }
    }
}

TEST_F(FieldChooser, WithoutASettingsRowEveryCustomBoxIsHidden)
{
    database.clearSettings();
    frmFieldChoices chooser(database.openHerd());
    EXPECT_TRUE(shownCustomBoxes(chooser).isEmpty());
    // loadFields was not called, so the design ticks are still there.
    EXPECT_EQ(tickedBoxes(chooser), (QList<int>{1, 4, 5})) << "as laid out";
}

TEST_F(FieldChooser, TabRunsTheButtonsThenTheBoxesInTheirOrderPastHiddenOnes)
{
    nameCustomFields({{1, QStringLiteral("Tattoo")}, {9, QStringLiteral("Ring")}});
    frmFieldChoices chooser(database.openHerd());
    chooser.show();
    // Keyboard focus exists only in the active window; without this focusWidget could be null.
    QApplication::setActiveWindow(&chooser);
    chooser.btnSelectAll->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Three buttons, 17 fixed boxes and the two named custom boxes make 22 stops. The two extra
    // presses show that the round starts again at the first button.
    for (int presses = 0; presses < 24; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const auto* box = qobject_cast<QCheckBox*>(focus);
        reached << (box ? box->toolTip() : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The order is not that of the indexes: "breed", box 3, comes only after "grouped".
    EXPECT_EQ(reached, (QStringList{"btnSelectAll", "btnDeselectAll", "btnDone", "callname", "tag", "microchip",
                                    "color", "dob", "breedername", "ownername", "coi", "customField1",
                                    "customField9", "neutered", "notes", "saleDetails", "purchaseDetails", "age",
                                    "weight", "grouped", "breed", "dateDeceased", "btnSelectAll", "btnDeselectAll"}));
    chooser.close();
}

TEST_F(FieldChooser, TheSharedChooserKeepsItsNamesUntilItsCloseBoxReleasesIt)
{
    nameCustomFields({{1, QStringLiteral("Tattoo")}});
    frmFieldChoices* chooser = frmFieldChoices::instance(database.openHerd());
    chooser->loadFields(QStringList{QStringLiteral("customField1")});
    EXPECT_EQ(runChooser(*chooser, [](frmFieldChoices& c) { click(c.btnDone); }),
              std::optional<QStringList>(QStringList{QStringLiteral("customField1")}));
    EXPECT_FALSE(chooser->isVisible()) << "Done hides it";
    EXPECT_EQ(frmFieldChoices::existing(), chooser);

    // Renamed in the settings: the kept chooser shows the name it read.
    nameCustomFields({{1, QStringLiteral("Ear tag")}, {2, QStringLiteral("Ring")}});
    // Asking again returns the kept chooser without reading the settings anew, so field 2 stays
    // hidden although it now has a name.
    EXPECT_EQ(frmFieldChoices::instance(database.openHerd()), chooser);
    EXPECT_EQ(chooser->chkField[17]->text(), QStringLiteral("Tattoo"));
    EXPECT_TRUE(chooser->chkField[18]->isHidden());
    EXPECT_EQ(runChooser(*chooser, [](frmFieldChoices& c) { c.close(); }), std::nullopt);
    EXPECT_EQ(frmFieldChoices::existing(), nullptr) << "the close box releases it";

    frmFieldChoices* fresh = frmFieldChoices::instance(database.openHerd());
    EXPECT_EQ(fresh->chkField[17]->text(), QStringLiteral("Ear tag"));
    EXPECT_FALSE(fresh->chkField[18]->isHidden());
    // A deletion still pending for the closed chooser runs here and must leave the fresh one
    // registered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmFieldChoices::existing(), fresh);
}

TEST_F(FieldChooser, ItsTextsStayAsLaidOutUnderALanguageFile)
{
    QTemporaryDir appData;
    const QString previous = publicVar.appDataFolder;
    publicVar.appDataFolder = appData.path();
    testfiles::writeFile(QDir(appData.path()).filePath(QStringLiteral("Language.csv")),
                         "Select Fields,Felder\nDone,Fertig\nSelect All,Alle\nBreed,Rasse\n");
    language::loadLanguageFile();
    // Proves that the translations are loaded; without it the English texts below would show
    // nothing.
    ASSERT_EQ(language::gl(QStringLiteral("Breed")), QStringLiteral("Rasse"));
    frmFieldChoices chooser(database.openHerd());
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Select Fields"));
    EXPECT_EQ(chooser.btnDone->text(), QStringLiteral("Done"));
    EXPECT_EQ(chooser.btnSelectAll->text(), QStringLiteral("Select All"));
    EXPECT_EQ(chooser.chkField[3]->text(), QStringLiteral("Breed"));
    // The file goes first and the reload follows while the folder path still points here, so the
    // test's translations are not found again.
    QFile::remove(QDir(appData.path()).filePath(QStringLiteral("Language.csv")));
    language::loadLanguageFile();
    publicVar.appDataFolder = previous;
}

TEST_F(FieldChooser, Screenshot)
{
    nameCustomFields({{1, QStringLiteral("Tattoo")}, {2, QStringLiteral("Ear tag")},
                      {9, QStringLiteral("Coat & Colour")}, {10, QStringLiteral("Ring number (left leg)")}});
    frmFieldChoices* chooser = frmFieldChoices::instance(database.openHerd());
    chooser->loadFields(QStringList{"tag", "dob", "coi", "customField2", "customField10"});
    // The picture is taken inside the act because the dialog is on screen only while getfields
    // runs.
    runChooser(*chooser, [](frmFieldChoices& c) {
        screenshots::saveScreen(QStringLiteral("field-chooser"));
        click(c.btnDone);
    });
}

TEST(HtmlViewer, LoadsTheAddressSetAfterItOpensWithScriptOff)
{
    QTemporaryDir dir;
    const QUrl page = QUrl::fromLocalFile(dir.filePath(QStringLiteral("page.html")));
    QFile file(page.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>Rex</p>");
    file.close();
    frmHTMLviewer* viewer = frmHTMLviewer::instance();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(frmHTMLviewer::instance(), viewer) << "one viewer";
    // The address is filled in after the window opened and before its first load, which takes
    // whatever the field then holds.
    viewer->txtURL->setText(page.toString());
    EXPECT_FALSE(viewer->htmlPage->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_TRUE(QTest::qWaitFor([viewer, page] { return viewer->htmlPage->url() == page; }, 20000))
        << viewer->htmlPage->url().toString().toStdString();
    viewer->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return frmHTMLviewer::existing() == nullptr; }, 5000)) << "closing releases it";
}

} // namespace
