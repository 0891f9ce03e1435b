// What the open-file rule lets pass: the window's own herd and the window
// state that stays program-wide; publicVar.db named in a comment.
bool saveRecord(const Record& record)
{
    if (!herd_ || !herd_->connection().isOpen()) return false;
    const User& settings = herd_->settings();
    publicVar.editmode = false;
    const QString shown = publicVar.dbFolderName + QStringLiteral("publicVar.U");
    return record.save(herd_->connection(), settings, publicVar.Users, shown);
}
