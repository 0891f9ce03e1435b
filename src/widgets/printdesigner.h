#pragma once
// The print designer as the windows below it reach it: the top-level window
// named "frmPrint", found without creating one. With none open every call
// does nothing and every question has no answer.
//
// What the designer offers, through its meta-object:
//   property   bool changedText
//   invokable  void Update(bool takePositions)
//   invokable  void RefreshPreview()
//   invokable  QImage getbackgroundPic(), QImage getOverlayPic()
//   invokable  void makePreset(QString templateName)
//   invokable  QWidget* control(QString name, int index): its control of that
//              name (index -1) or the member of that control set, or null;
//              the names asked for here are those of controlNames below.

#include <QImage>
#include <QString>

#include <optional>

class QWidget;

namespace printDesigner {

// The designer's controls reached from here, by the names its layout table
// gives them; the designer checks while compiling that it has each.
namespace controlNames {
inline constexpr const char* customDetail = "txtCustomDetail"; // a set: members 0 and 1
inline constexpr const char* certification = "txtSigned";
inline constexpr const char* plainText = "txtPlainText";
inline constexpr const char* preview = "picPreview";
} // namespace controlNames

// The designer's text areas the certificate shows.
enum class TextArea { FirstCustomDetail, SecondCustomDetail, Certification, PlainText };

// The designer window, or null when none is open.
QWidget* window();
// The arrange window (the top-level window named "frmReposition"), or null
// when none is open.
QWidget* arrangeWindow();

// The layout changed: with true the designer takes the layout surface's
// positions; either way it redraws its preview.
void Update(bool takePositions);
void RefreshPreview();
// Typed texts stay on the surface from now on.
void setChangedText(bool changed);
// The background chosen in the designer, the overlay when one is ticked;
// null pictures when there is none or no designer.
QImage getbackgroundPic();
QImage getOverlayPic();
// Applies a built-in template ("reset": the default layout).
void makePreset(const QString& templateName);
// The text of one of the designer's text areas; none without a designer or
// such an area.
std::optional<QString> textArea(TextArea area);
// Hides the designer's preview canvas.
void hidePreview();

} // namespace printDesigner
