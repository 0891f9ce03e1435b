#include "data/db/database.h"
#include "data/db/storedsize.h"

#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The size comes from the row: bytes of the stored text (UTF-8) or blob, and
// nothing where there is no text to read.
TEST(StoredSize, TellsTheBytesOfATextOrBlobAndNothingElse)
{
    TestDatabase db;
    ASSERT_TRUE(db.connection().exec(QStringLiteral("CREATE TABLE sized (id integer PRIMARY KEY, value)")));
    struct Case {
        const char* what;
        QVariant value;
        std::optional<qint64> bytes;
    };
    const Case cases[] = {
        {"a text of letters of several bytes", QStringLiteral("\u00E9\U0001F415").repeated(100'000), 600'000},
        {"a blob", QByteArray(70'000, 'b'), 70'000},
        {"a number", 42, std::nullopt},
        {"NULL", QVariant(), std::nullopt},
    };
    qint64 rowid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++rowid;
        ASSERT_TRUE(db.connection().exec(QStringLiteral("INSERT INTO sized (id, value) VALUES (?, ?)"), {rowid, c.value}));
        EXPECT_EQ(db::storedBytes(db.connection(), "sized", "value", rowid), c.bytes);
    }
    EXPECT_EQ(db::storedBytes(db.connection(), "sized", "value", 999), std::nullopt) << "no such row";
}

} // namespace
