#include "widgets/printdesigner.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace printDesigner {
namespace {

QWidget* topLevelNamed(const char* name)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* candidate : windows) {
        if (candidate->objectName() == QLatin1String(name)) return candidate;
    }
    return nullptr;
}

QImage askForPicture(const char* method)
{
    QImage picture;
    if (QWidget* designer = window())
        QMetaObject::invokeMethod(designer, method, Qt::DirectConnection, Q_RETURN_ARG(QImage, picture));
    return picture;
}

QWidget* control(const char* name, int index)
{
    QWidget* found = nullptr;
    if (QWidget* designer = window())
        QMetaObject::invokeMethod(designer, "control", Qt::DirectConnection, Q_RETURN_ARG(QWidget*, found),
                                  Q_ARG(QString, QString::fromLatin1(name)), Q_ARG(int, index));
    return found;
}

QWidget* control(TextArea area)
{
    switch (area) {
    case TextArea::FirstCustomDetail: return control(controlNames::customDetail, 0);
    case TextArea::SecondCustomDetail: return control(controlNames::customDetail, 1);
    case TextArea::Certification: return control(controlNames::certification, -1);
    case TextArea::PlainText: return control(controlNames::plainText, -1);
    }
    return nullptr;
}

} // namespace

QWidget* window() { return topLevelNamed("frmPrint"); }

QWidget* arrangeWindow() { return topLevelNamed("frmReposition"); }

void Update(bool takePositions)
{
    if (QWidget* designer = window())
        QMetaObject::invokeMethod(designer, "Update", Qt::DirectConnection, Q_ARG(bool, takePositions));
}

void RefreshPreview()
{
    if (QWidget* designer = window())
        QMetaObject::invokeMethod(designer, "RefreshPreview", Qt::DirectConnection);
}

void setChangedText(bool changed)
{
    if (QWidget* designer = window()) designer->setProperty("changedText", changed);
}

QImage getbackgroundPic() { return askForPicture("getbackgroundPic"); }

QImage getOverlayPic() { return askForPicture("getOverlayPic"); }

void makePreset(const QString& templateName)
{
    if (QWidget* designer = window())
        QMetaObject::invokeMethod(designer, "makePreset", Qt::DirectConnection, Q_ARG(QString, templateName));
}

std::optional<QString> textArea(TextArea which)
{
    const QWidget* area = control(which);
    if (!area) return std::nullopt;
    // Text areas hold plain text; a one-line field its text.
    const QVariant plain = area->property("plainText");
    return plain.isValid() ? plain.toString() : area->property("text").toString();
}

void hidePreview()
{
    if (QWidget* preview = control(controlNames::preview, -1)) preview->hide();
}

} // namespace printDesigner
