#include "data/certificate/logostore.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage filled(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image;
}

TEST(LogoStore, TheHerdGivenKeepsTheLogoWhileAnotherIsTheProgramsOwn)
{
    ScriptedMessages shown;
    TestDatabase herd;
    TestDatabase other;  // now the program's connection
    ASSERT_TRUE(logoStore::store(herd.connection(), herd.herd().user(), filled(40, 20)));
    EXPECT_EQ(logoStore::read(herd.connection()).value_or(QImage()).size(), QSize(40, 20));
    EXPECT_TRUE(logoStore::read(other.connection()).value_or(QImage(1, 1, QImage::Format_RGB32)).isNull());

    ASSERT_TRUE(logoStore::clear(herd.connection(), herd.herd().user()));
    EXPECT_TRUE(logoStore::read(herd.connection()).value_or(QImage(1, 1, QImage::Format_RGB32)).isNull());
    EXPECT_TRUE(shown.texts().isEmpty());
}

TEST(LogoStore, AClosedConnectionHoldsNoLogoAndStoresNothing)
{
    db::Connection closed;
    const User settings;
    EXPECT_FALSE(logoStore::read(closed));
    EXPECT_FALSE(logoStore::store(closed, settings, filled(10, 10)));
    EXPECT_FALSE(logoStore::clear(closed, settings));
}

} // namespace
