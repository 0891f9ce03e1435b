// Two copies of the program on one herd (a folder two computers share), each
// with its own home and user folders, saving a new animal at the same moment
// again and again: every save of both is stored, none refused or lost. Each
// copy is this test program run again as a child, the wait window of the
// program installed, saving through the record window's save of a new animal.
#include "data/records/animalsave.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "widgets/publicvar.h"

#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int rounds = 20;
const char* const pathVariable = "OSTREVANE_TWO_COPIES_FILE";
const char* const copyVariable = "OSTREVANE_TWO_COPIES_NAME";
const char* const meetVariable = "OSTREVANE_TWO_COPIES_MEET";

// Both copies reach round `round`: each leaves its mark and waits for the
// other's, so that their saves start together.
void meet(const QDir& place, const QString& self, const QString& other, int round)
{
    QFile mark(place.filePath(QStringLiteral("%1-%2").arg(self).arg(round)));
    if (!mark.open(QIODevice::WriteOnly)) return;
    mark.close();
    const QString theirs = place.filePath(QStringLiteral("%1-%2").arg(other).arg(round));
    while (!QFile::exists(theirs)) QThread::yieldCurrentThread();
}

// One copy: run only as a child of the test below.
TEST(TwoCopies, OneCopySavesAtEachMeeting)
{
    const QString path = qEnvironmentVariable(pathVariable);
    if (path.isEmpty()) GTEST_SKIP() << "run as one of the two copies only";
    const QString self = qEnvironmentVariable(copyVariable);
    const QString other = self == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
    const QDir place(qEnvironmentVariable(meetVariable));
    PublicVarGuard guard;
    QTemporaryDir ownFolders;
    ASSERT_TRUE(ownFolders.isValid());
    publicVar.VelmoranFolder = ownFolders.path();
    publicVar.appDataFolder = ownFolders.filePath(QStringLiteral("appdata"));
    ScriptedMessages shown;

    auto connection = std::make_shared<db::Connection>();
    ASSERT_TRUE(connection->open(path, TestDatabase::key)) << connection->lastError().toStdString();
    User settings;
    settings.getSettings(*connection, User::ProgramDates::FollowCountry);
    for (int round = 0; round < rounds; ++round) {
        meet(place, self, other, round);
        AnimalForm form;
        form.name = QStringLiteral("%1-%2").arg(self).arg(round);
        form.sex = QStringLiteral("Undefined");
        const std::optional<QString> id = animalRecord::insertAnimal(*connection, settings, form);
        EXPECT_TRUE(id.has_value()) << "round " << round << ": " << shown.texts().join('|').toStdString();
    }
    EXPECT_EQ(shown.texts(), QStringList{});
    connection->close();
}

TEST(TwoCopies, BothSaveAtTheSameMomentAndEverySaveIsStored)
{
    if (!qEnvironmentVariable(pathVariable).isEmpty()) GTEST_SKIP() << "a copy starts no copies";
    TestDatabase t;
    const QString path = t.path();
    t.connection().close();
    QTemporaryDir meeting;
    ASSERT_TRUE(meeting.isValid());

    std::vector<std::unique_ptr<QProcess>> copies;
    for (const char* name : {"A", "B"}) {
        auto copy = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(pathVariable), path);
        environment.insert(QString::fromLatin1(copyVariable), QString::fromLatin1(name));
        environment.insert(QString::fromLatin1(meetVariable), meeting.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        copy->setProcessEnvironment(environment);
        copy->setProcessChannelMode(QProcess::MergedChannels);
        copy->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=TwoCopies.OneCopySavesAtEachMeeting")});
        ASSERT_TRUE(copy->waitForStarted(-1)) << copy->errorString().toStdString();
        copies.push_back(std::move(copy));
    }
    for (const auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(-1));
        const QByteArray output = copy->readAll();
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0) << output.toStdString();
    }

    db::Connection reader;
    ASSERT_TRUE(reader.open(path, TestDatabase::key));
    for (const char* name : {"A", "B"}) {
        db::Statement count = reader.prepare(QStringLiteral("SELECT count(*) FROM tree WHERE name LIKE ?"));
        ASSERT_TRUE(count.bindAll({QStringLiteral("%1-%").arg(QLatin1String(name))}));
        ASSERT_EQ(count.step(), db::Statement::Step::Row);
        EXPECT_EQ(count.integer(0), rounds) << "saves of copy " << name << " lost";
    }
    db::Statement check = reader.prepare(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_EQ(check.step(), db::Statement::Step::Row);
    EXPECT_EQ(check.text(0), QStringLiteral("ok"));
}

} // namespace
