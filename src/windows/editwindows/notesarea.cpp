#include "windows/editwindows/notesarea.h"

#include <QPlainTextEdit>

namespace editwindows {

namespace {

QWidget* makeArea(QWidget* parent, Qt::ScrollBarPolicy vertical)
{
    auto* area = new QPlainTextEdit(parent);
    area->setTabChangesFocus(true);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(vertical);
    return area;
}

} // namespace

QWidget* makeNotesArea(QWidget* parent)
{
    return makeArea(parent, Qt::ScrollBarAsNeeded);
}

QWidget* makeNotesAreaWithScrollBar(QWidget* parent)
{
    return makeArea(parent, Qt::ScrollBarAlwaysOn);
}

} // namespace editwindows
