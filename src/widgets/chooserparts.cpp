#include "widgets/chooserparts.h"

#include "base/language.h"

#include <QToolButton>
#include <QWidget>

QString chooserCallerName(const QWidget* chooser)
{
    const QWidget* host = chooser->window();
    QString windowName = host && host != chooser ? host->objectName() : QString();
    if (windowName.isEmpty() && host && host != chooser) windowName = QLatin1String(host->metaObject()->className());
    return QLatin1Char('_') + windowName + QStringLiteral("._wrapper_") + chooser->objectName();
}

QToolButton* makeChooserButton(QWidget* parent, const QString& name, const QString& text, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(language::gl(text));
    button->setToolTip(tip);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}
