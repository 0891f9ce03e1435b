// A data function that opens what it wrote.
bool writeList(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
