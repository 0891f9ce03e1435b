// The tag buttons on the real window: "Next record #" continues the last
// animal's tag or leaves the box, "Random #" replaces the box with a tag no
// animal has.

#include "recordwindowfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TagNumbersTest : public RecordWindowFixture {
protected:
    void SetUp() override
    {
        RecordWindowFixture::SetUp();
        window = open();
        showPage(window, Details);
    }
    QLineEdit* tagBox() const { return window->control<QLineEdit>(QStringLiteral("txtTag")); }
    void press(const char* button) const
    {
        QTest::mouseClick(window->control<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void typeNameParts()
    {
        herdSettings().stud = QStringLiteral("Oak");
        herdSettings().animalType = QStringLiteral("Dog");
        QTest::keyClicks(window->control<QLineEdit>(QStringLiteral("txtName")), QStringLiteral("Bella"));
        window->control<QComboBox>(QStringLiteral("cboPrefix"))->setEditText(QStringLiteral("Oak"));
        window->control<QComboBox>(QStringLiteral("cboSuffix"))->setEditText(QStringLiteral("Jr"));
    }

    frmAddRecord* window = nullptr;
};

TEST_F(TagNumbersTest, NextRecordNumberFollowsTheAnimalAddedLast)
{
    tagBox()->setText(QStringLiteral("typed"));
    press("btnInsertRecNum");
    EXPECT_EQ(tagBox()->text(), QStringLiteral("typed")); // no animal yet

    store(QStringLiteral("tag"), QStringLiteral("13"));
    store(QStringLiteral("tag"), QStringLiteral("12"));
    press("btnInsertRecNum");
    EXPECT_EQ(tagBox()->text(), QStringLiteral("14"));

    store(QStringLiteral("tag"), QStringLiteral("Litter 3 pup 12"));
    press("btnInsertRecNum");
    EXPECT_EQ(tagBox()->text(), QStringLiteral("Litter 3 pup 13"));

    store(QStringLiteral("tag"), QStringLiteral("T1200"));
    press("btnInsertRecNum");
    EXPECT_EQ(tagBox()->text(), QStringLiteral("Litter 3 pup 13")); // nothing to continue
}

TEST_F(TagNumbersTest, RandomNumberReplacesTheBoxWithAFreeTag)
{
    typeNameParts();
    tagBox()->setText(QStringLiteral("typed"));
    press("btnInsertGeneratedNumber");
    // The codes of O, D, g, a, k, r and of the second's first digit: its tens
    // digit, or the only digit of seconds 0 to 9 (so 0 to 9 in all).
    const QString tag = tagBox()->text();
    EXPECT_TRUE(tag.startsWith(QStringLiteral("796810397107114"))) << tag.toStdString();
    EXPECT_GE(tag.mid(15).toInt(), 48);
    EXPECT_LE(tag.mid(15).toInt(), 57);
    EXPECT_EQ(tag.size(), 17);

    // With every candidate of this minute stored, each second ends past them.
    for (int last = 48; last <= 57; ++last) store(QStringLiteral("tag"), QStringLiteral("796810397107114%1").arg(last));
    press("btnInsertGeneratedNumber");
    EXPECT_EQ(tagBox()->text(), QStringLiteral("79681039710711458"));
}

} // namespace
