#include "windows/finance/financeparts.h"

#include "windows/editwindows/notesarea.h"

#include <QKeyEvent>

namespace financeparts {

const editwindows::CustomClass& notesArea()
{
    static const editwindows::CustomClass area{notesClass, editwindows::makeNotesArea};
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
