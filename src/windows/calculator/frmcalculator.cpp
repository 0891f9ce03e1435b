// The window itself: building, opening and closing, the routines that lock
// and release its commands, and the two calculations of the test-mating
// frame.
#include "windows/calculator/frmcalculator.h"

#include "data/lineage/herdcaches.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_numbers.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/animals/lookups.h"
#include "data/db/errorlog.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/settings/words.h"
#include "engine/pedigree/familytree.h"
#include "engine/pedigree/herdkinship.h"
#include "engine/reports/inbreedingrows.h"
#include "widgets/coinamedelegate.h"
#include "widgets/menuaddedit.h"
#include "widgets/rowpainting.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/frmmulticoi.h"

#include <QCloseEvent>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>
#include <utility>

namespace {

using language::gl;

// Handed to the ToolWindow base by the constructor. The layout and lists entries are the functions
// themselves, not their results, so the control tables are not built while this constant is being
// initialised.
const toolwindow::Spec calculatorSpec{
    .name = toolwindow::toolWindows("frmCalculator"),
    .title = "Inbreeding Calculator",
    .layout = calculatorwindow::controls,
    .lists = calculatorwindow::lists,
    .designWidth = calculatorwindow::designWidth,
    .designHeight = calculatorwindow::designHeight,
    .content = toolwindow::Content::Fixed,
    // The captions are fitted by the window itself, with the species' words in them.
    .texts = toolwindow::Texts::LanguageOnly,
    // Let go of when it is deleted: a window closing in a run stays until the run hands back.
    .release = toolwindow::Release::OnDelete,
    .fixedFrame = false,
};

// A field counts as chosen unless its name is empty or "Unknown".
bool chosen(const nameChooser* field)
{
    // The name decides, not the id: clearForm empties the names but leaves the ids, so an id can
    // still stand behind an empty field. The text is not trimmed, so a lone space counts as
    // chosen.
    const QString name = field->txtName->text();
    return !name.isEmpty() && name.compare(QLatin1String("Unknown"), Qt::CaseInsensitive) != 0;
}

// The number a contribution text begins with ("12.500%", "00.0009% or
// less"), as a key that sorts as text in the order of the numbers.
QString contributionKey(const QString& text)
{
    // Takes digits with an optional decimal part after leading blanks and ignores whatever
    // follows. A text that begins otherwise, such as one with a sign, gets the key of 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([0-9]+(\\.[0-9]+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    const double value = match.hasMatch() ? match.captured(1).toDouble() : 0.0;
    // Zero padding to 20 characters makes text order equal number order: 12.5 becomes
    // 000000012.5000000000 and 9 becomes 000000009.0000000000, whereas the bare text "9" would
    // sort after "12.5".
    return QString::asprintf("%020.10f", value);
}

// The hidden column of the ancestors layout holding the contribution's key.
constexpr int contributionKeyColumn = 6;
// Both numbers count from 0. This one also picks the contribution out of the report's rows, so it
// has to follow their cell order as well as the headings.
constexpr int contributionColumn = 4;

} // namespace

// ---- One window ----

frmCalculator* frmCalculator::shared(std::shared_ptr<Herd> herd)
{
    // A reference to the one shared pointer, so that assigning to it below changes what later
    // calls find. As a QPointer it turns null by itself when the window is deleted.
    QPointer<frmCalculator>& window = slot();
    // A window of another opening is never handed back: it goes.
    if (window && !herdwindows::sameOpening(window->herd(), herd)) {
        // The slot is emptied before close(), because a window with a run going only hides and
        // lives on; it must not be found here again in the meantime.
        frmCalculator* stale = window;
        window = nullptr;
        stale->close();
    }
    // A window with closeAfterRun_ set has been closed by the user and only waits for its run, so
    // it is replaced rather than shown again. Its successor can exist beside it for a while.
    if (!window || window->closeAfterRun_) window = new frmCalculator(std::move(herd), mysystem::mainWindow());
    return window;
}

frmCalculator* frmCalculator::existing()
{
    // A closed window still waiting for its run is reported as null, so callers don't write into a
    // hidden window.
    frmCalculator* window = slot();
    return window && !window->closeAfterRun_ ? window : nullptr;
}

