#include "windows/mainwindow/litterlist.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/settings/words.h"
#include "widgets/controls/recordrowsource.h"

#include <vector>

namespace litterlist {

namespace {

// An animal's cells as its rows show them.
struct ShownAnimal {
    QString id;
    QString title;
    QString sex;   // as stored
    QString birth; // the birth text
    QString mother;
    QString father;
    QString details; // the age-and-status text and three blanks, or nothing
};

// Composed as the rows are made, not as they are painted: the text may first
// have to tell the user that the settings lack a life span, which no painting
// of a row may do.
QString detailsText(const Herd& herd, const Animal::AgeFacts& facts)
{
    const QString age = Animal::ageAndStatus(facts, herd.user(), herd.connection());
    return age.isEmpty() ? age : age + QStringLiteral("   ");
}

ShownAnimal shown(const Herd& herd, const lists::litters::Offspring& animal, const QString& unknownBirth)
{
    return {animal.id,
            animal.name.titleName(),
            animal.sex,
            animal.dob.isEmpty() ? unknownBirth : mysystem::convSqlToShortDate(animal.dob),
            animal.mother.titleName(),
            animal.father.titleName(),
            detailsText(herd, animal.ageFacts)};
}

enum class Kind { Head, Member, Blank, Separator };

struct Slot {
    Kind kind;
    int animal = -1;
};

class LitterRows : public RecordRowSource {
public:
    // Offspring come only from a herd, which their texts are read from.
    LitterRows(const Herd* herd, const std::vector<lists::litters::Offspring>& offspring)
        : settings_(herd ? herd->sharedUser() : nullptr)
    {
        const QString unknownBirth = language::gl(QStringLiteral("Unknown"));
        animals_.reserve(offspring.size());
        for (const lists::litters::Offspring& animal : offspring) animals_.push_back(shown(*herd, animal, unknownBirth));
        arrange();
    }

    int rowCount() const override { return static_cast<int>(slots_.size()); }

    QStringList cells(int row) const override
    {
        const Slot& slot = slots_[static_cast<size_t>(row)];
        if (slot.kind == Kind::Blank) return QStringList(ColumnCount, QString());
        if (slot.kind == Kind::Separator) return QStringList(ColumnCount, separatorText());
        const ShownAnimal& animal = animals_[static_cast<size_t>(slot.animal)];
        const bool head = slot.kind == Kind::Head;
        return {animal.id,
                head ? animal.birth : QString(),
                head ? animal.mother : QString(),
                head ? animal.father : QString(),
                animal.title,
                (settings_ ? validate::getSexName(*settings_, animal.sex) : QString()),
                animal.details};
    }

private:
    // A litter is a run of animals of one birth text and one mother; a new
    // birth text follows a blank and a separator row.
    void arrange()
    {
        const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
        QString previousBirth;
        QString previousMother;
        for (int index = 0; index < static_cast<int>(animals_.size()); ++index) {
            const ShownAnimal& animal = animals_[static_cast<size_t>(index)];
            if (!same(animal.birth, previousBirth)) {
                if (!slots_.empty()) {
                    slots_.push_back({Kind::Blank});
                    slots_.push_back({Kind::Separator});
                }
                slots_.push_back({Kind::Head, index});
            } else {
                slots_.push_back({same(animal.mother, previousMother) ? Kind::Member : Kind::Head, index});
            }
            previousBirth = animal.birth;
            previousMother = animal.mother;
        }
    }

    std::shared_ptr<const User> settings_;
    std::vector<ShownAnimal> animals_;
    std::vector<Slot> slots_;
};

} // namespace

QString separatorText()
{
    return QString(164, QLatin1Char('.'));
}

std::shared_ptr<RecordRowSource> rows(const Herd* herd, const Request& request)
{
    std::vector<lists::litters::Offspring> offspring;
    if (herd) offspring = lists::litters::offspring(herd->connection(), request);
    return std::make_shared<LitterRows>(herd, offspring);
}

} // namespace litterlist
