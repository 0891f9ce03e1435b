#include "windows/webpedigree/frmwebpedigree.h"

#include "base/childpath.h"
#include "base/choosers.h"
#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "base/mysystem_numbers.h"
#include "base/pictures.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/describe/render.h"
#include "engine/web/collection.h"
#include "engine/web/sitebuilder.h"
#include "engine/web/webpages.h"
#include "engine/web/weboptions.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/frmwait.h"
#include "widgets/windowplacement.h"
#include "windows/settings/frmsettings.h"
#include "windows/webpedigree/frmfieldchoices.h"
#include "windows/webpedigree/frmhtmlviewer.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

using language::gl;

namespace {

const toolwindow::CustomClass webPedigreeClasses[] = {
    {webpedigreewindow::progressClass, [](QWidget* parent) -> QWidget* { return new QProgressBar(parent); }},
};

// The window keeps its designed captions: no language pass, no font size.
const toolwindow::Spec webPedigreeSpec{
    .name = toolwindow::toolWindows("frmWebPedigree"),
    .title = "Web Pedigree",
    .layout = webpedigreewindow::controls,
    .designWidth = webpedigreewindow::designWidth,
    .designHeight = webpedigreewindow::designHeight,
    .content = toolwindow::Content::Fixed,
    .menuBar = false,
    .texts = toolwindow::Texts::AsLaidOut,
    .release = toolwindow::Release::OnDelete,
    .customClasses = webPedigreeClasses,
};

// The count the list offers unless another is chosen; every style has it.
constexpr QLatin1String defaultGenerations("5");

// The viewer shows a written single page at once, in front.
void showInViewer(const QString& path)
{
    frmHTMLviewer::launch(QUrl::fromLocalFile(path).toString());
}

bool openInBrowser(const QString& path)
{
    return desktop::openAddress(QUrl::fromLocalFile(path));
}

// Chooses the member a stored index names; false when it names none.
bool chooseStored(const std::vector<QRadioButton*>& set, const QString& stored)
{
    const qint64 index = web::leadingWholeNumber(stored);
    if (index < 0 || index >= static_cast<qint64>(set.size())) return false;
    set[static_cast<size_t>(index)]->setChecked(true);
    return true;
}

int chosenIndex(const QButtonGroup* group)
{
    const int id = group ? group->checkedId() : -1;
    return id < 0 ? 0 : id;
}

} // namespace

frmWebPedigree* frmWebPedigree::open(std::shared_ptr<Herd> herd, QWidget* opener)
{
    frmWebPedigree* window = sharedWindow(herd, [&herd, opener] {
        return new frmWebPedigree(std::move(herd), opener ? opener->window() : mysystem::mainWindow());
    });
    mysystem::centreMe(window, false);
    return window;
}

frmWebPedigree* frmWebPedigree::existing()
{
    return windowIfOpen();
}

frmWebPedigree::frmWebPedigree(std::shared_ptr<Herd> herd, QWidget* parent)
    : ToolWindow(webPedigreeSpec, std::move(herd), parent)
{
    buildControls();
    connectHandlers();
    Event_Open();
}

frmWebPedigree::~frmWebPedigree() = default;

void frmWebPedigree::buildControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_WEBPEDIGREE_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_WEBPEDIGREE_SETS(OSTREVANE_BIND_SET)

    cmdCreate->setDefault(true);
    cmdCreate->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    lblDirections->setTextFormat(Qt::PlainText);
    txtWebPath->setFocusPolicy(Qt::ClickFocus);
    txtWebPath->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtWebPath->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    webProgress->setRange(0, 100);
    webProgress->setValue(0);
    webProgress->setTextVisible(false);
    cboGenerations->setCompleter(nullptr);
    cboGenerations->setInsertPolicy(QComboBox::NoInsert);
    slice_.setSingleShot(false);
    slice_.setInterval(0);
    finishFrame();
}