frmCalculator* frmCalculator::showFresh(std::shared_ptr<Herd> herd)
{
    QPointer<frmCalculator>& window = slot();
    if (window) {
        // A window in a run goes by itself once the run returns.
        if (window->inbreeding1.isRunning()) {
            // close() ends up in closeEvent, which asks the run to stop and hides the window
            // instead of deleting it. The slot is then cleared by hand so that shared() builds a
            // new window.
            window->close();
            window = nullptr;
        } else {
            // Deleted at once rather than closed, so the destructor has finished before the new
            // window is built. The QPointer is null afterwards, which makes shared() create one.
            delete window.data();
        }
    }
    frmCalculator* fresh = shared(std::move(herd));
    mysystem::centreMe(fresh, false);
    return fresh;
}

frmCalculator* frmCalculator::showShared(std::shared_ptr<Herd> herd)
{
    // An open window of the same opening keeps its names and list, unlike in showFresh.
    frmCalculator* window = shared(std::move(herd));
    mysystem::centreMe(window, false);
    window->raise();
    window->activateWindow();
    return window;
}

// The order is fixed: the handlers need the bound members, and Event_Open needs both. As the
// handlers are already connected when Event_Open fills the choices, the filling has to block
// signals.
frmCalculator::frmCalculator(std::shared_ptr<Herd> herd, QWidget* parent)
    : ToolWindow(calculatorSpec, std::move(herd), parent), outputs(programOutputs())
{
    bindControls();
    connectHandlers();
    Event_Open();
}

frmCalculator::~frmCalculator()
{
    // The engine goes with the window: a run still writing ends first.
    inbreeding1.requestStop();
    // This blocks the calling thread until the worker is done. The stop request has to come before
    // it, or the wait could last for the whole run over the records.
    coiRun_.waitForWork();
    // The list lets go of the model before the model goes; the comparison
    // works on both, so it goes too (also when no close came first).
    if (lstCoefficient) lstCoefficient->setExternalModel(nullptr);
    frmMultiCOI::closeWindow();
}

void frmCalculator::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    // Applies the binding macro to each entry of the control list in calculatorlayout.h, so a
    // control added there is bound without a change here.
    OSTREVANE_CALCULATOR_CONTROLS(OSTREVANE_BIND_CONTROL)

    Toolbar11->setMovable(false);
    Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    lstCoefficient->setHeadingVisible(true);
    lstCoefficient->setRowBackgrounds(displayGraphics::paintRows);
    // The list is passed as the delegate's parent because Qt's views don't take ownership of a
    // delegate; this way it is deleted with the list.
    lstCoefficient->setItemDelegateForColumn(
        CoiResultsModel::Name,
        new CoiNameDelegate(CoiResultsModel::SexRole, CoiResultsModel::MyStockRole, lstCoefficient));
    lstCoefficient->header()->setSectionsMovable(false);
    // Without tracking, Qt reports mouse moves only while a button is held, and the hover text
    // needs them without one. The viewport is the widget that receives them, hence the event
    // filter there.
    lstCoefficient->setMouseTracking(true);
    lstCoefficient->viewport()->setMouseTracking(true);
    lstCoefficient->viewport()->installEventFilter(this);
    // A QLabel otherwise guesses the format, and text that looks like markup would be rendered as
    // such and lose its line breaks. The descriptions contain ancestor summaries and rely on line
    // feeds.
    lblDescription->setTextFormat(Qt::PlainText);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmCalculator::connectHandlers()
{
    // The box is editable, so this fires for typed characters as well as for picked items: typing
    // 10 into an empty box calculates for 1 and then for 10. Code that sets the text itself uses
    // setGenerationsText to avoid this.
    connect(cboGenerations, &QComboBox::currentTextChanged, this, &frmCalculator::cboGenerations_Change);
    connect(cmdCalculateRC, &QPushButton::clicked, this, &frmCalculator::cmdCalculateRC_Action);
    connect(cmdCalculateCOI, &QPushButton::clicked, this, &frmCalculator::cmdCalculateCOI_Action);
    connect(lstCoefficient, &RecordList::cellClick, this, [this](int row, int, int, int) {
        lstCoefficient_CellClick(row);
    });
    connect(Toolbar11, &QToolBar::actionTriggered, this, &frmCalculator::Toolbar11_Action);
    connect(cvsBack, &PictureButton::mouseDown, this, [this](int, int) { cvsBack_MouseDown(); });
    connect(cboOrder, &QComboBox::currentTextChanged, this, &frmCalculator::cboOrder_Change);
    // A search asked beyond ten generations shows the ten it searched.
    connect(&inbreeding1, &inbreedingold::generationsLimited, this,
            [this] { setGenerationsText(QStringLiteral("10")); });
}

