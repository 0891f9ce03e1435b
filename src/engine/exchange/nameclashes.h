#pragma once
// The similar-name test of the text imports: a row whose name the herd or an
// earlier row of the same file already holds (letter case ignored, stored
// form) is added only when the user says Yes to the question that lists
// them. The herd's names are read once, so a large file asks one query per
// clash, not per row.
#include "data/db/useranswers.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace db {
class Connection;
}

namespace exchange {

class NameClashes {
public:
    // `confirm` asks the question; none: every clash is left out.
    explicit NameClashes(userAnswers::Confirm confirm) : confirm_(std::move(confirm)) {}
    // False when the herd's names cannot be read (`error` then says why).
    bool load(db::Connection& connection, QString& error);
    // Whether the row goes in: true without a clash or when the user agrees.
    // The prefix and name as the user reads them; `storedName` as stored. The
    // question lists the clashing animals of `connection`, the herd loaded.
    bool allowed(db::Connection& connection, const QString& prefix, const QString& name, const QString& storedName);
    // Notes a row that goes in, for the rows after it.
    void add(const QString& storedName, const QString& shownName);

private:
    userAnswers::Confirm confirm_;
    QSet<QString> herd_;
    QHash<QString, QString> earlier_; // stored name, lower case -> lines of names
};

} // namespace exchange
