#include "windows/frmlanguage.h"

#include "base/atomicfile.h"
#include "base/pictures.h"
#include "widgets/publicvar.h"
#include "widgets/rowpainting.h"
#include "widgets/inputbox.h"
#include "base/language.h"
#include "base/languagedictionary.h"
#include "base/messages.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "data/db/errorlog.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/toolwindow/toolwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QSet>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringEncoder>
#include <QStyledItemDelegate>
#include <QTableView>

#include <utility>
#include <vector>

namespace {

// List cells compare their texts without regard to letter case when sorted.
class TextItem : public QStandardItem {
public:
    TextItem() = default;
    explicit TextItem(const QString& text) : QStandardItem(text) {}
    bool operator<(const QStandardItem& other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
    QStandardItem* clone() const override { return new TextItem(); }
};

// Alternating row backgrounds and thin vertical grid lines only.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        displayGraphics::paintRows(painter, option.rect, index.row(), option.palette);
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
};

// The entries of the language dictionary. The dictionary offers look-ups
// only, so its program texts are taken from the language file it was loaded
// from (one entry per text whatever its letter case) and each substitute
// from the dictionary itself.
std::vector<std::pair<QString, QString>> dictionaryEntries()
{
    std::vector<std::pair<QString, QString>> entries;
    const auto dictionary = publicVar.dictLanguage.load();
    if (!dictionary || dictionary->isEmpty()) return entries;
    QSet<QString> seen;
    for (const language::FileEntry& entry : language::readLanguageEntries()) {
        const QString& programText = entry.programText;
        if (seen.contains(programText.toCaseFolded())) continue;
        if (const auto substitute = dictionary->substitute(programText)) {
            seen.insert(programText.toCaseFolded());
            entries.emplace_back(programText, *substitute);
        }
    }
    return entries;
}

// The main window's texts follow the language file at once, and its shown
// section is reloaded for a current animal.
void translateMainWindow()
{
    QWidget* main = mysystem::mainWindow();
    if (!main) return;
    language::setLanguageAndFontSize(main);
    if (publicVar.A && main->metaObject()->indexOfMethod("refreshTab()") >= 0)
        QMetaObject::invokeMethod(main, "refreshTab");
}

// The list with its rows, made before the builder places it: a heading row
// laid out before the view has its rows would not take the heading font.
QWidget* makeList(QWidget* parent)
{
    auto* list = new QTableView(parent);
    auto* model = new QStandardItemModel(0, 2, list);
    model->setItemPrototype(new TextItem());
    list->setModel(model);
    list->setItemDelegate(new RowDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);  // a click starts editing
    list->setShowGrid(false);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Clicking a heading sorts; the view's own sorting is not used because it
    // would sort rows in as they are added.
    QHeaderView* header = list->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(1, Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, model,
                     [model](int column, Qt::SortOrder order) { model->sort(column, order); });
    return list;
}

constexpr toolwindow::CustomClass languageClasses[] = {{languagewindow::listClass, makeList}};

// Not parented to the main window; the user's language alone (its boxes
// hold their texts at any size).
const toolwindow::Spec languageSpec{
    .name = toolwindow::toolWindows("frmLanguage"),
    .title = "Edit Language File",
    .layout = languagewindow::controls,
    .designWidth = languagewindow::designWidth,
    .designHeight = languagewindow::designHeight,
    .content = toolwindow::Content::Fixed,
    .texts = toolwindow::Texts::LanguageOnly,
    .release = toolwindow::Release::OnDelete,
    .customClasses = languageClasses,
};

} // namespace

frmLanguage::frmLanguage() : ToolWindow(languageSpec, nullptr, nullptr)
{
    bindControls();
    // Open steps: translate, then the texts set by code, then the list.
    finishFrame();
    lblLanguageDirections->setText(
        language::gl(QStringLiteral("Change any words or phrases in the program to another language or to words of "
                                    "your choice by entering text in the SUBSTITUTE column."))
        + QLatin1Char('\n') + language::gl(QStringLiteral("Click column headers to sort.")));
    model->setHorizontalHeaderLabels(
        {language::gl(QStringLiteral("English")), language::gl(QStringLiteral("Substitute"))});
    FillLanguageList();
}

