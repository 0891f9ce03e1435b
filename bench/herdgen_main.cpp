// ostrevane_herdgen: writes a realistic breeder database for benchmarks and
// manual tests, under the program's default database key (or --key).
//
//   ostrevane_herdgen --animals 50000 --out herd.qbx [--force] [--seed N] [--generations N] [--key KEY]

#include "herdgenerator.h"

#include "base/programsettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

// Returns the exit code 1, so main can report a problem and stop in a single return statement.
int fail(const QString& message)
{
    std::fprintf(stderr, "ostrevane_herdgen: %s\n", qPrintable(message));
    return 1;
}

// A whole number of at least `minimum`, or nothing.
std::optional<long long> number(const QString& text, long long minimum)
{
    // toLongLong clears `ok` for empty text, stray characters and overflow, so "12x" gives nothing
    // rather than 12.
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return ok && value >= minimum ? std::optional<long long>(value) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrevane_herdgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a breeder database of generated animals."));
    parser.addHelpOption();
    const QCommandLineOption animalsOption(QStringLiteral("animals"),
                                           QStringLiteral("Number of animals (default 50000)."),
                                           QStringLiteral("N"), QStringLiteral("50000"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The database file to write."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption forceOption(QStringLiteral("force"), QStringLiteral("Replace the file if it exists."));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the random choices."),
                                        QStringLiteral("N"), QString::number(herdgen::Options().seed));
    const QCommandLineOption generationsOption(QStringLiteral("generations"),
                                               QStringLiteral("Number of generations (default 20)."),
                                               QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("Database key (default: the program's default key)."),
                                       QStringLiteral("KEY"));
    parser.addOptions({animalsOption, outOption, forceOption, seedOption, generationsOption, keyOption});
    // process() ends the program itself after --help or an unknown option, so the code below sees
    // only options that were declared above.
    parser.process(app);

    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument: ") + parser.positionalArguments().constFirst());
    // There is no default file name: a missing --out and an empty one both arrive here as an empty
    // string.
    const QString out = parser.value(outOption);
    if (out.isEmpty()) return fail(QStringLiteral("--out FILE is required"));
    const auto animals = number(parser.value(animalsOption), 1);
    const auto seed = number(parser.value(seedOption), 0);
    const auto generations = number(parser.value(generationsOption), 1);
    // The upper limits matter for the casts further down: up to 10000000 animals and 1000
    // generations fit an int, and 4294967295 is the largest quint32. `number` has already enforced
    // the lower limits.
    if (!animals || *animals > 10000000) return fail(QStringLiteral("--animals takes a number from 1 to 10000000"));
    if (!seed || *seed > 0xffffffffLL) return fail(QStringLiteral("--seed takes a number from 0 to 4294967295"));
    if (!generations || *generations > 1000) return fail(QStringLiteral("--generations takes a number from 1 to 1000"));
    const QFileInfo target(out);
    // exists() follows a link, so a link to a missing file reads as absent; isSymLink() catches
    // that case too.
    if ((target.exists() || target.isSymLink()) && !parser.isSet(forceOption))
        return fail(out + QStringLiteral(" exists; add --force to replace it"));
    // Refused even with --force, because the finished file is renamed onto this path and can't
    // take the place of a folder.
    if (target.isDir()) return fail(out + QStringLiteral(" is a folder"));

    herdgen::Options options;
    options.animals = static_cast<int>(*animals);
    options.seed = static_cast<quint32>(*seed);
    options.generations = static_cast<int>(*generations);

    QElapsedTimer timer;
    timer.start();
    herdgen::Summary summary;
    QString error;
    // An explicit --key wins even when it is empty; the check below then stops the run before a
    // file is created.
    const QByteArray key = parser.isSet(keyOption) ? parser.value(keyOption).toUtf8() : programSettings::databaseKey();
    if (key.isEmpty()) return fail(QStringLiteral("--key must not be empty"));
    // `summary` is filled only on success, so its counts are printed only after this line has
    // passed.
    if (!herdgen::generate(out, key, options, &summary, &error)) return fail(error);
    std::printf("%s: %d animals (%d without recorded parents, %d litters, %d close matings), %d further rows, %.1f s\n",
                qPrintable(out), summary.animals, summary.founders, summary.litters, summary.closeMatings,
                summary.childRows, double(timer.elapsed()) / 1000.0);
    return 0;
}
