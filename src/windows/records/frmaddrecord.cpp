#include "windows/records/frmaddrecord.h"

#include "windows/records/ageestimate.h"
#include "windows/records/choicecombos.h"
#include "windows/records/customfields.h"
#include "windows/records/groupbuttons.h"
#include "windows/records/layout/tables.h"
#include "windows/records/newrecordbuttons.h"
#include "windows/records/statusrules.h"
#include "windows/records/tagnumbers.h"
#include "base/guiwait.h"
#include "base/messages.h"
#include "data/db/lockwait.h"
#include "data/db/user.h"
#include "widgets/designscroll.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"

#include <QCloseEvent>
#include <QLayout>

frmAddRecord::frmAddRecord(std::shared_ptr<Herd> herd) : herd_(std::move(herd))
{
    setObjectName(QStringLiteral("frmAddRecord"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connectHandlers();
    Event_Open();
    rememberShownInput();
}

frmAddRecord::~frmAddRecord() = default;

QPointer<frmAddRecord>& frmAddRecord::sharedSlot()
{
    static QPointer<frmAddRecord> window;
    return window;
}

frmAddRecord* frmAddRecord::shared(std::shared_ptr<Herd> herd)
{
    QPointer<frmAddRecord>& slot = sharedSlot();
    // A window of another opening is never handed back: it goes.
    if (slot && !herdwindows::sameOpening(slot->herd_, herd) && !closeShared()) return nullptr;
    if (!slot) {
        auto* made = new frmAddRecord(std::move(herd)); // deletes itself when closed
        // Another program held the file as the window read its lists and
        // the user stopped the wait: no window opens, empty or half filled.
        if (guiWait::actionStopped()) {
            made->deleteLater();
            db::lockWait::tellStoppedOnce();
            return nullptr;
        }
        slot = made;
        slot->show();
    }
    return slot;
}

const User& frmAddRecord::settings() const
{
    static const User defaults;
    return herd_ ? herd_->user() : defaults;
}

frmAddRecord* frmAddRecord::sharedIfOpen()
{
    return sharedSlot();
}

const layout::ControlRegistry& frmAddRecord::controls() const
{
    return builder_->registry();
}

void frmAddRecord::buildControls()
{
    MenuAddEdit::attachTo(this);
    setWindowTitle(QStringLiteral("Add / Edit Record"));
    // A dialog, kept in front of the window it was opened from.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    content->setObjectName(QLatin1String(mysystem::designAreaName));
    setCentralWidget(content);
    // The window takes the size of its menu bar and content and keeps it;
    // on a low screen the content takes its compact arrangement.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content, [this] { return herd_; });
    builder_->fitToScreen(QSize(records::layout::designWidth, records::layout::designHeight),
                          records::layout::compactArrangement());
    builder_->build(records::layout::allControls(), records::layout::allLists());
    bindControls(builder_->registry());
    builder_->applyTabOrder();
    applyTextSize();
}

// The user's language and text size. The window's boxes are small for the
// standard size in this platform's fonts: a control whose text outgrows its
// box shrinks until it fits, also below the standard size. The parts of the
// program's own containers (choosers, picture panel) keep to the standard
// rule; the parts of a plain control (a combo box's field) follow it.
void frmAddRecord::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    fitTextsToBoxes();
}

void frmAddRecord::followTextSize()
{
    // What the last fit shrank takes the new size as if it had never been shrunk.
    textFit::restoreFittedTexts(this);
    language::setFontSize(this);
    fitTextsToBoxes();
}

void frmAddRecord::fitTextsToBoxes()
{
    const layout::ControlRegistry& made = controls();
    for (QObject* object : made.inCreationOrder()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (!control) continue;
        textFit::fitText(control, textFit::smallestTextSize);
        const layout::ControlSpec* spec = made.spec(control->objectName());
        if (spec && spec->kind == layout::Kind::Custom) textFit::fitTexts(control);
    }
    keepCaptionsToBoxes();
}

// The boxes are too low for a large text size and keep a small one: a
// caption beside them (label, button, check box) grows no larger than most
// of them do, though it keeps the standard size, so captions and values read
// alike.
void frmAddRecord::keepCaptionsToBoxes()
{
    textFit::keepCaptionsTo(this, textFit::boxTextSize(controls().inCreationOrder()));
}

void frmAddRecord::connectHandlers()
{
    connectSaveHandlers();
    connectPhotoHandlers();
    choiceCombos_ = std::make_unique<records::ChoiceCombos>(*this, controls());
    statusRules_ = std::make_unique<records::StatusRules>(*this, controls());
    customFields_ = std::make_unique<records::CustomFields>(*this, controls());
    ageEstimate_ = std::make_unique<records::AgeEstimate>(*this, controls());
    tagNumbers_ = std::make_unique<records::TagNumbers>(*this, controls());
    newRecordButtons_ = std::make_unique<records::NewRecordButtons>(*this, controls());
    groupButtons_ = std::make_unique<records::GroupButtons>(*this, controls());
}

