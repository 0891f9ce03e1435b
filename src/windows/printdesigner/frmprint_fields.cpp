// The Fields frame: the field list beside it, whose lines are dragged as
// plain text into the six generation templates, where a dropped line always
// becomes the template's last line.
#include "windows/printdesigner/frmprint_frames.h"

#include "base/language.h"
#include "data/certificate/certificatefields.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "windows/printdesigner/frmprint.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace printFrames {
namespace {

using language::gl;

const char* const fieldListTip =
    "Drag fields into the generation box on the left.\n"
    "You may edit any title words but variables in brackets [  ] must remain exactly the same to be substituted "
    "for the animals details.\n"
    "NOTE: The first line will be the animal's name and cannot be changed or cleared. When a field doesn't contain "
    "information the whole line will not appear on the pedigree.\n"
    "Don't forget to save as a new template name to keep your new field settings.";

void closeFieldList(frmPrint& d)
{
    d.cmdCheckFieldNames->setText(gl("Add Fields"));
    d.lstFieldChoices->setVisible(false);
}

// A generation template: the preview follows when it is left; a dropped
// text becomes its new last line, wherever it is dropped (the text area's
// own insertion at the drop point is not used).
class TemplateArea final : public QObject {
public:
    TemplateArea(frmPrint& designer, QTextEdit* area) : QObject(area), designer_(designer), area_(area)
    {
        area->setAcceptDrops(true);
        area->installEventFilter(this);
        area->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == area_) {
            if (event->type() == QEvent::FocusOut && !designer_.alreadyRun) designer_.RefreshPreview();
            return false;
        }
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!drag->mimeData()->hasText()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasText()) return false;
            area_->setPlainText(certificateFields::appendFieldLine(area_->toPlainText(), drop->mimeData()->text()));
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }

private:
    frmPrint& designer_;
    QTextEdit* area_;
};

// The field list's rows leave it as plain text: a drag starts when the
// pointer moves far enough from a press on a row.
class FieldDrag final : public QObject {
public:
    explicit FieldDrag(RecordList* list) : QObject(list), list_(list) { list->viewport()->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton) {
                pressedAt_ = press->position().toPoint();
                row_ = list_->indexAt(pressedAt_).row();
            }
            return false;
        }
        if (event->type() != QEvent::MouseMove || row_ < 0) return false;
        auto* move = static_cast<QMouseEvent*>(event);
        if (!(move->buttons() & Qt::LeftButton) ||
            (move->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return false;
        auto* data = new QMimeData;
        data->setText(list_->cell(row_, 0));
        row_ = -1;
        auto* drag = new QDrag(list_);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        return true;
    }

private:
    RecordList* list_;
    QPoint pressedAt_;
    int row_ = -1;
};

} // namespace

void connectFieldHandlers(frmPrint& designer)
{
    for (QTextEdit* area : designer.txtGen)
        if (area) new TemplateArea(designer, area);
    new FieldDrag(designer.lstFieldChoices);
    QObject::connect(designer.cmdCheckFieldNames, &QPushButton::clicked, &designer,
                     [&designer] { cmdCheckFieldNames_Action(designer); });
    QObject::connect(designer.cmdRefreshFields, &QPushButton::clicked, &designer,
                     [&designer] { cmdRefreshFields_Action(designer); });
}

void cmdCheckFieldNames_Action(frmPrint& designer)
{
    // The caption is the list's state.
    if (designer.cmdCheckFieldNames->text().compare(gl("Add Fields"), Qt::CaseInsensitive) != 0) {
        closeFieldList(designer);
        return;
    }
    designer.cmdCheckFieldNames->setText(gl("Hide Fields"));
    designer.lstFieldChoices->setVisible(true);
    designer.lstFieldChoices->raise();
    designer.lstFieldChoices->setToolTip(QString::fromUtf8(fieldListTip));
    std::vector<QStringList> rows;
    const User noSettings;
    for (const QString& row : certificateFields::fieldChoiceRows(designer.herdSettings() ? *designer.herdSettings() : noSettings))
        rows.push_back({row});
    designer.lstFieldChoices->setRows(std::move(rows));
}

void cmdRefreshFields_Action(frmPrint& designer)
{
    if (designer.alreadyRun) return;
    closeFieldList(designer);
    designer.RefreshPreview();
}

void validateFieldChoices(frmPrint& designer)
{
    QStringList templates;
    for (const QTextEdit* area : designer.txtGen) templates << (area ? area->toPlainText() : QString());
    const QStringList checked = certificateFields::validateFieldChoices(templates);
    for (size_t column = 0; column < designer.txtGen.size(); ++column)
        if (QTextEdit* area = designer.txtGen[column]; area && area->toPlainText() != checked[qsizetype(column)])
            area->setPlainText(checked[qsizetype(column)]);
}

} // namespace printFrames
