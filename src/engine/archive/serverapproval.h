#pragma once
// Whether the archive login may go to a server, settled on the GUI thread
// from what Client::examine found: a server that offers no TLS, or whose
// certificate the system does not trust, is used only once the user accepted
// it. The answer Yes is kept per server in the program settings (a
// certificate by its key and fingerprint), never the password.

#include "data/db/useranswers.h"
#include "engine/archive/archiveclient.h"

#include <QString>

namespace archive {

// What the user accepted for the server, for a job's transfers.
Protection acceptedProtection(const QString& server);

struct Approval {
    bool allowed = false;
    QString refusal; // when not allowed: why, for the window to show
};

// Asks through `confirm` (the window's questions) where nothing the user
// accepted before covers what was found. A server that could not be examined is
// allowed: its transfers then fail with their own reason, as they keep to
// TLS with a trusted certificate.
Approval approveServer(const QString& server, const Encryption& found, const userAnswers::Confirm& confirm);

} // namespace archive
