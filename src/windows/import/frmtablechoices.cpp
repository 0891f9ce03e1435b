#include "windows/import/frmtablechoices.h"

#include "base/language.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"

namespace {

constexpr const char* captions[exchange::tableGroupCount] = {
    "Animal records", "Notes", "Weights", "Treatments", "Matings", "Shows", "Produce",
    "Journal", "Finance", "Pictures (stored)", "Settings", "Pedigree Templates", "Contacts",
};
constexpr int boxLeft = 20;
constexpr int boxTop = 16;
constexpr int boxStep = 24;
constexpr int boxWidth = 220;
constexpr int boxHeight = 20;

} // namespace

QPointer<frmTableChoices>& frmTableChoices::current()
{
    static QPointer<frmTableChoices> window;
    return window;
}

frmTableChoices* frmTableChoices::showFor(const QString& caller, Confirmed confirmed)
{
    if (!current()) current() = new frmTableChoices;
    current()->confirmed_ = std::move(confirmed);
    current()->holdFor(caller);
    mysystem::centreMe(current(), false);
    current()->raise();
    current()->activateWindow();
    return current();
}

frmTableChoices* frmTableChoices::openWindow()
{
    return current();
}

frmTableChoices::frmTableChoices()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTableChoices"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Select tables"));
    for (int index = 0; index < exchange::tableGroupCount; ++index) {
        auto* box = new QCheckBox(QString::fromLatin1(captions[index]), this);
        box->setObjectName(QStringLiteral("chkChoice"));
        language::setControlIndex(box, index);
        box->setGeometry(boxLeft, boxTop + index * boxStep, boxWidth, boxHeight);
        chkChoice[index] = box;
    }
    const int okTop = boxTop + exchange::tableGroupCount * boxStep + 8;
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(160, okTop, 80, 28);
    setFixedSize(boxLeft + boxWidth + 20, okTop + 28 + 16);
    chkChoice[0]->setChecked(true);
    chkChoice[0]->setEnabled(false); // the animals always come
    chkChoice[1]->setChecked(true);
    chkChoice[10]->setChecked(true);
    language::setLanguageAndFontSize(this);
    textFit::fitTexts(this); // a large text size must not run captions out of their boxes
    connect(cmdOK, &QPushButton::clicked, this, &frmTableChoices::cmdOK_Action);
}

void frmTableChoices::holdFor(const QString& caller)
{
    frmCaller = caller;
    const bool import = caller.compare(QLatin1String("frmImport"), Qt::CaseInsensitive) == 0;
    for (const exchange::TableGroup unread : {exchange::TableGroup::Produce, exchange::TableGroup::Settings}) {
        QCheckBox* box = chkChoice[static_cast<int>(unread)];
        if (import) box->setChecked(false);
        box->setEnabled(!import);
    }
}

exchange::TableChoices frmTableChoices::choices() const
{
    exchange::TableChoices value;
    for (int index = 0; index < exchange::tableGroupCount; ++index) value.ticked[index] = chkChoice[index]->isChecked();
    return value;
}

void frmTableChoices::cmdOK_Action()
{
    if (confirmed_) confirmed_(choices());
}
