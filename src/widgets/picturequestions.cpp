#include "widgets/picturequestions.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"

namespace pictureQuestions {
namespace {

QString slotWords(int slot)
{
    if (slot == 0) return language::gl(QStringLiteral("pedigree")) + QLatin1Char(' ') + language::gl(QStringLiteral("picture"));
    return language::gl(QStringLiteral("picture")) + QLatin1Char(' ') + QString::number(slot);
}

} // namespace

QString askCaption()
{
    return messages::askText(language::gl(QStringLiteral("Enter a caption for your photo or leave it blank")), {});
}

bool confirmDelete(int slot, bool stored)
{
    const QString verb = language::gl(stored ? QStringLiteral("Delete") : QStringLiteral("Delete file"));
    const QString question = verb + QLatin1Char(' ') + slotWords(slot) + QLatin1Char('?');
    return messages::askYesNo(question, language::gl(QStringLiteral("Delete")), messages::Icon::Question)
           == messages::Answer::Yes;
}

bool confirmOverwritePicture(const Animal& animal)
{
    const QString text = language::gl(QStringLiteral("A better quality picture")) + QLatin1Char(' ') + language::gl(QStringLiteral("for"))
                         + QLatin1Char(' ') + animal.titleName + QLatin1Char(' ')
                         + language::gl(QStringLiteral("already exists.")) + QLatin1Char(' ')
                         + language::gl(QStringLiteral("Overwrite")) + QLatin1Char('?');
    return messages::askYesNo(text, language::gl(QStringLiteral("Overwrite Picture"))) == messages::Answer::Yes;
}

bool confirmOverwriteFile(const QString&)
{
    return messages::askYesNo(language::gl(QStringLiteral("The file already exists in this folder. Do you want to overwrite it?")),
                              language::gl(QStringLiteral("Overwrite File")))
           == messages::Answer::Yes;
}

} // namespace pictureQuestions
