#pragma once
// The compaction of the open herd's file after a change that freed much of
// it (the picture passes, a stored picture deleted, the Compress command):
// it runs through the runner (widgets/runinbackground.h) on a worker with
// the worker's own writing connection to the file, once the herd's
// connection has committed, while the herd's connection holds no transaction
// and reads nothing and the wait window is shown, modal. A refused
// compaction leaves the file as it was (it is one transaction) and is shown.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace db {
class Connection;
}

namespace backgroundCompaction {

// What a refused compaction shows, made from the database's message.
using FailureText = std::function<QString(const QString& error)>;

// The wait window's report of a compaction that has written `written` of
// the `size` bytes the compacted file will have: the step, the megabytes
// and a bar in thousandths.
void reportCompaction(qint64 written, qint64 size, const std::function<void(const QString& line, int maximum, int value)>& report);
QString compactionLine(qint64 written, qint64 size);

// Compacts the file of `herd`, opened under `key`, then calls `then` on the
// GUI thread with whether it was compacted (not at all when the file or
// `owner` closed meanwhile). A refusal is shown through `failureText` first.
void compact(const std::shared_ptr<db::Connection>& herd, const QByteArray& key, QObject* owner,
             FailureText failureText, std::function<void(bool compacted)> then);

} // namespace backgroundCompaction
