#include "windows/frmabout.h"

#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "base/version.h"
#include "base/pictures.h"
#include "widgets/formhelpers.h"
#include "base/language.h"
#include "base/languagedictionary.h"
#include "data/herd/connectdata.h"

#include <QResizeEvent>
#include <QFontMetrics>
#include <QLabel>

namespace {

const QString platformLineEnd = QStringLiteral("\n");

const QColor productGrey(146, 146, 146);

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    // Every text here may come from a file (the language file's author): never rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setGreyFont(QLabel* label, const QStringList& families, int pointSize, bool bold)
{
    QFont font = label->font();
    font.setFamilies(families);
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, productGrey);
    label->setPalette(palette);
    // Drawn on its holder's background, whichever window shows the panel.
    label->setAutoFillBackground(false);
}

} // namespace

namespace {

// Below the about text, at the panel's design height of 182.
constexpr int textBottomMargin = 20;

} // namespace

aboutInfo::aboutInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutInfo"));
    resize(437, 182);
    // Transparent: the holder's background shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);

    picLogo = makeLabel(this, "picLogo", QRect(0, 0, 96, 96), QString());
    picLogo->setScaledContents(true);
    picLogo->setPixmap(pictures::logo_full());

    lblVersion = makeLabel(this, "lblVersion", QRect(108, 56, 318, 106), QStringLiteral("#"));
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblVersion->setWordWrap(true);
    QPalette black = lblVersion->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblVersion->setPalette(black);

    lblProduct = makeLabel(this, "lblProduct", QRect(108, 30, 151, 26), QStringLiteral("Ostrevane"));
    setGreyFont(lblProduct, {QStringLiteral("Apple Braille Outline 6 Dot")}, 14, false);

    lblVelmoran = makeLabel(this, "lblVelmoran", QRect(108, 0, 135, 37), QStringLiteral("Velmoran"));
    setGreyFont(lblVelmoran,
                {QStringLiteral("Palatino"), QStringLiteral("Palatino Linotype"), QStringLiteral("P052"),
                 QStringLiteral("URW Palladio L"), QStringLiteral("TeX Gyre Pagella")},
                28, true);
    // The product word keeps its box: with a wider fallback font it takes the
    // largest size that fits rather than being cut off.
    QFont word = lblVelmoran->font();
    while (word.pointSize() > 12 && QFontMetrics(word).horizontalAdvance(lblVelmoran->text()) > lblVelmoran->width()) {
        word.setPointSize(word.pointSize() - 1);
        lblVelmoran->setFont(word);
    }

    Event_Open();
}

void aboutInfo::Event_Open()
{
    lblVersion->setText(getAboutText());
}

QString aboutInfo::shortVersion()
{
    return dataConnect::formatVersion(App::majorVersion, App::minorVersion, App::patchVersion, App::Stage::Final,
                                      true);
}

QString aboutInfo::getAboutText()
{
    QString text = language::gl(QStringLiteral("Version")) + QStringLiteral(" - ") + shortVersion()
                   + QStringLiteral(" (") + mysystem::getOsName() + QLatin1Char(')') + platformLineEnd;
    text += programSettings::makerWebSite() + platformLineEnd;
    text += language::gl(QStringLiteral("Email")) + QStringLiteral(": ") + programSettings::supportEmail()
            + platformLineEnd;
    // The dictionary already holds the file's text decoded in its own encoding.
    if (const auto dictionary = publicVar.dictLanguage.load()) {
        if (const auto author = dictionary->substitute(QStringLiteral("Language file author"))) text += *author;
    }
    return text;
}

void aboutInfo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (lblVersion) lblVersion->resize(lblVersion->width(), std::max(0, height() - textBottomMargin - lblVersion->y()));
}
