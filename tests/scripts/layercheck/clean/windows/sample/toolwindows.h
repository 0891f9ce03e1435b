// Tool windows on the base, directly and through a dialog class of their
// own; a frame made by the base (a static QPointer<frmSample> in its slot)
// named in comments and texts only.
#include "windows/toolwindow/toolwindow.h"

class frmSample : public toolwindow::ToolWindow<frmSample> {
    Q_OBJECT
public:
    void openMenu(QMenu* menu)
    {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        note("static QPointer<frmSample> setWindowFlags(");
    }
};

class SampleChoiceBase : public toolwindow::ToolWindow<SampleChoiceBase, QWidget> {
};

class frmSampleChoice final : public SampleChoiceBase {
};
