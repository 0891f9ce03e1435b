#pragma once
// Saves the state the base utilities read (folders, language, date style) and
// puts it back after the test.

#include "base/basevar.h"

class BaseVarGuard {
public:
    BaseVarGuard() : saved_(baseVar()) {}
    ~BaseVarGuard() { baseVar() = saved_; }
    BaseVarGuard(const BaseVarGuard&) = delete;
    BaseVarGuard& operator=(const BaseVarGuard&) = delete;

private:
    BaseVar saved_;
};
