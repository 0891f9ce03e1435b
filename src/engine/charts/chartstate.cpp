#include "engine/charts/chartstate.h"

#include "data/animals/animal.h"

namespace charts {

Mode modeOf(const QString& text)
{
    if (text.compare(QLatin1String("weight"), Qt::CaseInsensitive) == 0) return Mode::Weight;
    if (text.compare(QLatin1String("produce"), Qt::CaseInsensitive) == 0) return Mode::Produce;
    return Mode::None;
}

Subject Subject::of(const QString& id, const Animal* animal)
{
    Subject subject;
    subject.id = id;
    if (!animal || id.isEmpty() || animal->id != id) return subject;
    subject.titleName = animal->titleName;
    if (animal->DOB && animal->DOB->isValid()) subject.dob = animal->DOB->date().toString(Qt::ISODate);
    subject.sex = animal->sex;
    subject.fatherId = animal->fatherId;
    subject.motherId = animal->motherId;
    return subject;
}

} // namespace charts
