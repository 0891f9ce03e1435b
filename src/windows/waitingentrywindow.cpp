/*
 * Builds a small form for one waiting-list entry and can fill it from an existing animal. The
 * constructor creates the fields, and fillFromModel then looks up the animal's name, parents and
 * birth date and writes them into those fields. It changes no record.
 */
#include "windows/waitingentrywindow.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animalrelations.h"
#include "data/lookups.h"
#include "widgets/namechooser.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

// Setting a chooser's id shows that animal's title name beside it.
void chooseParent(nameChooser* chooser, const QString& id)
{
    // An empty id, as for an unknown parent, skips the name lookup and sets both name and id
    // empty, so an earlier choice does not stay.
    chooser->setChosen(id.isEmpty() ? QString() : dataConnect::getName(id, QStringLiteral("titleName")), id);
}

} // namespace

WaitingEntryWindow::WaitingEntryWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAddWaiting"));
    // Closing destroys the window and its fields, so a caller must not use a kept pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(language::gl(QStringLiteral("Add Waiting Information")));
    txtOffpringName = new QLineEdit(this);
    txtOffpringName->setObjectName(QStringLiteral("txtOffpringName"));
    picFather = new nameChooser(this);
    picFather->setObjectName(QStringLiteral("picFather"));
    // Set before the chooser is used, so each parent's search has its own sex.
    picFather->findSex = QStringLiteral("male");
    picMother = new nameChooser(this);
    picMother->setObjectName(QStringLiteral("picMother"));
    picMother->findSex = QStringLiteral("female");
    txtDateDue = new QLineEdit(this);
    txtDateDue->setObjectName(QStringLiteral("txtDateDue"));
    auto* form = new QFormLayout(this);
    form->addRow(language::gl(QStringLiteral("Name")), txtOffpringName);
    form->addRow(language::gl(QStringLiteral("Father")), picFather);
    form->addRow(language::gl(QStringLiteral("Mother")), picMother);
    form->addRow(language::gl(QStringLiteral("Date Due")), txtDateDue);
}

void WaitingEntryWindow::fillFromModel(const QString& id)
{
    txtOffpringName->setText(dataConnect::getName(id, QStringLiteral("titleName")));
    chooseParent(picFather, animalrelations::parentId(id, QStringLiteral("father")));
    chooseParent(picMother, animalrelations::parentId(id, QStringLiteral("mother")));
    txtDateDue->setText(mysystem::cShortDate(dataConnect::GetDob(id)));
}
