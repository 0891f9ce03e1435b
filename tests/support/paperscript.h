#pragma once
// The printer dialog for one test: each printout it accepts goes to a PDF
// file of its own in a temporary folder (a PDF-format printer stands in for
// paper), or it answers Cancel; it notes the orientation each dialog got.

#include "widgets/printdialogs.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

class PaperScript {
public:
    PaperScript() { previous_ = printDialogs::setDialogs(std::make_unique<Script>(*this)); }
    ~PaperScript() { printDialogs::setDialogs(std::move(previous_)); }
    PaperScript(const PaperScript&) = delete;
    PaperScript& operator=(const PaperScript&) = delete;

    bool cancel = false;
    // The paper each dialog found set, and the paper the user then chose
    // (none: left as found).
    std::vector<QPageSize::PageSizeId> papersFound;
    std::optional<QPageSize::PageSizeId> choosePaper;
    // The file of each accepted printout, in order.
    QStringList files;
    std::vector<QPageLayout::Orientation> orientations;
    int dialogs = 0;

private:
    class Script final : public printDialogs::Dialogs {
    public:
        explicit Script(PaperScript& owner) : owner_(owner) {}
        bool pageSetup(QPrinter&, QWidget*) override { return !owner_.cancel; }
        bool print(QPrinter& printer, QWidget*) override
        {
            ++owner_.dialogs;
            owner_.orientations.push_back(printer.pageLayout().orientation());
            owner_.papersFound.push_back(printer.pageLayout().pageSize().id());
            if (owner_.choosePaper) printer.setPageSize(QPageSize(*owner_.choosePaper));
            if (owner_.cancel) return false;
            const QString file = owner_.dir_.filePath(QStringLiteral("paper%1.pdf").arg(owner_.files.size() + 1));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            owner_.files << file;
            return true;
        }

    private:
        PaperScript& owner_;
    };

    QTemporaryDir dir_;
    std::unique_ptr<printDialogs::Dialogs> previous_;
};
