#pragma once
// Animals whose parent names would make one of them its own ancestor, and a
// family without such a loop: each road that links parents by name (the
// database, CSV and web page imports, the Relink Parents repair) runs them.
// The animals are stored in the order listed, so that the links of a loop
// taken first are the same on every road; none has a birth date, so that
// nothing but the loop refuses a link.
#include "base/validate.h"
#include "data/db/database.h"
#include "data/repair/namerelink.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace parentLoopCases {

struct Animal {
    const char* name; // as it reads
    const char* sex;
    const char* sire; // the names it gives its parents, "" for none
    const char* dam;
};

struct Case {
    const char* what;
    std::vector<Animal> animals;
    QStringList linked;  // "Child sire Parent", "Child dam Parent"
    QStringList refused; // "Child: sire Parent", as the lines name them
};

inline std::vector<Case> cases()
{
    return {
        {"itself as its dam", {{"Ruby", "female", "", "Ruby"}}, {}, {"Ruby: dam Ruby"}},
        {"itself as its sire, under a name with an ampersand",
         {{"Nettle Pride & Joy", "male", "Nettle Pride & Joy", ""}},
         {},
         {"Nettle Pride & Joy: sire Nettle Pride & Joy"}},
        {"two naming each other as sire",
         {{"Max", "male", "Rex", ""}, {"Rex", "male", "Max", ""}},
         {"Max sire Rex"},
         {"Rex: sire Max"}},
        {"a loop of three",
         {{"Max", "male", "Rex", ""}, {"Rex", "male", "Tor", ""}, {"Tor", "male", "Max", ""}},
         {"Max sire Rex", "Rex sire Tor"},
         {"Tor: sire Max"}},
        {"a loop through a sire and a dam",
         {{"Ruby", "female", "Max", ""}, {"Max", "male", "", "Ruby"}},
         {"Ruby sire Max"},
         {"Max: dam Ruby"}},
        {"half siblings as parents, no loop",
         {{"Pup", "male", "Max", "Ruby"}, {"Max", "male", "Rex", ""}, {"Ruby", "female", "Rex", ""}, {"Rex", "male", "", ""}},
         {"Max sire Rex", "Pup dam Ruby", "Pup sire Max", "Ruby sire Rex"},
         {}},
    };
}

// The line the summary and the log give a refused parent.
inline QString refusedLine(const QString& refused)
{
    return refused + QStringLiteral(" not linked (an animal cannot be its own ancestor)");
}

// The links of the herd as "Child sire Parent", sorted; each animal's
// parent names kept as the case gave them.
inline void expectLinked(db::Connection& herd, const Case& c)
{
    db::Statement rows = herd.prepare(QStringLiteral(
        "SELECT c.name, coalesce(c.ps, ''), coalesce(c.pd, ''), s.name, d.name FROM tree c "
        "LEFT JOIN tree s ON s.id = c.fatherId LEFT JOIN tree d ON d.id = c.motherId ORDER BY c.id"));
    ASSERT_TRUE(rows.isValid()) << herd.lastError().toStdString();
    QStringList linked;
    int row = 0;
    while (rows.step() == db::Statement::Step::Row) {
        const QString child = validate::rpa(rows.text(0));
        if (!rows.isNull(3)) linked << child + QStringLiteral(" sire ") + validate::rpa(rows.text(3));
        if (!rows.isNull(4)) linked << child + QStringLiteral(" dam ") + validate::rpa(rows.text(4));
        ASSERT_LT(row, static_cast<int>(c.animals.size())) << c.what;
        const Animal& animal = c.animals[static_cast<size_t>(row++)];
        EXPECT_EQ(child, QString::fromUtf8(animal.name)) << c.what;
        EXPECT_EQ(validate::rpa(rows.text(1)), QString::fromUtf8(animal.sire)) << c.what;
        EXPECT_EQ(validate::rpa(rows.text(2)), QString::fromUtf8(animal.dam)) << c.what;
    }
    EXPECT_EQ(row, static_cast<int>(c.animals.size())) << c.what;
    linked.sort();
    EXPECT_EQ(linked, c.linked) << c.what;
}

// The refused parents as their lines.
inline QStringList lines(const std::vector<convert::RefusedParent>& refused)
{
    QStringList lines;
    for (const convert::RefusedParent& one : refused) lines << convert::refusedParentLine(one);
    return lines;
}

inline QStringList expectedLines(const Case& c)
{
    QStringList lines;
    for (const QString& refused : c.refused) lines << refusedLine(refused);
    return lines;
}

// What the user is told: nothing of a loop without one; else the count
// and a line for each refused parent, as it reads.
inline void expectTold(const QString& told, const Case& c)
{
    if (c.refused.isEmpty()) {
        EXPECT_FALSE(told.contains(QStringLiteral("parents not linked"))) << told.toStdString();
        return;
    }
    EXPECT_TRUE(told.contains(QString::number(c.refused.size())
                              + QStringLiteral(" parents not linked: an animal cannot be its own ancestor")))
        << told.toStdString();
    const QStringList toldLines = told.split(QLatin1Char('\n'));
    for (const QString& line : expectedLines(c)) EXPECT_TRUE(toldLines.contains(line)) << line.toStdString() << "\n" << told.toStdString();
}

// The error log holds each refused parent's line under the source.
inline void expectLogged(const QString& log, const QString& source, const Case& c)
{
    const QStringList logLines = log.split(QLatin1Char('\n'));
    for (const QString& line : expectedLines(c))
        EXPECT_TRUE(logLines.contains(source + QStringLiteral(": ") + line)) << line.toStdString() << "\n" << log.toStdString();
    if (c.refused.isEmpty()) {
        EXPECT_FALSE(log.contains(QStringLiteral("not linked"))) << log.toStdString();
    }
}

inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

} // namespace parentLoopCases
