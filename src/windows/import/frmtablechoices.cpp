#include "windows/import/frmtablechoices.h"

#include "widgets/windowplacement.h"
#include "windows/import/tablechoicecaller.h"
#include "windows/layout/controlbinding.h"
#include "windows/layout/layoutbuilder.h"

#include <QKeySequence>
#include <QShortcut>
#include <QSignalBlocker>

namespace {

using namespace layout;

constexpr int designWidth = 484;
constexpr int designHeight = 442;
// Boxes 0 to 9 are the records kept about each animal.
constexpr int individualGroups = 10;

constexpr const char* designFont = "Consolas";

struct Box {
    const char* caption;
    const char* groupBox;
    int left;
    int top;
    bool ticked;
    int tabIndex;
    // An export carries more tables under some groups and says so, in
    // full in the tip; none: the same caption and no tip.
    const char* exportCaption = nullptr;
    const char* exportTip = nullptr;
};

const Box boxes[exchange::tableGroupCount] = {
    {"Animal records", "GroupBox1", 23, 49, true, 0},
    {"Notes", "GroupBox1", 23, 84, true, 9},
    {"Weights", "GroupBox1", 23, 118, false, 1},
    {"Treatments", "GroupBox1", 23, 152, false, 2, "Treatments, diet", "Treatments and diet"},
    {"Matings", "GroupBox1", 23, 186, false, 3, "Matings, heats", "Matings and heat cycles"},
    {"Shows", "GroupBox1", 23, 220, false, 4},
    {"Produce", "GroupBox1", 23, 254, false, 5},
    {"Journal", "GroupBox1", 23, 288, false, 6},
    {"Finance", "GroupBox1", 23, 322, false, 7, "Finance and trade", "Finance, sales and purchases"},
    {"Pictures (stored)", "GroupBox1", 23, 356, false, 8},
    {"Settings", "GroupBox2", 246, 47, true, 0},
    {"Pedigree Templates", "GroupBox2", 246, 79, false, 1},
    {"Contacts", "GroupBox2", 246, 111, false, 2, "Contacts, waitlist", "Contacts and the waiting list"},
};

std::vector<ControlSpec> makeControls()
{
    std::vector<ControlSpec> rows = {
        {.order = 1, .name = "GroupBox1", .kind = Kind::GroupBox, .left = 13, .top = 20, .width = 211, .height = 376,
         .text = "Individual Records", .props = {.font = designFont, .tabIndex = 0}},
        {.order = 2, .name = "GroupBox2", .kind = Kind::GroupBox, .left = 236, .top = 20, .width = 240, .height = 376,
         .text = "Other tables", .props = {.font = designFont, .tabIndex = 1}},
        {.order = 3, .name = "cmdOK", .kind = Kind::PushButton, .left = 396, .top = 408, .width = 80, .height = 22,
         .text = "OK", .props = {.font = designFont, .tabIndex = 2}},
        {.order = 4, .name = "cmdCancel", .kind = Kind::PushButton, .left = 308, .top = 408, .width = 80, .height = 22,
         .text = "Cancel", .props = {.font = designFont, .tabIndex = 3}},
    };
    int order = 5;
    for (int index = 0; index < exchange::tableGroupCount; ++index) {
        const Box& box = boxes[index];
        rows.push_back({.order = order++, .name = "chkChoice", .index = index, .kind = Kind::CheckBox,
                        .parent = box.groupBox, .left = box.left, .top = box.top, .width = 165, .height = 20,
                        .enabled = index != 0, .text = box.caption,
                        .props = {.font = designFont, .checked = box.ticked, .tabIndex = box.tabIndex}});
    }
    return rows;
}

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = makeControls();
    return rows;
}

// Its texts stay as laid out.
const toolwindow::Spec tableChoicesSpec{
    .name = toolwindow::toolWindows("frmTableChoices"),
    .title = "Select tables",
    .layout = controls,
    .designWidth = designWidth,
    .designHeight = designHeight,
    .content = toolwindow::Content::OnWindow,
    .menuBar = false,
    .texts = toolwindow::Texts::AsLaidOut,
    .release = toolwindow::Release::OnDelete,
};

frmTableChoices::CallerLookup& callerLookup()
{
    static frmTableChoices::CallerLookup lookup = openTableChoiceCaller;
    return lookup;
}

} // namespace

frmTableChoices* frmTableChoices::showFor(const QString& caller)
{
    frmTableChoices* window = sharedWindow([] { return new frmTableChoices; });
    mysystem::centreMe(window, false);
    window->holdFor(caller);
    return window;
}

