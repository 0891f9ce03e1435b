#include "windows/records/frmaddrecord.h"

#include "windows/records/ageestimate.h"
#include "windows/records/choicecombos.h"
#include "windows/records/customfields.h"
#include "windows/records/layout/tables.h"
#include "windows/records/statusrules.h"
#include "widgets/menuaddedit.h"

#include <QCloseEvent>

namespace {

constexpr int designWidth = 540;
constexpr int designHeight = 611;

} // namespace

frmAddRecord::frmAddRecord()
{
    setObjectName(QStringLiteral("frmAddRecord"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connectHandlers();
    Event_Open();
}

frmAddRecord::~frmAddRecord() = default;

QPointer<frmAddRecord>& frmAddRecord::sharedSlot()
{
    static QPointer<frmAddRecord> window;
    return window;
}

frmAddRecord* frmAddRecord::shared()
{
    QPointer<frmAddRecord>& slot = sharedSlot();
    if (!slot) slot = new frmAddRecord; // deletes itself when closed
    return slot;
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
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(designWidth, designHeight);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(records::layout::allControls(), records::layout::allLists());
}

void frmAddRecord::connectHandlers()
{
    connectSaveHandlers();
    choiceCombos_ = std::make_unique<records::ChoiceCombos>(*this, controls());
    statusRules_ = std::make_unique<records::StatusRules>(*this, controls());
    customFields_ = std::make_unique<records::CustomFields>(*this, controls());
    ageEstimate_ = std::make_unique<records::AgeEstimate>(*this, controls());
}

