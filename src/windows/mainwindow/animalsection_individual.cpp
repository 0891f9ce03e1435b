// The Individual tab: the current animal's summary and its pictures.

#include "windows/mainwindow/animalsection.h"
#include "data/errorlog.h"

#include "data/animal.h"
#include "data/publicvar.h"
#include "engine/describe/animaltexts.h"
#include "widgets/picturechooser.h"

#include <exception>

namespace {

// "#Show #Breeding" for the stored groups "Show,Breeding", after an empty line;
// nothing for an animal in no group.
QString tagLine(const QString& grouped)
{
    if (grouped.isEmpty()) return {};
    QString tags = grouped;
    return QStringLiteral("\n\n#") + tags.replace(QLatin1Char(','), QStringLiteral(" #"));
}

} // namespace

// The text area wraps at its own width, so a narrower or wider tab needs no
// reload of the summary.
void AnimalSection::prepareIndividualTab()
{
    lblIndividual->setLineWrapMode(QTextEdit::WidgetWidth);
    lblIndividual->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void AnimalSection::loadIndividual()
{
    try {
        pictureChooser1->showAnimal(publicVar.A);
        loadNotes();
    } catch (const std::exception& error) {
        // The tab keeps what it showed.
        Error::writeErrorLog(QStringLiteral("AnimalSection.loadIndividual"), QString::fromUtf8(error.what()));
    }
}

QString AnimalSection::getCallname() const
{
    if (!publicVar.A || publicVar.A->callName.isEmpty()) return QString();
    return QStringLiteral(" (") + publicVar.A->callName + QLatin1Char(')');
}

void AnimalSection::loadNotes()
{
    try {
        if (!publicVar.A) return;
        const Animal& animal = *publicVar.A;
        grpIndividual->setTitle(animal.titleName + QLatin1Char(' ') + getCallname());
        lblIndividual->setPlainText(animalText::getNotes(animal, true) + tagLine(animal.grouped));
    } catch (const std::exception& error) {
        // The heading may already be set.
        Error::writeErrorLog(QStringLiteral("AnimalSection.loadNotes"), QString::fromUtf8(error.what()));
    }
}

void AnimalSection::imSplitIndividual_Open()
{
    imSplitIndividual->AddControl(grpIndividual, true);
    imSplitIndividual->AddControl(pictureChooser1, false);
}