void frmWebPedigree::connectHandlers()
{
    connect(cmdCreate, &QPushButton::clicked, this, &frmWebPedigree::cmdCreate_Action);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWebPedigree::cmdCancel_Action);
    connect(cmdWebPath, &QPushButton::clicked, this, &frmWebPedigree::cmdWebPath_Action);
    connect(layoutGroup(), &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) optLayout_Action(id);
    });
    // The list fills as it opens: the pointer passing over it changes nothing.
    connect(cboGenerations, &ComboBox::mouseDown, this, &frmWebPedigree::fillGenList);
    connect(btnChooseSubjectFields, &QPushButton::clicked, this, &frmWebPedigree::btnChooseSubjectFields_Action);
    connect(btnChooseGenFields, &QPushButton::clicked, this, &frmWebPedigree::btnChooseGenFields_Action);
    connect(btnEditDetails, &QPushButton::clicked, this, &frmWebPedigree::btnEditDetails_Action);
    connect(&slice_, &QTimer::timeout, this, &frmWebPedigree::makeSitePage);
}

QButtonGroup* frmWebPedigree::layoutGroup() const
{
    return registry().buttonGroup(QLatin1String(webpedigreewindow::webPedigreeControls("optLayout")));
}

QButtonGroup* frmWebPedigree::detailsGroup() const
{
    return registry().buttonGroup(QLatin1String(webpedigreewindow::webPedigreeControls("optDetails")));
}

QButtonGroup* frmWebPedigree::familyGroup() const
{
    return registry().buttonGroup(QLatin1String(webpedigreewindow::webPedigreeControls("optFamily")));
}

QButtonGroup* frmWebPedigree::includeGroup() const
{
    return registry().buttonGroup(QLatin1String(webpedigreewindow::webPedigreeControls("optInclude")));
}

void frmWebPedigree::setSaveOnly()
{
    saveOnly = true;
    cmdCancel->hide();
    cmdCreate->setText(QStringLiteral("Save"));
}

void frmWebPedigree::Event_Open()
{
    if (publicVar.websiteHtml) {
        const QString species = herdSettings() ? herdSettings()->animalType : QString();
        lblDirections->setText(
            gl("This function will create a pedigree collection for your website containing a pedigree for every ") +
            species + gl(" and a searchable index page."));
    } else {
        txtWebPath->setPlainText(QDir::toNativeSeparators(publicVar.htmlFolder));
        const QString title = publicVar.A ? publicVar.A->titleName : QString();
        lblDirections->setText(gl("Create a web pedigree for ") + title);
    }
    loadWebOptions();
    // The list is there from the start, for the style shown, and so is a count.
    offerGenerations();
    if (cboGenerations->currentText().isEmpty()) cboGenerations->setCurrentText(QString(defaultGenerations));
}

void frmWebPedigree::closeEvent(QCloseEvent* event)
{
    if (site_) {
        killProcess->store(true);
        slice_.stop();
        site_.reset();
    }
    saveWebOptions();
    ToolWindow::closeEvent(event);
}

// ---- Handlers ----

void frmWebPedigree::cmdCreate_Action()
{
    if (saveOnly) {
        close();
        return;
    }
    if (building()) return;
    killProcess = newStopToken();
    if (cboGenerations->currentText().isEmpty()) {
        messages::msgBox(gl("Please choose a generation number"));
        return;
    }
    const QString typed = txtWebPath->toPlainText().trimmed();
    if (typed.isEmpty()) {
        messages::msgBox(gl("Please choose a folder for your web files"));
        return;
    }
    // The typed folder is the target in both modes; it must exist.
    const QFileInfo folder(QDir::fromNativeSeparators(typed));
    if (!folder.isDir()) {
        messages::msgBox(gl("Invalid folder path"));
        return;
    }
    publicVar.websiteFolder = folder.absoluteFilePath();
    if (publicVar.websiteHtml) {
        createWebSite();  // closes the window when the last page is made
        return;
    }
    createWebPage(publicVar.A ? publicVar.A->id : QString());
    close();
}

void frmWebPedigree::cmdCancel_Action()
{
    killProcess->store(true);
}