QString frmTableChoices::caption(exchange::TableGroup group)
{
    return QString::fromLatin1(boxes[static_cast<int>(group)].caption);
}

frmTableChoices* frmTableChoices::openWindow()
{
    return windowIfOpen();
}

frmTableChoices::CallerLookup frmTableChoices::setCallerLookup(CallerLookup lookup)
{
    return std::exchange(callerLookup(), std::move(lookup));
}

frmTableChoices::frmTableChoices() : ToolWindow(tableChoicesSpec, nullptr, nullptr)
{
    const layout::ControlRegistry& controls = registry();
    layout::bindControl(controls, GroupBox1, "GroupBox1");
    layout::bindControl(controls, GroupBox2, "GroupBox2");
    layout::bindControl(controls, cmdOK, "cmdOK");
    layout::bindControl(controls, cmdCancel, "cmdCancel");
    layout::bindSet(controls, chkChoice, "chkChoice");
    // Not a dialog, so Return reaches OK through a shortcut of the window;
    // a disabled OK ignores it.
    cmdOK->setDefault(true);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, cmdOK, &QPushButton::click);
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmTableChoices::cmdOK_Action);
    // As the close box: no run starts, so nothing is written.
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // After the layout's ticks: building writes nothing into a caller; a box
    // set by code reports like a click.
    for (int index = 0; index < exchange::tableGroupCount; ++index) {
        connect(chkChoice[static_cast<size_t>(index)], &QCheckBox::toggled, this,
                [this, index](bool on) { chkChoice_Action(index, on); });
    }
    finishFrame();
}

frmTableChoices::~frmTableChoices() = default;

TableChoiceCaller* frmTableChoices::caller() const
{
    const CallerLookup& lookup = callerLookup();
    return lookup ? lookup(frmCaller) : nullptr;
}

bool frmTableChoices::forExport() const
{
    return frmCaller.compare(QLatin1String(toolwindow::toolWindows("frmExport")), Qt::CaseInsensitive) == 0;
}

bool frmTableChoices::offered(int index) const
{
    const TableChoiceCaller* holder = caller();
    return !holder || holder->takesGroup(static_cast<exchange::TableGroup>(index));
}

// A group the caller never reads would be ticked for nothing: it is not
// offered. Unticking it is no choice of the user's, so the caller's flags
// hear nothing of it. Each box names what the caller carries under it.
void frmTableChoices::holdFor(const QString& callerName)
{
    frmCaller = callerName;
    for (int index = 1; index < exchange::tableGroupCount; ++index) {
        QCheckBox* box = chkChoice[static_cast<size_t>(index)];
        const Box& laidOut = boxes[index];
        const bool more = forExport() && laidOut.exportCaption;
        box->setText(QString::fromLatin1(more ? laidOut.exportCaption : laidOut.caption));
        box->setToolTip(more ? QString::fromLatin1(laidOut.exportTip) : QString());
        const bool on = offered(index);
        if (!on) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
        box->setEnabled(on);
    }
}

exchange::TableChoices frmTableChoices::choices() const
{
    exchange::TableChoices value;
    for (int index = 0; index < exchange::tableGroupCount; ++index)
        value.ticked[static_cast<size_t>(index)] = chkChoice[static_cast<size_t>(index)]->isChecked();
    return value;
}

void frmTableChoices::selectanimalTables(bool on)
{
    for (int index = 0; index < individualGroups; ++index) {
        if (offered(index)) chkChoice[static_cast<size_t>(index)]->setChecked(on);
    }
}

void frmTableChoices::chkChoice_Action(int index, bool on)
{
    TableChoiceCaller* holder = caller();
    if (!holder) return;
    // For an import the animal records carry the other records about the
    // animals with them (only code changes that box).
    if (!forExport() && index == 0) selectanimalTables(on);
    exchange::TableChoices flags = holder->tableChoices();
    flags.ticked[static_cast<size_t>(index)] = on;
    holder->setTableChoices(flags);
}

void frmTableChoices::cmdOK_Action()
{
    TableChoiceCaller* holder = caller();
    if (!holder) { // the caller was closed meanwhile: nothing to run
        close();
        return;
    }
    // Every flag from its box, unticked ones too: a flag an earlier run set
    // must not carry over into this one.
    holder->setTableChoices(choices());
    cmdOK->setEnabled(false);
    disconnect(runEnded_);
    runEnded_ = holder->onTableRunEnded(this, [this] { cmdOK->setEnabled(true); });
    holder->runTableChoices();
}
