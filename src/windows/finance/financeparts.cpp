#include "windows/finance/financeparts.h"

#include <QKeyEvent>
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

bool typesText(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        return !key.text().isEmpty();
    }
}

} // namespace financeparts
