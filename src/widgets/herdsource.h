#pragma once
// Where a control built once reads the herd it works on: a window that keeps
// one herd hands that one, the main window the herd it holds open at the
// time. Null while no file is open.

#include <functional>
#include <memory>

class Herd;

using HerdSource = std::function<std::shared_ptr<Herd>()>;

// The herd the source gives now; none for an empty source.
inline std::shared_ptr<Herd> herdOf(const HerdSource& source) { return source ? source() : nullptr; }

// A source that gives `herd` every time: the herd of a window that keeps one.
inline HerdSource heldHerd(std::shared_ptr<Herd> herd)
{
    return [herd = std::move(herd)] { return herd; };
}