void frmWebPedigree::cmdWebPath_Action()
{
    // The action button's caption stays as written.
    const QString chosen =
        choosers::chooseFolder(gl("Select folder for website"), QStringLiteral("Select"), publicVar.htmlFolder);
    if (chosen.isEmpty()) return;
    publicVar.websiteHtml = true;
    const web::SiteFolder site = web::makeSiteFolder(chosen, herdSettings() ? herdSettings()->stud : QString());
    if (site.path.isEmpty()) {
        messages::msgBox(site.error);
        return;
    }
    publicVar.websiteFolder = site.path;
    txtWebPath->setPlainText(QDir::toNativeSeparators(site.path));
}

void frmWebPedigree::optLayout_Action(int index)
{
    offerGenerations();
    if (index == static_cast<int>(web::Layout::Box) && web::leadingWholeNumber(cboGenerations->currentText()) < 3)
        cboGenerations->setCurrentText(QStringLiteral("3"));
}

QStringList frmWebPedigree::offeredGenerations() const
{
    const int first = chosenLayout() == web::Layout::Box ? 3 : 0;
    QStringList offered;
    for (int generation = first; generation <= 6; ++generation) offered.append(QString::number(generation));
    return offered;
}

void frmWebPedigree::offerGenerations()
{
    const QString shown = cboGenerations->currentText();
    const QSignalBlocker quiet(cboGenerations);
    cboGenerations->clear();
    cboGenerations->addItems(offeredGenerations());
    cboGenerations->setCurrentText(shown);
}

void frmWebPedigree::fillGenList()
{
    const QString shown = cboGenerations->currentText();
    const QStringList offered = offeredGenerations();
    const QSignalBlocker quiet(cboGenerations);
    cboGenerations->clear();
    cboGenerations->addItems(offered);
    const QString kept = offered.contains(shown) ? shown : QString(defaultGenerations);
    cboGenerations->setCurrentIndex(static_cast<int>(offered.indexOf(kept)));
    cboGenerations->setCurrentText(kept);
}

void frmWebPedigree::chooseFields(QStringList& list)
{
    frmFieldChoices* chooser = frmFieldChoices::instance(herd());
    chooser->loadFields(list);
    // Closed without Done: the list stays as it was.
    if (const std::optional<QStringList> chosen = chooser->getfields()) list = *chosen;
}

void frmWebPedigree::btnChooseSubjectFields_Action()
{
    chooseFields(arrFields);
}

void frmWebPedigree::btnChooseGenFields_Action()
{
    chooseFields(arrGenFields);
}

void frmWebPedigree::btnEditDetails_Action()
{
    frmSettings* settings = frmSettings::instance(herd());
    mysystem::centreMe(settings, false);
    settings->TabUser->setValue(4);  // "Pedigree"
}

// ---- Pages ----

web::Layout frmWebPedigree::chosenLayout() const
{
    return chosenIndex(layoutGroup()) == 1 ? web::Layout::Box : web::Layout::Branch;
}

web::PageOptions frmWebPedigree::pageOptions(const QString& id, bool singlePage, bool showSelectedRecords) const
{
    web::PageOptions options;
    options.mainId = id;
    options.mainPic = chkMainPicture->isChecked();
    options.genPics = chkGenPictures->isChecked();
    options.genNumber = web::leadingWholeNumber(cboGenerations->currentText());
    options.showNotes = web::showNotesFor(chosenIndex(detailsGroup()));
    options.singlePage = singlePage;
    options.showSiblings = chosenIndex(familyGroup()) == 1;
    options.fields = arrFields;
    options.genFields = arrGenFields;
    options.showStudDetails = chkStudDetails->isChecked();
    options.showLogo = chkShowLogo->isChecked();
    options.showSelectedRecords = showSelectedRecords;
    if (chosenLayout() == web::Layout::Branch) options.includeHeader = true;
    return options;
}

