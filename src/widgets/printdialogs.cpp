#include "widgets/printdialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace printDialogs {
namespace {

std::unique_ptr<Dialogs>& installed()
{
    static std::unique_ptr<Dialogs> dialogs;
    return dialogs;
}

class DesktopDialogs final : public Dialogs {
public:
    bool pageSetup(QPrinter& printer, QWidget* parent) override
    {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    bool print(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

bool pageSetup(QPrinter& printer, QWidget* parent)
{
    const auto& dialogs = installed();
    return dialogs && dialogs->pageSetup(printer, parent);
}

bool print(QPrinter& printer, QWidget* parent)
{
    const auto& dialogs = installed();
    return dialogs && dialogs->print(printer, parent);
}

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    std::swap(installed(), dialogs);
    return dialogs;
}

void install()
{
    setDialogs(std::make_unique<DesktopDialogs>());
}

} // namespace printDialogs