void frmCalculator::Event_Open()
{
    showopenToolbar();
    finishFrame();
    // Has to be read before the first setDescription, which may shrink the font. Read later, the
    // shrunken size would become the starting size for every following text.
    descriptionTextSize_ = lblDescription->font().pointSize();
    fillGenerationChoices();
    // Comes before fitCaptions, because it puts the user's words for male and female into the
    // labels that are measured there.
    formatInbreedingStart();
    fitCaptions();
    // Without a database there is nothing to list: the help text stays.
    if (!herdOpen()) return;
    LoadInBreeding();
    // The same test as in LoadInBreeding: a calculation starts only when there is a current animal
    // to put into a field. Otherwise the stored coefficients are listed.
    if (publicVar.A && !publicVar.A->id.isEmpty()) calculateInbreeding();
    else listStored();
}

void frmCalculator::fitCaptions()
{
    // Captions keep their design boxes at the user's text size, measured
    // with the words of the user's species in them.
    for (QWidget* caption : std::initializer_list<QWidget*>{lblGenerations, lblMaleTitle, lblFemaleTitle, lblOrder,
                                                            cmdCalculateCOI, cmdCalculateRC})
        textFit::fitText(caption, textFit::smallestTextSize);
    // The boxes beside the name fields are lower than a line of large text;
    // both captions take the smaller size, so they read as a pair.
    const int mates = std::min(textFit::fitCapitals(lblMaleTitle, textFit::smallestTextSize),
                               textFit::fitCapitals(lblFemaleTitle, textFit::smallestTextSize));
    // Fitted separately, the two could end at 11 and 9 points; both then get 9.
    for (QLabel* caption : {lblMaleTitle, lblFemaleTitle}) {
        QFont font = caption->font();
        font.setPointSize(mates);
        caption->setFont(font);
    }
    // A large caption would push the frame's line into the first row.
    textFit::fitCaption(Frame1, textFit::smallestTextSize);
    textFit::fitChoices(cboOrder, textFit::smallestTextSize);
}

void frmCalculator::closeEvent(QCloseEvent* event)
{
    if (inbreeding1.isRunning()) {
        // The run returns into this window's handler: the window stays (hidden)
        // until then, and that handler closes it.
        inbreeding1.requestStop();
        // From here on shared() and existing() pass this window over, so a new calculator can be
        // opened while the old run winds down.
        closeAfterRun_ = true;
        hide();
        // Ignoring the event keeps Qt from completing the close, and so from deleting the window
        // while the run still needs its engine and handler.
        event->ignore();
        return;
    }
    frmMultiCOI::closeWindow();
    ToolWindow::closeEvent(event);
}

bool frmCalculator::quietly(const char* source, const std::function<void()>& work)
{
    // An error ends here and is not passed on, so the statements after a quietly() call still run;
    // the calculations rely on that to unlock their buttons. What `work` did before the error
    // stays done. Only types derived from std::exception are caught.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Error::writeErrorLog(QString::fromLatin1(source), QString::fromUtf8(error.what()));
        return false;
    }
}

// ---- Routines ----

void frmCalculator::fillGenerationChoices()
{
    // The first item added to an empty combo box becomes current and changes the text. With the
    // handler already connected, that would start a calculation while the window is still opening.
    const QSignalBlocker quiet(cboGenerations);
    for (int generations = 4; generations <= 10; ++generations) cboGenerations->addItem(QString::number(generations));
    cboGenerations->setEditText(QStringLiteral("10"));
}

void frmCalculator::setDescription(const QString& text)
{
    // A short text after a long one gets the user's size back.
    if (descriptionTextSize_ > 0 && lblDescription->font().pointSize() != descriptionTextSize_) {
        QFont font = lblDescription->font();
        font.setPointSize(descriptionTextSize_);
        lblDescription->setFont(font);
    }
    // The text is set before the fitting, which measures what the label holds.
    lblDescription->setText(text);
    textFit::fitText(lblDescription, textFit::smallestTextSize);
}

void frmCalculator::setGenerationsText(const QString& text)
{
    // The calculations call this while they are running; without the blocker the change handler
    // would start the same calculation again from inside.
    const QSignalBlocker quiet(cboGenerations);
    cboGenerations->setEditText(text);
}

