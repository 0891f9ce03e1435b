// A window file that reaches another window's control by a written name.
#include <QLineEdit>

void fill(Window& window)
{
    window.control<QLineEdit>(QStringLiteral("txtName"))->setText(QString());
}
