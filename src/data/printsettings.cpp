#include "data/printsettings.h"

void PrintSettings::setDefaultProperties()
{
    const QString titled = QStringLiteral("[prefix] [name] [suffix]");
    for (QString* field : {&gen0, &gen1, &gen2, &gen3, &gen4, &gen5}) *field = titled;
}

QStringList PrintSettings::generationTemplates() const
{
    return {gen0, gen1, gen2, gen3, gen4, gen5};
}
