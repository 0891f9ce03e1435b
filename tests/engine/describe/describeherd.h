#pragma once
// The description fixture's herd as the code under test is handed it: the
// fixture's database and a settings record of the fixture's words (a dog
// breeder of no country) that the test holds and may change.

#include "data/herd.h"
#include "data/user.h"

#include <memory>

template <typename Fixture>
class WithHerd : public Fixture {
protected:
    WithHerd()
    {
        user->male = QStringLiteral("Male");
        user->female = QStringLiteral("Female");
        user->father = QStringLiteral("Sire");
        user->mother = QStringLiteral("Dam");
        user->country = QString();
    }

    // The herd of the fixture's database with the settings record above.
    Herd herd() const { return Herd(this->db.shared(), user, HerdFolders{}); }

    std::shared_ptr<User> user = std::make_shared<User>();
};
