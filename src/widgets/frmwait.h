#pragma once
// The program's one progress window: a message, an icon, a progress bar and
// Stop. Once on screen it keeps its size and Stop its place: it has room
// from the start for a count's line under the message (and for a longer
// message a run reserves), and never shrinks while it shows. Reached
// through instance(): a new window is created hidden and its callers show
// it (never modal) over the window the user works in; closing it hands the
// focus back to that window and releases it, so the next wait
// sequence starts from the design values.
//
// A stop request lives in a token owned by the run, not in the window: the
// run makes a lowered token when it starts and attaches it to the wait
// window; Stop raises every token attached to the window and then closes it,
// so the run still reads the request after the window has gone.

#include "base/progress.h"

#include <QDialog>
#include <QPointer>

#include <atomic>
#include <memory>
#include <vector>

class QCloseEvent;
class QShowEvent;
class QLabel;
class QPixmap;
class QProgressBar;
class QPushButton;
class QTimer;

class frmWait : public QDialog {
    Q_OBJECT
public:
    // The open wait window, or a new hidden one when none is open.
    static frmWait* instance();
    static bool isOpen();
    static void closeIfOpen();

    // Starts a run on this window: a new, lowered token that Stop raises.
    StopToken startRun();
    // Stop raises the token too (once, however often it is attached). The
    // window keeps only a weak reference: the run owns the token.
    void attachStop(const StopToken& token);

    // Puts the picture into the icon area at its natural size; a null
    // picture empties the area.
    void setIcon(const QPixmap& icon);
    // Shows the message, every line of it clear of Stop (a message set on
    // lblMessage directly is fitted as the window lays it out).
    void setMessage(const QString& message);
    // Shown from now on, the window leaves the keyboard focus where it is
    // (for a wait that offers nothing to click or type into).
    void showWithoutFocus();
    // From now until the window closes, the layout has room for `longest`
    // too (the longest message the run's counts will show).
    void reserveRoomFor(const QString& longest);
    // A wait that cannot be stopped once begun: Stop shows greyed and the
    // line `why` stands under the message; an empty `why` (or a token
    // attached later) offers Stop again.
    void setCannotStop(const QString& why);

    QLabel* lblMessage = nullptr;
    QLabel* cvsIcon = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // Off at first; a caller that starts it for a single run gets a notice
    // that closes itself after the design period.
    QTimer* Timer1 = nullptr;
    QPushButton* btnStop = nullptr;
    // Why Stop is greyed; hidden while Stop is offered.
    QLabel* lblCannotStop = nullptr;
    // A stop request made with the Stop button of this window.
    bool stopCommand = false;

    void Timer1_Action();
    void btnStop_Action();

Q_SIGNALS:
    // Stop was pressed (before the window closes): for runs that stop
    // through a slot of their own rather than a token.
    void stopRequested();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    frmWait();
    void Event_Open();
    void fitMessage();
    int messageRoom() const;
    static QPointer<frmWait>& current();

    QString reserved_;   // laid out for as well as the message
    int heldRoom_ = 0;   // the message's room since the window showed

    std::vector<std::weak_ptr<std::atomic<bool>>> stops_;
};

namespace showProgress {

// Updates the wait window from a counted loop in one call. When `value`
// equals `maximum`, or `maximum` is 0, the window closes instead. Otherwise
// the message, the bar's maximum and value and the icon (a null picture
// empties it) are set and the bar is shown. A given `thread` is the stop
// token of the worker doing the counted work: Stop is shown and raises it,
// and a stop already requested in this wait sequence raises it at once.
// The window is repainted when it is on screen; the routine never shows it,
// and it does not run the event loop itself (callers work in slices or in a
// worker, so Stop is handled between calls).
void showProgressMessage(const QString& message, int maximum, int value, const QPixmap& icon,
                         const StopToken& thread = {});

} // namespace showProgress

namespace frmWaitReporter {

// Makes the wait window the reporter of progress for the code below the
// windows (done once at start by the program and the window tests).
void install();

} // namespace frmWaitReporter
