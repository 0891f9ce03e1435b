// The designer's HTML pedigree page and the import of such a page: the two
// items of its File menu, their questions, and the hand-over to the engine.
#include "windows/printdesigner/frmprint.h"

#include "base/childpath.h"
#include "base/choosers.h"
#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_numbers.h"
#include "base/programsettings.h"
#include "base/progress.h"
#include "data/animals/animal.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/charts/chartmodel.h"
#include "engine/exchange/webblock.h"
#include "engine/web/designerpage.h"
#include "engine/web/webpages.h"
#include "widgets/ccpedigree.h"
#include "widgets/inputbox.h"
#include "widgets/menuaddedit.h"
#include "widgets/windowplacement.h"
#include "windows/import/textimports.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

QString gl(const QString& text)
{
    return language::gl(text);
}

// Closes the wait window however the page writing ends.
struct WaitWindow {
    explicit WaitWindow(const QString& message) { progress::showMessage(message); }
    ~WaitWindow() { progress::close(); }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

// The depth answer as a count: 0 or 3 to 12 (a fraction cut off); nothing
// for any other answer.
std::optional<int> generationsFromAnswer(const QString& answer)
{
    const QString text = answer.trimmed().isEmpty() ? QStringLiteral("0") : answer.trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !(number == 0 || (number >= 3 && number <= 12))) return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

void frmPrint::addHtmlMenuItems()
{
    QMenu* file = menu()->FileMenu;
    mnuSaveHtmlPedigree = new QAction(gl(QStringLiteral("Save as HTML Pedigree…")), file);
    mnuSaveHtmlPedigree->setObjectName(QStringLiteral("mnuSaveHtmlPedigree"));
    mnuImportHtmlPedigree = new QAction(gl(QStringLiteral("Import HTML Pedigree…")), file);
    mnuImportHtmlPedigree->setObjectName(QStringLiteral("mnuImportHtmlPedigree"));
    file->insertAction(menu()->FileQuit, mnuSaveHtmlPedigree);
    file->insertAction(menu()->FileQuit, mnuImportHtmlPedigree);
    file->insertSeparator(menu()->FileQuit);
    connect(mnuSaveHtmlPedigree, &QAction::triggered, this, [this] { guarded("startHTML", [this] { startHTML(); }); });
    connect(mnuImportHtmlPedigree, &QAction::triggered, this,
            [this] { guarded("importHTML", [this] { importHTML(); }); });
}

// ------------------------------------------------------------ the page

void frmPrint::startHTML()
{
    const QString answer = Inputbox::getInputbox(
        gl(QStringLiteral("How many generations")) + QStringLiteral("? ") +
            gl(QStringLiteral("Enter 3 to 12 or leave as 0 to stop at the first empty generation")),
        QStringLiteral("0"));
    const std::optional<int> generations = generationsFromAnswer(answer);
    if (!generations) {
        messages::msgBox(gl(QStringLiteral("Enter 3 to 12 or enter 0 to stop at the first empty generation")));
        return;
    }
    generationNumber = *generations;
    includePictures = messages::askYesNo(gl(QStringLiteral("Do you want to include pictures with your HTML file")) +
                                             QStringLiteral("?"),
                                         gl(QStringLiteral("Pictures")), messages::Icon::Question) ==
                      messages::Answer::Yes;
    makeHTML();
}

void frmPrint::makeHTML()
{
    const WaitWindow wait(gl(QStringLiteral("Creating HTML file")));
    if (!publicVar.A || publicVar.A->id.isEmpty() || publicVar.VelmoranFolder.isEmpty()) return;
    publicVar.htmlFolder = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("HTML"));
    if (!QDir().mkpath(publicVar.htmlFolder)) return;
    const std::optional<QString> path = childPath(
        publicVar.htmlFolder, web::pageFileName(publicVar.A->titleName, publicVar.A->id), ChildName::AsItStands);
    if (!path) {
        messages::msgBox(gl(QStringLiteral("The page could not be written: ")) + publicVar.A->titleName);
        return;
    }
    const std::optional<QString> page = CreateHtmlText();
    // Nothing to write: a good older page stays as it is.
    if (!page) return;
    if (const atomicFile::WriteResult written = web::writeHtmlToFile(*path, *page, QStringLiteral("silent")); !written) {
        messages::msgBox(written.error);
        return;
    }
    desktop::showWrittenFile(*path);
}

std::optional<QString> frmPrint::CreateHtmlText()
{
    designerpage::PageBuild build;
    const User* settings = herdSettings();
    if (publicVar.A && settings && publicVar.P) {
        designerpage::PageRequest request;
        request.subjectId = publicVar.A->id;
        request.generations = generationNumber;
        request.includePictures = includePictures;
        request.damOnTop = mysystem::CBool(settings->swapMF);
        request.htmlFolder = publicVar.htmlFolder;
        request.details = webDetailsText();
        request.settings = *publicVar.P;
        request.fontSheetAddress = programSettings::webFontSheetAddress();
        request.webSite = programSettings::webSiteUrl();
        request.footerText = gl(QStringLiteral("Created with Velmoran Ostrevane Software"));
        build = designerpage::createHtmlText(*herd(), publicVar.frmPrintIsOpen, herd()->pictures().get(),
                                             request);
        htmlTree = build.tree;
        if (build.generations > 0) generationNumber = build.generations;
        if (includePictures) {
            picFolderName = build.picFolderName;
            picFolderPath = build.picFolderPath;
        }
    }
    if (!build.ok) {
        messages::msgBox(gl(QStringLiteral("An error has occured while creating your html file")));
        return std::nullopt;
    }
    htmlTree.clear();
    return build.html;
}

QString frmPrint::webDetailsText() const
{
    if (publicVar.frmPrintIsOpen)
        if (const charts::ChartItem* label = repositionTree()->model().item(charts::Family::Details)) return label->text;
    return herdSettings() ? herdSettings()->customDetails : QString();
}

QString frmPrint::GetWebUserDetails() const
{
    return designerpage::detailsCell(webDetailsText());
}

bool frmPrint::checkPrefix(int position) const
{
    return designerpage::checkPrefix(herd()->connection(), htmlTree, position);
}

QString frmPrint::getRedColour(int position)
{
    return designerpage::getRedColour(position);
}

// ------------------------------------------------------------ the data block

QString frmPrint::scramble(const QString& text)
{
    return webblock::scramble(text);
}

QString frmPrint::unscramble(const QString& page)
{
    if (const std::optional<QString> block = webblock::unscramble(page)) return *block;
    messages::msgBox(gl(QStringLiteral("This pedigree cannot be imported because it was created with another program "
                                       "or an earlier version of Velmoran")));
    return QStringLiteral("stopAll");
}

QString frmPrint::getHtmlMetaData(const QString& id)
{
    // Without an open herd there is no block to gather.
    return herd() ? designerpage::getHtmlMetaData(herd()->connection(), id, htmlTree) : QString();
}

// ------------------------------------------------------------ the import

void frmPrint::importHTML()
{
    if (!herdOpen()) {
        messages::msgBox(gl(QStringLiteral("Please open a database first")));
        return;
    }
    if (publicVar.htmlFolder.isEmpty())
        publicVar.htmlFolder = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("HTML"));
    // The page's pictures go to the animals they name, never to the current one.
    if (!importwindow::importWebPage(herd(), true)) return;
    if (QWidget* main = mysystem::mainWindow(); main && main != this)
        QMetaObject::invokeMethod(main, "showAllAnimals");
}
