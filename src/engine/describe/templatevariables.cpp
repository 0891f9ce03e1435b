// Template variables, replaced in one pass over the template's own text.
//
// While a template is filled, a variable that came out empty stands as
// `emptyMarker` and a value inserted filled ends with `keepMarker`; the line
// filter then drops the lines (after the first) that hold an empty variable
// and no filled one. "[]" and "/*" typed in the template act as these
// markers. Values are never scanned again, so a bracket, "[]" or "/*" in the
// animal's data is plain text.

#include "engine/describe/templatevariables.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/guarded.h"
#include "data/settings/words.h"
#include "engine/describe/details.h"
#include "engine/describe/singletexts.h"
#include "engine/describe/story.h"
#include "engine/pedigree/inbreedingtext.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace describe {

namespace {

enum class Variable {
    ParentTitle, ParentTitleShort, AllDetails, BasicDetails, Story, Treatments, Neutered, Dob, Age, Colour,
    Weight, DateSold, Sex, Father, Mother, Coi, BreederName, OwnerName, Siblings, Registration, CommonAncestors,
    PurchaseDate, PurchasedFrom,
    Column,  // the `tree` column of the variable's name
};

// Every variable by its name in lower case.
const QHash<QString, Variable>& variables()
{
    static const QHash<QString, Variable> table = [] {
        QHash<QString, Variable> names{
            {QStringLiteral("parenttitle"), Variable::ParentTitle},
            {QStringLiteral("parenttitleshort"), Variable::ParentTitleShort},
            {QStringLiteral("all details"), Variable::AllDetails},
            {QStringLiteral("basic details"), Variable::BasicDetails},
            {QStringLiteral("story"), Variable::Story},
            {QStringLiteral("treatments"), Variable::Treatments},
            {QStringLiteral("neutered"), Variable::Neutered},
            {QStringLiteral("dob"), Variable::Dob},
            {QStringLiteral("age"), Variable::Age},
            {QStringLiteral("color"), Variable::Colour},
            {QStringLiteral("colour"), Variable::Colour},
            {QStringLiteral("weight"), Variable::Weight},
            {QStringLiteral("date sold"), Variable::DateSold},
            {QStringLiteral("sex"), Variable::Sex},
            {QStringLiteral("father"), Variable::Father},
            {QStringLiteral("mother"), Variable::Mother},
            {QStringLiteral("coi"), Variable::Coi},
            {QStringLiteral("breedername"), Variable::BreederName},
            {QStringLiteral("ownername"), Variable::OwnerName},
            {QStringLiteral("siblings"), Variable::Siblings},
            {QStringLiteral("registration"), Variable::Registration},
            {QStringLiteral("commonancestors"), Variable::CommonAncestors},
            // The purchase is kept in its own table, not in `tree`.
            {QStringLiteral("purchasedate"), Variable::PurchaseDate},
            {QStringLiteral("purchasedfrom"), Variable::PurchasedFrom},
        };
        for (const char* column : {"prefix", "suffix", "name", "tag", "microchip", "callname", "cage", "breed", "notes",
                                   "health", "owner", "grouped", "datedeceased", "deceasedreason", "purchaseprice"})
            names.insert(QString::fromLatin1(column), Variable::Column);
        for (int n = 1; n <= 15; ++n) names.insert(QStringLiteral("customfield%1").arg(n), Variable::Column);
        return names;
    }();
    return table;
}

// A bracketed name without brackets inside it: nested brackets give the
// innermost pair.
const QRegularExpression& bracketed()
{
    static const QRegularExpression pattern(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    return pattern;
}

QString withoutMarkers(QString text)
{
    text.remove(emptyMarker);
    text.remove(keepMarker);
    return text;
}

// Text the breeder typed: "/*" keeps its line.
QString typed(QString text) { return text.replace(QStringLiteral("/*"), QString(keepMarker)); }

QString filled(const QString& value) { return withoutMarkers(value) + keepMarker; }

QString empty() { return QString(emptyMarker); }

// Filled when the value has any text, otherwise empty.
QString filledUnlessEmpty(const QString& value)
{
    const QString text = withoutMarkers(value);
    return text.isEmpty() ? empty() : filled(text);
}

bool isTrue(const QString& flag) { return flag.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; }

// The variables of one template for one animal, each computed once.
class Replacement {
public:
    Replacement(Render& render, const QString& id) : render_(render), id_(id), animal_(render.animal(id)) {}

    // The text for one bracketed match of the template.
    QString of(const QString& written, const QString& name)
    {
        if (name.isEmpty()) return empty();  // a typed "[]"
        const QString key = name.toLower();
        const auto variable = variables().constFind(key);
        if (variable == variables().constEnd()) return typed(written);
        auto known = values_.constFind(key);
        if (known == values_.constEnd()) known = values_.insert(key, value(key, *variable));
        return known->value_or(typed(written));
    }

private:
    // nullopt leaves the variable as written.
    std::optional<QString> value(const QString& key, Variable variable)
    {
        Render& r = render_;
        const Animal& a = animal_;
        switch (variable) {
        case Variable::ParentTitle: return filled(r.settings() ? validate::GetParentTitle(*r.settings(), a.sex, false) : QString());
        case Variable::ParentTitleShort: return filled(r.settings() ? validate::GetParentTitle(*r.settings(), a.sex, true) : QString());
        case Variable::AllDetails: return filled(notes(r, a, true));
        case Variable::BasicDetails: return filled(notes(r, a, false));
        case Variable::Treatments: return filled(treatments(r, a, 10));
        case Variable::Neutered: return filled(isTrue(a.neutered) ? QStringLiteral("yes") : QStringLiteral("no"));
        case Variable::Story: return filledUnlessEmpty(story(r, a));
        case Variable::Dob: return filledUnlessEmpty(a.strDOB);
        case Variable::Age: return filledUnlessEmpty(a.age);
        case Variable::Colour: return filledUnlessEmpty(a.colour);
        case Variable::Weight: return filledUnlessEmpty(a.weight);
        case Variable::DateSold:
            return a.soldDate.isEmpty() ? empty() : filled(mysystem::convSqlToShortDate(a.soldDate));
        case Variable::Sex: return a.sex.isEmpty() ? empty() : filled(r.settings() ? validate::getSexName(*r.settings(), a.sex) : QString());
        case Variable::Father: return filledUnlessEmpty(a.father);
        case Variable::Mother: return filledUnlessEmpty(a.mother);
        // Tested on the stored COI; only a line that stays computes it.
        case Variable::Coi: return a.coi.isEmpty() ? empty() : filled(r.coi(a).text);
        case Variable::BreederName: return filledUnlessEmpty(a.breederName);
        case Variable::OwnerName: return filledUnlessEmpty(a.ownerName);
        case Variable::Siblings: return filledUnlessEmpty(siblings(r, a));
        case Variable::Registration: return filledUnlessEmpty(a.tag);
        case Variable::CommonAncestors:
            if (a.fatherId.isEmpty() || a.motherId.isEmpty()) return empty();
            return r.connection() ? filled(inbreeding::listCommonAncestors(*r.connection(), a.id)) : empty();
        case Variable::PurchaseDate: return filledUnlessEmpty(a.purchaseDate);
        case Variable::PurchasedFrom: return filledUnlessEmpty(a.purchasedFrom);
        case Variable::Column: return column(key);
        }
        return std::nullopt;
    }

    // A column variable from the animal's `tree` row, read on the first one
    // the template holds. No row, or no such column, leaves it as written.
    std::optional<QString> column(const QString& key)
    {
        if (!row_) row_ = columnVariablesOfRow();
        const auto found = row_->constFind(key);
        if (found == row_->constEnd()) return std::nullopt;
        return filledUnlessEmpty(*found);
    }

    // The row's columns that are column variables, unescaped, by their
    // lower-case names; none when no row has the id.
    QHash<QString, QString> columnVariablesOfRow() const
    {
        QHash<QString, QString> columns;
        db::Connection* connection = render_.connection();
        if (!connection || !connection->isOpen()) return columns;
        db::Statement row = connection->prepare(QStringLiteral("SELECT * FROM tree WHERE id = ?"));
        if (!row.isValid() || !row.bindAll({id_}) || row.step() != db::Statement::Step::Row) return columns;
        for (int c = 0; c < row.columnCount(); ++c) {
            const QString name = row.columnName(c).toLower();
            const auto variable = variables().constFind(name);
            if (variable == variables().constEnd() || *variable != Variable::Column) continue;
            columns.insert(name, row.isNull(c) ? QString() : validate::rpa(row.text(c), false));
        }
        return columns;
    }

    Render& render_;
    const QString id_;
    const Animal& animal_;
    QHash<QString, std::optional<QString>> values_;
    std::optional<QHash<QString, QString>> row_;
};

// Line ends become line feeds. The first line always stays; a later one
// holding an empty variable stays only when it also holds a filled one.
// Every line that stays ends with a line feed.
QString keptLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (i > 0 && line.contains(emptyMarker) && !line.contains(keepMarker)) continue;
        kept += line + QLatin1Char('\n');
    }
    return withoutMarkers(kept);
}

} // namespace

QString replaceVariables(Render& render, const QString& text, const QString& id)
{
    if (!render.designerOpen()) return render.titleName(id);
    if (text.isEmpty()) return {};

    const QString source = withoutMarkers(text);
    Replacement replacement(render, id);
    QString out;
    qsizetype from = 0;
    for (auto matches = bracketed().globalMatch(source); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        out += typed(source.mid(from, match.capturedStart() - from));
        out += replacement.of(match.captured(0), match.captured(1));
        from = match.capturedEnd();
    }
    out += typed(source.mid(from));
    return keptLines(out);
}

} // namespace describe

namespace dataConnect {

QString replaceVariables(const Herd& herd, bool designerOpen, const QString& text, const QString& id, bool)
{
    // A text that cannot be made is shown empty; the error log keeps why.
    return guarded::valueOr("dataConnect.replaceVariables", QString(), [&] {
        describe::Render render = describe::Render::onGuiThread(herd, designerOpen);
        return render.finish(describe::replaceVariables(render, text, id));
    });
}

} // namespace dataConnect
