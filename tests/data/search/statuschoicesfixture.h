#pragma once
// The status titles of a breeder of cavies, for the status choices and the
// boxes that show them.

#include "base/basevar.h"
#include "data/db/user.h"
#include "support/basevarguard.h"

#include <QStringList>

#include <gtest/gtest.h>

inline const QStringList cavyTitles = {
    "My Cavies",      "All Records",    "Age < 12 Months",  "Age > 12 Months",      "Leased",
    "Retired",        "For Sale",       "Sold Stock",       "Not My Stock",         "Deceased Stock",
    "Purchased Stock", "Has a photo (stored)", "Orphan Record",
};

class StatusChoicesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        user_->animalType = QStringLiteral("Cavies");
        baseVar().dictLanguage.reset();
    }
    std::shared_ptr<User> user_ = std::make_shared<User>();
    BaseVarGuard guard_;
};
