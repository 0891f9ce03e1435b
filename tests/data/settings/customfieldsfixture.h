#pragma once
// A settings record with a few custom field names.

#include "base/basevar.h"
#include "data/db/user.h"
#include "support/basevarguard.h"

#include <gtest/gtest.h>

class CustomFieldsFixture : public ::testing::Test {
protected:
    CustomFieldsFixture()
    {
        user->customName1 = QStringLiteral("Eye colour");
        user->customName7 = QStringLiteral("Show wins");
        user->customName10 = QStringLiteral("Tattoo");
        user->customName15 = QStringLiteral("Last one");
    }
    BaseVarGuard guard;
    std::shared_ptr<User> user = std::make_shared<User>();
};
