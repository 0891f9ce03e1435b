// A tool window that keeps its shared instance by hand.
#include <QPointer>

QPointer<frmSample>& current()
{
    static QPointer<frmSample> window;
    return window;
}
