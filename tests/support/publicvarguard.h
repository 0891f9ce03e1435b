#pragma once
// Saves the program-wide state a test may change and puts it back after it.

#include "app/publicvar.h"
#include "core/languagedictionary.h"
#include "data/animal.h"
#include "data/animalsdictionary.h"
#include "data/database.h"
#include "data/user.h"
#include "records/displaygraphics.h"

class PublicVarGuard {
public:
    PublicVarGuard() : saved_(publicVar) {}
    ~PublicVarGuard() { publicVar = saved_; }
    PublicVarGuard(const PublicVarGuard&) = delete;
    PublicVarGuard& operator=(const PublicVarGuard&) = delete;

private:
    PublicVar saved_;
};
