// A data function that asks before it deletes.
bool removeAnimal(const QString& id)
{
    if (messages::askYesNo(QStringLiteral("Delete?"), QString()) != messages::Answer::Yes) return false;
    return deleteRow(id);
}
