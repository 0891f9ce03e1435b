#pragma once
// The PDF tools the tests read written files with (poppler-utils and qpdf,
// installed by the set-up script): checks, document facts, text with word
// boxes and page pictures.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace pdfTools {

struct Run {
    int exitCode = -1;
    QString output;
};

inline Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not run";
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

// Whether qpdf finds the file sound.
inline bool sound(const QString& path)
{
    const Run check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    return check.exitCode == 0;
}

// A line of pdfinfo's report ("Pages", "Page size", "Title"), without its key.
inline QString info(const QString& path, const QString& key)
{
    const Run report = run(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : report.output.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
    return {};
}

inline QString text(const QString& path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).output;
}

struct Word {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

// Every word of the first page with its box, in reading order.
inline std::vector<Word> words(const QString& path)
{
    const Run boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                        QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> found;
    for (auto matches = word.globalMatch(boxes.output); matches.hasNext();) {
        const auto m = matches.next();
        found.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return found;
}

// Page 1 as a picture at the resolution given.
inline QImage page(const QString& path, const QString& folder, int dpi)
{
    const QString stem = folder + QStringLiteral("/page");
    const Run render = run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                        QStringLiteral("1"), QStringLiteral("-singlefile"), path, stem});
    EXPECT_EQ(render.exitCode, 0) << render.output.toStdString();
    return QImage(stem + QStringLiteral(".png"));
}

// The text of each page, in order.
inline QStringList pageTexts(const QString& path)
{
    QStringList pages = text(path).split(QLatin1Char('\f'));
    // The text ends with a form feed after the last page.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Every page's size as pdfinfo reports it ("842 x 595 pts (A4)").
inline QStringList pageSizes(const QString& path)
{
    const Run report = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                       info(path, QStringLiteral("Pages")), path});
    QStringList sizes;
    for (const QString& line : report.output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Page")) && line.contains(QLatin1String("size:")))
            sizes << line.section(QLatin1Char(':'), 1).trimmed();
    return sizes;
}

// The document's metadata packet (XMP).
inline QString metadata(const QString& path)
{
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path}).output;
}

} // namespace pdfTools
