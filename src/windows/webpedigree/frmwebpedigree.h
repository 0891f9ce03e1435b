#pragma once
// The web pedigree window: one HTML pedigree page of the current animal,
// shown in the program's viewer, or a whole site of a collection (a page per
// animal, an index page, an images folder) opened in the browser; or, opened
// from the Reports window, only its options, which every close stores in the
// database. One window at a time, reached through open(); closing releases it.
//
// The mode is publicVar.websiteHtml as the opener set it before the window
// was made; Folder turns it to a site.

#include "base/progress.h"
#include "engine/web/pagegenerator.h"
#include "widgets/controls/basiccontrols.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"
#include "windows/webpedigree/webpedigreelayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QCloseEvent;

namespace describe {
class Render;
}
namespace web {
class SiteBuild;
}

class frmWebPedigree : public toolwindow::ToolWindow<frmWebPedigree, QWidget> {
    Q_OBJECT
public:
    // The open window, or a new one (its open event run), centred over the
    // main window and shown, not modal.
    // A new window stands in front of `opener` (the main window without one).
    // The open window, or one made for `herd` over `opener`'s window.
    static frmWebPedigree* open(std::shared_ptr<Herd> herd, QWidget* opener = nullptr);
    static frmWebPedigree* existing();

    // Options only: Create reads "Save" and only closes; no Stop.
    void setSaveOnly();

    QStringList arrFields;
    QStringList arrGenFields;
    bool saveOnly = false;
    // The stop request of the running site, lowered by every Create.
    StopToken killProcess = newStopToken();
    // The search list's animals, top to bottom, for "Search list contents":
    // set by the main window's openers.
    std::function<QStringList()> searchListIds;
    // What makes the pages; tests put recorders in.
    web::GeneratorFactory generatorFactory = web::makeGenerator;

    OSTREVANE_WEBPEDIGREE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_WEBPEDIGREE_SETS(OSTREVANE_DECLARE_SET)
    // The radio sets' groups: each member's id is its index.
    QButtonGroup* layoutGroup() const;
    QButtonGroup* detailsGroup() const;
    QButtonGroup* familyGroup() const;
    QButtonGroup* includeGroup() const;

    // ---- Handlers ----
    void cmdCreate_Action();
    void cmdCancel_Action();
    void cmdWebPath_Action();
    void optLayout_Action(int index);
    void btnChooseSubjectFields_Action();
    void btnChooseGenFields_Action();
    void btnEditDetails_Action();

    void createWebSite();
    void createWebPage(const QString& id);
    // The generations the layout offers, the current text kept when the list
    // holds it, else "5".
    void fillGenList();
    // The list of the layout chosen, the shown text kept as it stands.
    void offerGenerations();
    QStringList offeredGenerations() const;
    void saveWebOptions();
    void loadWebOptions();

    // The options a page of the animal gets from the controls as they stand.
    web::PageOptions pageOptions(const QString& id, bool singlePage, bool showSelectedRecords) const;
    web::Layout chosenLayout() const;
    // True while a site is being made.
    bool building() const { return site_ != nullptr; }

Q_SIGNALS:
    // A page of the running site was made (done of total).
    void pageMade(int done, int total);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmWebPedigree(std::shared_ptr<Herd> herd, QWidget* parent);
    ~frmWebPedigree() override;
    void buildControls();
    void connectHandlers();
    void Event_Open();
    void makeSitePage();
    void finishSite();
    void chooseFields(QStringList& list);

    std::unique_ptr<describe::Render> render_;
    std::unique_ptr<web::SiteBuild> site_;
    QString detailLevel_;
    bool allChosen_ = true;
    bool boxPages_ = false;  // a page of the running site was made in the box layout
    QTimer slice_;
};