qint64 frmCalculator::generationsChosen() const
{
    // Reads a leading whole number with an optional sign: "8 gen" gives 8 and "7.9" gives 7. No
    // range is enforced, so a negative number is passed on as it is, and one too large for 64 bits
    // gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?[0-9]+"));
    const QRegularExpressionMatch match = number.match(cboGenerations->currentText());
    return match.hasMatch() ? match.captured(0).trimmed().toLongLong() : 0;
}

std::vector<QObject*> frmCalculator::lockableControls() const
{
    std::vector<QObject*> locked;
    // Toolbar commands are picked by position, the first four, so reordering the toolbar changes
    // what is locked. disableButtons and resetButtons use the same selection and must be changed
    // together with this one.
    const QList<QAction*> items = Toolbar11->actions();
    for (int position = 0; position < 4 && position < items.size(); ++position) locked.push_back(items.at(position));
    locked.push_back(cmdCalculateCOI);
    locked.push_back(cmdCalculateRC);
    return locked;
}

void frmCalculator::disableButtons()
{
    const QList<QAction*> items = Toolbar11->actions();
    for (int position = 0; position < 4 && position < items.size(); ++position) items.at(position)->setEnabled(false);
    cmdCalculateCOI->setEnabled(false);
    cmdCalculateRC->setEnabled(false);
    // Locking also empties the description, so a calculation has to write its result after this
    // call. resetButtons does not bring the old text back.
    setDescription(QString());
}

// Locks are not counted: a single call enables everything again, however often disableButtons ran
// before.
void frmCalculator::resetButtons()
{
    const QList<QAction*> items = Toolbar11->actions();
    for (int position = 0; position < 4 && position < items.size(); ++position) items.at(position)->setEnabled(true);
    cmdCalculateCOI->setEnabled(true);
    cmdCalculateRC->setEnabled(true);
}

void frmCalculator::clearForm()
{
    // Emptied first: the heading's sort would otherwise reorder the old rows.
    coiResults.clear();
    formatListAll();
    inbreeding1.totalCoefficient = 0;
    // The ids stay: only the names go.
    picName_1->txtName->clear();
    picName_2->txtName->clear();
    setOrderShown(true);
}

void frmCalculator::setOrderShown(bool shown)
{
    cboOrder->setVisible(shown);
    lblOrder->setVisible(shown);
}

void frmCalculator::setGenerationsShown(bool shown)
{
    cboGenerations->setVisible(shown);
    lblGenerations->setVisible(shown);
}

void frmCalculator::formatInbreedingStart()
{
    // Null settings are allowed for, so that the window can show its help without an open
    // database; plain English words then take the place of the user's own.
    const User* settings = herdSettings();
    const QString male = settings ? settings->male : QStringLiteral("male");
    const QString female = settings ? settings->female : QStringLiteral("female");
    lblMaleTitle->setText(male + QLatin1Char(':'));
    lblFemaleTitle->setText(female + QLatin1Char(':'));
    // The search key stays the fixed word even when the label shows the user's own term for the
    // sex.
    picName_1->findSex = QStringLiteral("male");
    picName_2->findSex = QStringLiteral("female");
    const QStringList lines{
        gl("Help"),
        QStringLiteral("To calculate the inbreeding coefficient of offspring resulting from a test mating between two "
                       "of your ")
            + (settings ? speciesWords::manyAnimals(*settings) : QString())
            + QStringLiteral(" choose a breeding partner from both lists. Click INBREEDING to begin."),
        QStringLiteral("To calculate the inbreeding coefficient of one ") + (settings ? speciesWords::oneAnimal(*settings) : QString())
            + QStringLiteral(" leave the other blank or choose UNKNOWN."),
        QStringLiteral("All - Display all previously saved coefficients."),
        QStringLiteral("My Stock - Display all previously saved coefficients for your stock only."),
        QStringLiteral("Update All - Re-calculate all coefficients and save to database."),
        QStringLiteral("Compare - Calculate test mating with a list of different mates."),
    };
    // Seven paragraphs have to fit a label with a design height of 85, so they go through the
    // shrinking in setDescription.
    setDescription(lines.join(QLatin1Char('\n')));
}

void frmCalculator::LoadInBreeding()
{
    const std::shared_ptr<Animal> current = publicVar.A;
    if (!current || current->id.isEmpty()) return;
    // The comparison ignores case. An animal whose sex is anything but male, an empty text
    // included, goes into the second field.
    const bool male = current->sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0;
    (male ? picName_1 : picName_2)->setChosen(current->titleName, current->id);
}

