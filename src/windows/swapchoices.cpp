#include "windows/swapchoices.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/pictures/pictureswap.h"

namespace swapChoices {

QStringList rowTexts()
{
    QStringList rows;
    rows << language::gl(QStringLiteral("File Pedigree"));
    for (int slot = 1; slot < Animal::slotCount; ++slot) rows << QStringLiteral("File %1").arg(slot);
    rows << language::gl(QStringLiteral("Database Pedigree"));
    for (int slot = 1; slot < Animal::slotCount; ++slot) rows << QStringLiteral("Database %1").arg(slot);
    return rows;
}

int rowOf(const QString& text)
{
    if (text.isEmpty()) return -1;
    const QStringList rows = rowTexts();
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row).compare(text, Qt::CaseInsensitive) == 0) return row;
    return -1;
}

std::optional<QPixmap> rowPicture(Animal& animal, int row)
{
    if (row < 0 || row >= pictureSwap::rowCount) return std::nullopt;
    if (row >= pictureSwap::storedRowOffset) {
        const Animal::Picture& stored = animal.storedPicture(row - pictureSwap::storedRowOffset);
        if (!stored || stored->isNull()) return std::nullopt;
        return QPixmap::fromImage(*stored);
    }
    const QString path = animal.picturePath(row);
    if (path.isEmpty()) return std::nullopt;
    QPixmap picture(path);
    if (picture.isNull()) return std::nullopt;
    return picture;
}

} // namespace swapChoices
