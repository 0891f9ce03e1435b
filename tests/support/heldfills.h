#pragma once
// Holds every long text going into its box (widgets/longtextfill.h) at the
// slice it stands at, for as long as it lives or until released: a test
// acts while a text goes in without racing its slices.

#include "widgets/longtextfill.h"

#include <utility>

class HeldFills {
public:
    HeldFills() : before_(longText::Fill::setSliceGate([this] { return !held_; })) {}
    ~HeldFills() { longText::Fill::setSliceGate(std::move(before_)); }
    HeldFills(const HeldFills&) = delete;
    HeldFills& operator=(const HeldFills&) = delete;
    void release() { held_ = false; }

private:
    bool held_ = true;
    longText::Fill::SliceGate before_;
};