// ---- The test mating ----

void frmCalculator::formatListAncestors()
{
    const User* settings = herdSettings();
    const QString father = settings ? settings->father : QStringLiteral("Father");
    const QString mother = settings ? settings->mother : QStringLiteral("Mother");
    // Takes the stored-coefficient model off the list, so that the rows set by the calculation are
    // the ones shown.
    lstCoefficient->setExternalModel(nullptr);
    lstCoefficient->setColumnCount(7);
    lstCoefficient->setHeadings({QStringLiteral("Id"), gl("Common Ancestor"), father + QLatin1Char(' ') + gl("gen"),
                                 mother + QLatin1Char(' ') + gl("gen"), gl("Contribution"), gl("Own COI"), QString()});
    // The first and last columns have width 0: the id and the sort key are there for the code, not
    // for the reader.
    lstCoefficient->setColumnWidthsText(QStringLiteral("0,*,100,100,200,100,0"));
    // The contribution sorts by its number.
    lstCoefficient->setSortKeyColumn(contributionColumn, contributionKeyColumn);
    lstCoefficient->markSorted(contributionColumn, Qt::DescendingOrder);
    setOrderShown(true);
    setGenerationsShown(true);
}

void frmCalculator::cmdCalculateCOI_Action()
{
    // Remembered so that a later change of the generations repeats this calculation rather than
    // the relationship.
    mode = QStringLiteral("coi");
    setDescription(QString());
    setOrderShown(false);
    calculateInbreeding();
}

void frmCalculator::cboGenerations_Change()
{
    setDescription(QString());
    setOrderShown(false);
    // Whatever is not "coi" counts as the relationship, so a new mode would need its own branch
    // here.
    if (mode == QLatin1String("coi")) calculateInbreeding();
    else calculateRelationship();
}

void frmCalculator::calculateInbreeding()
{
    setDescription(QString());
    inbreeding1.totalCoefficient = 0;
    // Each way out from here on has to call resetButtons: the early return below does, and so does
    // the last line, which is also reached after an error.
    disableButtons();
    formatListAncestors();
    lstCoefficient->clearRows();
    // Only two empty names stop the calculation. This is a looser test than chosen(): "Unknown" in
    // one field beside a name means the inbreeding of that one animal.
    if (picName_1->txtName->text().isEmpty() && picName_2->txtName->text().isEmpty()) {
        resetButtons();
        return;
    }
    quietly("frmCalculator.calculateInbreeding", [this] {
        const QString first = picName_1->txtId->text();
        const QString second = picName_2->txtId->text();
        if (cboGenerations->currentText().isEmpty()) setGenerationsText(QStringLiteral("10"));

        // One pedigree for the parents, the depths and the figure.
        const std::shared_ptr<pedigree::ExactInbreeding> exact = kinship::engine(herd()->connection());
        // The graph belongs to `exact`, which therefore has to live as long as this reference and
        // the lambda that captures it.
        const PedigreeGraph& graph = exact->graph();
        const auto parentsOf = [&graph](const QString& id) {
            return id.isEmpty() ? std::pair<QString, QString>() : std::pair(graph.fatherId(id), graph.motherId(id));
        };
        QString subject, sire, dam;
        qint64 depth = -1;
        // With one field unchosen, the animal in the other is the subject and its own recorded
        // parents take the place of the mates, so the result is that animal's own inbreeding.
        if (!chosen(picName_1)) {
            subject = second;
            std::tie(sire, dam) = parentsOf(second);
            depth = kinship::PedDepth(*exact, second);
        } else if (!chosen(picName_2)) {
            subject = first;
            std::tie(sire, dam) = parentsOf(first);
            depth = kinship::PedDepth(*exact, first);
        } else {
            // The subject stays empty because the offspring of a test mating has no record. Mates
            // with depths 4 and 6 give it a depth of 1 + 6 = 7.
            sire = first;
            dam = second;
            // The offspring of the mating: one generation beyond the deeper mate.
            depth = 1 + std::max(kinship::PedDepth(*exact, first), kinship::PedDepth(*exact, second));
        }

        // The chosen generations limit this listing of paths. The call works through inbreeding1,
        // so the ancestor summary has to be fetched after it. If the search is cut to ten
        // generations, the box is set to 10 by the signal handler.
        const ListTable paths =
            reports::inbreedingRows(inbreeding1, herd()->connection(), herd()->user(), subject, sire, dam, generationsChosen());
        std::vector<QStringList> rows;
        rows.reserve(paths.rows.size());
        // Many paths share a contribution: each key is made once.
        QHash<QString, QString> keys;
        for (const ListTable::Row& path : paths.rows) {
            QStringList cells;
            cells.reserve(path.cells.size() + 1);
            cells << path.cells;
            const QString contribution = cells.value(contributionColumn);
            auto key = keys.constFind(contribution);
            if (key == keys.constEnd()) key = keys.insert(contribution, contributionKey(contribution));
            // The key goes to the end of the row. It lands in column 6, where the list looks for
            // it, only as long as the report delivers six cells per row.
            cells << *key;
            rows.push_back(std::move(cells));
        }
        lstCoefficient->setRows(std::move(rows));
        publicVar.strUniqueAncestors = inbreeding1.commonAncestorsSummary();

        // An animal's inbreeding coefficient equals the kinship of its parents; for full siblings
        // with unrelated, non-inbred parents that is 0.25, or 25%. No generation limit is passed
        // here, so the figure need not equal the sum of the listed contributions.
        const double coefficient = kinship::Kinship(*exact, sire, dam);
        setDescription(gl("Inbreeding Coefficient") + QStringLiteral(": ")
                       + mysystem::formatCoiAsPercentage(coefficient, QString()) + QStringLiteral(" (")
                       + QString::number(depth) + QStringLiteral(" generations)") + QLatin1Char('\n')
                       + publicVar.strUniqueAncestors + QLatin1Char('\n')
                       + QStringLiteral("Select a row to view individual calculation"));
    });
    resetButtons();
}

