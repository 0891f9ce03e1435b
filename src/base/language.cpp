#include "base/language.h"

#include "base/atomicfile.h"
#include "base/basevar.h"
#include "base/progress.h"
#include "base/languagedictionary.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <optional>

namespace language {
namespace {

const QString upperName = QStringLiteral("Language.csv");
const QString lowerName = QStringLiteral("language.csv");

QString inFolder(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

// The characters a field of the line form cannot hold, written as character
// references; "&#" itself is written with its "&" as a reference, so that a
// typed "&#44;" comes back as typed.
struct Reference {
    QChar character;
    QLatin1String written;
};
const Reference references[] = {
    {QLatin1Char(','), QLatin1String("&#44;")},  {QLatin1Char('"'), QLatin1String("&#34;")},
    {QLatin1Char('\n'), QLatin1String("&#10;")}, {QLatin1Char('\r'), QLatin1String("&#13;")},
    {QLatin1Char('&'), QLatin1String("&#38;")},
};

QString writtenField(const QString& text)
{
    QString field;
    field.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        const bool startsReference = character == QLatin1Char('&') && text.mid(at + 1, 1) == QLatin1String("#");
        const auto reference = std::find_if(std::begin(references), std::end(references),
                                            [&](const Reference& r) { return r.character == character; });
        if (reference != std::end(references) && (character != QLatin1Char('&') || startsReference))
            field += reference->written;
        else
            field += character;
    }
    return field;
}

// A field as read: double quotes removed wherever they stand (the file's
// only quoting), then the references turned back, left to right.
QString readField(QString field)
{
    field.remove(QLatin1Char('"'));
    if (!field.contains(QLatin1String("&#"))) return field;
    QString text;
    text.reserve(field.size());
    for (qsizetype at = 0; at < field.size();) {
        const auto reference = std::find_if(std::begin(references), std::end(references), [&](const Reference& r) {
            return QStringView(field).mid(at).startsWith(r.written);
        });
        if (reference != std::end(references)) {
            text += reference->character;
            at += reference->written.size();
        } else {
            text += field.at(at++);
        }
    }
    return text;
}

// One line of the file: exactly one comma makes an entry; an empty
// substitute maps the text to itself.
std::optional<FileEntry> readLine(QString line)
{
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != 2) return std::nullopt;
    return FileEntry{readField(fields.at(0)), readField(fields.at(1))};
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
    const auto dictionary = baseVar().dictLanguage.load();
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
    const auto dictionary = baseVar().dictLanguage.load();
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

std::vector<FileEntry> readLanguageEntries()
{
    std::vector<FileEntry> entries;
    const QString path = languageFilePath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return entries;
    QStringDecoder decode(QStringConverter::Utf8);
    const QString text = decode(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (std::optional<FileEntry> entry = readLine(line)) entries.push_back(std::move(*entry));
    }
    return entries;
}

QString languageLine(const QString& programText, const QString& substitute)
{
    return writtenField(programText) + QLatin1Char(',') + writtenField(substitute) + QLatin1Char('\n');
}

void loadLanguageFile()
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    baseVar().languageEncoding = QStringConverter::Utf8;
    for (const FileEntry& entry : readLanguageEntries())
        dictionary->insert(entry.programText, entry.substitute.isEmpty() ? entry.programText : entry.substitute);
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