void frmWebPedigree::createWebPage(const QString& id)
{
    webProgress->hide();
    cmdCancel->hide();
    describe::Render render =
        describe::Render::onGuiThread(*herd(), publicVar.frmPrintIsOpen, describe::OutputKind::Html);
    const Animal& animal = render.animal(id);
    const QString webName = mysystem::shownWebName((animal.prefix + QLatin1Char(' ') + animal.name).trimmed());
    const std::optional<QString> path = childPath(
        publicVar.websiteFolder, web::fileStem(webName, id) + QLatin1String(".html"), ChildName::AsItStands);
    if (!path) {
        // The folder was found: it is the page's own name that has no place in it.
        messages::msgBox(QFileInfo(publicVar.websiteFolder).isDir()
                             ? gl("The page could not be written: ") + animal.titleName
                             : gl("Invalid folder path"));
        return;
    }
    const std::unique_ptr<web::PageGenerator> generator = generatorFactory(chosenLayout(), render);
    if (!generator) return;
    // The page's pictures lie beside the page, wherever it is written.
    web::PagePlace place{false, QFileInfo(*path).absolutePath(), killProcess, nullptr, {}, herd()->pictures()};
    const QString page = generator->makePage(pageOptions(id, true, false), place);
    describe::applyCoiChanges(herd()->connection(), render.takeCoiChanges());
    if (page.isEmpty()) {
        // The box page's reason is in the error log; the user gets its own words.
        if (chosenLayout() == web::Layout::Box)
            messages::msgBox(gl("An error has occured while creating your html file"));
        else if (!place.failure.isEmpty())
            messages::msgBox(gl("The page could not be made: ") + place.failure);
        return;
    }
    if (const atomicFile::WriteResult written =
            web::writeHtmlToFile(*path, page, QStringLiteral("window"), {openInBrowser, showInViewer});
        !written)
        messages::msgBox(written.error);
}

void frmWebPedigree::createWebSite()
{
    const QString folder = publicVar.websiteFolder;
    webProgress->show();
    webProgress->setValue(0);
    if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("index.html")))) {
        const QString question = gl("There is already a pedigree website in this folder") + QLatin1Char('\n') +
                                 gl("Do you want to replace it?");
        if (messages::askYesNo(question, gl("Replace website?")) != messages::Answer::Yes) {
            messages::msgBox(gl("Please choose another location for your website files"));
            close();
            return;
        }
        const web::OldSiteRemoval removal = web::removeOldSite(folder);
        if (!removal.complete())
            messages::msgBox(gl("Some files of the old website could not be removed.") + QLatin1Char('\n') +
                             QDir::toNativeSeparators(removal.notRemoved.front()));
    }
    const std::optional<QString> images = childPath(folder, QStringLiteral("images"), ChildName::AsItStands);
    if (!images || (!QFileInfo(*images).isDir() && !QDir().mkpath(*images))) {
        messages::msgBox(gl("Invalid folder path"));
        close();
        return;
    }
    publicVar.htmlImagesFolder = *images;
    detailLevel_ = web::showNotesFor(chosenIndex(detailsGroup()));
    const int include = chosenIndex(includeGroup());
    allChosen_ = include == static_cast<int>(web::Collection::All);
    boxPages_ = false;
    cmdCancel->show();
    cmdCreate->setEnabled(false);
    cmdWebPath->setEnabled(false);

    QStringList searchList;
    if (include == static_cast<int>(web::Collection::SearchList) && searchListIds) searchList = searchListIds();
    std::vector<web::SiteAnimal> animals;
    if (herd()) animals = web::collectionAnimals(herd()->connection(), static_cast<web::Collection>(include), searchList);
    render_ = std::make_unique<describe::Render>(
        describe::Render::onGuiThread(*herd(), publicVar.frmPrintIsOpen, describe::OutputKind::Html));
    site_ = std::make_unique<web::SiteBuild>(folder, std::move(animals), *render_, killProcess, generatorFactory);
    slice_.start();
}

