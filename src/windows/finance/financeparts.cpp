#include "windows/finance/financeparts.h"

#include <QPlainTextEdit>

namespace financeparts {

namespace {

QWidget* makeNotesArea(QWidget* parent)
{
    auto* area = new QPlainTextEdit(parent);
    area->setTabChangesFocus(true);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return area;
}

} // namespace

const editwindows::CustomClass& notesArea()
{
    static const editwindows::CustomClass area{notesClass, makeNotesArea};
    return area;
}

} // namespace financeparts
