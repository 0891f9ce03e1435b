// The Animal section's Documents page: the files kept in the current animal's
// documents folder, adding one, and opening the one clicked.
#include "windows/mainwindow/animalsection.h"

#include "base/choosers.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_files.h"
#include "data/animals/animal.h"
#include "data/animals/documentfolders.h"
#include "widgets/publicvar.h"
#include "widgets/rowpainting.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QUrl>

#include <vector>

namespace {

enum DocumentColumn { SqlDateColumn = 0, NameColumn = 1, DateColumn = 2, DocumentColumn = 3 };

// The program's striped rows under the list's usual cell painting.
class StripedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        displayGraphics::paintRows(painter, option.rect, index.row(), option.palette);
        QStyledItemDelegate::paint(painter, option, index);
    }
};

bool hasCurrentAnimal()
{
    return publicVar.A && !publicVar.A->name.isEmpty();
}

// The current animal's folder in the documents folder of the open herd.
QString currentDocumentsFolder(const mainwindow::OpenHerd& host)
{
    const std::shared_ptr<Herd> herd = host.openHerd();
    return publicVar.A && herd ? documentFolders::animalFolder(herd->folders().documents, publicVar.A->prefix,
                                                               publicVar.A->dbName, publicVar.A->id)
                               : QString();
}

// Not every file system records when an entry was made.
QDateTime createdAt(const QFileInfo& entry)
{
    const QDateTime born = entry.birthTime();
    return born.isValid() ? born : entry.lastModified();
}

QStringList documentRow(const QFileInfo& entry, const QString& animalName)
{
    const QDateTime created = createdAt(entry);
    return {created.toString(QStringLiteral("yyyy-MM-dd")), animalName, mysystem::cShortDate(created),
            entry.fileName()};
}

} // namespace

void AnimalSection::connectDocumentHandlers()
{
    connect(lstDocuments, &RecordList::cellClick, this,
            [this](int row, int column, int, int) { lstDocuments_CellClick(row, column); });
    connect(lstDocuments, &RecordList::doubleClick, this, &AnimalSection::lstDocuments_DoubleClick);
    lstDocuments_Open();
}

void AnimalSection::lstDocuments_Open()
{
    lstDocuments->header()->setSectionResizeMode(QHeaderView::Interactive);
    // The Date heading sorts by the hidden SQL date, so days sort as days.
    lstDocuments->setSortKeyColumn(DateColumn, SqlDateColumn);
    lstDocuments->setItemDelegate(new StripedRowDelegate(lstDocuments));
}

void AnimalSection::loadDocuments()
{
    docFilePath.clear();
    lstDocuments->clearRows();
    if (!hasCurrentAnimal()) return;
    const QString folder = currentDocumentsFolder(links_.host);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;

    const QString animalName = (publicVar.A->prefix + QLatin1Char(' ') + publicVar.A->name).trimmed();
    // Listed as the folder gives them: the user sorts by pressing a heading.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::vector<QStringList> rows;
    rows.reserve(static_cast<size_t>(entries.size()));
    for (const QFileInfo& entry : entries) rows.push_back(documentRow(entry, animalName));
    lstDocuments->setRows(std::move(rows));
}

void AnimalSection::addDocument()
{
    if (!hasCurrentAnimal()) {
        messages::msgBox(language::gl(QStringLiteral("Please choose a name from the Search list first")));
        return;
    }
    const QString chosen = choosers::chooseOpenFile(language::gl(QStringLiteral("Select Document")), QString(), QString());
    if (chosen.isEmpty()) return;

    const QString folder = currentDocumentsFolder(links_.host);
    if (folder.isEmpty() || !(QFileInfo(folder).isDir() || QDir().mkdir(folder))) {
        qWarning().noquote() << QStringLiteral("No documents folder for the animal:") << folder;
        const QString where = folder.isEmpty() ? QString() : QLatin1Char('\n') + QDir::toNativeSeparators(folder);
        messages::msgBox(language::gl(QStringLiteral("The animal's documents folder could not be made.")) + where);
        return;
    }
    // Both sides canonical, so a file picked from this very folder is recognised.
    const QFileInfo source(chosen);
    const QString sourcePath = source.canonicalFilePath().isEmpty() ? source.absoluteFilePath()
                                                                    : source.canonicalFilePath();
    const QString target = QDir(QFileInfo(folder).canonicalFilePath()).filePath(source.fileName());
    mysystem::FileCopy(QDir::toNativeSeparators(sourcePath), QDir::toNativeSeparators(target));
    links_.pages.refreshTab();
}

void AnimalSection::lstDocuments_CellClick(int row, int)
{
    links_.host.showAnimalRecordButtons(mainwindow::AnimalRecordButtons::DocumentEntry);
    const QString folder = currentDocumentsFolder(links_.host);
    docFilePath = folder.isEmpty() ? QString() : QDir(folder).filePath(lstDocuments->cell(row, DocumentColumn));
}

void AnimalSection::lstDocuments_DoubleClick()
{
    // Whether the desktop could open it is not the user's concern here.
    if (!docFilePath.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(docFilePath));
}
