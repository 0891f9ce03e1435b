#pragma once
// Takes the progress reports of one test instead of the wait window: keeps
// what the window would show now, every message in order, and can press
// Stop (from a report, through onReport, or between slices of a run).

#include "base/progress.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ScriptedProgress {
public:
    // What the wait window would show.
    struct Window {
        bool shown = false;
        QString message;
        bool barShown = false;
        int maximum = 0;
        int value = 0;
        bool iconShown = false;
        bool stopOffered = false;
        QString cannotStop;  // why Stop is greyed; empty: it is not
        bool modal = false;  // asked for before the window shows
    };

    ScriptedProgress() { previous_ = progress::setReporter(std::make_unique<Reporter>(*this)); }
    ~ScriptedProgress() { progress::setReporter(std::move(previous_)); }
    ScriptedProgress(const ScriptedProgress&) = delete;
    ScriptedProgress& operator=(const ScriptedProgress&) = delete;

    const Window& window() const { return window_; }
    // Every message reported, in order, repeats included.
    const QStringList& messages() const { return messages_; }
    // How often the window was closed.
    int closes() const { return closes_; }
    // How many reports came, of any kind.
    int reports() const { return reports_; }

    // Ends the step it was handed with: its destructor takes the step back,
    // so a step reading a test's locals never runs after that test's body
    // (a window the fixture closes afterwards may still report progress).
    class [[nodiscard]] ReportStep {
    public:
        explicit ReportStep(ScriptedProgress& owner) : owner_(&owner) {}
        ~ReportStep()
        {
            if (owner_) owner_->onReport_ = {};
        }
        ReportStep(ReportStep&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)) {}
        ReportStep(const ReportStep&) = delete;
        ReportStep& operator=(const ReportStep&) = delete;
        ReportStep& operator=(ReportStep&&) = delete;

    private:
        ScriptedProgress* owner_;
    };

    // Called after each report has been taken in, while the returned step
    // lives.
    ReportStep onReport(std::function<void()> step)
    {
        onReport_ = std::move(step);
        return ReportStep(*this);
    }

    // As the Stop button: raises every token attached since the window
    // opened, then closes the window.
    void pressStop()
    {
        for (const StopToken& token : tokens_) token->store(true);
        close();
    }

private:
    class Reporter final : public progress::Reporter {
    public:
        explicit Reporter(ScriptedProgress& owner) : owner_(owner) {}
        void showMessage(const QString& message) override
        {
            owner_.window_.shown = true;
            owner_.setMessage(message);
            owner_.reported();
        }
        void setIcon(const QPixmap& icon) override
        {
            owner_.window_.iconShown = !icon.isNull();
            owner_.reported();
        }
        void setProgress(int maximum, int value) override
        {
            owner_.setBar(maximum, value);
            owner_.reported();
        }
        void attachStop(const StopToken& token) override
        {
            owner_.attach(token);
            owner_.reported();
        }
        void cannotStop(const QString& why) override
        {
            owner_.window_.stopOffered = false;
            owner_.window_.cannotStop = why;
            owner_.reported();
        }
        void setModal(bool modal) override
        {
            owner_.window_.modal = modal;
            owner_.reported();
        }
        void close() override
        {
            owner_.close();
            owner_.reported();
        }
        // Closes at the end of the count; otherwise updates the window
        // without showing it.
        void showProgressMessage(const QString& message, int maximum, int value, const QPixmap& icon,
                                 const StopToken& token) override
        {
            if (value == maximum || maximum == 0) {
                owner_.close();
            } else {
                owner_.setMessage(message);
                owner_.setBar(maximum, value);
                owner_.window_.iconShown = !icon.isNull();
                owner_.attach(token);
            }
            owner_.reported();
        }

    private:
        ScriptedProgress& owner_;
    };

    void setMessage(const QString& message)
    {
        window_.message = message;
        messages_ << message;
    }
    void setBar(int maximum, int value)
    {
        window_.barShown = true;
        window_.maximum = maximum;
        window_.value = std::clamp(value, 0, std::max(maximum, 0));
    }
    void attach(const StopToken& token)
    {
        if (!token) return;
        window_.stopOffered = true;
        window_.cannotStop.clear();
        tokens_.push_back(token);
    }
    void close()
    {
        window_ = Window();
        tokens_.clear();
        ++closes_;
    }
    void reported()
    {
        ++reports_;
        if (onReport_) onReport_();
    }

    std::unique_ptr<progress::Reporter> previous_;
    Window window_;
    QStringList messages_;
    std::vector<StopToken> tokens_;
    int closes_ = 0;
    int reports_ = 0;
    std::function<void()> onReport_;
};
