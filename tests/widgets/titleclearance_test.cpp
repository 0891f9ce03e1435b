#include "widgets/titleclearance.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

QFont sized(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

// A group box with a small control on its title row, as the search pane's pin.
struct TitledBox {
    explicit TitledBox(const QRect& designed)
    {
        box.setTitle(QStringLiteral("Search"));
        box.resize(280, 200);
        pin->setGeometry(designed);
        TitleClearance::keep(&box, pin);
        parent.resize(300, 220);
        parent.show();
    }
    void settle() { QCoreApplication::processEvents(); }
    QRect title() const { return TitleClearance::titleRect(&box); }

    QWidget parent;
    QGroupBox box{&parent};
    QLabel* pin = new QLabel(&box);
};

TEST(TitleClearance, TheControlStaysAtItsPlaceUnlessTheTitleReachesIt)
{
    struct Case {
        int size;
        QRect designed;
        bool atDesignedPlace;
    };
    const Case cases[] = {
        {8, QRect(13, 40, 16, 16), true},
        {11, QRect(13, 60, 16, 16), true},
        {40, QRect(13, 21, 16, 16), false},
        {40, QRect(200, 21, 16, 16), true}, // beside the title already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TitledBox t(c.designed);
        t.box.setFont(sized(c.size));
        t.settle();
        EXPECT_FALSE(t.pin->geometry().intersects(t.title()));
        EXPECT_EQ(t.pin->geometry() == c.designed, c.atDesignedPlace);
        if (!c.atDesignedPlace) { EXPECT_GT(t.pin->x(), t.title().right()); }
    }
}

TEST(TitleClearance, TheControlFollowsTheTitleBackAndForth)
{
    const QRect designed(13, 21, 16, 16);
    TitledBox t(designed);
    t.box.setFont(sized(40));
    t.settle();
    ASSERT_GT(t.pin->x(), t.title().right());

    // A longer title (another language) pushes the control further right.
    t.box.setTitle(QStringLiteral("Recherche"));
    t.settle();
    EXPECT_GT(t.pin->x(), t.title().right());
    EXPECT_FALSE(t.pin->geometry().intersects(t.title()));

    // Back at a small size the control returns to its place.
    t.box.setFont(sized(8));
    t.settle();
    EXPECT_EQ(t.pin->geometry(), designed);
}

} // namespace
