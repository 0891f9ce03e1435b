#include "data/integritycheck.h"

#include "base/pictures.h"
#include "data/publicvar.h"
#include "base/language.h"
#include "base/progress.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/errorlog.h"
#include "data/lookups.h"
#include "data/user.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <QUrl>

namespace integrity {

namespace {

const QLatin1Char lineEnd('\n');

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The form in which the database would compare a text with an integer id:
// "012" and "12.0" name row 12. Empty when the text is no whole number.
QString numericKey(const QString& id)
{
    bool ok = false;
    const qlonglong whole = id.trimmed().toLongLong(&ok);
    if (ok) return QString::number(whole);
    const double real = id.trimmed().toDouble(&ok);
    if (ok && real == static_cast<double>(static_cast<qlonglong>(real))) {
        return QString::number(static_cast<qlonglong>(real));
    }
    return {};
}

const mysystem::Date& birthOf(const TreeRow& row)
{
    if (!row.birthRead) {
        row.birth = mysystem::convSqlToDate(row.dob);
        row.birthRead = true;
    }
    return row.birth;
}

// Steps 6 and 7 of one animal: a parent born on or after the animal.
void checkParentAge(const QString& label, const QDateTime& birth, const TreeRow* parent, Findings& findings)
{
    if (!parent) return;
    const mysystem::Date& parentBirth = birthOf(*parent);
    if (!parentBirth || parentBirth->date() < birth.date()) return;
    ++findings.errorCount;
    const QString text = parentBirth->date() > birth.date() ? QStringLiteral("is older than the parent")
                                                            : QStringLiteral("is the same age as the parent");
    findings.errors += label + QLatin1Char(' ') + language::gl(text) + QLatin1Char(' ') + parent->titleName + lineEnd;
}

// Steps 8 and 9: the parent's record and its sex. Returns false when the
// animal's checks must end (no settings record for the parent word).
bool checkParentRecord(const QString& label, const QString& parentId, const TreeIndex& index, bool father,
                       const ParentWords& words, Findings& findings)
{
    if (parentId.isEmpty()) return true;
    const TreeRow* parent = index.find(parentId);
    if (!parent) {
        if (!words.present) return false;
        ++findings.errorCount;
        findings.errors += label + QStringLiteral(" - Original ") + (father ? words.father : words.mother)
                           + language::gl(QStringLiteral(" record no longer exists in the database")) + lineEnd;
        return true;
    }
    const QString has = father ? QStringLiteral(" has a father ") : QStringLiteral(" has a mother ");
    const QString wrongSex = father ? QStringLiteral("female") : QStringLiteral("male");
    if (sameText(parent->sex, wrongSex)) {
        ++findings.errorCount;
        findings.errors += label + has + parent->titleName + QStringLiteral(" with sex ") + parent->sex + lineEnd;
    } else if (parent->sex.isEmpty() || sameText(parent->sex, QStringLiteral("undefined"))) {
        findings.warnings += label + has + parent->titleName + QStringLiteral(" with no defined sex") + lineEnd;
    }
    return true;
}

QString titleName(const QString& prefix, const QString& name, const QString& suffix)
{
    return (validate::rpa(prefix) + QLatin1Char(' ') + validate::rpa(name) + QLatin1Char(' ') + validate::rpa(suffix))
        .trimmed();
}

} // namespace

// --- the animals in memory ---------------------------------------------------

bool TreeIndex::load(db::Connection& connection)
{
    rows_.clear();
    byId_.clear();
    db::Statement query = connection.prepare(QStringLiteral(
        "SELECT id, dob, fatherId, motherId, sex, prefix, name, suffix FROM tree ORDER BY name"));
    if (!query.isValid()) return false;
    for (;;) {
        const db::Statement::Step step = query.step();
        if (step == db::Statement::Step::Done) return true;
        if (step == db::Statement::Step::Error) return false;
        add(TreeRow{query.text(0), query.text(1), query.text(2), query.text(3), query.text(4),
                    titleName(query.text(5), query.text(6), query.text(7)), std::nullopt, false});
    }
}

void TreeIndex::add(TreeRow row)
{
    byId_.insert(row.id, static_cast<int>(rows_.size()));
    rows_.push_back(std::move(row));
}

const TreeRow* TreeIndex::find(const QString& id) const
{
    if (id.isEmpty()) return nullptr;
    auto found = byId_.constFind(id);
    if (found == byId_.cend()) {
        const QString key = numericKey(id);
        if (key.isEmpty() || key == id) return nullptr;
        found = byId_.constFind(key);
        if (found == byId_.cend()) return nullptr;
    }
    return &rows_[static_cast<std::size_t>(*found)];
}

ParentWords currentParentWords()
{
    if (!publicVar.U) return {};
    return ParentWords{true, publicVar.U->father, publicVar.U->mother};
}

// --- one animal ---------------------------------------------------------------

void checkRecord(const TreeRow& row, const TreeIndex& index, const ParentWords& words, const QDateTime& now,
                 Findings& findings)
{
    const QString label = QLatin1Char('#') + row.id + QLatin1Char(' ') + row.titleName;

    if (!row.dob.isEmpty() && row.dob.size() != 10) {
        findings.errors += label + QLatin1Char(' ')
                           + language::gl(QStringLiteral("DOB format error. Run Database > Repair > Format DOB to fix all."))
                           + lineEnd;
    }

    if (const mysystem::Date& birth = birthOf(row)) {
        // A birth date stands for the start of its day.
        if (*birth >= now) {
            ++findings.errorCount;
            findings.errors += label + QLatin1Char(' ') + language::gl(QStringLiteral("is born in the future")) + lineEnd;
        }
        checkParentAge(label, *birth, index.find(row.fatherId), findings);
        checkParentAge(label, *birth, index.find(row.motherId), findings);
    }

    if (!checkParentRecord(label, row.fatherId, index, true, words, findings)) return;
    if (!checkParentRecord(label, row.motherId, index, false, words, findings)) return;

    if (!row.fatherId.isEmpty() && !row.motherId.isEmpty() && sameText(row.fatherId, row.motherId)) {
        ++findings.errorCount;
        findings.errors += label + QStringLiteral(" has the same animal for both mother and father") + lineEnd;
    }
    if (sameText(row.id, row.fatherId) || sameText(row.id, row.motherId)) {
        findings.errors += label + QStringLiteral(" has itself as it's parent.") + lineEnd;
    }
}

// --- listings and report ------------------------------------------------------

QStringList FindDuplicateNames(bool warnings)
{
    const QString sql =
        warnings ? QStringLiteral("SELECT id, name, prefix FROM duplicate_records WHERE name IN (SELECT name FROM "
                                  "duplicate_records GROUP BY name HAVING COUNT(DISTINCT prefix) > 1) ORDER by name;")
                 : QStringLiteral("SELECT id,name,tag,fatherId,motherId FROM duplicate_records WHERE (prefix,name,tag) "
                                  "IN (SELECT prefix,name,tag FROM duplicate_records GROUP BY prefix,name,tag HAVING "
                                  "COUNT(*) > 1) ORDER by name;");
    QStringList texts;
    const auto rs = dataConnect::GetRecordset(sql);
    if (!rs) return texts;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QString id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        QString text = QLatin1Char('#') + id + QLatin1Char(' ') + dataConnect::getName(id, QStringLiteral("titleName"));
        if (warnings) {
            text += QStringLiteral(" has the same name as another record but a different prefix or registration");
            text += QStringLiteral("\n\n");
        } else {
            text += QStringLiteral(" is a duplicate record");
            if (dataConnect::GetFieldString(rs.get(), QStringLiteral("fatherId"), true).isEmpty()
                && dataConnect::GetFieldString(rs.get(), QStringLiteral("motherId"), true).isEmpty()) {
                const auto children = dataConnect::GetRecordset(
                    QStringLiteral("SELECT id FROM tree WHERE fatherId = ? OR motherId = ?"), {id, id});
                if (!children) text += QStringLiteral(" and is not connected to any other record");
            }
            text += lineEnd;
        }
        texts << text;
    }
    return texts;
}

