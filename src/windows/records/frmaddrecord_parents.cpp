// Missing parents: a second record window made by the New buttons, and the
// shared window prepared by a pedigree chart's box.

#include "windows/records/frmaddrecord.h"

#include "windows/records/formbinding.h"
#include "base/language.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/namechooser.h"
#include "widgets/windowplacement.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr QPoint parentWindowOffset{40, 40};

bool isKind(const QString& kind, const char* word)
{
    return kind.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// "Create father for Bella", each word in the user's language.
QString parentTitle(const QString& kind, const QString& childName)
{
    return language::gl(QStringLiteral("Create")) + QLatin1Char(' ') + language::gl(kind) + QLatin1Char(' ') +
           language::gl(QStringLiteral("for")) + QLatin1Char(' ') + childName;
}

} // namespace

frmAddRecord* frmAddRecord::MakeParent(const QString& kind, const QString& childName, const QString& childRowId)
{
    auto* window = new frmAddRecord(herd_); // deletes itself when closed
    window->setWindowTitle(parentTitle(kind, childName));
    window->hideParentInputs();
    window->linkRecordafterSave = kind;
    window->childId = childRowId;
    window->lockSexFor(kind);
    window->mode_ = records::RecordMode::AddParent;
    // This window keeps its own mode; the one asking for the parent gets the
    // program-wide flag back when the parent window closes.
    window->holdEditMode_ = publicVar.editmode;
    window->parentRequester_ = this;
    window->rememberShownInput();
    mysystem::settleSize(window);
    mysystem::placeWithinScreen(window, mysystem::frameRect(this).topLeft() + parentWindowOffset, this);
    window->show();
    window->txtName->setFocus();
    return window;
}

void frmAddRecord::prepareNewParent(const QString& kind, const QString& childRowId)
{
    startAdding();
    linkRecordafterSave = kind;
    childId = childRowId;
    pageToRefresh = QStringLiteral("Tree");
    setWindowTitle(parentTitle(kind, dataConnect::readAnimal(herd_->connection(), childRowId).name));
    lockSexFor(kind);
    // The new animal's own parents are not asked for here: none may stay
    // from an animal shown before.
    for (nameChooser* chooser : {picFather, picMother}) chooser->clear();
    hideParentInputs();
    rememberShownInput();
}

frmAddRecord* frmAddRecord::openForMissingParent(std::shared_ptr<Herd> herd, const QString& kind, const QString& childRowId)
{
    // The new parent takes the place of what the open window holds.
    if (refusesNewRecords(herd)) return nullptr;
    if (frmAddRecord* open = sharedIfOpen(); open && !open->mayDropInput()) return nullptr;
    publicVar.editmode = false;
    frmAddRecord* window = shared(std::move(herd));
    if (!window) return nullptr;
    window->prepareNewParent(kind, childRowId);
    mysystem::centreMe(window, false);
    return window;
}

void frmAddRecord::hideParentInputs()
{
    for (QWidget* input : std::initializer_list<QWidget*>{lblFather, lblMother, cmdCreateFather, cmdCreateMother,
                                                           picFather, picMother})
        input->hide();
}

std::optional<animalRecord::ChildLink> frmAddRecord::childLinkToMake() const
{
    if (mode_ != records::RecordMode::Add || childId.isEmpty()) return std::nullopt;
    return animalRecord::childLink(linkRecordafterSave, childId);
}

// The parent's sex follows from what it is made for and cannot be changed.
void frmAddRecord::lockSexFor(const QString& kind)
{
    if (herd_ && isKind(kind, "father")) records::setComboText(cboSex, herd_->user().male);
    else if (herd_ && isKind(kind, "mother")) records::setComboText(cboSex, herd_->user().female);
    cboSex->setEnabled(false);
}

// The chooser shows the parent's stored title name, found by its own id.
void frmAddRecord::takeNewParent(const QString& kind, const QString& id)
{
    nameChooser* chooser = isKind(kind, "father") ? picFather : isKind(kind, "mother") ? picMother : nullptr;
    if (chooser) chooser->setChosen(dataConnect::readAnimal(herd_->connection(), id).titleName(), id);
}
