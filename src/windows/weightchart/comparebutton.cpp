#include "windows/weightchart/comparebutton.h"

CompareButton::CompareButton(QWidget* parent) : QRadioButton(parent) {}

void CompareButton::checkStateSet()
{
    // Called by setChecked for every call from code (a click reports itself
    // through clicked() instead).
    QRadioButton::checkStateSet();
    if (isChecked()) Q_EMIT tickedFromCode();
}
