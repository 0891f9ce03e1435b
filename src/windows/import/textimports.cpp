/*
 * Turns the user's choices and the herd's settings into a request, runs one engine import to its
 * end within the call, and reads the outcome. The animal and the show import both work in the
 * program-wide grid publicVar.CSVb, which a GridLetGo empties as they leave; the web page import
 * uses no grid. The herd is tested before a file is asked for.
 */
#include "windows/import/textimports.h"
#include "data/pictures/picturestore.h"

#include "base/choosers.h"
#include "data/animals/animal.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/exchange/csvimport.h"
#include "engine/exchange/showimport.h"
#include "engine/exchange/webimport.h"
#include "widgets/textfit.h"
#include "widgets/userquestions.h"
#include "windows/import/frmimport.h"
#include "windows/toolwindow/toolwindow.h"

#include <QStandardPaths>
#include "data/db/readonlyfile.h"

namespace importwindow {
namespace {

// Labels are repainted at these steps only: a large file is not slowed by them.
void showNow(QWidget* widget)
{
    // Paints before returning. An update() would wait for the event loop, which gets no turn while
    // the import keeps this thread busy.
    widget->repaint();
}

// The position carries the number: customName1 is at index 0 and customName15 at index 14, so the
// order must not change.
std::array<QString, 15> customNames(const User& user)
{
    return {user.customName1,  user.customName2,  user.customName3,  user.customName4,  user.customName5,
            user.customName6,  user.customName7,  user.customName8,  user.customName9,  user.customName10,
            user.customName11, user.customName12, user.customName13, user.customName14, user.customName15};
}

// Nothing reads the grid after a run: what the run read is let go of, and its
// memory given back, as the run ends, however it ends.
class GridLetGo {
public:
    // Keeps a reference only, so the grid has to outlive this object.
    explicit GridLetGo(CsvGrid& grid) : grid_(grid) {}
    ~GridLetGo() { grid_.clear(); }
    // A copy would empty the grid at its own end, perhaps while the run still reads it.
    GridLetGo(const GridLetGo&) = delete;
    GridLetGo& operator=(const GridLetGo&) = delete;

private:
    CsvGrid& grid_;
};

} // namespace

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void importCsvFile(frmImport& window, const QString& delimiter, bool parentsByName)
{
    // This copy of the pointer keeps the herd alive until the run has ended.
    const std::shared_ptr<Herd> herd = window.herd();
    if (!toolwindow::herdOpen(herd)) return;
    const QString path = choosers::chooseOpenFile(QStringLiteral("Select a csv or text file"), QString(),
                                                  QStringLiteral("CSV and text files (*.csv *.txt)"));
    if (path.isEmpty()) return;
    exchange::CsvImportRequest request;
    request.path = path;
    // A comma is taken as it is; an empty or longer text leaves the request's own default. The
    // size test also keeps front() off an empty string.
    if (delimiter.size() == 1) request.delimiter = delimiter.front();
    request.parentsByName = parentsByName;
    request.desktopFolder = desktopFolder();
    request.customNames = customNames(herd->user());
    request.version = dataConnect::getVersion(false);
    request.confirm = userQuestions::confirm;

    exchange::CsvImportView view;
    // Both callbacks hold the window by reference, so it must exist until the engine returns.
    view.message = [&window](const QString& text) {
        window.lblMessage->setText(text);
        textFit::fitText(window.lblMessage, textFit::smallestTextSize);
        showNow(window.lblMessage);
    };
    view.progress = [&window](int value, int maximum) {
        // A maximum of zero hides the bar and stops before the division below.
        window.ProgressBar1->setVisible(maximum > 0);
        if (maximum <= 0) return;
        // Divided as double, since whole numbers would give 0 until the last step: 50 of 200 on a
        // bar up to 100 shows 25.
        window.ProgressBar1->setValue(static_cast<int>(static_cast<double>(value) / maximum * window.ProgressBar1->maximum()));
    };
    // Neither button can start a second import while this one runs.
    window.cmdOpenCSV->setEnabled(false);
    window.cmdOpen->setEnabled(false);
    const GridLetGo letGo(publicVar.CSVb);
    const exchange::CsvImportOutcome outcome =
        exchange::importAnimalsCsv(herd->connection(), herd->user(), publicVar.CSVb, request, view);
    window.cmdOpenCSV->setEnabled(true);
    window.cmdOpen->setEnabled(true);
    // The new custom field names, as the settings row now holds them.
    if (outcome.end == exchange::CsvImportOutcome::End::Imported)
        herd->user().getSettings(herd->connection(), User::ProgramDates::FollowCountry);
}

bool importShowResults(const std::shared_ptr<Herd>& herd)
{
    if (!toolwindow::herdOpen(herd)) return false;
    exchange::ShowImportRequest request;
    // Without a current animal the request keeps its defaults for the id and title name.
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
    const GridLetGo letGo(publicVar.CSVb);
    return exchange::importShowsCsv(herd->connection(), herd->user(), publicVar.CSVb, request).end
           == exchange::ShowImportOutcome::End::Imported;
}

bool importWebPage(const std::shared_ptr<Herd>& herd, bool filesOnAnimals)
{
    // The herd is tested first because the read-only test uses its connection.
    if (!toolwindow::herdOpen(herd) || db::readOnlyFile::refused(herd->connection())) return false;
    const QString page = choosers::chooseOpenFile(QStringLiteral("Select a HTML file"), publicVar.htmlFolder,
                                                  QStringLiteral("HTML files (*.html *.htm)"));
    if (page.isEmpty()) return false;
    exchange::WebImportRequest request;
    request.pagePath = page;
    request.imageFolder = herd->folders().pictures;
    request.confirm = userQuestions::confirm;
    request.filesOnAnimals = filesOnAnimals;
    const User& settings = herd->user();
    request.storePhotos = pictureStore::inDatabase(settings);
    bool ok = false;
    // The setting is text: "80.7" gives 80, while "0.5" is cut to 0 and, like a text that is no
    // number, leaves the request's default quality.
    const int quality = static_cast<int>(settings.pictureQuality.toDouble(&ok));
    if (ok && quality > 0) request.pictureQuality = quality;
    return exchange::importWebPage(herd->connection(), herd->user(), herd->pictures(), request).end
           == exchange::WebImportOutcome::End::Imported;
}

} // namespace importwindow
