/*
 * Cuts, trims and counts texts, and rids lists of their duplicates. Both list functions first let
 * sortCaseBlind() bring entries that sameText() calls equal next to each other, so comparing
 * neighbours finds every duplicate. They change the caller's list in place.
 */
#include "base/mysystem_text.h"

#include "base/validate.h"

#include <algorithm>

namespace mysystem {
namespace {

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A stable sort, so that entries differing in letter case only keep their
// order and the same one survives every time.
void sortCaseBlind(QStringList& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

} // namespace

QString getLastWord(const QString& text)
{
    // split() gives at least one part even for an empty text, so constLast() has something to
    // return.
    return text.split(QLatin1Char(' ')).constLast();
}

QString getBracketContents(const QString& text)
{
    const qsizetype start = text.indexOf(QLatin1Char('[')) + 1;
    const qsizetype end = text.indexOf(QLatin1Char(']'));
    // Without a "]" end is -1, and a length of -1 would make mid() run to the end of the text.
    if (end < start) return {};
    return validate::rpa(text.mid(start, end - start), false);
}

QString trimUnderslashFromBeginning(const QString& text)
{
    return text.startsWith(QLatin1Char('_')) ? text.mid(1) : text;
}

QString trimComma(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1Char(',')) ? trimmed.mid(1) : trimmed;
}

void appendSentence(QString& message, const QString& sentence)
{
    if (!message.isEmpty() && !message.back().isSpace()) message += QLatin1Char(' ');
    message += sentence;
}

int countCommas(const QString& text, const QString& delimiter)
{
    // front() needs a character to return, so this check must come first.
    if (delimiter.size() != 1) return 0;
    const QChar wanted = delimiter.front().toCaseFolded();
    return static_cast<int>(
        std::count_if(text.cbegin(), text.cend(), [wanted](QChar c) { return c.toCaseFolded() == wanted; }));
}

void SortAndDeleteDuplicates(QStringList& list)
{
    sortCaseBlind(list);
    // Going backwards, a removal shifts only entries already compared: a, A, b loses a and keeps
    // A.
    for (qsizetype i = list.size() - 2; i >= 0; --i) {
        if (sameText(list.at(i), list.at(i + 1))) list.removeAt(i);
    }
}

QStringList& removeArrayDuplicates(QStringList& list)
{
    sortCaseBlind(list);
    qsizetype i = 0;
    // The signed size makes this -1 for an empty list, which ends the loop at once.
    while (i < list.size() - 1) {
        if (sameText(list.at(i), list.at(i + 1))) {
            list.removeAt(i);  // and look at the same index again
        } else {
            ++i;
        }
    }
    return list;
}

} // namespace mysystem
