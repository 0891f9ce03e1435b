#pragma once
// A settings record with a few custom field names.

#include "data/publicvar.h"
#include "data/user.h"
#include "support/publicvarguard.h"

#include <gtest/gtest.h>

class CustomFieldsFixture : public ::testing::Test {
protected:
    CustomFieldsFixture()
    {
        user->customName1 = QStringLiteral("Eye colour");
        user->customName7 = QStringLiteral("Show wins");
        user->customName10 = QStringLiteral("Tattoo");
        user->customName15 = QStringLiteral("Last one");
        publicVar.U = user;  // for the boxes, which show the open herd's names
    }
    PublicVarGuard guard;
    std::shared_ptr<User> user = std::make_shared<User>();
};