void frmLanguage::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_LANGUAGE_CONTROLS(OSTREVANE_BIND_CONTROL)
    model = qobject_cast<QStandardItemModel*>(lstLanguage->model());
    // Equal halves of the list's inside; the viewport has no size before the window shows.
    const int columnWidth = (lstLanguage->width() - 2 * lstLanguage->frameWidth()) / 2;
    lstLanguage->setColumnWidth(0, columnWidth);
    lstLanguage->setColumnWidth(1, columnWidth);

    connect(lstLanguage, &QTableView::clicked, this, &frmLanguage::lstLanguage_CellClick);
    connect(cmdSave, &QPushButton::clicked, this, &frmLanguage::cmdSave_Action);
    connect(cmdClear, &QPushButton::clicked, this, &frmLanguage::cmdClear_Action);
    connect(cmdAdd, &QPushButton::clicked, this, &frmLanguage::cmdAdd_Action);
}

frmLanguage* frmLanguage::showEditor()
{
    frmLanguage* window = sharedWindow([] { return new frmLanguage(); });
    mysystem::centreMe(window);
    return window;
}

bool frmLanguage::isOpen()
{
    return windowIfOpen() != nullptr;
}

void frmLanguage::FillLanguageList()
{
    model->removeRows(0, model->rowCount());
    for (const auto& [programText, substitute] : dictionaryEntries()) {
        const bool same = substitute.compare(programText, Qt::CaseInsensitive) == 0;
        model->appendRow({new TextItem(programText), new TextItem(same ? QString() : substitute)});
    }
    QSignalBlocker quiet(lstLanguage->horizontalHeader());
    lstLanguage->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    model->sort(1, Qt::AscendingOrder);
}

bool frmLanguage::saveLanguage()
{
    const QString path = publicVar.appDataFolder.isEmpty()
                             ? QString()
                             : QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv"));
    QStringEncoder encode(publicVar.languageEncoding.value_or(QStringConverter::Utf8));
    QByteArray content;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString programText = model->item(row, 0) ? model->item(row, 0)->text() : QString();
        if (programText.isEmpty()) continue;
        const QString substitute = model->item(row, 1) ? model->item(row, 1)->text() : QString();
        content += encode(language::languageLine(programText, substitute));
    }
    // The new file replaces the old one only once it is written whole.
    const atomicFile::WriteResult written =
        path.isEmpty() ? atomicFile::WriteResult::failure(QStringLiteral("no application-data folder"))
                       : atomicFile::writeFile(path, content);
    if (!written) {
        Error::writeErrorLog(QStringLiteral("frmLanguage.saveLanguage"), path + QStringLiteral(": ") + written.error);
        messages::msgBox(language::gl(QStringLiteral("The language file could not be saved.")) + QLatin1Char('\n')
                             + path + QLatin1Char('\n') + written.error,
                         QString(), messages::Icon::Warning);
        return false;
    }
    promptSave = false;
    language::loadLanguageFile();
    translateMainWindow();
    return true;
}

void frmLanguage::lstLanguage_CellClick(const QModelIndex& index)
{
    promptSave = true;
    lstLanguage->edit(index);
}

void frmLanguage::cmdSave_Action()
{
    saveLanguage();
}

void frmLanguage::cmdClear_Action()
{
    const QString question = language::gl(QStringLiteral("This will clear your language file")) + QLatin1Char('\n')
                             + language::gl(QStringLiteral("Do you want to continue?"));
    const messages::Answer answer = messages::askYesNo(
        question, language::gl(QStringLiteral("Delete Language File")), messages::Icon::Question);
    if (answer == messages::Answer::Yes) language::deleteLanguage();
    language::loadLanguageFile();
    FillLanguageList();
    translateMainWindow();
}

void frmLanguage::cmdAdd_Action()
{
    const QString programText = Inputbox::getInputbox(
        language::gl(QStringLiteral("Enter the text exactly as it appears in the program")), QString());
    if (programText.isEmpty()) return;
    const QString substitute = Inputbox::getInputbox(
        language::gl(QStringLiteral("Enter the text you would like to appear instead of ")) + QLatin1Char('"')
            + programText + QLatin1Char('"'),
        QString());
    if (substitute.isEmpty()) {
        messages::msgBox(language::gl(QStringLiteral("You must enter text to save")));
        return;
    }
    // Appended at the end, not sorted in; kept only by a save.
    model->appendRow({new TextItem(programText), new TextItem(substitute)});
    promptSave = true;
}

void frmLanguage::closeEvent(QCloseEvent* event)
{
    if (promptSave) {
        const messages::Answer answer = messages::askYesNo(
            language::gl(QStringLiteral("Do you want to save changes to the language file")) + QLatin1Char('?'),
            QStringLiteral("Save"), messages::Icon::Question);
        // A save translates the main window anew.
        if (answer == messages::Answer::Yes) static_cast<void>(saveLanguage());
    }
    ToolWindow::closeEvent(event);
}
