// The heat stage lengths the heat window derives its dates from.
#include "windows/mainwindow/breedingsection.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/publicvar.h"
#include "data/user.h"

#include <QLocale>

namespace {

// A day count as the user may have typed it: a plain number, in the
// program's notation or the user's.
bool isNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool plain = false;
    trimmed.toDouble(&plain);
    bool local = false;
    QLocale().toDouble(trimmed, &local);
    return plain || local;
}

} // namespace

bool BreedingSection::checkHeatSettings(bool showMessage)
{
    const User* settings = publicVar.U.get();
    const bool numeric = settings && isNumber(settings->proestrus) && isNumber(settings->estrus)
                         && isNumber(settings->diestrus) && isNumber(settings->anestrus);
    if (!numeric && showMessage)
        messages::msgBox(language::gl(QStringLiteral(
            "Please enter numeric values in SETTINGS for the number of days for the four stages of the heat cycle.")));
    return numeric;
}
