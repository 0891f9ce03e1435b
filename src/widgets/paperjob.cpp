#include "widgets/paperjob.h"

#include "base/graphics.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/errorlog.h"
#include "widgets/printdialogs.h"

#include <QPainter>
#include <QPrinter>

std::unique_ptr<PaperJob> PaperJob::start(QPrinter& printer, QWidget* parent, const QString& what)
{
    if (!printDialogs::print(printer, parent)) return nullptr;
    std::unique_ptr<PaperJob> job(new PaperJob(printer, what));
    job->painter_ = std::make_unique<QPainter>();
    if (!job->painter_->begin(&printer)) {
        job->fail(QStringLiteral("the printer did not start"));
        return nullptr;
    }
    job->page_ = std::make_unique<PainterGraphics>(*job->painter_);
    return job;
}

PaperJob::PaperJob(QPrinter& printer, QString what) : printer_(printer), what_(std::move(what)) {}

PaperJob::~PaperJob()
{
    // A job left unfinished is ended all the same, so the printer is free.
    if (painter_ && painter_->isActive()) painter_->end();
}

Graphics& PaperJob::page()
{
    return *page_;
}

QPainter& PaperJob::painter()
{
    return *painter_;
}

bool PaperJob::newPage()
{
    if (!printer_.newPage()) {
        fail(QStringLiteral("the next page could not be begun"));
        return false;
    }
    return true;
}

bool PaperJob::finish()
{
    if (!painter_->end()) {
        fail(QStringLiteral("the printout could not be finished"));
        return false;
    }
    return true;
}

void PaperJob::fail(const QString& reason)
{
    Error::writeErrorLog(what_, reason);
    messages::msgBox(language::gl(QStringLiteral("Printing failed: ")) + reason);
}
