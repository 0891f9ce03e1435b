// The field chooser's boxes and buttons, and the HTML viewer's first load,
// by their real controls.
#include "windows/webpedigree/frmfieldchoices.h"
#include "windows/webpedigree/frmhtmlviewer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>

namespace {

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QList<int> tickedBoxes(const frmFieldChoices& chooser)
{
    QList<int> ticked;
    for (int i = 0; i < frmFieldChoices::fieldCount; ++i)
        if (chooser.chkField[static_cast<size_t>(i)]->isChecked()) ticked << i;
    return ticked;
}

TEST(FieldChoices, TheBoxesCarryTheirKeysInOrder)
{
    frmFieldChoices chooser;
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Select Fields"));
    EXPECT_EQ(chooser.size(), QSize(887, 408));
    ASSERT_EQ(chooser.chkField.size(), 32u);
    EXPECT_TRUE(chooser.btnDone->isDefault());
    QStringList tips;
    for (const QCheckBox* box : chooser.chkField) tips << box->toolTip();
    EXPECT_EQ(tips, frmFieldChoices::keys());
    EXPECT_EQ(tips.mid(0, 17),
              QStringList({"callname", "tag", "microchip", "breed", "color", "dob", "breedername", "ownername", "coi",
                           "neutered", "age", "notes", "saleDetails", "purchaseDetails", "weight", "grouped",
                           "dateDeceased"}));
    EXPECT_EQ(tips.at(17), QStringLiteral("customField1"));
    EXPECT_EQ(tips.at(31), QStringLiteral("customField15"));
    EXPECT_EQ(tickedBoxes(chooser), (QList<int>{1, 4, 5})) << "as laid out";
}

TEST(FieldChoices, LoadingTicksExactlyTheGivenKeys)
{
    const struct {
        QStringList keys;
        QList<int> ticked;
    } cases[] = {
        {{}, {}},
        {{"tag", "dob"}, {1, 5}},
        {{"BreederName", "COI"}, {6, 8}},
        {{"customField15", "unknown", ""}, {31}},
    };
    frmFieldChoices chooser;
    for (const auto& c : cases) {
        chooser.loadFields(c.keys);
        EXPECT_EQ(tickedBoxes(chooser), c.ticked) << c.keys.join(QLatin1Char(',')).toStdString();
    }
}

// Runs `act` on the chooser while getfields shows it modally.
std::optional<QStringList> runChooser(frmFieldChoices& chooser, const std::function<void(frmFieldChoices&)>& act)
{
    QTimer::singleShot(0, &chooser, [&chooser, act] { act(chooser); });
    return chooser.getfields();
}

TEST(FieldChoices, DoneGivesTheTickedKeysInBoxOrderAndAnotherCloseNone)
{
    frmFieldChoices chooser;
    chooser.loadFields({});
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

    const auto none = runChooser(chooser, [](frmFieldChoices& c) {
        click(c.btnDeselectAll);
        click(c.btnDone);
    });
    EXPECT_EQ(none, std::optional<QStringList>(QStringList()));

    const auto closed = runChooser(chooser, [](frmFieldChoices& c) {
        click(c.btnSelectAll);
        c.close();
    });
    EXPECT_EQ(closed, std::nullopt);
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
    viewer->txtURL->setText(page.toString());
    EXPECT_FALSE(viewer->HTMLViewer1->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_TRUE(QTest::qWaitFor([viewer, page] { return viewer->HTMLViewer1->url() == page; }, 20000))
        << viewer->HTMLViewer1->url().toString().toStdString();
    viewer->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return frmHTMLviewer::existing() == nullptr; }, 5000)) << "closing releases it";
}

} // namespace
