#include "mainwindow/frmtree.h"

#include "app/version.h"
#include "core/language.h"

#include <QLabel>

frmTree::frmTree(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTree"));
    setWindowTitle(App::name());
    resize(1024, 768);

    auto* title = new QLabel(App::name(), this);
    title->setObjectName(QStringLiteral("lblProgramName"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(28);
    title->setFont(font);
    setCentralWidget(title);
}
