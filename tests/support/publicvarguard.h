#pragma once
// Saves the program-wide state a test may change and puts it back after it.

#include "widgets/publicvar.h"
#include "base/languagedictionary.h"
#include "data/animals/animal.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/pictures/displaygraphics.h"

class PublicVarGuard {
public:
    PublicVarGuard() : saved_(publicVar) {}
    ~PublicVarGuard() { publicVar = saved_; }
    PublicVarGuard(const PublicVarGuard&) = delete;
    PublicVarGuard& operator=(const PublicVarGuard&) = delete;

private:
    PublicVar saved_;
};
