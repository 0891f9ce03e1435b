#include "base/progress.h"

StopToken newStopToken() { return std::make_shared<std::atomic<bool>>(false); }

namespace progress {
namespace {

std::unique_ptr<Reporter>& installed()
{
    static std::unique_ptr<Reporter> reporter;
    return reporter;
}

template <typename Call>
void report(Call&& call)
{
    if (const auto& reporter = installed()) call(*reporter);
}

} // namespace

void showMessage(const QString& message) { report([&](Reporter& r) { r.showMessage(message); }); }
void setIcon(const QPixmap& icon) { report([&](Reporter& r) { r.setIcon(icon); }); }
void setProgress(int maximum, int value) { report([&](Reporter& r) { r.setProgress(maximum, value); }); }
void attachStop(const StopToken& token) { report([&](Reporter& r) { r.attachStop(token); }); }
void close() { report([](Reporter& r) { r.close(); }); }
void setModal(bool modal) { report([modal](Reporter& r) { r.setModal(modal); }); }

void showProgressMessage(const QString& message, int maximum, int value, const QPixmap& icon,
                         const StopToken& token)
{
    report([&](Reporter& r) { r.showProgressMessage(message, maximum, value, icon, token); });
}

std::unique_ptr<Reporter> setReporter(std::unique_ptr<Reporter> reporter)
{
    std::swap(installed(), reporter);
    return reporter;
}

} // namespace progress
