#pragma once
// The print designer over a test database with a five-generation pedigree:
// the subject "Bella" (prefix "Ch") and her 62 ancestors, the current animal;
// a stand-in main window the designer hides and shows again; folders for the
// log and the pictures. Messages and questions are scripted per test.

#include "base/languagedictionary.h"
#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/certificate/printtemplates.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "support/fivegenerations.h"
#include "support/datesettingsguard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "widgets/ccpedigree.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/printdesigner/frmreposition.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class DesignerFixture : public ::testing::Test {
protected:
    DesignerFixture()
    {
        publicVar.VelmoranFolder = folder.filePath(QStringLiteral("data"));
        publicVar.imageFolder = folder.filePath(QStringLiteral("data/Pictures"));
        publicVar.backgroundFolder = folder.filePath(QStringLiteral("data/Backgrounds"));
        for (const QString& path : {publicVar.VelmoranFolder, publicVar.imageFolder, publicVar.backgroundFolder})
            QDir().mkpath(path);
        publicVar.gIntFontSize = 11;
        publicVar.frmPrintIsOpen = false;
        publicVar.dictLanguage.reset();
        user->storePhotos = QStringLiteral("False");
        user->stud = QStringLiteral("Oakridge Stud");
        user->organisation = QStringLiteral("Cavy Club");
        // The herd the main window would hand the designer: this file with these settings.
        openHerd = std::make_shared<Herd>(database.shared(), user, HerdFolders::under(publicVar.VelmoranFolder));
        QDir().mkpath(documentFolder());
        ids = fiveGenerations::addPedigree(database);
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(database.connection(), *user, ids[0], true, openHerd->pictures().get());
        mainWindow.setObjectName(QStringLiteral("frmTree"));
        mainWindow.resize(800, 600);
        mainWindow.show();
    }

    ~DesignerFixture() override
    {
        if (frmPrint* designer = designer::frmPrintIfOpen()) {
            designer->arranging = false;
            designer->close();
        }
        if (frmReposition* arrange = designer::frmRepositionIfOpen()) arrange->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The documents folder of the herd the designer is handed (data/Docfiles).
    QString documentFolder() const { return openHerd->folders().documents; }

    // The designer as the openers reach it, its first preview drawn.
    frmPrint* open()
    {
        publicVar.frmPrintIsOpen = true;
        frmPrint* designer = designer::frmPrint(openHerd);
        designer->show();
        designer->flushPreview();
        return designer;
    }

    static void translate(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        auto dictionary = std::make_shared<LanguageDictionary>();
        for (const auto& [program, user] : entries)
            dictionary->insert(QString::fromUtf8(program), QString::fromUtf8(user));
        publicVar.dictLanguage = dictionary;
    }

    // A stored template from the Basic values with some columns changed.
    void store(const PrintSettings& settings, const QString& name)
    {
        QString error;
        ASSERT_TRUE(printTemplates::insertTemplate(database.connection(), herdSettings(), settings, name, &error).has_value()) << error.toStdString();
    }

    // The settings record of the herd the designer is handed.
    User& herdSettings() const { return openHerd->user(); }

    static QString logText()
    {
        QFile log(Error::logFilePath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    static QStringList rows(const RecordList* list)
    {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row) texts << list->cell(row, 0);
        return texts;
    }

    static QAction* toolItem(frmPrint* designer, const char* name)
    {
        for (QAction* item : designer->ToolbarPreview->actions())
            if (item->objectName() == QLatin1String(name)) return item;
        return nullptr;
    }

    PublicVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
    // The settings record of the herd the designer is handed.
    std::shared_ptr<User> user = std::make_shared<User>();
    // Dates are shown by that record, as the program shows them by the open herd's.
    DateSettingsGuard dates{user};
    std::shared_ptr<Herd> openHerd;
    std::vector<QString> ids;
    QWidget mainWindow;
};
