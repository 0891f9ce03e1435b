#include "base/language.h"

#include "base/atomicfile.h"
#include "base/basevar.h"
#include "base/progress.h"
#include "base/languagedictionary.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace language {
namespace {

const QString upperName = QStringLiteral("Language.csv");
const QString lowerName = QStringLiteral("language.csv");

QString inFolder(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

// One line of the file: exactly one comma makes an entry; double quotes are
// removed wherever they stand; an empty substitute maps the text to itself.
void readLine(const QString& line, LanguageDictionary& dictionary)
{
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != 2) return;
    QString programText = fields.at(0);
    QString substitute = fields.at(1);
    programText.remove(QLatin1Char('"'));
    substitute.remove(QLatin1Char('"'));
    dictionary.insert(programText, substitute.isEmpty() ? programText : substitute);
}

// Appends lines to "Language.csv" by writing the whole file anew beside it and
// renaming it into place, so an interrupted write never leaves half a file.
atomicFile::WriteResult appendLines(const QStringList& lines)
{
    if (lines.isEmpty()) return atomicFile::WriteResult::success();
    const QString path = inFolder(baseVar().appDataFolder, upperName);
    if (path.isEmpty()) return atomicFile::WriteResult::failure(QStringLiteral("No program folder for ") + upperName);
    QByteArray content;
    if (QFile existing(path); existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) return atomicFile::WriteResult::failure(existing.errorString());
        content = existing.readAll();
    }
    for (const QString& line : lines) {
        content += line.toUtf8();
        content += ",\n";
    }
    return atomicFile::writeFile(path, content);
}

bool isCollectable(const QString& text)
{
    return text.size() > 1 && !text.at(0).isDigit();
}

} // namespace

QString gl(const QString& text)
{
    if (text.isEmpty()) return {};
    const auto dictionary = baseVar().dictLanguage;
    if (!dictionary) return text;
    if (const auto substitute = dictionary->substitute(text)) return *substitute;
    if (baseVar().addLanguage) baseVar().arrayLanguage.append(text);
    return text;
}

QString gl(const char* text)
{
    return gl(QString::fromUtf8(text));
}

QString ge(const QString& text)
{
    if (text.isEmpty()) return {};
    const auto dictionary = baseVar().dictLanguage;
    if (!dictionary) return text;
    return dictionary->programText(text).value_or(text);
}

QString languageFilePath()
{
    const QString upper = inFolder(baseVar().appDataFolder, upperName);
    if (!upper.isEmpty() && QFile::exists(upper)) return upper;
    const QString lower = inFolder(baseVar().appDataFolder, lowerName);
    if (!lower.isEmpty() && QFile::exists(lower)) return lower;
    return {};
}

void loadLanguageFile()
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    baseVar().languageEncoding = QStringConverter::Utf8;

    const QString path = languageFilePath();
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        QStringDecoder decode(QStringConverter::Utf8);
        const QByteArray content = file.readAll();
        const QString text = decode(content);
        for (QString line : text.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            readLine(line, *dictionary);
        }
    }
    baseVar().dictLanguage = std::move(dictionary);
}

atomicFile::WriteResult appendLanguage(const QString& text)
{
    if (!isCollectable(text)) return atomicFile::WriteResult::success();
    return appendLines({text});
}

atomicFile::WriteResult makeLanguageFile()
{
    QStringList lines;
    for (const QString& text : std::as_const(baseVar().arrayLanguage)) {
        if (isCollectable(text)) lines << text;
        progress::showMessage(QStringLiteral("Adding to language file - ") + text);
    }
    progress::close();
    return appendLines(lines);
}

void deleteLanguage()
{
    const QString candidates[] = {
        inFolder(baseVar().appDataFolder, lowerName),
        inFolder(baseVar().VelmoranFolder, lowerName),
        inFolder(baseVar().appDataFolder, upperName),
        inFolder(baseVar().VelmoranFolder, upperName),
    };
    for (const QString& path : candidates) {
        if (!path.isEmpty() && QFile::exists(path)) QFile::remove(path);
    }
}

} // namespace language