QString backupSizeWarning(quint64 bytes, const QString& folder)
{
    const double gigabytes = static_cast<double>(bytes) / 1000000000.0;
    if (!(gigabytes > 1.0)) return {};
    return QStringLiteral("You have ") + QString::number(gigabytes, 'f', 6).left(4)
           + QStringLiteral("GB of stored backups in ") + lineEnd
           + QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()) + lineEnd
           + QStringLiteral("Go to Settings > Options to automatically clean up old backups files.");
}

QString buildReport(const QString& abortLine, const Findings& findings)
{
    QString report = abortLine + QString::number(findings.errorCount) + QStringLiteral(" errors found") + lineEnd
                     + lineEnd + findings.errors;
    if (!findings.warnings.isEmpty()) {
        report += QStringLiteral("\n\nWarnings\n") + findings.warnings;
    }
    report += QStringLiteral("\n\n")
              + language::gl(QStringLiteral("Hint: Use Search Filters to find the record easily by the record number after #"))
              + lineEnd
              + language::gl(QStringLiteral("SEARCH > STATUS is All Records AND Record Number CONTAINS [enter record number]"));
    return report;
}

Hooks defaultHooks()
{
    Hooks hooks;
    hooks.openLog = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    // The main window's search list does not exist yet: the duplicates stay
    // listed in the report only.
    hooks.listDuplicates = [] {};
    return hooks;
}

// --- the run ------------------------------------------------------------------

CheckRun::CheckRun(Hooks hooks, QObject* parent) : QObject(parent), hooks_(std::move(hooks)) {}

