#include "windows/import/textimports.h"

#include "base/choosers.h"
#include "data/animals/animal.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/exchange/csvimport.h"
#include "engine/exchange/showimport.h"
#include "engine/exchange/webimport.h"
#include "widgets/textfit.h"
#include "widgets/userquestions.h"
#include "windows/import/frmimport.h"

#include <QStandardPaths>

namespace importwindow {
namespace {

// Labels are repainted at these steps only: a large file is not slowed by them.
void showNow(QWidget* widget)
{
    widget->repaint();
}

std::array<QString, 15> customNames(const User& user)
{
    return {user.customName1,  user.customName2,  user.customName3,  user.customName4,  user.customName5,
            user.customName6,  user.customName7,  user.customName8,  user.customName9,  user.customName10,
            user.customName11, user.customName12, user.customName13, user.customName14, user.customName15};
}

bool databaseReady()
{
    return publicVar.db && publicVar.db->isOpen();
}

} // namespace

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void importCsvFile(frmImport& window, const QString& delimiter, bool parentsByName)
{
    if (!databaseReady()) return;
    const QString path = choosers::chooseOpenFile(QStringLiteral("Select a csv or text file"), QString(),
                                                  QStringLiteral("CSV and text files (*.csv *.txt)"));
    if (path.isEmpty()) return;
    exchange::CsvImportRequest request;
    request.path = path;
    if (delimiter.size() == 1) request.delimiter = delimiter.front();
    request.parentsByName = parentsByName;
    request.desktopFolder = desktopFolder();
    if (publicVar.U) request.customNames = customNames(*publicVar.U);
    request.version = dataConnect::getVersion(false);
    request.confirm = userQuestions::confirm;

    exchange::CsvImportView view;
    view.message = [&window](const QString& text) {
        window.lblMessage->setText(text);
        textFit::fitText(window.lblMessage, textFit::smallestTextSize);
        showNow(window.lblMessage);
    };
    view.progress = [&window](int value, int maximum) {
        window.ProgressBar1->setVisible(maximum > 0);
        if (maximum <= 0) return;
        window.ProgressBar1->setValue(static_cast<int>(static_cast<double>(value) / maximum * window.ProgressBar1->maximum()));
    };
    window.cmdOpenCSV->setEnabled(false);
    window.cmdOpen->setEnabled(false);
    const exchange::CsvImportOutcome outcome = exchange::importAnimalsCsv(*publicVar.db, publicVar.settings(), publicVar.CSVb, request, view);
    window.cmdOpenCSV->setEnabled(true);
    window.cmdOpen->setEnabled(true);
    // The new custom field names, as the settings row now holds them.
    if (outcome.end == exchange::CsvImportOutcome::End::Imported && publicVar.U) publicVar.U->getSettings(*publicVar.db, User::ProgramDates::FollowCountry);
}

bool importShowResults()
{
    if (!databaseReady()) return false;
    exchange::ShowImportRequest request;
    if (const std::shared_ptr<Animal> animal = publicVar.A) {
        request.animalId = animal->id;
        request.titleName = animal->titleName;
    }
    request.desktopFolder = desktopFolder();
    request.confirm = userQuestions::confirm;
    request.chooseFile = [] {
        return choosers::chooseOpenFile(QStringLiteral("Select a csv or text file"), QString(),
                                        QStringLiteral("CSV and text files (*.csv *.txt)"));
    };
    return exchange::importShowsCsv(*publicVar.db, publicVar.settings(), publicVar.CSVb, request).end
           == exchange::ShowImportOutcome::End::Imported;
}

bool importWebPage(bool filesOnAnimals)
{
    if (!databaseReady()) return false;
    const QString page = choosers::chooseOpenFile(QStringLiteral("Select a HTML file"), publicVar.htmlFolder,
                                                  QStringLiteral("HTML files (*.html *.htm)"));
    if (page.isEmpty()) return false;
    exchange::WebImportRequest request;
    request.pagePath = page;
    request.imageFolder = publicVar.imageFolder;
    request.dataFolder = publicVar.VelmoranFolder;
    request.confirm = userQuestions::confirm;
    request.filesOnAnimals = filesOnAnimals;
    if (publicVar.U) {
        request.storePhotos = publicVar.U->storePhotos.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        bool ok = false;
        const int quality = static_cast<int>(publicVar.U->pictureQuality.toDouble(&ok));
        if (ok && quality > 0) request.pictureQuality = quality;
    }
    return exchange::importWebPage(*publicVar.db, publicVar.settings(), publicVar.dictPictures, request).end == exchange::WebImportOutcome::End::Imported;
}

} // namespace importwindow
