// The stand-in windows laid out as forms by the one builder: a caption
// column and a field column, one line per row from the top down, nothing
// overlapping. Pictured when OSTREVANE_SHOTS names a folder.
#include "windows/editwindows/standinlayout.h"

#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/standincontrols.h"

#include "support/publicvarguard.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <utility>
#include <memory>

namespace {

using editwindows::ControlKind;
using editwindows::ControlRow;
using editwindows::EditWindow;
using editwindows::StandInLayout;
using editwindows::TabList;
using layout::ControlSpec;

// Answers every request with nothing done and option 0, which is enough to construct a window when
// the test does not look at the main window's lists.
class QuietLists : public editwindows::TabListOwner {
public:
    int optionIndex(const QString&) const override { return 0; }
    void refillTabList(TabList, int) override {}
    void clearTabRowId(TabList) override {}
};

// Drives both the layout test and the made window test, so a name added here is run through both.
// It must be a name that standInSpec knows.
const char* const standIns[] = {"frmJournal"};

// The right edge of a QRect is left + width - 1, so controls that merely touch do not intersect:
// left 10 and width 20 end at 29, and a neighbour may start at 30.
QRect placeOf(const ControlSpec& spec)
{
    return {spec.left, spec.top, spec.width, spec.height};
}

// A window is made from the very table its checked names come from.
TEST(StandInLayout, EveryStandInIsMadeFromTheTableItsNamesAreCheckedAgainst)
{
    namespace standins = editwindows::standins;
    const std::pair<const char*, std::span<const ControlRow>> tables[] = {
        {"frmJournal", standins::journalRows},
    };
    for (const auto& [name, rows] : tables) {
        const editwindows::WindowSpec* spec = editwindows::standInSpec(QString::fromLatin1(name));
        ASSERT_NE(spec, nullptr) << name;
        // Compares the address, not the contents: a copy of the rows with equal values would fail.
        EXPECT_EQ(spec->controls.data(), rows.data()) << name;
        EXPECT_EQ(spec->controls.size(), rows.size()) << name;
    }
}

TEST(StandInLayout, EveryStandInIsAFormOfLinesThatNeitherOverlapNorLeaveItsArea)
{
    for (const char* name : standIns) {
        SCOPED_TRACE(name);
        const editwindows::WindowSpec* spec = editwindows::standInSpec(QString::fromLatin1(name));
        ASSERT_NE(spec, nullptr);
        const StandInLayout form(spec->controls);
        // Starts at the origin, as the controls' places do. A control may touch the edge of the
        // area but not pass it.
        const QRect area(QPoint(0, 0), form.size());
        // Points into the form's own controls, which stay put because the form is const and lives
        // until the end of this turn.
        std::vector<const ControlSpec*> shown;
        for (const ControlSpec& control : form.controls()) {
            // Hidden controls take no part, so they may lie under others or outside the area.
            if (!control.visible) continue;
            EXPECT_TRUE(area.contains(placeOf(control))) << control.name;
            shown.push_back(&control);
        }
        // Starting b one past a compares each pair once and no control with itself; four shown
        // controls give six pairs. Captions are among the controls, so they are compared too.
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(placeOf(*shown[a]).intersects(placeOf(*shown[b])))
                    << shown[a]->name << " and " << shown[b]->name;
        // Each visible row below the one before, or on its line when placed beside it.
        int lastTop = -1;
        // Starting from -1 lets a first row at top 0 count as lower than what came before.
        for (const ControlRow& row : spec->controls) {
            // A hidden row leaves lastTop alone, so the next visible row is measured against the
            // last visible one.
            if (!row.visible) continue;
            // Finds the first control made under the row's name; for a set, whose members share a
            // name, that is the first one listed.
            const auto made = std::find_if(form.controls().begin(), form.controls().end(),
                                           [&row](const ControlSpec& c) { return qstrcmp(c.name, row.name) == 0; });
            ASSERT_NE(made, form.controls().end()) << row.name;
            // A row placed beside must share the line, while a button may. After a row at top 200,
            // a button at 200 is accepted as sharing, one at 230 as a new line, and one at 100
            // fails.
            const bool sharesLine = row.place == editwindows::Place::Beside
                                    || (row.kind == ControlKind::Button && lastTop >= 0 && made->top == lastTop);
            if (sharesLine)
                EXPECT_EQ(made->top, lastTop) << row.name;
            else
                EXPECT_GT(made->top, lastTop) << row.name;
            lastTop = made->top;
        }
    }
}

TEST(StandInLayout, ACaptionStandsLeftOfItsControlOnItsLine)
{
    using K = ControlKind;
    constexpr ControlRow rows[] = {
        {"picName", K::NameChooser, "Name"},
        {"txtDeposit", K::TextField, "Deposit paid"},
        {"lblmnyDeposit", K::Label, "", "", 1, true, editwindows::Place::Beside},
        {"txtNotes", K::TextArea, "Notes"},
        {"cmdSave", K::Button, "Save"},
    };
    const StandInLayout form(rows);
    // Looking up with at() throws for an unknown name, so a caption that refers to a control the
    // form did not make fails the test instead of yielding null.
    std::map<QString, const ControlSpec*> byName;
    for (const ControlSpec& control : form.controls()) byName[QString::fromLatin1(control.name)] = &control;
    // Without this, a form with no captions would pass the loop below unchecked.
    ASSERT_FALSE(form.captions().empty());
    for (const StandInLayout::Caption& caption : form.captions()) {
        SCOPED_TRACE(caption.control.toStdString());
        const ControlSpec* label = byName.at(caption.label);
        const ControlSpec* control = byName.at(caption.control);
        EXPECT_EQ(label->top, control->top);
        // Beside a field 20 high the caption is 20 high; beside a text area 80 high it stays at
        // 24.
        EXPECT_EQ(label->height, std::min(control->height, 24)) << "as high as one line";
        // Strictly less, so a gap is required: a caption at 8 with width 100 ends at 108, and its
        // control must start at 109 or later.
        EXPECT_LT(label->left + label->width, control->left);
        EXPECT_EQ(label->props.align, layout::Align::Right);
    }
    // A money label stands right of its field, on its line.
    const ControlSpec* price = byName.at(QStringLiteral("txtDeposit"));
    const ControlSpec* money = byName.at(QStringLiteral("lblmnyDeposit"));
    EXPECT_EQ(money->top, price->top);
    EXPECT_GT(money->left, price->left + price->width);
}

// Groups and sets, which no stand-in has yet, lay out the same way.
TEST(StandInLayout, AGroupHoldsItsRowsAndASetItsMembersEachWithItsCaption)
{
    using K = ControlKind;
    // The set asks for two members and gives their captions in one string, split at the line
    // break. The fourth value names the group a row belongs to.
    constexpr ControlRow rows[] = {
        {"fmeLitter", K::Group, "Litter"},
        {"txtCounts", K::TextFieldSet, "Males\nFemales", "fmeLitter", 2},
        {"chkBorn", K::Check, "Born", "fmeLitter"},
        {"txtAfter", K::TextField, "After"},
        {"lstNames", K::List, "Names"},
    };
    const StandInLayout form(rows);
    // The members of a set share one name, so each name keeps a list, in the order the form made
    // them.
    std::map<QString, std::vector<const ControlSpec*>> byName;
    for (const ControlSpec& control : form.controls()) byName[QString::fromLatin1(control.name)].push_back(&control);
    const QRect group = placeOf(*byName.at(QStringLiteral("fmeLitter")).front());
    const auto& members = byName.at(QStringLiteral("txtCounts"));
    const auto& captions = byName.at(QStringLiteral("txtCountsCaption"));
    // The sizes are fatal checks because both lists are indexed below.
    ASSERT_EQ(members.size(), 2u);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(QString::fromLatin1(captions[1]->text), QStringLiteral("Females"));
    // The places are compared as they stand, with no shift by the group's corner, so a group's
    // rows are expected in the same coordinates as the group itself.
    for (const auto* inside : {members[0], members[1], captions[0], byName.at(QStringLiteral("chkBorn")).front()}) {
        EXPECT_TRUE(group.contains(placeOf(*inside))) << inside->name << inside->index;
        EXPECT_STREQ(inside->parent, "fmeLitter");
    }
    EXPECT_GT(members[1]->top, members[0]->top);
    // The bottom of a QRect is top + height - 1: a group at 10 with height 50 ends at 59, and the
    // next row may start at 60.
    EXPECT_GT(byName.at(QStringLiteral("txtAfter")).front()->top, group.bottom());
    EXPECT_EQ(byName.at(QStringLiteral("lstNames")).front()->kind, layout::Kind::Custom);
}

// The real windows: the built captions beside their controls in the user's
// text size, the radios of a set side by side.
TEST(StandInWindows, TheMadeWindowsKeepTheirCaptionsBesideTheirControls)
{
    PublicVarGuard guard;
    QuietLists lists;
    // Empty when the variable is not set, and then no pictures are saved.
    const QString folder = qEnvironmentVariable("OSTREVANE_SHOTS");
    for (const char* name : standIns) {
        SCOPED_TRACE(name);
        const editwindows::WindowSpec* spec = editwindows::standInSpec(QString::fromLatin1(name));
        const auto window = std::make_unique<EditWindow>(*spec, lists, nullptr);
        window->runOpenStep();
        // The checks below depend on this: a control does not count as visible until its window is
        // shown.
        window->show();
        ASSERT_NE(window->menus(), nullptr) << "its own menu bar";
        for (const ControlRow& row : spec->controls)
            EXPECT_TRUE(window->control(QString::fromLatin1(row.name)) || window->radio(QString::fromLatin1(row.name), 0))
                << row.name << ": made and reached by its name";
        for (const ControlRow& row : spec->controls) {
            QLabel* caption = window->caption(QString::fromLatin1(row.name));
            QWidget* control = window->control(QString::fromLatin1(row.name));
            // Passes over rows without a caption, rows that control() does not find by name alone,
            // and controls that are hidden.
            if (!caption || !control || !control->isVisible()) continue;
            EXPECT_TRUE(caption->isVisible()) << row.name;
            // A widget's geometry is relative to its parent, so these comparisons count on the
            // caption and its control having the same parent.
            EXPECT_EQ(caption->geometry().top(), control->geometry().top()) << row.name;
            EXPECT_LT(caption->geometry().right(), control->geometry().left()) << row.name;
        }
        // Done after the checks, because the amounts typed here change the window. A window
        // without one of these fields gives null and is left as it is.
        if (!folder.isEmpty()) {
            // A price and a deposit, so the money labels beside them show.
            for (const char* amount : {"txtPrice", "txtDeposit"})
                if (QLineEdit* field = window->field(QString::fromLatin1(amount))) field->setText(QStringLiteral("1250"));
            QDir().mkpath(folder);
            // Saving reports failure by returning false, so a folder that cannot be written to
            // fails the test. The picture is named after the window, as in frmJournal.png.
            EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
        }
    }
}

} // namespace
