#pragma once
// The one way a handler keeps an error from ending the program: the work
// runs, and an exception it throws is written to the error log under the
// handler's name (and shown where the handler shows its messages when asked),
// never dropped. Handlers that must go on after a failure wrap their work in
// guarded::run instead of a try/catch of their own.

#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace guarded {

enum class Report {
    Log,        // the error log only: a step the user did not ask for
    LogAndShow, // also told in a message box: a command the user gave
};

// Writes the failure of `source` to the log, and shows it when asked.
void reportFailure(const QString& source, const QString& what, Report report);

// Runs the work; true when it ran through, false when it threw (reported).
template <typename Work>
bool run(const char* source, Work&& work, Report report = Report::Log)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        reportFailure(QString::fromLatin1(source), QString::fromLocal8Bit(error.what()), report);
    } catch (...) {
        reportFailure(QString::fromLatin1(source), QStringLiteral("unknown error"), report);
    }
    return false;
}

// The work's value, or `fallback` when it threw (reported).
template <typename Work, typename Value = std::invoke_result_t<Work>>
Value valueOr(const char* source, Value fallback, Work&& work, Report report = Report::Log)
{
    std::optional<Value> value;
    if (run(source, [&] { value.emplace(std::forward<Work>(work)()); }, report)) return std::move(*value);
    return fallback;
}

} // namespace guarded
