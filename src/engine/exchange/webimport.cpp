#include "engine/exchange/webimport.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/controlcharacters.h"
#include "base/csv.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "base/mysystem_dates.h"
#include "base/progress.h"
#include "base/validate.h"
#include "data/herd/conversions.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/storedphotos.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "engine/exchange/csvgrid.h"
#include "engine/exchange/csvheadings.h"
#include "engine/exchange/nameclashes.h"
#include "engine/exchange/webblock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <array>

namespace exchange {
namespace {

using language::gl;

// The page's grid: 63 lines of 12 fields.
constexpr int webRows = 63;
constexpr int webColumns = 12;
constexpr int filePictureLimit = 800;

// A page value (stored form, or plain text from another writer) in the
// stored form; names in title case, capitalised before they are escaped.
QString webValue(const QString& field, bool titled)
{
    const QString plain = validate::rpa(field.trimmed());
    return validate::rma(titled ? titleCase(plain) : plain);
}

QString orEmpty(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The page's fields, as the table of its lines names them.
constexpr std::array<const char*, webColumns> webFieldNames{
    "name", "call name", "sex", "date of birth", "breed", "sire", "dam", "colour", "tag", "prefix", "suffix", "not used"};

// Takes the control characters out of a line's fields; the lines naming
// those changed.
QStringList removeControlCharacters(QStringList& fields, int line)
{
    QStringList changed;
    for (qsizetype column = 0; column < fields.size(); ++column) {
        if (!controlCharacters::holdsAny(fields[column])) continue;
        const QString stored = controlCharacters::removed(fields[column]).trimmed();
        changed << cleanedCellText({line, static_cast<int>(column), QLatin1String(webFieldNames[static_cast<size_t>(column)]), fields[column], stored});
        fields[column] = stored;
    }
    return changed;
}

WebImportOutcome failed(const QString& error)
{
    progress::close();
    messages::msgBox(QStringLiteral("DB Error: ") + error);
    WebImportOutcome outcome;
    outcome.end = WebImportOutcome::End::Failed;
    outcome.error = error;
    return outcome;
}

// The animals this run added, found by the names their picture files bear.
struct AddedAnimal {
    QString id;
    QString prefix; // display form
    QString name;
};

class AddedAnimals {
public:
    // Stored name, prefix and suffix of a new row; the first animal of a name keeps it.
    void add(const QString& id, const QString& name, const QString& prefix, const QString& suffix)
    {
        const AddedAnimal animal{id, validate::rpa(prefix), validate::rpa(name)};
        const QString title = (animal.prefix + QLatin1Char(' ') + animal.name + QLatin1Char(' ') +
                               validate::rpa(suffix)).trimmed();
        // The designer's pages name a picture by the title's web name.
        for (const QString& key : {name.toLower(), validate::rma(title).toLower()})
            if (!byStem_.contains(key)) byStem_.insert(key, animal);
        // Pages written before names kept their apostrophes bear the coded name.
        for (const QString& web : {mysystem::shownWebName(title).toLower(), mysystem::formatWebName(title).toLower()})
            if (!byWebName_.contains(web)) byWebName_.insert(web, animal);
    }

    // The animal a picture file's stem names, or nothing.
    const AddedAnimal* find(const QString& stem) const
    {
        if (const auto web = byWebName_.constFind(stem.toLower()); web != byWebName_.cend()) return &*web;
        const auto found = byStem_.constFind(validate::rma(importedPictureName(stem)).toLower());
        return found == byStem_.cend() ? nullptr : &*found;
    }

private:
    QHash<QString, AddedAnimal> byStem_;
    QHash<QString, AddedAnimal> byWebName_;
};

class PictureImport {
public:
    PictureImport(db::Connection& connection, const User& user, displayGraphics::DictionaryHolder& pictures,
                  const WebImportRequest& request, const AddedAnimals& added)
        : connection_(connection), user_(user), pictures_(pictures), request_(request), added_(added)
    {
    }

    void run(WebImportOutcome& outcome)
    {
        const QDir folder(pagePictureFolder(request_.pagePath));
        if (!folder.exists()) return;
        for (const QFileInfo& item : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
            if (add(item))
                ++outcome.pictures;
            else
                ++outcome.skippedFiles;
        }
    }

private:
    bool add(const QFileInfo& item) const
    {
        if (!request_.storePhotos && !request_.filesOnAnimals) {
            const std::optional<QImage> picture = displayGraphics::createPicture(item.filePath(), filePictureLimit);
            if (!picture) return false;
            const std::optional<QString> target = childPath(request_.imageFolder, importedPictureName(item.fileName()));
            if (!target) return false;
            const atomicFile::WriteResult written =
                atomicFile::writeFile(*target, displayGraphics::jpegBytes(*picture, displayGraphics::filePictureQuality));
            if (!written) {
                messages::msgBox(written.error);
                return false;
            }
            displayGraphics::dictionaryAdd(pictures_, *target);
            return true;
        }
        // The picture belongs to the imported animal the file is named after.
        const AddedAnimal* animal = added_.find(item.completeBaseName());
        if (!animal) return false;
        return request_.storePhotos ? store(item, *animal) : writeFile(item, *animal);
    }

    // A slot that holds a picture already keeps it.
    bool store(const QFileInfo& item, const AddedAnimal& animal) const
    {
        if (displayGraphics::getdbPicture(connection_, animal.id)) return false;
        const std::optional<QImage> picture =
            displayGraphics::createPicture(item.filePath(), std::max(request_.pictureQuality, 1));
        return picture && displayGraphics::storePhoto(connection_, user_, animal.id, *picture, 0, QString());
    }

    bool writeFile(const QFileInfo& item, const AddedAnimal& animal) const
    {
        if (!displayGraphics::getPictureFileName(connection_, pictures_.get(), animal.id, QStringLiteral("(0)")).isEmpty()) return false;
        const std::optional<QImage> picture = displayGraphics::createPicture(item.filePath(), filePictureLimit);
        if (!picture) return false;
        const QString fileName = displayGraphics::clickFileName(animal.prefix, animal.name, 0, QString());
        // Another animal of the same name may hold the file already.
        if (const std::optional<QString> target = childPath(request_.imageFolder, fileName);
            !target || QFileInfo::exists(*target))
            return false;
        const displayGraphics::PictureWrite written = displayGraphics::writePictureFile(request_.imageFolder, pictures_, *picture, fileName, QString());
        if (!written.ok) messages::msgBox(written.error);
        return written.ok;
    }

    db::Connection& connection_;
    const User& user_;
    displayGraphics::DictionaryHolder& pictures_;
    const WebImportRequest& request_;
    const AddedAnimals& added_;
};

} // namespace

QString pagePictureFolder(const QString& pagePath)
{
    const QFileInfo page(pagePath);
    return page.dir().filePath(page.completeBaseName() + QStringLiteral("_files"));
}

QString importedPictureName(const QString& fileName)
{
    QString name = fileName;
    name.replace(QLatin1Char('$'), QLatin1Char('`'));
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
}

QString webCompletedText(const WebImportOutcome& outcome)
{
    QString text = gl(QStringLiteral("Operation completed")) + QLatin1Char('\n')
                   + QStringLiteral("%1 records added, %2 lines left out").arg(outcome.added).arg(outcome.leftOut)
                   + QLatin1Char('\n')
                   + QStringLiteral("%1 pictures added, %2 files skipped").arg(outcome.pictures).arg(outcome.skippedFiles);
    if (!outcome.cleaned.isEmpty()) text += QStringLiteral("\n\n") + cleanedValuesText(outcome.cleaned);
    if (!outcome.cleanedLogged) text += QStringLiteral("\n(The error log could not be written.)");
    if (const QString note = textEncoding::readAsNote(outcome.reading); !note.isEmpty())
        text += QStringLiteral("\n\n") + note;
    return text;
}

WebImportOutcome importWebPage(db::Connection& connection, const User& user, displayGraphics::DictionaryHolder& pictures,
                               const WebImportRequest& request)
{
    QFile page(request.pagePath);
    if (!page.open(QIODevice::ReadOnly)) {
        messages::msgBox(gl(QStringLiteral("Could not read from the source file")));
        return {};
    }
    textEncoding::Reading reading;
    const QString pageText = textEncoding::decode(page.readAll(), &reading);
    page.close();
    const std::optional<webblock::Block> block = webblock::unscrambleBlock(pageText);
    if (!block) {
        messages::msgBox(gl(QStringLiteral("This pedigree cannot be imported because it was created with another "
                                           "program or an earlier version of Velmoran")));
        return {};
    }
    std::vector<QStringList> lines = csv::parse(block->text, QLatin1Char(','));
    if (lines.size() > static_cast<size_t>(webRows)) lines.resize(webRows);
    std::vector<QStringList> cleanedByLine(lines.size());
    for (size_t line = 0; line < lines.size(); ++line) {
        QStringList& fields = lines[line];
        if (fields.size() > webColumns) fields.resize(webColumns);
        while (fields.size() < webColumns) fields << QString();
        cleanedByLine[line] = removeControlCharacters(fields, static_cast<int>(line) + 1);
    }
    QStringList cleaned; // of the lines that become animals

    NameClashes clashes(request.confirm);
    QString error;
    if (!clashes.load(connection, error)) return failed(error);
    progress::showProgressMessage(QStringLiteral("Processing HTML records"), static_cast<int>(lines.size()), 0, {});
    std::vector<QVariantList> rows;
    int named = 0;
    for (size_t r = 0; r < lines.size(); ++r) {
        const QStringList& f = lines[r];
        const QString name = webValue(f[0], true);
        if (name.isEmpty()) continue;
        ++named;
        const QString prefix = webValue(f[9], false);
        const QString shown = validate::rpa(name);
        if (!clashes.allowed(connection, validate::rpa(prefix), shown, name)) continue;
        clashes.add(name, (validate::rpa(prefix) + QLatin1Char(' ') + shown).trimmed());
        progress::showProgressMessage(QStringLiteral("Importing HTML record # %1").arg(r) + QLatin1Char('\n') + shown,
                                      static_cast<int>(lines.size()), static_cast<int>(r) + 1, {});
        cleaned << cleanedByLine[r];
        rows.push_back({name, orEmpty(webValue(f[1], true)), orEmpty(webValue(f[2], false)),
                        orEmpty(mysystem::convDisplayDateToSql(f[3].trimmed())), orEmpty(webValue(f[4], false)),
                        orEmpty(webValue(f[5], true)), orEmpty(webValue(f[6], true)), orEmpty(webValue(f[7], false)),
                        orEmpty(webValue(f[8], false)), orEmpty(prefix), orEmpty(webValue(f[10], false))});
    }

    if (!undoData::startOrAsk(connection.path(), user, request.confirm)) {
        progress::close();
        return {};
    }
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failed(connection.lastError());
    db::Statement highest = connection.prepare(QStringLiteral("SELECT coalesce(max(id), 0) FROM tree"));
    if (!highest.isValid() || highest.step() != db::Statement::Step::Row) return failed(connection.lastError());
    const qint64 aboveId = highest.integer(0);
    // The flags as the record window stores them unticked.
    db::Statement insert = connection.prepare(
        QStringLiteral("INSERT INTO tree (name, callname, sex, dob, breed, ps, pd, colour, tag, prefix, suffix, "
                       "deceased, sold, forSale, leased, retired, neutered, owner, breeder, birthEstimate) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "'False', 'False', 'False', 'False', 'False', 'False', 'False', 'False', 'False')"));
    if (!insert.isValid()) return failed(connection.lastError());
    AddedAnimals added;
    for (const QVariantList& row : rows) {
        insert.reset();
        if (!insert.bindAll(row) || insert.step() == db::Statement::Step::Error) return failed(connection.lastError());
        added.add(QString::number(connection.lastInsertId()), row[0].toString(), row[9].toString(), row[10].toString());
    }
    // Fills only the new animals' empty links; a link already right stays.
    QStringList unlinked;
    std::vector<convert::RefusedParent> refused;
    for (const auto& [name, id] : {std::pair{"ps", "fatherId"}, std::pair{"pd", "motherId"}}) {
        const conversions::NameLinking linked = conversions::convertNameRecord(
            connection, user, QStringLiteral("tree"), QLatin1String(name), QLatin1String(id), aboveId);
        if (!linked.ok) return failed(linked.error);
        unlinked << linked.lines;
        refused.insert(refused.end(), linked.refused.begin(), linked.refused.end());
    }
    if (!transaction.commit()) return failed(connection.lastError());
    undoData::written(connection, user);
    progress::close();

    WebImportOutcome outcome;
    outcome.end = WebImportOutcome::End::Imported;
    outcome.added = static_cast<int>(rows.size());
    outcome.leftOut = named - outcome.added;
    outcome.refusedParents = refused;
    reading.add(block->reading);
    outcome.reading = reading;
    outcome.cleaned = cleaned;
    outcome.cleanedLogged = cleaned.isEmpty() || Error::writeErrorLogLines(QLatin1String(webImportLogSource), cleaned);
    if (!unlinked.isEmpty()) messages::msgBox(unlinked.join(QLatin1Char('\n')));
    if (!refused.empty()) {
        QString summary = convert::refusedParentsSummary(refused);
        if (!convert::logRefusedParents(QLatin1String(webImportLogSource), refused))
            summary += QStringLiteral("\n(The error log could not be written.)");
        messages::msgBox(summary, QStringLiteral("Web page import"), messages::Icon::Warning);
    }
    if (outcome.leftOut > 0)
        messages::msgBox(QString::number(outcome.leftOut) + QLatin1Char(' ')
                         + gl(QStringLiteral("duplicate records were not imported")));
    PictureImport(connection, user, pictures, request, added).run(outcome);
    messages::msgBox(webCompletedText(outcome));
    return outcome;
}

} // namespace exchange
