// Files and addresses handed to the desktop: what the user is told when the
// desktop opens nothing, and that nothing is said when it opens them.
#include "base/desktop.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"

#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

const QString written = QStringLiteral("/home/breeder/Docfiles/Oak_Bella/Matings - All Records.pdf");
const QUrl help(QStringLiteral("https://example.org/Help.pdf"));

TEST(Desktop, AWrittenFileNothingOpensSaysWhereItWasSaved)
{
    ScriptedMessages messages;
    ClosedDesktop closed;
    EXPECT_FALSE(desktop::showWrittenFile(written));
    EXPECT_EQ(closed.urls, QList<QUrl>{QUrl::fromLocalFile(written)});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Saved as ") + QDir::toNativeSeparators(written)});
}

TEST(Desktop, AnAddressNothingOpensIsNamedInTheMessage)
{
    ScriptedMessages messages;
    ClosedDesktop closed;
    EXPECT_FALSE(desktop::openAddress(help));
    EXPECT_EQ(closed.urls, QList<QUrl>{help});
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The address could not be opened: https://example.org/Help.pdf")});
}

TEST(Desktop, WhatTheDesktopOpensIsNotTalkedAbout)
{
    ScriptedMessages messages;
    UrlCatcher desktopThatOpens;
    EXPECT_TRUE(desktop::showWrittenFile(written));
    EXPECT_TRUE(desktop::openAddress(help));
    EXPECT_EQ(desktopThatOpens.urls, (QList<QUrl>{QUrl::fromLocalFile(written), help}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(Desktop, TheOffscreenDesktopOpensNothingAndSaysSo)
{
    // The desktop the tests run on has no viewer: the real hand-over fails.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "a desktop with viewers";
    ScriptedMessages messages;
    EXPECT_FALSE(desktop::showWrittenFile(written));
    EXPECT_EQ(messages.texts().size(), 1);
}

} // namespace
