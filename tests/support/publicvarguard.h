#pragma once
// Saves the program-wide state a test may change and puts it back after it.

#include "widgets/publicvar.h"
#include "base/languagedictionary.h"
#include "data/animal.h"
#include "data/animalsdictionary.h"
#include "data/database.h"
#include "data/user.h"
#include "data/displaygraphics.h"

class PublicVarGuard {
public:
    PublicVarGuard() : saved_(publicVar) {}
    ~PublicVarGuard() { publicVar = saved_; }
    PublicVarGuard(const PublicVarGuard&) = delete;
    PublicVarGuard& operator=(const PublicVarGuard&) = delete;

private:
    PublicVar saved_;
};
