// Update All while another program holds the file: the wait window says so,
// and one click on its Stop ends the run, nothing stored; once the file is
// let go of Update All stores every coefficient.
#include "calculatorfixture.h"

#include "support/otherprogram.h"

#include <optional>

namespace {

class CalculatorLock : public CalculatorFixture {
protected:
    void SetUp() override
    {
        CalculatorFixture::SetUp();
        if (HasFatalFailure()) return;
        other.emplace(herd.database.path(), TestDatabase::key);
    }
    void TearDown() override
    {
        other.reset();
        CalculatorFixture::TearDown();
    }

    std::optional<OtherProgram> other;
};

// The run is made ready on the GUI thread (its pedigree, its engine) and
// meets the hold there: one click on Stop, as the desktop hands it to the
// wait window, ends the run; no wait of the run's own comes up in its place.
TEST_F(CalculatorLock, OneClickOnStopEndsTheRunNothingStoredAndOnceTheFileIsLetGoUpdateAllStoresEveryValue)
{
    frmCalculator* window = open();
    other->hold();
    ASSERT_FALSE(HasFatalFailure());
    {
        const StopPressed pressing(*other);
        update(window, "Update All");
    }

    EXPECT_EQ(other->takeWaitsSeen(), 1) << "a click on Stop for each wait";
    expectedMessages = {db::lockWait::stoppedWords()};
    EXPECT_EQ(messages.texts(), expectedMessages);
    EXPECT_TRUE(window->cmdCalculateCOI->isEnabled());
    other->letGo();
    settle();
    EXPECT_EQ(herd.storedCoi("E"), QString()) << "a stopped run stored something";

    update(window, "Update All");
    EXPECT_EQ(herd.storedCoi("E"), QStringLiteral("0.25"));
    EXPECT_EQ(herd.storedCoi("G"), QStringLiteral("0.375"));
    EXPECT_EQ(messages.texts(), expectedMessages);
}

} // namespace
