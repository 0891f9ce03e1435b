// Add on the Health pages with no window open runs the close step of the
// window it replaces without making one: one window is made, not two.
#include "windows/treatments/treatmentwindowfixture.h"

#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddhealth.h"

#include <functional>

namespace {

class AddOpening : public TreatmentWindowFixture {};

template <typename Window>
int made(QWidget* owner)
{
    return static_cast<int>(owner->findChildren<Window*>().size());
}

TEST_F(AddOpening, EachAddWithNoWindowOpenMakesOneWindow)
{
    struct Case {
        const char* what;
        std::function<QWidget*()> open;
        std::function<int()> count;
    };
    const Case cases[] = {
        {"treatment", [this] { return frmAddVaccination::openForAdd(window->editWindows()); },
         [this] { return made<frmAddVaccination>(window); }},
        {"feeding", [this] { return frmAddDiet::openForAdd(window->editWindows()); },
         [this] { return made<frmAddDiet>(window); }},
        {"health notes", [this] { return frmAddHealth::editHealth(window->editWindows()); },
         [this] { return made<frmAddHealth>(window); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(c.count(), 0);
        QWidget* opened = c.open();
        ASSERT_NE(opened, nullptr);
        // A window made only to be closed would wait here for its deletion.
        EXPECT_EQ(c.count(), 1);
        EXPECT_FALSE(publicVar.editmode);
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
