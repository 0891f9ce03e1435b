#pragma once
// A self-signed server certificate made for one test by the openssl tool,
// with its SHA-256 fingerprint and its public key's pin as that tool gives
// them (not as the program computes them).

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

struct TestCertificate {
    QString certificateFile;
    QString keyFile;
    QString fingerprint; // "AB:CD:..."
    QString pin;         // "sha256//..."

    bool valid() const { return !fingerprint.isEmpty() && !pin.isEmpty(); }

    // A new key and certificate for "localhost" under `folder`, the files
    // named after `name`; not valid when the tool failed.
    static TestCertificate make(const QString& folder, const QString& name)
    {
        TestCertificate made;
        made.certificateFile = QDir(folder).filePath(name + QStringLiteral(".crt"));
        made.keyFile = QDir(folder).filePath(name + QStringLiteral(".key"));
        if (!run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                  made.keyFile, "-out", made.certificateFile, "-days", "2", "-subj", "/CN=localhost"}))
            return made;
        const QByteArray fingerprint = output({"x509", "-in", made.certificateFile, "-noout", "-fingerprint", "-sha256"});
        const qsizetype equals = fingerprint.indexOf('=');
        if (equals < 0) return made;
        // The key as the certificate holds it (SubjectPublicKeyInfo), from its PEM form.
        QByteArray key;
        for (const QByteArray& line : output({"x509", "-in", made.certificateFile, "-noout", "-pubkey"}).split('\n'))
            if (!line.startsWith("-----")) key += line.trimmed();
        if (key.isEmpty()) return made;
        made.fingerprint = QString::fromLatin1(fingerprint.mid(equals + 1).trimmed()).toUpper();
        made.pin = QStringLiteral("sha256//")
                   + QString::fromLatin1(
                       QCryptographicHash::hash(QByteArray::fromBase64(key), QCryptographicHash::Sha256).toBase64());
        return made;
    }

private:
    static QByteArray output(const QStringList& arguments, bool* ok = nullptr)
    {
        QProcess tool;
        tool.start(QStringLiteral("openssl"), arguments);
        const bool ended = tool.waitForFinished(30000);
        const QByteArray text = tool.readAllStandardOutput();
        if (ok) *ok = ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
        return text;
    }
    static bool run(const QStringList& arguments)
    {
        bool ok = false;
        output(arguments, &ok);
        return ok;
    }
};
