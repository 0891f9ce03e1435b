// The Breeding section: heat cycles, matings and pairs.
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/heatlist.h"
#include "windows/mainwindow/layout/mainwindownames.h"
#include "windows/mainwindow/matinglist.h"

#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/namechooser.h"
#include "widgets/rowpainting.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QMenu>

// The references in the window argument are stored, so the objects behind them must outlive the
// section.
BreedingSection::BreedingSection(const Window& window, const layout::ControlRegistry& controls, QObject* parent)
    : QObject(parent), host_(window.host), optionCombos_(window.optionCombos), listFills_(window.listFills),
      recordWindows_(window.recordWindows),
      optLitterGroup_(controls.buttonGroup(QLatin1String(mainwindow::mainWindowControls("optLitter"))))
{
    // The control members must be bound before the two calls that follow, since both use them at
    // once.
    OSTREVANE_BREEDING_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_BREEDING_SETS(OSTREVANE_BIND_SET)
    prepareLists();
    connectHandlers();
}

// Heading presses sort the dates by their hidden SQL dates, each column
// keeping its own direction; the Pairs list keeps its litters in order and
// its rows unbanded.
void BreedingSection::prepareLists()
{
    using namespace heatlist;
    lstHeat->setSortOrderPerColumn(true);
    // NextCycle has no key of its own here: it shares SqlProestrus, so sorting by it orders the
    // rows by their proestrus dates.
    for (const auto& [shown, key] : {std::pair{Proestrus, SqlProestrus}, std::pair{Estrus, SqlEstrus},
                                     std::pair{Diestrus, SqlDiestrus}, std::pair{Anestrus, SqlAnestrus},
                                     std::pair{NextCycle, SqlProestrus}})
        lstHeat->setSortKeyColumn(shown, key);

    lstMating->setSortOrderPerColumn(true);
    // Mated has its own key column; each later column up to BreedAgain takes the one nine places
    // to its left. Adding or moving a column on either side breaks that pairing unless the 9 still
    // holds.
    for (int shown = matinglist::Mated; shown <= matinglist::BreedAgain; ++shown)
        lstMating->setSortKeyColumn(shown, shown == matinglist::Mated ? matinglist::SqlMated : shown - 9);

    lstHeat->setRowBackgrounds(displayGraphics::paintRows);
    lstMating->setRowBackgrounds(displayGraphics::paintRows);
    lstLitters->header()->setSectionsClickable(false);
}

// The combo box signals also fire when code changes the choice, so a loader that sets one and then
// fills the list itself has to block them, as LoadBreedsHeat does.
void BreedingSection::connectHandlers()
{
    connect(TabStripBreeding, &TabPanel::change, this, &BreedingSection::TabStripBreeding_Change);

    connect(cboHeatOptions, &QComboBox::currentIndexChanged, this, &BreedingSection::cboHeatOptions_Change);
    connect(lstHeat, &RecordList::cellClick, this, [this](int row, int, int, int) { lstHeat_CellClick(row); });
    connect(lstHeat, &RecordList::constructContextualMenu, this,
            [this](QMenu* menu, int, int) { lstHeat_ConstructContextualMenu(menu); });
    connect(lstHeat, &RecordList::contextualMenuAction, this,
            [this](QAction* action) { lstHeat_ContextualMenuAction(action); });

    connect(cboBreedOptions, &QComboBox::currentIndexChanged, this, &BreedingSection::cboBreedOptions_Change);
    connect(cboYearBreed, &QComboBox::currentTextChanged, this, &BreedingSection::cboYearBreed_Change);
    connect(picBreedMate, &nameChooser::nameChanged, this, &BreedingSection::picBreedMate_Change);
    connect(lstMating, &RecordList::cellClick, this, [this](int row, int, int, int) { lstMating_CellClick(row); });

    // Moving an exclusive choice from button 0 to button 1 sends two toggles, 0 off and 1 on;
    // acting on the checked one alone handles the change once.
    connect(optLitterGroup_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) optLitter_Action();
    });
    connect(cboLitterYear, &QComboBox::currentTextChanged, this, &BreedingSection::cboLitterYear_Change);
    // The years are put in as the list opens, keeping the year chosen.
    connect(cboLitterYear, &ComboBox::mouseDown, this, [this](int, int) { optionCombos_.refreshYearCombo(cboLitterYear, 0); });
    connect(chkLitterBreeder, &QCheckBox::toggled, this, &BreedingSection::chkLitterBreeder_Action);
    connect(picPairsMate, &nameChooser::nameChanged, this, &BreedingSection::picPairsMate_Change);
    connect(lstLitters, &RecordList::cellClick, this, [this](int row, int, int, int) { lstLitters_CellClick(row); });
}

// The clutch list leaves these Matings columns empty: they are narrowed to
// nothing, and the mammal headings do not widen them again.
void BreedingSection::hideHatchColumns()
{
    // One entry per column, blank except for the five set to "0"; column 15 stays blank between
    // them, so the text holds "0,0,0,,0,0". The list needs at least 18 columns by now, or the
    // indexing runs past the end.
    QStringList widths(lstMating->columnCount(), QString());
    for (const int column : {12, 13, 14, 16, 17}) widths[column] = QStringLiteral("0");
    lstMating->setColumnWidthsText(widths.join(QLatin1Char(',')));
}

void BreedingSection::LoadBreeds()
{
    using enum mainwindow::RecordButton;
    // Any value other than 1 or 2 shows the Heat page, so the switch always loads one.
    switch (TabStripBreeding->value()) {
    case 1: {
        publicVar.activeTab = QStringLiteral("Mating");
        // The setting is text: "true" and "TRUE" count as well, while an empty one, or no open
        // herd, gives the mammals' form.
        const bool eggLayer =
            host_.openHerd() && host_.openHerd()->user().egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        if (eggLayer)
            LoadBreedsHatch();
        else
            LoadBreedsMatings();
        host_.showRecordButtons({Add, AddBulk, Calendar, Export, Pdf, Print, HtmlList});
        break;
    }
    case 2:
        publicVar.activeTab = QStringLiteral("Pairs");
        host_.showRecordButtons({Pdf, Print, HtmlList});
        LoadBreedsPairs();
        break;
    default:
        publicVar.activeTab = QStringLiteral("Heat");
        // Edit and Delete come only with a row, through lstHeat_CellClick; loading the page again
        // returns to this set.
        host_.showRecordButtons({Add, Calendar, Export, Pdf, Print, HtmlList});
        LoadBreedsHeat();
        break;
    }
}

void BreedingSection::TabStripBreeding_Change()
{
    // LoadBreeds reads the tab's value itself, so it can also be called without a tab change.
    LoadBreeds();
}
