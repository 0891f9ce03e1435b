#pragma once
// A comparison button of the chart: it reports every tick from code, also
// one on a button that is ticked already, which a radio button keeps quiet.

#include <QRadioButton>

class CompareButton : public QRadioButton {
    Q_OBJECT
public:
    explicit CompareButton(QWidget* parent = nullptr);

Q_SIGNALS:
    // setChecked(true) was called.
    void tickedFromCode();

protected:
    void checkStateSet() override;
};