CheckRun::~CheckRun()
{
    // A run dropped half-way leaves no wait window behind.
    if (running_ && progressShown_) progress::close();
}

void CheckRun::start()
{
    if (running_) return;
    running_ = true;
    stop_->store(false);
    findings_ = {};
    report_.clear();
    next_ = 0;
    duplicatesFound_ = false;

    Error::clearLog();
    if (!prepare()) {
        end();
        return;
    }
    showProgress();
    QTimer::singleShot(0, this, &CheckRun::runSlice);
}

// The steps before the record loop; false when the run ends without a report.
bool CheckRun::prepare()
{
    if (!publicVar.db || !publicVar.db->isOpen()) return false;
    if (!listDuplicatesAndNames()) return false;

    const QString backupWarning =
        backupSizeWarning(mysystem::getFolderSize(publicVar.backupFolder), publicVar.backupFolder);
    findings_.warnings += backupWarning;

    if (!index_.load(*publicVar.db) || index_.rows().empty()) return false;
    words_ = currentParentWords();
    now_ = QDateTime::currentDateTime();
    return true;
}

bool CheckRun::listDuplicatesAndNames()
{
    db::Connection& connection = *publicVar.db;
    // A table left behind by an earlier run that failed half-way would block
    // this one.
    connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.duplicate_records;"));
    if (!connection.exec(QStringLiteral(
            "CREATE TEMP TABLE duplicate_records AS SELECT id, name, tag, fatherId, motherId, prefix FROM tree "
            "WHERE (name, tag) IN (SELECT name, tag FROM tree WHERE name IS NOT NULL AND tag IS NOT NULL "
            "GROUP BY name, tag HAVING COUNT(*) > 1);"))) {
        return false;
    }
    const QStringList duplicates = FindDuplicateNames(false);
    if (!duplicates.isEmpty()) {
        duplicatesFound_ = true;
        findings_.errorCount = duplicates.size() / 2;
        findings_.errors += duplicates.join(QString());
    }
    findings_.warnings += FindDuplicateNames(true).join(QString());
    return connection.exec(QStringLiteral("DROP TABLE duplicate_records;"));
}

void CheckRun::runSlice()
{
    if (stop_->load()) {
        finish(QStringLiteral("Operation aborted after checking ") + QString::number(next_) + QStringLiteral(" records")
               + lineEnd);
        return;
    }
    const auto& rows = index_.rows();
    const int total = static_cast<int>(rows.size());
    QElapsedTimer clock;
    clock.start();
    const int sliceEnd = std::min(total, next_ + sliceSize_);
    // A slice also ends once it has run for a while (the clock is read every
    // 256 records), so that the window stays live on slow machines.
    while (next_ < sliceEnd && (next_ % 256 != 255 || clock.elapsed() < 50)) {
        checkRecord(rows[static_cast<std::size_t>(next_)], index_, words_, now_, findings_);
        ++next_;
    }
    if (next_ >= total) {
        Q_EMIT progress(next_, total);
        finish(QString());
        return;
    }
    showProgress();
    Q_EMIT progress(next_, total);
    QTimer::singleShot(0, this, &CheckRun::runSlice);
}

void CheckRun::showProgress()
{
    if (!progressShown_) {
        // A new wait sequence: its Stop raises this run's token.
        progressShown_ = true;
        progress::setIcon(pictures::bug());
        progress::attachStop(stop_);
    }
    const int total = static_cast<int>(index_.rows().size());
    progress::showMessage(QStringLiteral("Processed ") + QString::number(next_) + QStringLiteral(" records") + lineEnd
                          + QString::number(findings_.errorCount) + QStringLiteral(" errors found"));
    progress::setProgress(total, next_);
}

void CheckRun::finish(const QString& abortLine)
{
    progress::close();
    report_ = buildReport(abortLine, findings_);
    findings_.errors = report_;
    if (duplicatesFound_) {
        if (hooks_.listDuplicates) hooks_.listDuplicates();
        messages::msgBox(language::gl(QStringLiteral("Your duplicate records are listed in the Search list")));
    }
    Error::writeErrorLog(QString(), report_, false);
    const QString log = Error::logFilePath();
    if (hooks_.openLog && !log.isEmpty()) hooks_.openLog(log);
    end();
}

void CheckRun::end()
{
    running_ = false;
    Q_EMIT finished();
}

} // namespace integrity

namespace Error {

void checkErrors()
{
    // One run at a time; the run deletes itself when done.
    static QPointer<integrity::CheckRun> current;
    if (current && current->isRunning()) return;
    auto* run = new integrity::CheckRun(integrity::defaultHooks());
    current = run;
    QObject::connect(run, &integrity::CheckRun::finished, run, &QObject::deleteLater);
    run->start();
}

} // namespace Error
