#include "windows/editwindows/searchlistfills.h"

#include "base/mysystem_dates.h"
#include "data/animalrelations.h"
#include "data/lookups.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"

#include <QLineEdit>
#include <QListWidget>

namespace editwindows {

namespace {

// Setting a chooser's id shows that animal's title name beside it.
void chooseParent(nameChooser* chooser, const QString& id)
{
    chooser->setChosen(id.isEmpty() ? QString() : dataConnect::getName(id, QStringLiteral("titleName")), id);
}

bool listed(const QListWidget& list, const QString& id)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(Qt::UserRole).toString() == id) return true;
    return false;
}

} // namespace

void fillWaitingFromModel(EditWindow& window, const QString& modelId)
{
    const EditWindow::ProgramWrite writing(window);
    window.setMode(Mode::Add);
    window.setRowId(QString());
    window.field(QStringLiteral("txtOffpringName"))->setText(dataConnect::getName(modelId, QStringLiteral("titleName")));
    chooseParent(window.chooser(QStringLiteral("picFather")), animalrelations::parentId(modelId, QStringLiteral("father")));
    chooseParent(window.chooser(QStringLiteral("picMother")), animalrelations::parentId(modelId, QStringLiteral("mother")));
    window.field(QStringLiteral("txtDateDue"))->setText(mysystem::cShortDate(dataConnect::GetDob(modelId)));
}

void fillBulkMatingList(EditWindow& window, const QStringList& ids)
{
    const EditWindow::ProgramWrite writing(window);
    window.setMode(Mode::Add);
    QListWidget* females = window.list(QStringLiteral("lstFemales"));
    for (const QString& id : ids) {
        if (dataConnect::getSex(id).compare(QLatin1String("female"), Qt::CaseInsensitive) != 0) continue;
        if (listed(*females, id)) continue;
        auto* row = new QListWidgetItem(dataConnect::getName(id, QStringLiteral("titleName")), females);
        row->setData(Qt::UserRole, id);
    }
}

} // namespace editwindows
