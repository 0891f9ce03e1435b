#pragma once
// Another herd's file with a history to bring along: Rex and Ch Bella, her
// weights (one dated in display form), treatments, journal note, sale,
// finance row, show, a mating with Rex and a pictures row (a JPEG in slot 0,
// a BMP in slot 3 captioned "Bo`s", a cut-off JPEG in slot 5); three
// templates (one with a background picture) and two contacts.
#include "data/db/database.h"

#include <QBuffer>
#include <QImage>
#include <QString>
#include <QVariantList>

#include <gtest/gtest.h>

namespace herdHistory {

struct Ids {
    QString rex;
    QString bella;
};

inline QByteArray pictureBytes(const char* format, QColor colour)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, format));
    return bytes;
}

inline void insert(db::Connection& source, const QString& sql, const QVariantList& values)
{
    EXPECT_TRUE(source.exec(sql, values)) << source.lastError().toStdString() << " " << sql.toStdString();
}

inline void addTemplate(db::Connection& source, const QString& name, const QString& background,
                        const QVariant& picture = {})
{
    insert(source,
           QStringLiteral("INSERT INTO print (Name, FontName, genPicSize, background, backgroundPic, logoPic, plainText, "
                          "overlay) VALUES (?, 'Arial', '40', ?, ?, ?, 'True', 'True')"),
           {name, background, picture, pictureBytes("PNG", Qt::blue)});
}

// The history, added to a source whose tables exist.
inline Ids addHistory(db::Connection& source)
{
    Ids ids;
    insert(source, QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Rex', 'Male')"), {});
    ids.rex = QString::number(source.lastInsertId());
    insert(source, QStringLiteral("INSERT INTO tree (prefix, name, sex, fatherId) VALUES ('Ch', 'Bella', 'Female', ?)"),
           {ids.rex});
    ids.bella = QString::number(source.lastInsertId());
    const QString bella = ids.bella;

    for (const auto& [date, time, weight] : {std::tuple{"2024-03-01", "08:00", "410"},
                                             std::tuple{"5/3/2024", "08:30", "425"},
                                             std::tuple{"2024-03-09", "", "431"}})
        insert(source,
               QStringLiteral("INSERT INTO weights (nameId, name, weightDate, weightTime, weight, pregnant, notes) "
                              "VALUES (?, 'old name', ?, ?, ?, 'Yes', 'kept there')"),
               {bella, QLatin1String(date), QLatin1String(time), QLatin1String(weight)});
    insert(source,
           QStringLiteral("INSERT INTO vaccinations (nameId, name, dueDate, vaccination, done, category, notes) "
                          "VALUES (?, 'x', '2024-04-01', 'Worming', 'True', 'Health', 'vet`s advice')"),
           {bella});
    insert(source,
           QStringLiteral("INSERT INTO vaccinations (nameId, name, dueDate, vaccination, done) "
                          "VALUES (?, 'x', '2024-05-01', 'Mites', '')"),
           {bella});
    insert(source,
           QStringLiteral("INSERT INTO journal (nameId, name, journalDate, journalTime, note) "
                          "VALUES (?, 'x', '2024-02-02', '10:00', 'Bella`s first show')"),
           {bella});
    insert(source,
           QStringLiteral("INSERT INTO soldStock (nameId, Offspring, SoldTo, Notes, Price, DateSold, Deposit) "
                          "VALUES (?, 'x', 'Ann', 'paid', '120', '2024-06-01', '20')"),
           {bella});
    insert(source,
           QStringLiteral("INSERT INTO expenditure (nameId, name, expense_date, details, expense, income, category) "
                          "VALUES (?, 'x', '5/3/2024', 'Feed', '12', '', 'Food')"),
           {bella});
    insert(source,
           QStringLiteral("INSERT INTO shows (nameId, name, show, showDate, class, competitorNum, place, judge, awards, "
                          "points) VALUES (?, 'x', 'Spring', '2024-04-20', 'Adult', '7', '1', 'Smith', 'BIS', '5')"),
           {bella});
    insert(source,
           QStringLiteral("INSERT INTO breeding (fatherId, motherId, Boar, Sow, breed, numBoars, numSows, notes, mated, "
                          "born, due) VALUES (?, ?, 'Rex', 'Ch Bella', 'Rex', '2', '3', 'easy', '5/3/2024', "
                          "'2024-05-01', '2024-04-30')"),
           {ids.rex, bella});
    const QByteArray jpeg = pictureBytes("JPG", Qt::red);
    insert(source,
           QStringLiteral("INSERT INTO pictures (nameId, name, pic0, pic0caption, pic3, pic3caption, pic5, pic5caption) "
                          "VALUES (?, 'x', ?, 'Head', ?, 'Bo`s', ?, 'cut')"),
           {bella, jpeg, pictureBytes("BMP", Qt::green), jpeg.left(jpeg.size() / 3)});

    addTemplate(source, QStringLiteral("Show"), QStringLiteral("None"));
    addTemplate(source, QStringLiteral("Club`s"), QStringLiteral("Paper"), pictureBytes("JPG", Qt::yellow));
    addTemplate(source, QStringLiteral("Plain"), QStringLiteral("None"));
    insert(source,
           QStringLiteral("INSERT INTO contacts (name, address, city, state, country, postcode, phone, email, notes, "
                          "category, organisation) VALUES ('Ann Lee', '1 Road', 'Leeds', 'Yorks', 'UK', 'LS1', '123', "
                          "'ann@example.org', 'buyer', 'Buyer', 'Cavy Club')"),
           {});
    insert(source, QStringLiteral("INSERT INTO contacts (name, city, organisation) VALUES ('Bob Hill', 'York', 'Farm')"),
           {});
    return ids;
}

} // namespace herdHistory
