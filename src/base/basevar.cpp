#include "base/basevar.h"

namespace {

BaseVar*& installed()
{
    static BaseVar* state = nullptr;
    return state;
}

} // namespace

BaseVar& baseVar()
{
    static BaseVar own;
    BaseVar* state = installed();
    return state ? *state : own;
}

void installBaseVar(BaseVar& state) { installed() = &state; }
