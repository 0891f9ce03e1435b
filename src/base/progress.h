#pragma once
// Progress and Stop for long work below the windows: the work reports here,
// and the wait window (installed by the program at start) shows it. Without
// an installed reporter (tools, tests of the lower layers) reports go nowhere.
//
// A stop request lives in a token owned by the run, not by a window: the run
// makes a lowered token when it starts and attaches it; Stop raises every
// token attached, so the run still reads the request after the window has gone.

#include <QPixmap>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

using StopToken = std::shared_ptr<std::atomic<bool>>;

// A new token, lowered: what a run takes when it starts.
StopToken newStopToken();

namespace progress {

class Reporter {
public:
    virtual ~Reporter() = default;
    // Shows the message (the window appears if it is not on screen).
    virtual void showMessage(const QString& message) = 0;
    // The picture beside the message; a null picture empties the place.
    virtual void setIcon(const QPixmap& icon) = 0;
    // Shows the bar with this maximum and value (clamped into the range).
    virtual void setProgress(int maximum, int value) = 0;
    // Offers Stop; pressing it raises the token. A Stop already pressed in
    // this wait sequence raises it at once.
    virtual void attachStop(const StopToken& token) = 0;
    // Closes the window; the next report starts a new wait sequence.
    virtual void close() = 0;
    // Whether the window, from its next showing on, keeps every other
    // window of the program from taking input (a long write runs); a close
    // ends it.
    virtual void setModal(bool modal) { static_cast<void>(modal); }
    // The window offers no Stop for this wait sequence: the work runs to its
    // end whatever is pressed (one statement, or a pass that cannot stop).
    virtual void offerNoStop() {}
    // The same, saying why: Stop shows, greyed, with the line `why` beside
    // it, so that the user sees the wait will not stop rather than look for
    // a Stop that is not there. A later attachStop offers Stop again.
    virtual void cannotStop(const QString& why)
    {
        static_cast<void>(why);
        offerNoStop();
    }
    // From now until the window closes it is laid out for a message as long
    // as `longest` as well: a run whose counts lengthen its message (a
    // count's line under it, a total of many digits) keeps the window's size
    // and Stop's place from its first show.
    virtual void reserveRoom(const QString& longest) { static_cast<void>(longest); }
    // See progress::showProgressMessage.
    virtual void showProgressMessage(const QString& message, int maximum, int value, const QPixmap& icon,
                                     const StopToken& token) = 0;
};

void showMessage(const QString& message);
void setIcon(const QPixmap& icon);
void setProgress(int maximum, int value);
void attachStop(const StopToken& token);
void close();
void setModal(bool modal);
void offerNoStop();
void cannotStop(const QString& why);
void reserveRoom(const QString& longest);

// One call from a counted loop: when `value` equals `maximum`, or `maximum`
// is 0, the window closes; otherwise message, bar and icon are set (the
// window is not shown by this call alone if it is not on screen) and a given
// token gets Stop.
void showProgressMessage(const QString& message, int maximum, int value, const QPixmap& icon,
                         const StopToken& token = {});

// Replaces the reporter; returns the previous one (null: reports go nowhere).
std::unique_ptr<Reporter> setReporter(std::unique_ptr<Reporter> reporter);

// On a thread other than the GUI thread the calls above reach no window.
// While a Forward lives on such a thread, the messages and counts reported
// there go to `call` (a run on a worker hands them to its own wait window,
// which keeps Stop, the icon and the closing); without one they go nowhere.
class Forward {
public:
    // An empty message keeps the line shown; a maximum of 0 shows no bar.
    using Call = std::function<void(const QString& message, int maximum, int value)>;
    explicit Forward(Call call);
    ~Forward();
    Forward(const Forward&) = delete;
    Forward& operator=(const Forward&) = delete;

private:
    Call call_;
    const Call* previous_ = nullptr; // the thread's Forward before this one

};

} // namespace progress
