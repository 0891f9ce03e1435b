#include "widgets/chooserparts.h"

#include "base/language.h"

#include <QHBoxLayout>
#include <QLineEdit>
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

ChosenFields makeChosenFields(QWidget* chooser)
{
    auto* name = new QLineEdit(chooser);
    name->setObjectName(QStringLiteral("txtName"));
    name->setEnabled(false);
    auto* id = new QLineEdit(chooser);
    id->setObjectName(QStringLiteral("txtId"));
    id->hide();
    return {name, id};
}

void layOutChooser(QWidget* chooser, QToolButton* choose, QLineEdit* name, QToolButton* clear)
{
    chooser->setFocusPolicy(Qt::NoFocus);
    chooser->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(chooser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(choose);
    layout->addWidget(name, 1);
    layout->addWidget(clear);
}
