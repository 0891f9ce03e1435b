// The age estimate on the real window: "Estimate" shows the age boxes, a
// change of one writes the estimated birth date and ticks "Estimated", and a
// key in an age box or in the birth date clears the mark.

#include "recordwindowfixture.h"

#include "base/birthestimate.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AgeEstimateTest : public RecordWindowFixture {
protected:
    void SetUp() override
    {
        RecordWindowFixture::SetUp();
        window = open();
        showPage(window, Details);
    }
    QLineEdit* age(int index) const { return window->control<QLineEdit>(QStringLiteral("txtAge"), index); }
    QLineEdit* birthDate() const { return window->control<QLineEdit>(QStringLiteral("txtDOB")); }
    bool estimated() const { return window->control<QCheckBox>(QStringLiteral("chkEstimated"))->isChecked(); }
    void pressEstimate() const
    {
        QTest::mouseClick(window->control<QPushButton>(QStringLiteral("cmdEstimate")), Qt::LeftButton);
    }
    static QString estimate(const char* years, const char* months, const char* weeks)
    {
        return birthEstimate::CalcDOB(QString::fromLatin1(years), QString::fromLatin1(months),
                                      QString::fromLatin1(weeks), QDateTime::currentDateTime());
    }

    frmAddRecord* window = nullptr;
};

TEST_F(AgeEstimateTest, EstimateShowsTheAgeBoxesAndKeepsThem)
{
    auto* group = window->control<QGroupBox>(QStringLiteral("fmeEstimate"));
    EXPECT_TRUE(group->isHidden());
    pressEstimate();
    EXPECT_FALSE(group->isHidden());
    QTest::keyClicks(age(0), QStringLiteral("3"));
    pressEstimate();
    EXPECT_FALSE(group->isHidden());
    EXPECT_EQ(age(0)->text(), QStringLiteral("3"));
}

TEST_F(AgeEstimateTest, TypingAnAgeWritesTheEstimatedBirthDate)
{
    pressEstimate();
    QTest::keyClicks(age(0), QStringLiteral("2"));
    EXPECT_EQ(birthDate()->text(), estimate("2", "", ""));
    EXPECT_TRUE(estimated());
    EXPECT_EQ(age(1)->text(), QString());  // untouched boxes stay empty
    EXPECT_EQ(age(2)->text(), QString());

    QTest::keyClicks(age(2), QStringLiteral("3"));
    EXPECT_EQ(birthDate()->text(), estimate("2", "", "3"));

    // Erasing the last character puts "0" in the box and computes again.
    QTest::keyClick(age(0), Qt::Key_Backspace);
    EXPECT_EQ(age(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(birthDate()->text(), estimate("0", "", "3"));
    EXPECT_TRUE(estimated());
}

TEST_F(AgeEstimateTest, AKeyThatChangesNothingClearsTheMark)
{
    pressEstimate();
    QTest::keyClicks(age(1), QStringLiteral("4"));
    const QString date = birthDate()->text();
    ASSERT_TRUE(estimated());
    QTest::keyClick(age(1), Qt::Key_Left);
    EXPECT_FALSE(estimated());
    EXPECT_EQ(birthDate()->text(), date);
}

TEST_F(AgeEstimateTest, TypingTheBirthDateClearsTheMarkAndKeepsTheText)
{
    pressEstimate();
    QTest::keyClicks(age(0), QStringLiteral("1"));
    ASSERT_TRUE(estimated());
    birthDate()->clear();
    QTest::keyClicks(birthDate(), QStringLiteral("01/02/2020"));
    EXPECT_FALSE(estimated());
    EXPECT_EQ(birthDate()->text(), QStringLiteral("01/02/2020"));

    // A date the program writes leaves the mark as it is.
    window->control<QCheckBox>(QStringLiteral("chkEstimated"))->setChecked(true);
    birthDate()->setText(QStringLiteral("03/04/2021"));
    EXPECT_TRUE(estimated());
}

} // namespace
