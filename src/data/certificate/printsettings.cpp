#include "data/certificate/printsettings.h"

#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/certificate/printtemplates.h"
#include "data/db/recordset.h"
#include "data/db/rowrecord.h"

#include <QBuffer>
#include <QRegularExpression>

#include <cmath>

namespace printSettings {
namespace {

using P = PrintSettings;

// name, column, member, filled, stored on insert, stored on update
constexpr Property table[] = {
    {"Orientation", "Orientation", &P::Orientation, true, true, true},
    {"Margin", "Margin", &P::Margin, true, true, true},
    {"titlefontSize", "TitleFontSize", &P::titlefontSize, true, true, true},
    {"TitleFontName", "TitleFontName", &P::TitleFontName, true, true, true},
    {"TitleFontColour", "TitleFontColour", &P::TitleFontColour, true, true, true},
    {"titlefontitalic", "TitleFontItalic", &P::titlefontitalic, true, true, true},
    {"titleFontBold", "TitleFontBold", &P::titleFontBold, true, true, true},
    {"subjectfontSize", "SubjectFontSize", &P::subjectfontSize, true, true, true},
    {"subjectFontName", "SubjectFontName", &P::subjectFontName, true, true, true},
    {"subjectFontColour", "SubjectFontColour", &P::subjectFontColour, true, true, true},
    {"subjectfontitalic", "SubjectFontItalic", &P::subjectfontitalic, true, true, true},
    {"subjectFontBold", "SubjectFontBold", &P::subjectFontBold, true, true, true},
    {"fontSize", "FontSize", &P::fontSize, true, true, true},
    {"FontName", "FontName", &P::FontName, true, true, true},
    {"FontColour", "FontColour", &P::FontColour, true, true, true},
    {"FontItalic", "FontItalic", &P::FontItalic, true, true, true},
    {"FontBold", "FontBold", &P::FontBold, true, true, true},
    {"wrapLength", "wrapLength", &P::wrapLength, true, true, true},
    {"showBorder", "ShowBorder", &P::showBorder, true, true, true},
    {"showShadow", "ShowShadow", &P::showShadow, true, true, true},
    {"picsize", "PicSize", &P::picsize, true, true, true},
    {"lineColour", "LineColour", &P::lineColour, true, true, true},
    {"picLeft", "picLeft", &P::picLeft, false, true, false},
    {"picTop", "picTop", &P::picTop, false, true, false},
    {"generationChoice", "Generationchoice", &P::generationChoice, false, true, true},
    {"printWhat", "PrintWhat", &P::printWhat, false, true, true},
    {"objectPositions", "objectPositions", &P::objectPositions, true, true, true},
    {"background", "background", &P::background, true, true, true},
    {"bracketWidth", "bracketWidth", &P::bracketWidth, true, true, true},
    {"detailsLeft", "detailsLeft", &P::detailsLeft, false, true, false},
    {"detailsTop", "detailsTop", &P::detailsTop, false, true, false},
    {"certLeft", "certLeft", &P::certLeft, false, true, true},
    {"certTop", "certTop", &P::certTop, false, true, true},
    {"otherDetailsLeft", "otherDetailsLeft", &P::otherDetailsLeft, false, true, false},
    {"otherDetailsTop", "otherDetailsTop", &P::otherDetailsTop, false, true, false},
    {"otherDetails", "otherDetails", &P::otherDetails, true, true, true},
    {"Name", nullptr, &P::Name, false, false, false},
    {"logoLeft", "logoLeft", &P::logoLeft, false, true, false},
    {"logoSize", "logoSize", &P::logoSize, true, true, true},
    {"logoTop", "logoTop", &P::logoTop, false, true, false},
    {"customfontBold", "CustomFontBold", &P::customfontBold, true, true, true},
    {"customFontColour", "CustomFontColour", &P::customFontColour, true, true, true},
    {"customfontItalic", "CustomFontItalic", &P::customfontItalic, true, true, true},
    {"customFontName", "CustomFontName", &P::customFontName, true, true, true},
    {"customFontSize", "CustomFontSize", &P::customFontSize, true, true, true},
    {"backgroundPic", "backgroundPic", nullptr, true, true, true},
    {"otherDetails_1", "otherDetails_1", &P::otherDetails_1, true, true, true},
    {"otherDetailsLeft_1", "otherDetailsLeft_1", &P::otherDetailsLeft_1, false, false, false},
    {"otherDetailsTop_1", "otherDetailsTop_1", &P::otherDetailsTop_1, false, false, false},
    {"customfontBold_1", "CustomFontBold_1", &P::customfontBold_1, true, true, true},
    {"customFontColour_1", "CustomFontColour_1", &P::customFontColour_1, true, true, true},
    {"customfontItalic_1", "CustomFontItalic_1", &P::customfontItalic_1, true, true, true},
    {"customFontName_1", "CustomFontName_1", &P::customFontName_1, true, true, true},
    {"customFontSize_1", "CustomFontSize_1", &P::customFontSize_1, true, true, true},
    {"showNotes", nullptr, &P::showNotes, false, false, false},
    {"prefixColour", "prefixColour", &P::prefixColour, true, true, true},
    {"nameColour", "nameColour", &P::nameColour, true, true, true},
    {"suffixColour", "suffixColour", &P::suffixColour, true, true, true},
    {"prefixPartColour", "prefixPartColour", &P::prefixPartColour, true, true, true},
    {"suffixPartColour", "suffixPartColour", &P::suffixPartColour, true, true, true},
    {"bracketType", "bracketType", &P::bracketType, true, true, true},
    {"gen1", "gen1", &P::gen1, true, true, true},
    {"gen2", "gen2", &P::gen2, true, true, true},
    {"gen3", "gen3", &P::gen3, true, true, true},
    {"gen4", "gen4", &P::gen4, true, true, true},
    {"gen5", "gen5", &P::gen5, true, true, true},
    {"gen0", "gen0", &P::gen0, true, true, true},
    {"genPicSize", "genPicSize", &P::genPicSize, true, true, true},
    {"transparency", "transparency", &P::transparency, true, true, true},
    {"transparencyLogo", "transparencyLogo", &P::transparencyLogo, true, true, true},
    {"signed", "signed", &P::signed_, true, true, true},
    {"plainText", "plainText", &P::plainText, true, true, true},
    {"overlay", "overlay", &P::overlay, true, true, true},
    {"overlayType", "overlayType", &P::overlayType, true, true, true},
};
static_assert(std::size(table) == 74);

} // namespace

std::span<const Property> properties()
{
    return table;
}

const Property* property(const QString& name)
{
    for (const Property& p : table)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

bool flag(const QString& text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

double number(const QString& text)
{
    return textnumbers::plainReading(text);
}

qint64 wholeNumber(const QString& text)
{
    const double value = std::trunc(number(text));
    if (!std::isfinite(value)) return 0;
    if (value >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (value <= -9.2e18) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

std::optional<double> fontSize(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]*)?$|^\\.[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch()) return std::nullopt;
    bool ok = false;
    const double size = trimmed.toDouble(&ok);
    if (!ok || size < smallestFontSize || size > largestFontSize) return std::nullopt;
    return size;
}

QByteArray pictureBytes(const QImage& picture)
{
    if (picture.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return {};
    return bytes;
}

} // namespace printSettings

namespace {

// A picture column's value: PNG bytes, or NULL without a picture.
QVariant pictureValue(const QImage& picture)
{
    const QByteArray bytes = printSettings::pictureBytes(picture);
    return bytes.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(bytes);
}

} // namespace

printTemplates::SaveOutcome PrintSettings::Save(db::Connection& connection, const User& user, bool ask, const QString& name,
                                                const printTemplates::SaveAnswers& answers) const
{
    return printTemplates::Save(connection, user, *this, ask, name, answers);
}

printTemplates::SaveOutcome PrintSettings::saveAs(db::Connection& connection, const User& user, const QString& name,
                                                  const printTemplates::SaveAnswers& answers) const
{
    return printTemplates::saveAs(connection, user, *this, name, answers);
}

void PrintSettings::fillDatabaseRecord(RowRecord& record, const QString& name) const
{
    record.setValue(QStringLiteral("Name"), validate::rma(name));
    for (const printSettings::Property& p : printSettings::properties()) {
        if (!p.onInsert) continue;
        const QString column = QLatin1String(p.column);
        record.setValue(column, p.text ? QVariant(this->*p.text) : pictureValue(backgroundPic));
    }
}

bool PrintSettings::updateRecord(RecordSet& rs, const QString& name) const
{
    if (!rs.edit() || !rs.setValue(QStringLiteral("Name"), validate::rma(name))) return false;
    for (const printSettings::Property& p : printSettings::properties()) {
        if (!p.onUpdate) continue;
        const QString column = QLatin1String(p.column);
        if (!rs.setValue(column, p.text ? QVariant(this->*p.text) : pictureValue(backgroundPic))) {
            rs.cancelEdit();
            return false;
        }
    }
    return true;
}

void PrintSettings::writeSettings(const QString&) const {}

void PrintSettings::setDefaultProperties()
{
    const QString titled = QStringLiteral("[prefix] [name] [suffix]");
    for (QString* field : {&gen0, &gen1, &gen2, &gen3, &gen4, &gen5}) *field = titled;
}

QStringList PrintSettings::generationTemplates() const
{
    return {gen0, gen1, gen2, gen3, gen4, gen5};
}
