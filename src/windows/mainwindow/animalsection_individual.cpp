// The Individual tab: the current animal's summary and its pictures.

#include "windows/mainwindow/animalsection.h"
#include "data/db/guarded.h"

#include "data/animals/animal.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "engine/describe/animaltexts.h"
#include "widgets/picturechooser.h"
#include "widgets/longtext.h"
#include "widgets/textfit.h"

#include <QTimer>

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
    grpIndividual->installEventFilter(this); // its width follows the window and the splitter
}

void AnimalSection::loadIndividual()
{
    // Without a current animal the tab shows nothing of one (no heading,
    // no empty coefficient line), only how to choose one.
    if (links_.currentAnimal.currentAnimalArriving()) return showAnimalArriving();
    if (currentAnimalId().isEmpty()) return showNoAnimal();
    // The tab keeps what it showed.
    guarded::run("AnimalSection.loadIndividual", [this] {
        pictureChooser1->showAnimal(publicVar.A);
        loadNotes();
    });
}

void AnimalSection::fitIndividualHeading()
{
    textFit::fitTitle(grpIndividual, publicVar.gIntFontSize, textFit::smallestTextSize);
}

QString AnimalSection::getCallname() const
{
    if (!publicVar.A || publicVar.A->callName.isEmpty()) return QString();
    return QStringLiteral(" (") + publicVar.A->callName + QLatin1Char(')');
}

void AnimalSection::loadNotes()
{
    const std::shared_ptr<Herd> herd = links_.host.openHerd();
    if (!publicVar.A || !herd) return;
    // The heading may already be set.
    guarded::run("AnimalSection.loadNotes", [this, &herd] {
        const Animal& animal = *publicVar.A;
        grpIndividual->setTitle(animal.titleName + QLatin1Char(' ') + getCallname());
        fitIndividualHeading();
        // A note of any length shows at once (longtext.h); appended in place,
        // as a note can be millions of letters.
        QString summary = animalText::getNotes(*herd, publicVar.frmPrintIsOpen, animal, true);
        summary += tagLine(animal.grouped);
        showSummary(std::move(summary));
    });
}

void AnimalSection::showSummary(QString summary)
{
    // Composing the summary of an animal read aside and setting its start
    // take tens of milliseconds each at millions of letters: it goes into
    // the box that awaits it at the next turn (a timer's, so that the loop
    // turns in between), unless something else was shown there meanwhile.
    if (!longText::lacksTyping(*lblIndividual) || summary.size() <= longText::sliceLength)
        return longText::setText(*lblIndividual, summary);
    auto* nextTurn = new QTimer(lblIndividual);  // owned by the box, it goes with it
    nextTurn->setSingleShot(true);
    connect(nextTurn, &QTimer::timeout, this,
            [this, nextTurn, shown = std::weak_ptr<Animal>(publicVar.A), summary = std::move(summary)] {
                nextTurn->deleteLater();
                if (shown.lock() != publicVar.A || !longText::lacksTyping(*lblIndividual)) return;
                longText::setText(*lblIndividual, summary);
            });
    nextTurn->start(0);
}

void AnimalSection::imSplitIndividual_Open()
{
    imSplitIndividual->AddControl(grpIndividual, true);
    imSplitIndividual->AddControl(pictureChooser1, false);
}
