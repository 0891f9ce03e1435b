#pragma once
// The ready-made texts of the certificate designer's option frames: the lines
// offered for the generation field templates, the default template of the
// subject's box, the check that every template names the animal, and the
// background names offered for the certificate.

#include <QString>
#include <QStringList>

class User;

namespace certificateFields {

// The 41 lines of the field list, in order: fixed lines, the settings
// country's colour word ("Color: [Color]" or "Colour: [Colour]"), then one
// line per custom field under the name `settings` give it (an unnamed one
// begins with ": "); the last line ends with a line end.
QStringList fieldChoiceRows(const User& settings);

// A field list line dropped on a template: it becomes the template's new
// last line, whatever the template ends with.
QString appendFieldLine(const QString& templateText, const QString& line);

// The subject's default template: "[prefix] [name] [suffix]", "DOB: [dob]",
// "Sex: [sex]", each followed by a line end.
QString defaultSubjectTemplate();
// Puts the default subject template into element 0; the others stay. The
// list must hold an element 0.
void getFieldLayout(QStringList& templates);

// Every template that does not name "[name]" (letter case ignored) gets
// "[prefix] [name]" and a line end in front; the others stay as they are.
QStringList validateFieldChoices(QStringList templates);

// The certificate's built-in background names in the order the list offers
// them (not alphabetical: "Butterflies" before "Brown").
const QStringList& builtInBackgroundNames();
// The background list: the built-in names, then every file of the folder
// whose name ends in ".jpg" (letter case ignored), in the folder's own order
// and spelled as there. A missing folder adds nothing.
QStringList backgroundChoices(const QString& folder);

} // namespace certificateFields
