#pragma once
// Holds a designer flag at one value while a piece of work runs and gives it
// its end value however the work ends (normally or by an exception), so a
// failure never leaves the preview dead or the template lists deaf.

class FlagScope {
public:
    FlagScope(bool& flag, bool during, bool after) : flag_(flag), after_(after) { flag_ = during; }
    ~FlagScope() { flag_ = after_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool after_;
};
