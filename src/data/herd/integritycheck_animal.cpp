// One animal's checks in the integrity check: its birth date (its form, in
// the future, not after a parent's) and its parents (a record that is gone,
// the sex they have, the same animal twice, the animal itself).
#include "data/herd/integritycheck_store.h"

#include "base/language.h"
#include "data/db/user.h"

namespace integrity {

using detail::lineEnd;
using detail::noBirth;
using Store = TreeIndex::Store;

ParentWords parentWords(const User& settings)
{
    return ParentWords{true, settings.father, settings.mother};
}

namespace {

// The label every line of an animal begins with, made at its first use: most
// animals have no finding.
class Label {
public:
    Label(const Store& store, int place) : store_(store), place_(place) {}
    const QString& operator()()
    {
        if (text_.isNull()) {
            text_ = QLatin1Char('#') + store_.textOf(store_.id(store_.rows[std::size_t(place_)])) + QLatin1Char(' ')
                    + store_.titleOf(place_);
        }
        return text_;
    }

private:
    const Store& store_;
    int place_;
    QString text_;
};

// Steps 6 and 7 of one animal: a parent (at `parent`, -1 for none) born on
// or after the animal.
void checkParentAge(const Store& s, Label& label, qint64 birthDay, int parent, Findings& findings)
{
    if (parent < 0) return;
    const qint64 parentBirth = s.birthDay(s.rows[std::size_t(parent)]);
    if (parentBirth == noBirth || parentBirth < birthDay) return;
    ++findings.errorCount;
    const QString text = parentBirth > birthDay ? QStringLiteral("is older than the parent")
                                                : QStringLiteral("is the same age as the parent");
    findings.errors += label() + QLatin1Char(' ') + language::gl(text) + QLatin1Char(' ') + s.titleOf(parent) + lineEnd;
}

// Steps 8 and 9: the parent's record and its sex. Returns false when the
// animal's checks must end (no settings record for the parent word).
bool checkParentRecord(const Store& s, Label& label, const Store::Id& parentId,
                       bool father, const ParentWords& words, Findings& findings)
{
    if (parentId.kind == Store::Kind::Empty) return true;
    const int parent = s.placeOf(parentId);
    if (parent < 0) {
        if (!words.present) return false;
        ++findings.errorCount;
        findings.errors += label() + QStringLiteral(" - Original ") + (father ? words.father : words.mother)
                           + language::gl(QStringLiteral(" record no longer exists in the database")) + lineEnd;
        return true;
    }
    const Store::Sex& sex = s.sexes[s.rows[std::size_t(parent)].sex];
    const QString has = father ? QStringLiteral(" has a father ") : QStringLiteral(" has a mother ");
    if (father ? sex.female : sex.male) {
        ++findings.errorCount;
        findings.errors += label() + has + s.titleOf(parent) + QStringLiteral(" with sex ") + sex.text + lineEnd;
    } else if (sex.undefined) {
        findings.warnings += label() + has + s.titleOf(parent) + QStringLiteral(" with no defined sex") + lineEnd;
    }
    return true;
}

} // namespace

namespace detail {

void checkRow(const Store& s, std::size_t place, const ParentWords& words, const QDateTime& now, Findings& findings)
{
    const Store::Row& row = s.rows[place];
    Label label(s, static_cast<int>(place));
    const Store::Id id = s.id(row);
    const Store::Id father = s.father(row);
    const Store::Id mother = s.mother(row);

    if (Store::dobFault(row)) {
        findings.errors += label() + QLatin1Char(' ')
                           + language::gl(QStringLiteral("DOB format error. Run Database > Repair > Format DOB to fix all."))
                           + lineEnd;
    }

    const qint64 birthDay = s.birthDay(row);
    if (birthDay != noBirth) {
        // A birth date stands for the start of its day.
        const qint64 today = now.date().toJulianDay();
        const bool future = birthDay > today
                            || (birthDay == today && QDateTime(QDate::fromJulianDay(birthDay), QTime(0, 0)) >= now);
        if (future) {
            ++findings.errorCount;
            findings.errors += label() + QLatin1Char(' ') + language::gl(QStringLiteral("is born in the future")) + lineEnd;
        }
        checkParentAge(s, label, birthDay, s.placeOf(father), findings);
        checkParentAge(s, label, birthDay, s.placeOf(mother), findings);
    }

    if (!checkParentRecord(s, label, father, true, words, findings)) return;
    if (!checkParentRecord(s, label, mother, false, words, findings)) return;

    if (father.kind != Store::Kind::Empty && mother.kind != Store::Kind::Empty && s.sameIdText(father, mother)) {
        ++findings.errorCount;
        findings.errors += label() + QStringLiteral(" has the same animal for both mother and father") + lineEnd;
    }
    if (s.sameIdText(id, father) || s.sameIdText(id, mother)) {
        findings.errors += label() + QStringLiteral(" has itself as it's parent.") + lineEnd;
    }
}

} // namespace detail

void checkRecord(std::size_t position, const TreeIndex& index, const ParentWords& words, const QDateTime& now,
                 Findings& findings)
{
    const Store& s = index.store();
    if (!s.read) {
        detail::checkRow(s, static_cast<std::size_t>(s.order[position]), words, now, findings);
        return;
    }
    // A read herd was checked as it was read.
    const auto found = std::lower_bound(s.found.begin(), s.found.end(), position,
                                        [](const Store::Found& f, std::size_t at) { return f.position < at; });
    if (found == s.found.end() || found->position != position) return;
    findings.errors += found->findings.errors;
    findings.warnings += found->findings.warnings;
    findings.errorCount += found->findings.errorCount;
}

} // namespace integrity
