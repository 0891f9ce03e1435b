#include "windows/frmemail.h"

#include "base/language.h"
#include "widgets/windowplacement.h"

#include <QLineEdit>

QPointer<frmEmail>& frmEmail::current()
{
    static QPointer<frmEmail> window;
    return window;
}

frmEmail* frmEmail::instance()
{
    if (!current()) {
        current() = new frmEmail();  // deletes itself when closed
        mysystem::centreMe(current());
    }
    return current();
}

frmEmail* frmEmail::existing() { return current(); }

frmEmail::frmEmail()
{
    setObjectName(QStringLiteral("frmEmail"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(language::gl(QStringLiteral("Email request for help")));
    setFixedSize(582, 369);

    emailSubject = new QLineEdit(this);
    emailSubject->setObjectName(QStringLiteral("emailSubject"));
    emailSubject->setGeometry(20, 60, 549, 22);
}
