// The animal window's Add (the record bar's, the toolbar's New, the
// calendar's) over the window already open: whatever it showed (a sibling
// made from a stored animal, a new animal typed in), Add gives the window
// the same Add gives over none, asking first where typing would go; No
// keeps the window as typed.
#include "recordwindowfixture.h"

#include "support/newrecordroads.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using messages::Answer;
using newRecordRoads::Before;
using newRecordRoads::formOf;

enum class Holding {
    Sibling,   // Create Sibling pressed on Bella: her fields, no name
    NewAnimal, // Add, its name typed
};

struct OpenCase {
    const char* name;
    Holding holding;
    Before before;
};

const OpenCase openCases[] = {
    {"ASiblingOfBellaUntouched", Holding::Sibling, Before::Untouched},
    {"ASiblingOfBellaTypedIntoNo", Holding::Sibling, Before::TypedNo},
    {"ASiblingOfBellaTypedIntoYes", Holding::Sibling, Before::TypedYes},
    {"ANewAnimalTypedNo", Holding::NewAnimal, Before::TypedNo},
    {"ANewAnimalTypedYes", Holding::NewAnimal, Before::TypedYes},
};

void PrintTo(const OpenCase& c, std::ostream* out)
{
    *out << c.name;
}

class NewAnimalRoad : public RecordWindowFixture, public ::testing::WithParamInterface<OpenCase> {
protected:
    frmAddRecord* add() { return frmAddRecord::openForNewAnimal(herd()); }

    frmAddRecord* holding()
    {
        if (GetParam().holding == Holding::NewAnimal) return add();
        db.exec(QStringLiteral("INSERT INTO tree (name, sex, colour, breed, dob) "
                               "VALUES ('Bella', 'female', 'Red', 'Lop', '2020-03-04')"));
        frmAddRecord* window = frmAddRecord::openForEdit(herd(), QString::number(db.connection().lastInsertId()));
        if (!window) return nullptr;
        QTest::mouseClick(window->control<QPushButton>(QStringLiteral("cmdAddSimilar")), Qt::LeftButton);
        return window;
    }
};

TEST_P(NewAnimalRoad, GivesTheNewAnimalsEmptyWindowAskingFirstWhereTypingWouldGo)
{
    QStringList newForm;
    {
        frmAddRecord* none = add();
        ASSERT_NE(none, nullptr);
        newForm = formOf(none);
        closeWindow();
    }
    QPointer<frmAddRecord> open = holding();
    ASSERT_TRUE(open);
    const bool typing = GetParam().before != Before::Untouched;
    if (typing) QTest::keyClicks(open->control<QLineEdit>(QStringLiteral("txtName")), QStringLiteral("Stella"));
    const QStringList formBefore = formOf(open);
    ASSERT_NE(formBefore, newForm) << "the window holds something to lose";
    ASSERT_TRUE(msgs.texts().isEmpty());

    if (typing) msgs.answer(GetParam().before == Before::TypedYes ? Answer::Yes : Answer::No);
    frmAddRecord* now = add();
    EXPECT_EQ(msgs.texts(), typing ? QStringList{newRecordRoads::discardQuestion()} : QStringList{});

    if (GetParam().before == Before::TypedNo) {
        EXPECT_EQ(now, nullptr);
        ASSERT_TRUE(open);
        EXPECT_EQ(frmAddRecord::sharedIfOpen(), open.data());
        EXPECT_TRUE(open->isVisible());
        EXPECT_EQ(formOf(open), formBefore) << "as typed";
        return;
    }
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(frmAddRecord::sharedIfOpen(), now);
    EXPECT_TRUE(now->isVisible());
    EXPECT_EQ(now->mode(), records::RecordMode::Add);
    EXPECT_EQ(formOf(now), newForm) << "empty but for its preset";
}

INSTANTIATE_TEST_SUITE_P(Windows, NewAnimalRoad, ::testing::ValuesIn(openCases),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

} // namespace
