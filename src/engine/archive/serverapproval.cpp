#include "engine/archive/serverapproval.h"

#include "base/language.h"
#include "base/programsettings.h"
#include "engine/archive/archivenames.h"

namespace archive {

namespace {

using language::gl;

bool askedYes(const userAnswers::Confirm& confirm, const QString& question)
{
    return confirm && confirm({question, gl("Online Archive")});
}

Approval refused(const char* reason)
{
    return {false, gl(reason)};
}

Approval approveUnencrypted(const QString& server, programSettings::ArchiveServerTrust trust,
                            const userAnswers::Confirm& confirm)
{
    if (trust.unencryptedLogin) return {true, {}};
    const QString question = server + QLatin1Char(' ') + gl("does not offer an encrypted connection.")
                             + QLatin1Char(' ') + gl("Send the password unencrypted?");
    if (!askedYes(confirm, question)) return refused("The password was not sent: the server offers no encrypted connection.");
    trust.unencryptedLogin = true;
    programSettings::setArchiveServerTrust(server, trust);
    return {true, {}};
}

Approval approveCertificate(const QString& server, programSettings::ArchiveServerTrust trust, const Encryption& found,
                            const userAnswers::Confirm& confirm)
{
    // The whole certificate counts here; the transfers hold to its key.
    if (!trust.certificatePin.isEmpty() && trust.certificatePin == found.certificatePin
        && trust.certificateFingerprint == found.fingerprint)
        return {true, {}};
    const QString finding = trust.certificatePin.isEmpty()
                                ? gl("The certificate of") + QLatin1Char(' ') + server + QLatin1Char(' ')
                                      + gl("is not trusted by the system.")
                                : gl("The certificate of") + QLatin1Char(' ') + server + QLatin1Char(' ')
                                      + gl("has changed since it was accepted.");
    const QString question = finding + QLatin1Char('\n') + gl("SHA-256 fingerprint:") + QLatin1Char('\n')
                             + found.fingerprint + QLatin1Char('\n') + gl("Accept this certificate and connect?");
    if (!askedYes(confirm, question)) return refused("The password was not sent: the server's certificate was not accepted.");
    trust.certificatePin = found.certificatePin;
    trust.certificateFingerprint = found.fingerprint;
    programSettings::setArchiveServerTrust(server, trust);
    return {true, {}};
}

} // namespace

Protection acceptedProtection(const QString& server)
{
    const programSettings::ArchiveServerTrust trust = programSettings::archiveServerTrust(serverIdentity(server));
    return {trust.unencryptedLogin, trust.certificatePin};
}

Approval approveServer(const QString& server, const Encryption& found, const userAnswers::Confirm& confirm)
{
    const QString identity = serverIdentity(server);
    const programSettings::ArchiveServerTrust trust = programSettings::archiveServerTrust(identity);
    switch (found.kind) {
    case Encryption::Kind::Absent: return approveUnencrypted(identity, trust, confirm);
    case Encryption::Kind::Untrusted: return approveCertificate(identity, trust, found, confirm);
    case Encryption::Kind::Trusted:
    case Encryption::Kind::Unknown: break;
    }
    return {true, {}};
}

} // namespace archive
