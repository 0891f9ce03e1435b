// The help bubble of the section tabs.
#include "windows/mainwindow/animalsection.h"

#include "base/darkmode.h"
#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "windows/mainwindow/helptexts.h"

void AnimalSection::Canvas2_MouseEnter()
{
    popupHelp->show();
    // Above the page's other controls, but under the icon: covering the icon
    // would count as leaving it.
    popupHelp->raise();
    Canvas2->raise();
    // The look of the window the section lies in.
    const bool dark = darkmode::isDark(Canvas2->window()->palette());
    popupHelp->setFillColor(dark ? QColor(0, 0, 0) : QColor(255, 255, 0));
    // Black text would vanish on the dark bubble.
    QPalette text = lblHelp->palette();
    text.setColor(QPalette::WindowText, dark ? QColor(Qt::white) : QColor(Qt::black));
    text.setColor(QPalette::Disabled, QPalette::WindowText, dark ? QColor(Qt::white) : QColor(Qt::black));
    lblHelp->setPalette(text);
    helpTexts::Context context;
    if (const std::shared_ptr<Herd> herd = links_.host.openHerd()) {
        context.species = herd->user().animalType;
        context.eggLayer = herd->user().egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    }
    if (publicVar.A) context.healthNotes = publicVar.A->health;
    lblHelp->setText(helpTexts::forTab(publicVar.activeTab, context));
}

void AnimalSection::Canvas2_MouseExit()
{
    popupHelp->hide();
}

