/*
 * Holds the dictionary's lock only while its pointer is copied or swapped, and hands out the state
 * in force: the installed object, or a local one until then.
 */
#include "base/basevar.h"

#include "base/languagedictionary.h"

SharedDictionary& SharedDictionary::operator=(const SharedDictionary& other)
{
    // The other object's lock is released before this one's is taken, so two crosswise assignments
    // cannot deadlock.
    if (this != &other) store(other.load());
    return *this;
}

SharedDictionary& SharedDictionary::operator=(Pointer dictionary)
{
    store(std::move(dictionary));
    return *this;
}

SharedDictionary::Pointer SharedDictionary::load() const
{
    const std::lock_guard lock(mutex_);
    return dictionary_;
}

void SharedDictionary::store(Pointer dictionary)
{
    {
        const std::lock_guard lock(mutex_);
        dictionary_.swap(dictionary);
    }
    // The dictionary given way to is let go of outside the lock.
}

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
