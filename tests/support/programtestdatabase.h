#pragma once
// A test database installed as the program's open database for the length of
// one test, for the windows and widgets that still read it there; the
// previous one comes back when the fixture goes.

#include "widgets/publicvar.h"
#include "support/testdatabase.h"

class ProgramTestDatabase : public TestDatabase {
public:
    ProgramTestDatabase() : previous_(publicVar.db) { publicVar.db = shared(); }
    ~ProgramTestDatabase() { publicVar.db = previous_; }
    ProgramTestDatabase(const ProgramTestDatabase&) = delete;
    ProgramTestDatabase& operator=(const ProgramTestDatabase&) = delete;

private:
    std::shared_ptr<db::Connection> previous_;
};
