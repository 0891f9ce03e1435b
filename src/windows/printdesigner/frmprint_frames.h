#pragma once
// What the designer's option frames do beyond redrawing the preview on every
// change (which the designer's refresh rule does): size boxes take only keys
// that can make a font size (a number above the sizes is refused, and the
// range said), empty font boxes and size boxes that hold no size get their
// defaults back when left, the two whole-name highlights exclude
// each other, the overlay box shows its choices, the background list is
// rebuilt as it opens, the main picture and a custom background are put in
// place, the field list opens beside the frame and its lines are dragged into
// the generation templates, "Update All" refills the layout surface's texts,
// and the eight colour swatches choose their colours.
//
// The operations are named after the designer's handlers they stand for.

class frmPrint;
class QCheckBox;
class QComboBox;

namespace printFrames {

// Hooks every handler below to the designer's controls; once, while the
// designer is built.
void connectHandlers(frmPrint& designer);

// ---- Fonts ----
// The default an emptied font box, or a size box holding no font size
// (printSettings::fontSize), gets when it is left.
void comboLostFocus(frmPrint& designer, QComboBox* box);
// A size box holding a number outside the font sizes gets the nearest size,
// and the user is told the range; any other box or text stays.
void settleSizeBox(frmPrint& designer, QComboBox* box);
// The font or size box that holds the focus is set right as leaving it
// would: a toolbar item runs with the settings the boxes show.
void leaveFocusedBox(frmPrint& designer);
// Tells the user the range of the font sizes.
void sayFontSizeRange();
// A whole-name highlight ticked unticks the other; also while a template is
// put in, and without a redraw of its own.
void chkHighlight_Action(frmPrint& designer, QCheckBox* box);

// ---- Pictures ----
// "Change Picture": the new main picture, the animal reloaded, the preview
// redrawn (all three also after Cancel).
void cmdPicture_Action(frmPrint& designer);

// ---- Background ----
// The built-in backgrounds, then the .jpg files of the Backgrounds folder;
// the combo keeps its text.
void FillBackgroundList(frmPrint& designer);
// True: the background becomes "None"; false: a custom background chosen by
// the user (a file copied into Pictures, or a picture kept with the
// designer while pictures are kept in the database).
void ChangeBackgroundPicture(frmPrint& designer, bool remove);
// The overlay's choices show while it is ticked; ticking sets the bracket
// width to 0, unticking to 2.
void chkOverlay_Action(frmPrint& designer);

// ---- Fields ----
// Opens the field list (41 rows, rebuilt) or closes it, by the button's caption.
void cmdCheckFieldNames_Action(frmPrint& designer);
// Closes the field list and redraws the preview, unless a template is being put in.
void cmdRefreshFields_Action(frmPrint& designer);
// Every generation template that does not name the animal gets its name line.
void validateFieldChoices(frmPrint& designer);

// ---- Custom text ----
// Refills the layout surface's certificate texts and redraws the preview,
// unless a template is being put in.
void cmdUpdateCustomTxt_Action(frmPrint& designer);

} // namespace printFrames
