#pragma once
// Reads PDF files the way a user's tools do, for tests of the files the
// program writes: the text of each page (pdftotext), the document
// information and metadata (pdfinfo), the structure check (qpdf) and the
// pixels of a page (pdftoppm).

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pdftools {

// The standard output of the tool; `ok` tells whether it ran and ended with 0.
inline QString run(const QString& tool, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    const bool started = process.waitForStarted(30000);
    const bool finished = started && process.waitForFinished(60000);
    if (ok) *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, in order.
inline QStringList pageTexts(const QString& path)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // The text ends with a form feed after the last page.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// One line of pdfinfo's report ("Title", "Pages", "Page size" ...), its value.
inline QString info(const QString& path, const QString& field)
{
    const QStringList lines = run(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    return {};
}

// Every page's size as pdfinfo reports it ("841.89 x 595.28 pts (A4)").
inline QStringList pageSizes(const QString& path)
{
    const QString pages = info(path, QStringLiteral("Pages"));
    const QStringList lines =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), pages, path})
            .split(QLatin1Char('\n'));
    QStringList sizes;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("Page")) && line.contains(QLatin1String("size:")))
            sizes << line.section(QLatin1Char(':'), 1).trimmed();
    return sizes;
}

// The metadata packet.
inline QString metadata(const QString& path)
{
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
}

// Whether qpdf finds the file sound.
inline bool checks(const QString& path)
{
    bool ok = false;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &ok);
    return ok;
}

// A page drawn at 72 pixels to the inch: one pixel per point.
inline QImage pagePicture(const QString& path, int page)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), number,
                                     QStringLiteral("-l"), number, QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), path, base});
    return QImage(base + QStringLiteral(".png"));
}

} // namespace pdftools
