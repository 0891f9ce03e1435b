#pragma once
// The breeder's pedigree logo: shown, and chosen by the user, on the
// settings window's Pedigree page and in the print designer. It stores the
// logo in the settings row by itself (logoStore), apart from the settings
// window's Save: "Change Logo" takes a picture file at its own size, a JPEG
// file dropped on the well is first limited to 300 pixels on its longer side,
// and the well's "Delete Logo" empties the stored logo.
//
// While the print designer is open (publicVar.frmPrintIsOpen and a top-level
// window named "frmPrint") every reading of the logo hands it to the
// designer's property `picLogo` (a QImage, null for none); a choice through
// the button and a delete also call its invokable `RefreshPreview`. The
// chooser never opens a designer. The logo is the herd's its window hands it.

#include "widgets/herdsource.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class ImageWell;
class QMenu;
class QPushButton;

class logoChooser : public QWidget {
    Q_OBJECT
public:
    explicit logoChooser(HerdSource herd, QWidget* parent = nullptr);
    ~logoChooser() override;

    // The limit of a dropped picture's longer side.
    static constexpr int dropLimit = 300;

    QPushButton* cmdLogo = nullptr;
    ImageWell* imgLogo = nullptr;

    // "Change Logo": choose a file, store it, show the stored logo and have
    // the designer's preview drawn again.
    void cmdLogo_Action();
    // Lets the user choose a picture file and stores it. A cancelled choice
    // stores nothing; a file that is no picture, or a failed write, shows
    // "Failed to save logo" and stores nothing.
    void changeLogoPicture();
    // Shows the stored logo and hands it to the designer. With no database
    // or no settings row the well shows the placeholder and nothing else
    // happens; with no logo stored the well keeps what it shows.
    void getLogoPic();
    // A file dropped on the well (only the drag's first file counts). Files
    // in the Pictures folder are refused.
    void imgLogo_DropFile(const QString& path);
    // The well's context menu: the one entry "Delete Logo".
    std::unique_ptr<QMenu> imgLogo_ConstructContextualMenu();
    // Empties the stored logo, clears the designer's and removes the old
    // "logo.jpg" of the Pictures folder; the well shows the placeholder.
    void deleteLogo();

    // The picture a drop stores: at most dropLimit pixels on its longer
    // side, proportions kept (the shorter side cut to whole pixels, never
    // below 1), 32 bits a pixel.
    static QImage droppedLogo(const QImage& source);

private:
    // The logo of the herd; nothing while no file is open.
    std::optional<QImage> storedLogo() const;
    void showPlaceholder();
    // Stores the picture; "Failed to save logo" when nothing was stored.
    void storeLogo(const QImage& picture);

    HerdSource herd_;
};
