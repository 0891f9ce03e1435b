#pragma once
// The help texts of the section tabs, chosen by the key of the tab loaded last.

#include <QString>

namespace helpTexts {

struct Context {
    QString species;     // the settings' word for one animal, as stored
    bool eggLayer = false;
    QString healthNotes; // the current animal's health notes
};

// The text for `tabKey` (compared without regard to case); empty when no tab
// has one. Only the short Health Notes text goes through the language file.
QString forTab(const QString& tabKey, const Context& context);

} // namespace helpTexts
