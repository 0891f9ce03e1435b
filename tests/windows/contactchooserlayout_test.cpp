// The layout builder places the contact chooser like any control of a window.

#include "widgets/contactchooser.h"
#include "windows/layout/controlspec.h"
#include "windows/layout/layoutbuilder.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Builds a window from a single specification and checks that the class name yields a real
// chooser, that its four numbers become the geometry unchanged, and that the control named
// picBreeder reports the slot "Breeder".
TEST(ContactChooserLayout, TheBuilderMakesAContactChooserThatKnowsItsSlot)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmAddRecord"));
    layout::Builder builder(&window, &window);
    builder.build({layout::ControlSpec{.order = 1, .name = "picBreeder", .kind = layout::Kind::Custom,
                                       .className = "contactChooser", .left = 166, .top = 512, .width = 344,
                                       .height = 26}},
                  {});

    // Looked up by name and type together; the assertion guards the two uses below.
    auto* chooser = builder.registry().get<contactChooser>(QStringLiteral("picBreeder"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->geometry(), QRect(166, 512, 344, 26));
    EXPECT_EQ(chooser->slotCategory(), QStringLiteral("Breeder"));
}

} // namespace
