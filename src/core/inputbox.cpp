#include "core/inputbox.h"

#include "app/version.h"
#include "core/windowplacement.h"

#include <QInputDialog>
#include <QLineEdit>

#include <utility>

namespace Inputbox {
namespace {

Handler& scripted()
{
    static Handler handler;
    return handler;
}

QString askWithDialog(const QString& prompt, const QString& defaultText)
{
    QInputDialog box(mysystem::mainWindow());
    box.setWindowTitle(App::name());
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Normal);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace

QString getInputbox(const QString& prompt, const QString& defaultText)
{
    if (const Handler& handler = scripted()) return handler(prompt, defaultText);
    return askWithDialog(prompt, defaultText);
}

Handler setHandler(Handler handler)
{
    return std::exchange(scripted(), std::move(handler));
}

} // namespace Inputbox
