/*
 * Shows a plain top-level window with one list and fills it with the females among the ids given.
 * Each row keeps its animal's id under Qt::UserRole, and that id is what the duplicate check reads
 * back.
 */
#include "windows/bulkmatingwindow.h"

#include "base/language.h"
#include "data/lookups.h"
#include "widgets/windowplacement.h"

#include <QListWidget>
#include <QVBoxLayout>

BulkMatingWindow::BulkMatingWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAddBulkMating"));
    // Closing destroys the window and its list, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(language::gl(QStringLiteral("Add Bulk Matings")));
    lstFemales = new QListWidget(this);
    lstFemales->setObjectName(QStringLiteral("lstFemales"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstFemales);
    resize(320, 360);
}

void BulkMatingWindow::fillBulkMatingList(const QStringList& ids)
{
    for (const QString& id : ids) {
        // Case is ignored, so "Female" passes; an empty sex is skipped.
        if (dataConnect::getSex(id).compare(QLatin1String("female"), Qt::CaseInsensitive) != 0) continue;
        if (listed(id)) continue;
        auto* row = new QListWidgetItem(dataConnect::getName(id, QStringLiteral("titleName")), lstFemales);
        row->setData(Qt::UserRole, id);
    }
    mysystem::centreMe(this, false);
}

bool BulkMatingWindow::listed(const QString& id) const
{
    for (int row = 0; row < lstFemales->count(); ++row)
        if (lstFemales->item(row)->data(Qt::UserRole).toString() == id) return true;
    return false;
}
