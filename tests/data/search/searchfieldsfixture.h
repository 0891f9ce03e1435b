#pragma once
// A breeder of cavies with custom fields, and a few stored animals, for the
// search fields and the boxes that show them.

#include "base/basevar.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

inline const QString searchFieldSeparator = QStringLiteral("________________");

class SearchFieldsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        user->animalType = QStringLiteral("Cavies");
        user->country = QStringLiteral("United Kingdom");
        user->male = QStringLiteral("Boar");
        user->female = QStringLiteral("Sow");
        user->father = QStringLiteral("Sire");
        user->mother = QStringLiteral("Dam");
        user->customName1 = QStringLiteral("Weight");
        user->customName2 = QStringLiteral("X");       // too short to be offered
        user->customName3 = QStringLiteral("Y:");      // offered as "Y"
        user->customName4 = QStringLiteral("a:b:c");   // offered as "ab:c"
        user->customName7 = QStringLiteral("Registration");
        baseVar().dictLanguage.reset();
    }

    BaseVarGuard guard_;
    std::shared_ptr<User> user = std::make_shared<User>();
};

class SearchFieldValuesFixture : public SearchFieldsFixture {
protected:
    void SetUp() override
    {
        SearchFieldsFixture::SetUp();
        struct Row {
            const char* breed;
            const char* colour;
            const char* tag;
            const char* custom3;
            const char* custom4;
            const char* custom7;
            const char* microchip;
            const char* owner;
        };
        const Row rows[] = {
            {"Rex", "Black", "R1", "big", "one", "c7a", "M1", "True"},
            {"Satin", "Cream", "R2", "small", "two", "c7b", "M2", "False"},
            {"Rex", "Black", "R3", "big", "one", "c7a", "M3", "True"},
            {"O`Neil", "Red-chr47-White", "", "", "", "", "", "True"},
        };
        for (const Row& r : rows) {
            db_.exec(QStringLiteral("INSERT INTO tree (name, breed, colour, tag, customField3, customfield4, "
                                    "CustomField7, microchip, owner, deceased, sold) "
                                    "VALUES ('n', ?, ?, ?, ?, ?, ?, ?, ?, 'False', 'False')"),
                     {r.breed, r.colour, r.tag, r.custom3, r.custom4, r.custom7, r.microchip, r.owner});
        }
    }
    TestDatabase db_;
};