// ---- The relationship ----

void frmCalculator::cmdCalculateRC_Action()
{
    mode = QStringLiteral("rc");
    setDescription(QString());
    setOrderShown(false);
    inbreeding1.totalCoefficient = 0;
    formatListAncestors();
    calculateRelationship();
}

void frmCalculator::calculateRelationship()
{
    lstCoefficient->clearRows();
    // Unlike the inbreeding calculation this needs both animals, and "Unknown" does not count as
    // one. The check comes before the buttons are locked.
    if (!chosen(picName_1) || !chosen(picName_2)) {
        messages::msgBox(gl("You must select two names to calculate a relationship coefficient"));
        resetButtons();
        return;
    }
    quietly("frmCalculator.calculateRelationship", [this] {
        const QString first = picName_1->txtId->text();
        const QString second = picName_2->txtId->text();
        const std::shared_ptr<const PedigreeGraph> graph = currentPedigree(herd() ? &herd()->connection() : nullptr);
        const QString firstSire = Family_Tree::FindParent(*graph, first, QStringLiteral("Father"));
        const QString firstDam = Family_Tree::FindParent(*graph, first, QStringLiteral("Mother"));
        const QString secondSire = Family_Tree::FindParent(*graph, second, QStringLiteral("Father"));
        const QString secondDam = Family_Tree::FindParent(*graph, second, QStringLiteral("Mother"));
        if (cboGenerations->currentText().isEmpty()) setGenerationsText(QStringLiteral("10"));
        disableButtons();
        // Read once, so the three searches below get the same depth even if one of them makes the
        // signal handler rewrite the box.
        const qint64 generations = generationsChosen();
        db::Connection& herd = this->herd()->connection();
        // With an empty subject and the two animals as parents, this is the coefficient of their
        // imagined offspring, which is the kinship of the pair. The next two calls get each
        // animal's own inbreeding from its parents.
        const double shared = inbreeding1.findCoefficient(herd, QString(), first, second, generations, false);
        const double own1 = inbreeding1.findCoefficient(herd, first, firstSire, firstDam, generations, false);
        const double own2 = inbreeding1.findCoefficient(herd, second, secondSire, secondDam, generations, false);
        // Wright's relationship coefficient: twice the kinship, divided by the root of the product
        // of (1 + own inbreeding). Full siblings with 0.25 shared and no inbreeding of their own
        // get 0.5 / 1 = 50%; if each is inbred at 0.25, it is 0.5 / 1.25 = 40%.
        const double relationship = 2 * shared / std::pow((1 + own1) * (1 + own2), 0.5);
        setDescription(gl("Relationship Coefficient") + QStringLiteral(": ")
                       + mysystem::formatCoiAsPercentage(relationship, QString()));
    });
    // Stands outside the guarded block so that a failed search doesn't leave the commands locked.
    resetButtons();
}
