#pragma once
// The search for lost database files: walks a folder tree in a worker thread,
// collects the files whose names match a pattern and hands the list back to
// the thread that started it. Nothing here touches a window.

#include "base/backgroundrun.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class LostFileSearch : public QObject {
    Q_OBJECT
public:
    struct FoundFile {
        QString path;
        QDateTime lastModified;
        qint64 size = 0;
    };

    struct Result {
        int errorCode = 0;     // errno when the folder could not be searched at all
        bool stopped = false;  // ended early, by stop() or the time limit
        bool timedOut = false;
        QList<FoundFile> files;  // sorted by path, letter case ignored
    };

    // The longest a search may walk before it gives what it found so far.
    static constexpr int defaultTimeoutMs = 100000;

    // A search destroyed while it walks raises the walk's stop token; its
    // result is dropped.
    explicit LostFileSearch(QObject* parent = nullptr);

    // Starts walking rootFolder and its sub-folders (links are not followed)
    // for files whose names match the wildcard pattern, letter case ignored.
    // Returns false when a search of this object is already running.
    bool start(const QString& rootFolder, const QString& pattern, int timeoutMs = defaultTimeoutMs);
    // Asks the running walk to end; finished() still comes, marked stopped.
    void stop();
    bool isRunning() const;

    // The walk itself, as the worker runs it.
    static Result walk(const QString& rootFolder, const QString& pattern,
                       const std::atomic<bool>& stopToken, QDeadlineTimer deadline);

    // One line for the result window: full path, last change and size.
    static QString describe(const FoundFile& file);

Q_SIGNALS:
    void finished(const LostFileSearch::Result& result);

private:
    void deliver(background::Outcome<Result> outcome);

    background::Run<Result> run_;
    bool stopRequested_ = false;
};

Q_DECLARE_METATYPE(LostFileSearch::Result)
