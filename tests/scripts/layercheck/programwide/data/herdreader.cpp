// A reader that finds the open herd through the program-wide object.
qint64 animalCount()
{
    return countRows(*publicVar.db, QStringLiteral("tree"));
}
