#pragma once
// A data folder with a Pictures and a Docfiles folder, a test database whose
// settings call the sexes Buck and Doe, and helpers that write and read tree
// rows in their stored form: what the record window's load, check and save
// tests share.

#include "data/records/animalform.h"
#include "data/records/animalsave.h"
#include "base/programsettings.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include "support/answersthroughmessages.h"
#include "support/basevarguard.h"
#include "support/locale_guard.h"
#include "support/picturefolder.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

class AnimalRecordTest : public PictureFolderTest {
protected:
    void SetUp() override
    {
        PictureFolderTest::SetUp();
        baseVar().VelmoranFolder = dataFolder.path();
        settings.pictureQuality = QStringLiteral("320");
        settings.male = QStringLiteral("Buck");
        settings.female = QStringLiteral("Doe");
        settings.storePhotos = QStringLiteral("False");
        pictures = displayGraphics::buildPictureDictionary(folder);
        documents = QDir(dataFolder.path()).filePath(QStringLiteral("Docfiles"));
        ASSERT_TRUE(QDir().mkpath(documents));
    }

    // The animals' files a save renames: the picture folder's dictionary and
    // the documents folder.
    animalRecord::AnimalFiles animalFiles() { return {pictures, documents}; }

    // Checks the form as the record window does, its questions answered
    // through the message handler.
    bool validateAsTheWindowDoes(const AnimalForm& form, const animalRecord::ValidationContext& context)
    {
        return animalRecord::validate(db.connection(), settings, form, context, confirmThroughMessages);
    }
    // Saves over the stored animal as the record window does: a rename is
    // asked about first, through the message handler.
    animalRecord::SaveOutcome updateAsTheWindowDoes(const AnimalForm& form,
                                                           const animalRecord::ValidationContext& loaded,
                                                           const animalRecord::DeleteMarks& marks,
                                                           const displayGraphics::OverwriteQuestion& overwriteFile = {})
    {
        const auto question = animalRecord::renameQuestion(form, loaded);
        return animalRecord::updateAnimal(db.connection(), settings, animalFiles(), form, loaded, marks, !question || confirmThroughMessages(*question),
                                          overwriteFile);
    }

    // Inserts a tree row with these stored values; its id.
    QString insertRow(const std::map<QString, QString>& values)
    {
        QStringList columns;
        QVariantList bound;
        for (const auto& [column, value] : values) {
            columns << column;
            bound << value;
        }
        db.exec(QStringLiteral("INSERT INTO tree (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                bound);
        return QString::number(db.connection().lastInsertId());
    }

    // One stored value as text; "<null>" for NULL, "<none>" without a row.
    QString stored(const QString& sql, const QVariantList& values = {})
    {
        db::Statement s = db.connection().prepare(sql);
        if (!s.isValid() || !s.bindAll(values) || s.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return s.isNull(0) ? QStringLiteral("<null>") : s.text(0);
    }
    QString column(const QString& id, const QString& name)
    {
        return stored(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(name), {id});
    }
    QString count(const QString& table, const QString& id)
    {
        return stored(QStringLiteral("SELECT count(*) FROM %1 WHERE nameId = ?").arg(table), {id});
    }

    // Every file of the Pictures folder and every folder of Docfiles, by name.
    QStringList pictureFiles() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QStringList documentFolders() const
    {
        return QDir(documents).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    void addPictures(const QStringList& names)
    {
        for (const QString& name : names) testfiles::writeFile(path(name), name.toUtf8());
        pictures = displayGraphics::buildPictureDictionary(folder);
    }

    // A form that passes every check: a named buck.
    static AnimalForm validForm(const QString& name = QStringLiteral("Bella"))
    {
        AnimalForm form;
        form.name = name;
        form.sex = QStringLiteral("Buck");
        return form;
    }

    BaseVarGuard baseGuard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    User settings;  // the herd's settings record the checks, loads and saves are handed
    displayGraphics::DictionaryHolder pictures;  // the picture folder's dictionary
    QString documents;  // the herd's documents folder
};

// A record test with the auto-save copy on, so the copy a save takes before
// its first write, and the one it prepares for the next action, can be read.
template <typename Base>
class WithAutoSave : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(appData.isValid());
        baseVar().appDataFolder = appData.path();
        this->settings.autoSave = QStringLiteral("True");
        // The copy is made under the program's key: the file takes it too.
        key = programSettings::databaseKey();
        this->db.exec(QStringLiteral("PRAGMA rekey = '%1'").arg(QString::fromUtf8(key).replace("'", "''")));
        copy = undoData::copyPathFor(this->db.path(), appData.path());
        prepared = undoData::preparedPathFor(this->db.path(), appData.path());
    }
    void TearDown() override
    {
        undoData::waitForFinished();
        Base::TearDown();
    }
    // One value read from a copy, or "<no copy>".
    QString valueInCopy(const QString& file, const QString& sql)
    {
        undoData::waitForFinished();
        db::Connection c;
        if (!QFileInfo::exists(file) || !c.open(file, key)) return QStringLiteral("<no copy>");
        db::Statement s = c.prepare(sql);
        return s.step() == db::Statement::Step::Row ? s.text(0) : QString();
    }

    QTemporaryDir appData;
    QByteArray key;
    QString copy;
    QString prepared;
};
