#include "widgets/frmwait.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/pictures.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QRect>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// The design places, which hold while the message ends above Stop.
constexpr QRect designMessage(20, 14, 244, 62);
constexpr QRect designStop(228, 58, 80, 20);
constexpr QRect designBar(14, 88, 294, 14);
constexpr QSize designSize(316, 111);
constexpr int lineGap = 4;    // between the message and Stop
constexpr int barGap = 10;    // between Stop and the bar
constexpr int bottomGap = designSize.height() - designBar.bottom() - 1;

} // namespace

QPointer<frmWait>& frmWait::current()
{
    static QPointer<frmWait> window;
    return window;
}

frmWait* frmWait::instance()
{
    if (!current()) current() = new frmWait();  // deletes itself when closed
    return current();
}

bool frmWait::isOpen() { return !current().isNull(); }

void frmWait::closeIfOpen()
{
    if (current()) current()->close();
}

frmWait::frmWait()
{
    setObjectName(QStringLiteral("frmWait"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Please Wait"));
    setFixedSize(designSize);

    lblMessage = new QLabel(QStringLiteral("#"), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(designMessage);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setTextInteractionFlags(Qt::NoTextInteraction);

    cvsIcon = new QLabel(this);
    cvsIcon->setObjectName(QStringLiteral("cvsIcon"));
    cvsIcon->setGeometry(276, 14, 32, 32);
    cvsIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cvsIcon->setFocusPolicy(Qt::NoFocus);
    cvsIcon->setAttribute(Qt::WA_TranslucentBackground);
    setIcon(pictures::clock());

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(designBar);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &frmWait::Timer1_Action);

    btnStop = new QPushButton(QStringLiteral("Stop"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setGeometry(designStop);
    btnStop->setAutoDefault(false);
    btnStop->setDefault(false);
    connect(btnStop, &QPushButton::clicked, this, &frmWait::btnStop_Action);

    lblCannotStop = new QLabel(this);
    lblCannotStop->setObjectName(QStringLiteral("lblCannotStop"));
    lblCannotStop->setWordWrap(true);
    lblCannotStop->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCannotStop->setTextFormat(Qt::PlainText);
    lblCannotStop->hide();

    Event_Open();
}

void frmWait::Event_Open()
{
    language::setLanguageAndFontSize(this);
    fitMessage();
}

void frmWait::setMessage(const QString& message)
{
    lblMessage->setText(message);
    fitMessage();
}

void frmWait::showWithoutFocus()
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

void frmWait::setCannotStop(const QString& why)
{
    lblCannotStop->setText(why);
    lblCannotStop->setVisible(!why.isEmpty());
    btnStop->setVisible(true);
    btnStop->setEnabled(why.isEmpty());
    fitMessage();
}

void frmWait::reserveRoomFor(const QString& longest)
{
    reserved_ = longest;
    fitMessage();
}

// The height the message's lines are given: the message's own, the reserved
// message's, and on screen no less than at the first show, which had room
// for a count's line under the message it showed: the first count and every
// one after it leave Stop where the user saw it first.
int frmWait::messageRoom() const
{
    const int width = designMessage.width();
    const int own = lblMessage->heightForWidth(width);
    int room = own;
    if (!reserved_.isEmpty()) {
        QLabel measure;
        measure.setFont(lblMessage->font());
        measure.setWordWrap(true);
        measure.setTextFormat(Qt::PlainText);
        measure.setText(reserved_);
        room = std::max(room, measure.heightForWidth(width));
    }
    if (heldRoom_ == 0) room = std::max(room, own + lblMessage->fontMetrics().lineSpacing());
    return std::max(room, heldRoom_);
}

// Every line of the message stays clear of Stop: a message that would run
// down beside Stop (three lines, or a large text size) moves Stop and the bar
// below its last line, and the window grows to hold them.
void frmWait::fitMessage()
{
    const int needed = messageRoom();
    // Held from the first layout on screen until the window closes.
    if (isVisible()) heldRoom_ = needed;
    // Stop's caption whole, with a little room, at the window's text size.
    const QFontMetrics metrics(btnStop->font());
    const QSize stop = QSize(metrics.horizontalAdvance(btnStop->text()) + 16, metrics.height() + 2)
                           .expandedTo(designStop.size());
    const bool noted = !lblCannotStop->isHidden();
    if (!noted && designMessage.top() + needed + lineGap <= designStop.top() && stop == designStop.size()) {
        lblMessage->setGeometry(designMessage);
        btnStop->setGeometry(designStop);
        ProgressBar1->setGeometry(designBar);
        setFixedSize(designSize);
        return;
    }
    const int stopTop = std::max(designMessage.top() + needed + lineGap, noted ? 0 : designStop.top());
    const QRect message(designMessage.topLeft(), QSize(designMessage.width(), std::max(needed, stopTop - lineGap - designMessage.top())));
    const QRect button(QPoint(designStop.right() + 1 - stop.width(), stopTop), stop);
    // Why Stop is greyed, left of it on its row (and on the lines below where it is long).
    const int noteWidth = button.left() - lineGap - designMessage.left();
    const QRect note(QPoint(designMessage.left(), stopTop),
                     QSize(noteWidth, noted ? lblCannotStop->heightForWidth(noteWidth) : 0));
    lblCannotStop->setGeometry(note);
    const int above = std::max(button.bottom(), note.bottom());
    const QRect bar(QPoint(designBar.left(), above + 1 + barGap), designBar.size());
    lblMessage->setGeometry(message);
    btnStop->setGeometry(button);
    ProgressBar1->setGeometry(bar);
    setFixedSize(designSize.width(), bar.bottom() + 1 + bottomGap);
}

bool frmWait::event(QEvent* event)
{
    // A message set from outside asks for a new layout once it is on screen.
    if (event->type() == QEvent::LayoutRequest) fitMessage();
    return QDialog::event(event);
}

void frmWait::setIcon(const QPixmap& icon)
{
    // QLabel keeps an empty pixmap as "no picture".
    if (icon.isNull()) cvsIcon->clear();
    else cvsIcon->setPixmap(icon);
}

StopToken frmWait::startRun()
{
    StopToken token = newStopToken();
    attachStop(token);
    return token;
}

void frmWait::attachStop(const StopToken& token)
{
    if (!token) return;
    const bool known = std::any_of(stops_.begin(), stops_.end(), [&token](const auto& kept) {
        return !kept.owner_before(token) && !token.owner_before(kept);
    });
    if (!known) stops_.push_back(token);
}

void frmWait::Timer1_Action()
{
    close();
}

void frmWait::btnStop_Action()
{
    stopCommand = true;
    for (const auto& kept : stops_) {
        if (const StopToken token = kept.lock()) token->store(true);
    }
    Q_EMIT stopRequested();
    close();
}

void frmWait::showEvent(QShowEvent* event)
{
    // A plain show, without a place given by the caller, centres the window
    // over the main window.
    fitMessage();
    if (!testAttribute(Qt::WA_Moved)) {
        if (const QWidget* main = mysystem::mainWindow()) mysystem::placeOver(this, main);
    }
    QDialog::showEvent(event);
}

void frmWait::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // The focus goes back to the window the wait stood on, not to whichever
    // window the desktop picks.
    if (event->isAccepted() && (isActiveWindow() || !QApplication::activeWindow())) {
        if (QWidget* back = mysystem::workingWindow(); back && back != this) back->activateWindow();
    }
    // Released at once, not when the deferred delete comes round: the next
    // use must get a fresh window even before the event loop runs again.
    if (event->isAccepted() && current() == this) current() = nullptr;
}

namespace showProgress {

void showProgressMessage(const QString& message, int maximum, int value, const QPixmap& icon,
                         const StopToken& thread)
{
    if (value == maximum || maximum == 0) {
        frmWait::closeIfOpen();
        return;
    }
    frmWait* wait = frmWait::instance();
    wait->setMessage(message);
    wait->ProgressBar1->setMaximum(maximum);
    // A bar ignores a value outside its range; one past the end shows full.
    wait->ProgressBar1->setValue(std::clamp(value, wait->ProgressBar1->minimum(), wait->ProgressBar1->maximum()));
    wait->ProgressBar1->setVisible(true);
    wait->setIcon(icon);
    if (thread) {
        wait->btnStop->setVisible(true);
        wait->attachStop(thread);
        if (wait->stopCommand) thread->store(true);
    }
    if (wait->isVisible()) wait->repaint();
}

} // namespace showProgress

namespace frmWaitReporter {
namespace {

class WaitWindowReporter final : public progress::Reporter {
public:
    void showMessage(const QString& message) override
    {
        frmWait* wait = frmWait::instance();
        wait->setMessage(message);
        if (!wait->isVisible()) mysystem::centreMe(wait, modal_);
        wait->repaint();
    }

    void setModal(bool modal) override
    {
        modal_ = modal;
        // A window on screen takes the new modality when shown anew.
        if (frmWait::isOpen() && frmWait::instance()->isVisible()
            && frmWait::instance()->isModal() != modal)
            mysystem::centreMe(frmWait::instance(), modal_);
    }

    void setIcon(const QPixmap& icon) override { frmWait::instance()->setIcon(icon); }

    // A line saying why stands: this wait cannot stop either.
    void offerNoStop() override { frmWait::instance()->btnStop->setVisible(false); }

    void cannotStop(const QString& why) override { frmWait::instance()->setCannotStop(why); }

    void reserveRoom(const QString& longest) override { frmWait::instance()->reserveRoomFor(longest); }

    void setProgress(int maximum, int value) override
    {
        QProgressBar* bar = frmWait::instance()->ProgressBar1;
        bar->setMaximum(maximum);
        bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
        bar->setVisible(true);
    }

    void attachStop(const StopToken& token) override
    {
        if (!token) return;
        frmWait* wait = frmWait::instance();
        if (!wait->lblCannotStop->isHidden()) wait->setCannotStop(QString());
        wait->btnStop->setVisible(true);
        wait->attachStop(token);
        if (wait->stopCommand) token->store(true);
    }

    void close() override
    {
        modal_ = false;
        frmWait::closeIfOpen();
    }

    void showProgressMessage(const QString& message, int maximum, int value, const QPixmap& icon,
                             const StopToken& token) override
    {
        showProgress::showProgressMessage(message, maximum, value, icon, token);
    }

private:
    bool modal_ = false;
};

// What the desktop asks of the other windows while a wait window that blocks
// none of them shows, beside the user's input (which the wait keeps for
// later): a close asked from a title bar is put off until the waits are over,
// as every close inside a wait is; a drop is refused.
class DesktopRequestsPutOff final : public QObject {
public:
    explicit DesktopRequestsPutOff(const QWidget* wait) : wait_(wait) { qApp->installEventFilter(this); }
    ~DesktopRequestsPutOff() override { qApp->removeEventFilter(this); }
    DesktopRequestsPutOff(const DesktopRequestsPutOff&) = delete;
    DesktopRequestsPutOff& operator=(const DesktopRequestsPutOff&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close: {
            auto* window = qobject_cast<QWidget*>(watched);
            if (!event->spontaneous() || !window || !window->isWindow() || window == wait_) return false;
            event->ignore();
            guiWait::afterWaits(window, [window] { window->close(); });
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    const QWidget* wait_;
};

// What the user types into the other windows while a wait that offers Stop
// stands: that wait takes the user's input (for its Stop), so the keys
// meant for the other windows are kept here and handed to those windows, in
// the order typed, once the wait is over; a click or a turn of the wheel
// there is refused meanwhile, as a modal window refuses it.
class KeysKeptForAfter final : public QObject {
public:
    explicit KeysKeptForAfter(const QWidget* wait) : wait_(wait) { qApp->installEventFilter(this); }
    ~KeysKeptForAfter() override
    {
        qApp->removeEventFilter(this);
        for (Kept& key : kept_) {
            if (key.window) QCoreApplication::postEvent(key.window, key.event.release());
        }
    }
    KeysKeptForAfter(const KeysKeptForAfter&) = delete;
    KeysKeptForAfter& operator=(const KeysKeptForAfter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !event->spontaneous() || (wait_ && window == wait_->windowHandle())) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            kept_.push_back({window, std::unique_ptr<QEvent>(event->clone())});
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

private:
    struct Kept {
        QPointer<QWindow> window;
        std::unique_ptr<QEvent> event;
    };
    QPointer<const QWidget> wait_;
    std::vector<Kept> kept_;
};

// A wait of the GUI thread for another thread's work: the waiting goes on
// on a worker while the wait window shows the message and the event loop
// turns inside it until the worker hands back. A wait window already on
// screen (a run whose hand-back led here) keeps its run's text and Stop, and
// is made modal as before (Stop is hidden for the wait: nothing there takes
// a click meanwhile either).
//
// A plain wait offers nothing to click (no Stop), so what the user
// types or clicks meanwhile is kept queued by the event loop and delivered
// once the wait is over, through the desktop's own input path (shortcuts and
// menu keys included), as a busy program takes typing late rather than never.
// For that a wait window of its own shows without taking the keyboard focus,
// and not modal (the desktop would hand a modal window the focus): the keys
// stay addressed to the window the user typed into, and it stays the active
// one, instead of the wait window that is gone by the time they come.
class WaitWindowWaiter final : public guiWait::Waiter {
public:
    void wait(const QString& message, const guiWait::Until& until) override { (void)waitInWindow(message, until, {}); }

    // A wait the user may give up (another program holding the file): Stop
    // stands and takes its click, so the event loop takes the user's input,
    // and what is typed into the other windows is kept for after the wait
    // (KeysKeptForAfter); the work is looked at in slices, so that the worker
    // sees the Stop soon.
    bool waitOrStop(const QString& message, const guiWait::Until& until) override
    {
        return waitInWindow(message, until, newStopToken());
    }

private:
    static constexpr int stopSliceMs = 50;

    static bool waitInWindow(const QString& message, const guiWait::Until& until, const StopToken& stop)
    {
        const bool shownBefore = frmWait::isOpen() && frmWait::instance()->isVisible();
        frmWait* window = frmWait::instance();
        const QString textBefore = window->lblMessage->text();
        const bool stopBefore = window->btnStop->isVisible();
        // A run's window turns modal for the wait; one of an outer wait stays as it shows.
        const bool runsWindow = shownBefore && !window->testAttribute(Qt::WA_ShowWithoutActivating);
        if (!shownBefore) window->showWithoutFocus();
        const DesktopRequestsPutOff putOff(window);
        std::optional<KeysKeptForAfter> keysKept;
        if (stop) keysKept.emplace(window);
        QEventLoop loop;
        bool ended = false;
        background::Options own;
        own.handBackInWait = true;  // it ends this wait
        background::run<bool>(
            &loop,
            [until, stop](const std::atomic<bool>&, const background::Report&) {
                if (!stop) return until(-1);
                while (!stop->load()) {
                    if (until(stopSliceMs)) return true;
                }
                return false;
            },
            {},
            [&loop, &ended](background::Outcome<bool> outcome) {
                ended = outcome.result() && *outcome.result();
                loop.quit();
            },
            std::move(own));
        if (runsWindow) progress::setModal(true);
        else if (!shownBefore) progress::setModal(false);
        progress::showMessage(message);
        if (stop) progress::attachStop(stop);
        else progress::offerNoStop();
        loop.exec(stop ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if (shownBefore && frmWait::isOpen()) {
            progress::showMessage(textBefore);
            frmWait::instance()->btnStop->setVisible(stopBefore);
        } else {
            progress::close();
        }
        keysKept.reset();
        // The input kept meanwhile may wait in the desktop's queue with
        // nothing else to wake the event loop for it.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
        return ended;
    }
};

} // namespace

void install()
{
    progress::setReporter(std::make_unique<WaitWindowReporter>());
    guiWait::setWaiter(std::make_unique<WaitWindowWaiter>());
}

} // namespace frmWaitReporter
