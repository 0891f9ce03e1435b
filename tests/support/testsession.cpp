#include "support/testsession.h"

#include "base/choosers.h"
#include "base/colourchoice.h"
#include "base/messages.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cstdlib>
#include <memory>

namespace testSession {
namespace {

class UnscriptedMessages final : public messages::Handler {
public:
    void show(const QString& text, const QString&, messages::Icon) override
    {
        ADD_FAILURE() << "message the test did not script: " << text.toStdString();
    }
    messages::Answer askYesNo(const QString& text, const QString&, messages::Icon) override
    {
        ADD_FAILURE() << "question the test did not script: " << text.toStdString();
        return messages::Answer::No;
    }
};

class UnscriptedChoices final : public choosers::Chooser {
public:
    QString chooseFolder(const QString& title, const QString&, const QString&) override { return fail(title); }
    QString chooseOpenFile(const QString& title, const QString&, const QString&) override { return fail(title); }
    QString chooseSaveFile(const QString& title, const QString&, const QString&) override { return fail(title); }

private:
    static QString fail(const QString& title)
    {
        ADD_FAILURE() << "file choice the test did not script: " << title.toStdString();
        return QString();
    }
};

QString failUnscriptedText(const QString& prompt, const QString&)
{
    ADD_FAILURE() << "text question the test did not script: " << prompt.toStdString();
    return QString();
}

QColor failUnscriptedColour(const QColor&, const QString& prompt)
{
    ADD_FAILURE() << "colour choice the test did not script: " << prompt.toStdString();
    return QColor();
}

} // namespace

TemporaryHome::TemporaryHome() : dir_(QDir::tempPath() + QStringLiteral("/ostrevane-test-XXXXXX"))
{
    if (!dir_.isValid()) return;
    const QByteArray home = QFile::encodeName(dir_.path());
    setenv("HOME", home.constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", home.constData(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home + "/Documents").constData(), 1);
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

void prepareRun()
{
    messages::setHandler(std::make_unique<UnscriptedMessages>());
    messages::setTextAsker(&failUnscriptedText);
    choosers::setChooser(std::make_unique<UnscriptedChoices>());
    colourChoice::setChooser(&failUnscriptedColour);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

} // namespace testSession
