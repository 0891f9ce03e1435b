#pragma once
// Namesakes a child's parent name may find: each road that links parents by
// name (database import, CSV import, the Relink Parents repair) runs them.
// The namesakes are stored in this order, so the first has the lowest id;
// each is told apart by its colour.
#include "data/db/database.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace namesakeCases {

struct Namesake {
    const char* sex;
    const char* dob; // "" for unknown
    const char* colour;
};

struct Case {
    const char* what;
    bool dam;             // the name is the dam's (`pd`), else the sire's (`ps`)
    const char* childDob; // "" for unknown
    std::vector<Namesake> namesakes;
    const char* linkedColour; // the namesake linked; "" for an empty link
};

// The parent's name in every case.
inline QString parentName()
{
    return QStringLiteral("Max");
}

inline std::vector<Case> cases()
{
    return {
        {"a male born before beside a lower-id female", false, "2023-05-01",
         {{"female", "2020-01-01", "wrong"}, {"male", "2020-01-01", "right"}}, "right"},
        {"a female dam beside a lower-id male", true, "2023-05-01",
         {{"male", "2020-01-01", "wrong"}, {"female", "2021-01-01", "right"}}, "right"},
        {"an older male beside a lower-id younger one", false, "2023-05-01",
         {{"male", "2024-01-01", "young"}, {"male", "2019-01-01", "old"}}, "old"},
        {"only a female for the sire", false, "2023-05-01", {{"female", "2020-01-01", "wrong"}}, ""},
        {"only a male for the dam", true, "2023-05-01", {{"male", "2020-01-01", "wrong"}}, ""},
        {"only one born on the child's day", false, "2023-05-01", {{"male", "2023-05-01", "young"}}, ""},
        {"only one born after the child", true, "2023-05-01", {{"female", "2024-02-01", "young"}}, ""},
        {"the parent's date unknown", false, "2023-05-01", {{"male", "", "undated"}}, "undated"},
        {"the child's date unknown", true, "", {{"female", "2024-02-01", "undated"}}, "undated"},
        {"the right sex before an unknown one", false, "2023-05-01",
         {{"undefined", "2020-01-01", "unknown"}, {"male", "2020-01-01", "right"}}, "right"},
        {"one of unknown sex", true, "2023-05-01", {{"undefined", "2020-01-01", "unknown"}}, "unknown"},
    };
}

// The child's stored parent name column and link column.
inline QString nameColumn(const Case& c)
{
    return c.dam ? QStringLiteral("pd") : QStringLiteral("ps");
}
inline QString idColumn(const Case& c)
{
    return c.dam ? QStringLiteral("motherId") : QStringLiteral("fatherId");
}

// The namesakes stored in the herd; the highest id then.
inline qint64 addNamesakes(db::Connection& herd, const Case& c)
{
    for (const Namesake& namesake : c.namesakes)
        EXPECT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name, sex, dob, colour) VALUES (?, ?, ?, ?)"),
                              {parentName(), QLatin1String(namesake.sex), QLatin1String(namesake.dob),
                               QLatin1String(namesake.colour)}))
            << herd.lastError().toStdString();
    return herd.lastInsertId();
}

// The namesakes and then the child "Pup" naming the parent; the highest id
// before the child.
inline qint64 addNamesakesAndChild(db::Connection& herd, const Case& c)
{
    const qint64 above = addNamesakes(herd, c);
    EXPECT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name, sex, dob, %1) VALUES ('Pup', 'male', ?, ?)")
                              .arg(nameColumn(c)),
                          {QLatin1String(c.childDob), parentName()}));
    return above;
}

inline QString childValue(db::Connection& herd, const QString& sql)
{
    db::Statement statement = herd.prepare(sql);
    return statement.step() == db::Statement::Step::Row ? statement.text(0) : QStringLiteral("<none>");
}

// Pup's parent is the namesake of the case, or none with the name kept.
inline void expectLinked(db::Connection& herd, const Case& c)
{
    EXPECT_EQ(childValue(herd, QStringLiteral("SELECT coalesce(p.colour, '') FROM tree c LEFT JOIN tree p "
                                              "ON p.id = c.%1 WHERE c.name = 'Pup'")
                                   .arg(idColumn(c))),
              QLatin1String(c.linkedColour))
        << c.what;
    EXPECT_EQ(childValue(herd, QStringLiteral("SELECT %1 FROM tree WHERE name = 'Pup'").arg(nameColumn(c))),
              parentName())
        << c.what;
    if (*c.linkedColour == '\0') {
        EXPECT_EQ(childValue(herd, QStringLiteral("SELECT coalesce(%1, '') FROM tree WHERE name = 'Pup'").arg(idColumn(c))),
                  QString())
            << c.what;
    }
}

inline bool refused(const Case& c)
{
    return *c.linkedColour == '\0';
}

inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

} // namespace namesakeCases
