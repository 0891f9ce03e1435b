#pragma once
// The built-in certificate templates (master templates): thirteen fixed value
// sets chosen by name. The names are composed in the user's language by one
// composer, so the designer's master list, the designer's dispatch and the
// Reports window's template choice always agree: the generation layouts are
// named from the digit, the first letter of the user's word for
// "generation" and the orientation in brackets ("3g (Vertical)"); the box
// layouts keep " (Box)" untranslated.

#include "engine/certificate/templatevalues.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace certificate {

enum class MasterTemplate {
    Basic,
    Individual,
    BirthCertificate,
    Story,
    ThreeGenerationsVertical,
    ThreeGenerationsLandscape,
    ThreeGenerationsPortrait,
    FourGenerationsLandscape,
    FourGenerationsVertical, // chosen only by name: the list has no row for it
    FourGenerationsPortrait,
    FiveGenerationsLandscape,
    FiveGenerationsPortrait,
    FiveGenerationsBox,
};

// The separator rows of the master list.
inline const QString masterListSeparator = QStringLiteral("-----------------------");

// The words the names are made of, looked up once: language::gl of
// "generation" (its first letter), "Portrait", "Landscape", "Vertical",
// "Basic", "Individual", "Birth Certificate" and "Story".
class MasterTemplateNames {
public:
    MasterTemplateNames();

    // The master list's sixteen rows, top to bottom: Basic, Individual,
    // Birth Certificate, Story, a separator, 3g (Vertical), 3g (Landscape),
    // 3g (Portrait), a separator, 4g (Box), 4g (Landscape), 4g (Portrait), a
    // separator, 5g (Box), 5g (Landscape), 5g (Portrait).
    QStringList listRows() const;
    // The name a master template is listed under (Basic: "Basic", whose row
    // "4g (Box)" selects it too).
    QString name(MasterTemplate master) const;
    // The master template a name selects, letter case ignored, in the
    // designer's order of tests; none for any other name.
    std::optional<MasterTemplate> masterFor(const QString& name) const;

private:
    QString generationName(int generations, const QString& word) const;

    QString letter_;
    QString portrait_;
    QString landscape_;
    QString vertical_;
};

// What a name handed to the designer's makePreset applies.
struct PresetChoice {
    enum class Kind {
        Reset,  // "reset": every control keeps its value, the positions go
        Master, // the master template `master`
        Stored, // the user's stored template of that name
    };
    Kind kind = Kind::Stored;
    MasterTemplate master = MasterTemplate::Basic;
};
PresetChoice choosePreset(const QString& name);

// The 62 values of a master template.
TemplateValues masterTemplateValues(MasterTemplate master);
// The master template a name selects, as values; none for "reset" and for
// a name that selects a stored template. For callers without a designer.
std::optional<TemplateValues> masterTemplateByName(const QString& name);
// The designer's fixed default settings (its resetForm).
TemplateValues defaultFormValues();

} // namespace certificate
