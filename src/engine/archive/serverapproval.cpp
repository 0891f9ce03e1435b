#include "engine/archive/serverapproval.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "engine/archive/archivenames.h"

namespace archive {

namespace {

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

bool askedYes(const QString& question)
{
    return messages::askYesNo(question, gl("Online Archive"), messages::Icon::Warning) == messages::Answer::Yes;
}

Approval refused(const char* reason)
{
    return {false, gl(reason)};
}

Approval approveUnencrypted(const QString& server, programSettings::ArchiveServerTrust trust)
{
    if (trust.unencryptedLogin) return {true, {}};
    const QString question = server + QLatin1Char(' ') + gl("does not offer an encrypted connection.")
                             + QLatin1Char(' ') + gl("Send the password unencrypted?");
    if (!askedYes(question)) return refused("The password was not sent: the server offers no encrypted connection.");
    trust.unencryptedLogin = true;
    programSettings::setArchiveServerTrust(server, trust);
    return {true, {}};
}

Approval approveCertificate(const QString& server, programSettings::ArchiveServerTrust trust, const Encryption& found)
{
    if (!trust.certificatePin.isEmpty() && trust.certificatePin == found.certificatePin) return {true, {}};
    const QString finding = trust.certificatePin.isEmpty()
                                ? gl("The certificate of") + QLatin1Char(' ') + server + QLatin1Char(' ')
                                      + gl("is not trusted by the system.")
                                : gl("The certificate of") + QLatin1Char(' ') + server + QLatin1Char(' ')
                                      + gl("has changed since it was accepted.");
    const QString question = finding + QLatin1Char('\n') + gl("SHA-256 fingerprint:") + QLatin1Char('\n')
                             + found.fingerprint + QLatin1Char('\n') + gl("Accept this certificate and connect?");
    if (!askedYes(question)) return refused("The password was not sent: the server's certificate was not accepted.");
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

Approval approveServer(const QString& server, const Encryption& found)
{
    const QString identity = serverIdentity(server);
    const programSettings::ArchiveServerTrust trust = programSettings::archiveServerTrust(identity);
    switch (found.kind) {
    case Encryption::Kind::Absent: return approveUnencrypted(identity, trust);
    case Encryption::Kind::Untrusted: return approveCertificate(identity, trust, found);
    case Encryption::Kind::Trusted:
    case Encryption::Kind::Unknown: break;
    }
    return {true, {}};
}

} // namespace archive
