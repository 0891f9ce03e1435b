// The live preview, the hand-over of the layout to and from the arrange
// window, and the certificate on paper and as a PDF.
#include "windows/printdesigner/frmprint.h"
#include "data/pictures/picturestore.h"

#include "base/language.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/certificate/certificatelayout.h"
#include "engine/certificate/certificateoutput.h"
#include "engine/certificate/certificatepictures.h"
#include "engine/certificate/certificaterenderer.h"
#include "widgets/ccpedigree.h"
#include "widgets/certificateprint.h"
#include "widgets/windowplacement.h"
#include "windows/printdesigner/frmreposition.h"
#include "windows/reports/pdffiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

bool picturesInDatabase(const User* settings)
{
    return settings && pictureStore::inDatabase(*settings);
}

// A background file lies with the herd's pictures or its backgrounds.
QImage backgroundOf(const PrintSettings& chosen, bool stored, const std::shared_ptr<Herd>& herd)
{
    const HerdFolders folders = herd ? herd->folders() : publicVar.herdFolders();
    return certificate::backgroundPicture(chosen, stored, folders.pictures, folders.backgrounds);
}

} // namespace

ccPedigree* frmPrint::repositionTree() const
{
    return designer::frmReposition()->repositionTree();
}

// ------------------------------------------------------------ refreshing and rendering

void frmPrint::RefreshPreview()
{
    guarded("RefreshPreview", [this] {
        frmReposition* arrange = designer::frmReposition();
        if (!arranging) arrange->hide();
        AssignPrintValuesToP();
        // Texts edited by hand stay; a template being loaded refreshes once, at its end.
        if (!changedText && !alreadyRun && publicVar.A) refillPending_ = true;
        picPreview->show();
        // The surface is refilled and the preview drawn once when the event
        // loop next runs, however many refreshes come before.
        renderTimer_.start();
    });
}

void frmPrint::refillSurface()
{
    if (!std::exchange(refillPending_, false) || changedText || !publicVar.A) return;
    ccPedigree* surface = repositionTree();
    surface->processTree(publicVar.A->id);
    surface->Filldetails();
    surface->showPictures();
}

void frmPrint::settleSurface()
{
    refillSurface();
    ccPedigree* surface = repositionTree();
    // The saved positions go onto the surface before anything reads it.
    if (!lblObjectPositions->text().isEmpty()) {
        surface->strPosition = lblObjectPositions->text();
        surface->AssignObjectPosition();
    }
}

void frmPrint::flushPreview()
{
    if (!renderTimer_.isActive()) return;
    renderTimer_.stop();
    renderPreview();
}

void frmPrint::renderPreview()
{
    guarded("paintPreview", [this] {
        if (!AllowUpdate) {
            // Nothing is drawn, but the surface is brought up to date.
            refillSurface();
            return;
        }
        certificate::RenderResult result;
        const QImage image = certificate::renderPreview(currentCertificate(), &result);
        ++renderCount_;
        picPreview->resize(image.size());
        picPreview->setImage(image);
    });
}

certificate::Certificate frmPrint::currentCertificate()
{
    settleSurface();
    ccPedigree* surface = repositionTree();
    certificate::Certificate page;
    page.layout = certificate::snapshotOf(surface->model(), surface->size());
    page.settings = settingsFromControls();
    page.storePhotos = picturesInDatabase(herdSettings());
    page.background = backgroundOf(page.settings, page.storePhotos, herd());
    page.logo = picLogo;
    if (publicVar.A) page.animalId = publicVar.A->id;
    page.connection = herd() ? herd()->sharedConnection() : nullptr;
    page.user = herd() ? herd()->sharedUser() : nullptr;
    page.pictures = herd() ? herd()->pictures() : nullptr;
    return page;
}

void frmPrint::clearPreview()
{
    picPreview->clear();
}

QImage frmPrint::getbackgroundPic() const
{
    PrintSettings chosen;
    chosen.background = cboBackground->currentText();
    chosen.backgroundPic = picBackground;
    return backgroundOf(chosen, picturesInDatabase(herdSettings()), herd());
}

QImage frmPrint::getOverlayPic() const
{
    PrintSettings chosen;
    chosen.overlay = chkOverlay->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    chosen.overlayType = cboOverlayType->currentText();
    return certificate::overlayPicture(chosen);
}

// ------------------------------------------------------------ arranging

void frmPrint::showReposition(bool show)
{
    guarded("showReposition", [this, show] {
        arranging = true;
        settleSurface();
        frmReposition* arrange = designer::frmReposition();
        // Beside the designer: half the screen's height plus half the
        // designer's height from the left, within the screen's free area.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const int left = static_cast<int>(screen->geometry().height() / 2.0 + height() / 2.0);
            mysystem::settleSize(arrange);
            mysystem::placeWithinScreen(arrange, QPoint(left, arrange->y()), this);
        }
        arrange->setVisible(show);
        arrange->repositionTree()->Filldetails();
        arrange->setWindowTitle(
            language::gl(QStringLiteral("Drag objects to reposition. Right-click to change text (temporary)")));
    });
}

void frmPrint::Update(bool takePositions)
{
    guarded("Update", [this, takePositions] {
        // The designer keeps its one size; only the flags and positions change.
        changedTemplate = false;
        if (takePositions) {
            AllowUpdate = true;
            lblObjectPositions->setText(repositionTree()->getObjectPositions());
        }
        RefreshPreview();
    });
}

// ------------------------------------------------------------ paper and PDF

namespace {

certificate::OutputFlags outputFlags(const frmPrint& designer)
{
    certificate::OutputFlags flags;
    flags.allowUpdate = designer.AllowUpdate;
    flags.pdfMade = designer.pdfPrint;
    flags.msgShown = designer.msgShown;
    return flags;
}

void takeFlags(frmPrint& designer, const certificate::OutputFlags& flags)
{
    designer.AllowUpdate = flags.allowUpdate;
    designer.pdfPrint = designer.pdfPrint || flags.pdfMade;
    designer.msgShown = flags.msgShown;
}

} // namespace

void frmPrint::printDocument()
{
    guarded("printDocument", [this] {
        certificate::OutputFlags flags = outputFlags(*this);
        certificatePrint::printDocument(currentCertificate(), flags, this);
        takeFlags(*this, flags);
    });
}

void frmPrint::printPdfGraphic()
{
    guarded("printPdfGraphic", [this] {
        // Held: the replace question lets events run, and one may make
        // another animal the current one.
        const std::shared_ptr<const Animal> subject = publicVar.A;
        if (!subject || !herd()) return;
        certificate::OutputFlags flags = outputFlags(*this);
        const certificate::OutputResult written = certificate::printPdfGraphic(
            currentCertificate(), herd()->folders().documents, subject->prefix, validate::rma(subject->name),
            subject->id, flags, &pdfFiles::replaceAsked);
        takeFlags(*this, flags);
        if (written && !pdfFiles::showWritten(written.path))
            Error::writeErrorLog(QStringLiteral("Certificate PDF"),
                                 QStringLiteral("No viewer opened %1").arg(QDir::toNativeSeparators(written.path)));
    });
}