// One page per slice: the options are read afresh, so a change made while the
// site is made applies to the pages still to come; Stop is taken between pages.
void frmWebPedigree::makeSitePage()
{
    if (!site_) return;
    if (site_->atEnd()) {
        finishSite();
        return;
    }
    web::SiteBuild::PageSettings settings{chosenLayout(), pageOptions(QString(), false, !allChosen_),
                                          herd() ? herd()->pictures() : nullptr};
    if (settings.layout == web::Layout::Box) boxPages_ = true;
    settings.options.showNotes = detailLevel_;
    site_->makeNextPage(settings);
    describe::applyCoiChanges(herd()->connection(), render_->takeCoiChanges());
    webProgress->setValue(site_->total() ? site_->done() * 100 / site_->total() : 0);
    Q_EMIT pageMade(site_->done(), site_->total());
}

void frmWebPedigree::finishSite()
{
    slice_.stop();
    const std::unique_ptr<web::SiteBuild> site = std::move(site_);
    web::IndexHeading heading;
    if (const User* settings = herdSettings()) {
        heading.stud = settings->stud;
        heading.customDetails = settings->customDetails;
    }
    heading.showDetails = chkStudDetails->isChecked();
    const web::SiteBuild::Finish index = site->writeIndex(heading);
    // Once for the whole site, with the count: never a message per page.
    if (site->failedPages() > 0) {
        // The animals by name, the first few; the first reason.
        constexpr qsizetype namesShown = 10;
        const QStringList& failed = site->failedAnimals();
        QStringList lines{gl("Pages that could not be written: ") + QString::number(site->failedPages())};
        lines += failed.mid(0, namesShown);
        if (failed.size() > namesShown) lines << QStringLiteral("\u2026");
        lines << site->firstFailure();
        const QString count = lines.join(QLatin1Char('\n'));
        messages::msgBox(boxPages_ ? gl("An error has occured while creating your html file") + QLatin1Char('\n') + count
                                   : count);
    }
    if (!index.error.isEmpty())
        messages::msgBox(index.error);
    else if (index.written)
        openInBrowser(index.path);
    render_.reset();
    close();
}

// ---- Options ----

void frmWebPedigree::loadWebOptions()
{
    if (!herd()) return;
    const std::optional<web::StoredOptions> stored = web::loadWebOptions(herd()->connection());
    if (!stored) return;
    // Column by column; an index that names no member ends the loading there.
    if (!chooseStored(optLayout, stored->style)) return;
    cboGenerations->setCurrentText(stored->generations);
    chkMainPicture->setChecked(mysystem::CBool(stored->subjectPic));
    chkGenPictures->setChecked(mysystem::CBool(stored->genPic));
    if (!chooseStored(optDetails, stored->subjectDetails)) return;
    if (!chooseStored(optFamily, stored->genDetails)) return;
    arrFields = web::splitFields(stored->fields);
    arrGenFields = web::splitFields(stored->genFields);
    chkStudDetails->setChecked(mysystem::CBool(stored->studDetails));
    chkShowLogo->setChecked(mysystem::CBool(stored->showLogo));
    chooseStored(optInclude, stored->recordChoice);
}

void frmWebPedigree::saveWebOptions()
{
    if (!herdOpen()) return;
    web::WebOptions options;
    options.style = chosenIndex(layoutGroup());
    options.generations = cboGenerations->currentText();
    options.subjectPic = chkMainPicture->isChecked();
    options.genPic = chkGenPictures->isChecked();
    options.subjectDetails = chosenIndex(detailsGroup());
    options.genDetails = chosenIndex(familyGroup());
    options.fields = arrFields;
    options.genFields = arrGenFields;
    options.studDetails = chkStudDetails->isChecked();
    options.showLogo = chkShowLogo->isChecked();
    options.recordChoice = chosenIndex(includeGroup());
    if (const QString failure = web::saveWebOptions(herd()->connection(), herd()->user(), options); !failure.isEmpty()) {
        messages::msgBox(QStringLiteral("Error saving web settings - ") + failure);
        return;
    }
    // The notice closes itself; nothing waits for it.
    frmWait* notice = frmWait::instance();
    notice->lblMessage->setText(gl("Settings saved"));
    notice->setIcon(pictures::pedigree());
    notice->show();
    notice->Timer1->start();
}
