#pragma once
// The open database, the documents folder and the animal for the tests of
// the report and list files; a desktop hand-off (there should be none) is
// caught.

#include "data/animals/animal.h"
#include "data/db/user.h"
#include "engine/reports/animalpdf.h"
#include "engine/reports/listsource.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/urlcatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A list of `rows` rows over the columns given as (heading, width).
inline ListTable fixtureList(const std::vector<std::pair<QString, int>>& columns, int rows)
{
    ListTable list;
    for (const auto& [heading, width] : columns) list.columns.push_back({heading, width});
    for (int row = 0; row < rows; ++row) {
        ListTable::Row r;
        for (size_t column = 0; column < columns.size(); ++column)
            r.cells << QStringLiteral("r%1c%2").arg(row).arg(column);
        list.rows.push_back(r);
    }
    return list;
}

// A report source of fixture lists, one per section code.
class FixtureSource final : public pdfs::ReportSource {
public:
    std::map<qint64, ListTable> lists;
    QString individual = QStringLiteral("As shown on the tab");
    QString chosenTemplate;
    std::vector<std::pair<qint64, bool>> asked;

    QString individualText() override { return individual; }
    const ListSource* sectionList(qint64 code, bool fromTab) override
    {
        asked.emplace_back(code, fromTab);
        const auto found = lists.find(code);
        return found == lists.end() ? nullptr : &found->second;
    }
    pdfs::ChartPicture weightChartPicture() override { return {charts::ChartState{}, QSizeF(690, 230), nullptr}; }
    QString templateName() override { return chosenTemplate; }
};

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        documentFolder = folder.filePath(QStringLiteral("Docfiles"));
        ASSERT_TRUE(QDir().mkpath(documentFolder));
        user.breeder = QStringLiteral("Hill Farm");
        user.storePhotos = QStringLiteral("False");
    }

    // Makes the animal the one the files are written for.
    QString addAnimal(const QString& prefix, const QString& name, const QString& sex,
                      const QString& health = QString())
    {
        EXPECT_TRUE(database.exec(QStringLiteral("INSERT INTO tree (prefix, name, sex, health) VALUES (?, ?, ?, ?)"),
                                  {prefix, name, sex, health}));
        const QString id = QString::number(database.connection().lastInsertId());
        choose(id);
        return id;
    }
    void choose(const QString& id)
    {
        animal = std::make_shared<Animal>();
        animal->setAnimal(database.connection(), User(), id, true, nullptr);
    }

    // The animal's documents folder; an older file of the same name gives
    // way when `replaceAnswer` says so, and each question is noted.
    pdfs::DocumentTarget target()
    {
        return {animal, documentFolder, [this](const QString& existing, const QString& instead) {
                    replaceAsked.emplace_back(QFileInfo(existing).fileName(), QFileInfo(instead).fileName());
                    if (whileAsked) whileAsked();
                    return replaceAnswer;
                }};
    }

    // The herd the reports are made from: the database and the settings record.
    Herd herd() const { return Herd(database.shared(), settingsRecord, HerdFolders::under(folder.path())); }

    QString docfiles(const QString& path) const { return QDir(documentFolder).filePath(path); }

    // The herd's settings record the reports are made with.
    std::shared_ptr<User> settingsRecord = std::make_shared<User>();
    User& user = *settingsRecord;
    std::shared_ptr<Animal> animal;
    bool replaceAnswer = false;
    std::vector<std::pair<QString, QString>> replaceAsked;  // (existing, instead) file names
    // Runs while the question is open, as the events of its wait would.
    std::function<void()> whileAsked;
    TestDatabase database;
    QTemporaryDir folder;
    QString documentFolder;  // Docfiles in `folder`, made before each test
    UrlCatcher desktop;
    ScriptedMessages messages;
};
