// Every list of control names a window's code relies on, against the layout
// table that makes the window's controls: the lists of typed members (whose
// names code may write as checked texts), the lists of the window's parts,
// and the tables that hold control names as data and reach the controls by
// them while the program runs. A window added to the program adds its rows
// to cases() below.
#include "../recordinglists.h"
#include "data/settings/settingsform.h"
#include "data/settings/speciespresets.h"
#include "widgets/choiceboxes.h"
#include "widgets/namechooser.h"
#include "widgets/printdesigner.h"
#include "windows/breeding/breedingspec.h"
#include "windows/breeding/clutchlayout.h"
#include "windows/breeding/matinglayout.h"
#include "windows/bulkmating/frmaddbulkmating.h"
#include "windows/calculator/calculatorlayout.h"
#include "windows/calendar/calendarlayout.h"
#include "windows/contacts/contactlayout.h"
#include "windows/contacts/contactslayout.h"
#include "windows/emaillayout.h"
#include "windows/finance/frmaddexpenditure.h"
#include "windows/finance/frmaddproduce.h"
#include "windows/finance/frmaddwaiting.h"
#include "windows/heat/frmaddheat.h"
#include "windows/trade/frmaddpurchase.h"
#include "windows/trade/frmaddsold.h"
#include "windows/cages/cagelayout.h"
#include "windows/export/exportlayout.h"
#include "windows/archive/ftplayout.h"
#include "windows/journal/frmjournal.h"
#include "windows/languagelayout.h"
#include "windows/multicoilayout.h"
#include "windows/reminders/frmaddreminder.h"
#include "windows/reminders/reminderslayout.h"
#include "windows/shows/frmaddshow.h"
#include "windows/layout/controlnames.h"
#include "windows/mainwindow/layout/mainwindownames.h"
#include "windows/mainwindow/layout/tables.h"
#include "windows/mainwindow/tabrecordtables.h"
#include "windows/printdesigner/layout/tables.h"
#include "windows/printdesigner/printcontrols.h"
#include "windows/records/ageestimate.h"
#include "windows/records/choicecombos.h"
#include "windows/records/groupbuttons.h"
#include "windows/records/layout/recordcontrols.h"
#include "windows/records/layout/tables.h"
#include "windows/records/newrecordbuttons.h"
#include "windows/records/statusrules.h"
#include "windows/records/tagnumbers.h"
#include "windows/settings/layout/tables.h"
#include "windows/settings/settingscontrols.h"
#include "windows/shows/awardslayout.h"
#include "windows/shows/showlayout.h"
#include "windows/swappicslayout.h"
#include "windows/treatments/dietlayout.h"
#include "windows/treatments/healthnoteslayout.h"
#include "windows/treatments/treatmentlayout.h"
#include "windows/weightchart/weightchartcontrols.h"
#include "windows/weightchart/weightchartlayout.h"
#include "windows/weights/frmaddweight.h"
#include "windows/webpedigree/webpedigreelayout.h"
#include "windows/webpedigree/htmlviewerlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using layout::ControlSpec;
using Names = std::vector<std::string>;
using Table = std::function<std::vector<ControlSpec>()>;

// The record window's parts bind their own typed members from its table.
inline constexpr layout::ControlNames ageEstimateControls{OSTREVANE_AGEESTIMATE_CONTROLS(OSTREVANE_CONTROL_NAME)};
// The window's macro lists its controls, and OSTREVANE_CONTROL_NAME picks the name out of each
// entry while compiling. These lists stand at namespace scope because typedMembers keeps a
// reference to the list it is given and reads it later, when the test runs.
inline constexpr layout::ControlNames choiceCombosControls{OSTREVANE_CHOICECOMBOS_CONTROLS(OSTREVANE_CONTROL_NAME)};
inline constexpr layout::ControlNames groupButtonsControls{OSTREVANE_GROUPBUTTONS_CONTROLS(OSTREVANE_CONTROL_NAME)};
inline constexpr layout::ControlNames newRecordButtonsControls{
    OSTREVANE_NEWRECORDBUTTONS_CONTROLS(OSTREVANE_CONTROL_NAME)};
inline constexpr layout::ControlNames statusRulesControls{OSTREVANE_STATUSRULES_CONTROLS(OSTREVANE_CONTROL_NAME)};
inline constexpr layout::ControlNames tagNumbersControls{OSTREVANE_TAGNUMBERS_CONTROLS(OSTREVANE_CONTROL_NAME)};

// One list of names and the table it must agree with.
struct NamesCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest demands.
    std::string label;
    // The listed names the table has no control of.
    std::function<Names()> missing;
    // The table's controls the list leaves out; none asked when the list
    // names only some of them.
    std::function<Names()> unlisted;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. Without it a
// case would be shown as raw bytes.
void PrintTo(const NamesCase& c, std::ostream* out) { *out << c.label; }

// The set folds repeated names into one, such as the members of a control array that differ only
// by index, and sorts them. Rows without a name are passed over, since a std::string can't be made
// from a null pointer.
Names tableNames(const std::vector<ControlSpec>& table)
{
    std::set<std::string> names;
    for (const ControlSpec& row : table)
        if (row.name) names.insert(row.name);
    return {names.begin(), names.end()};
}

// Keeps the order of `names`, and a name given twice is reported twice. Swapping the arguments
// asks the opposite question, which is how typedMembers finds controls that a list leaves out.
Names notIn(const Names& names, const Names& known)
{
    Names absent;
    for (const std::string& name : names)
        if (std::find(known.begin(), known.end(), name) == known.end()) absent.push_back(name);
    return absent;
}

template <std::size_t N>
Names listedNames(const layout::ControlNames<N>& names)
{
    // The list's length is part of its type, so the template takes a list of whatever size and
    // copies it into a plain vector that notIn can compare.
    return {std::begin(names.names), std::end(names.names)};
}

// A list of typed members: checked with missingFrom; with `complete`, every
// control of the table must be listed as well.
template <std::size_t N>
NamesCase typedMembers(std::string label, const layout::ControlNames<N>& names, Table table, bool complete)
{
    NamesCase c{std::move(label), {}, {}};
    // The function runs long after typedMembers has returned. The list is captured by reference
    // and must therefore live as long as the case, while the table function is copied into it.
    c.missing = [&names, table] {
        const std::vector<std::string_view> missing = layout::missingFrom(names, table());
        return Names(missing.begin(), missing.end());
    };
    // Left unset otherwise, and an empty std::function counts as false, which the test uses to
    // leave this half out.
    if (complete) c.unlisted = [&names, table] { return notIn(tableNames(table()), listedNames(names)); };
    return c;
}

// Control names a table of the program holds as data.
NamesCase heldAsData(std::string label, std::function<Names()> names, Table table)
{
    // Both functions are copied and not called until the test runs. `unlisted` stays empty because
    // such data names just the controls it needs, so the rest of the table is no error.
    return {std::move(label), [names, table] { return notIn(names(), tableNames(table())); }, {}};
}

Names settingsFormControls()
{
    // Read from the settings themselves, so a setting added there is checked without a change
    // here.
    Names names;
    for (const settingsForm::Setting& setting : settingsForm::settings()) names.emplace_back(setting.control);
    return names;
}

Names speciesPresetControls()
{
    Names names;
    // The preset's values don't matter here; it is used for the names of the controls it writes
    // to.
    for (const auto& [control, value] : speciesPresets::controlValues(speciesPresets::clearingPreset()))
        names.emplace_back(control);
    return names;
}

Names designerNames()
{
    using namespace printDesigner::controlNames;
    return {customDetail, certification, plainText, preview};
}

// Every control a mating or clutch spec names, the empty ones (a part the
// window lacks) left out.
Names breedingSpecNames(const breeding::BreedingSpec& spec)
{
    // Gathers pointers first, empty ones included, so that single names and those from the lists
    // below pass through one filter at the end.
    std::vector<const char*> names{spec.window.saveButton,    spec.window.deleteButton, spec.window.animalChooser,
                                   spec.window.motherChooser, spec.firstDate,           spec.bornDate,
                                   spec.makeRecords,          spec.dueLabel,            spec.notPregnant,
                                   spec.birthsBox};
    for (const breeding::CheckLine& line : spec.checks) names.push_back(line.control);
    for (const breeding::Column& column : spec.columns) names.push_back(column.control);
    // A date picker brings two names, its button and the field it fills, and both must be in the
    // table.
    for (const breeding::DatePicker& picker : spec.datePickers) names.insert(names.end(), {picker.button, picker.field});
    for (const breeding::SexCount& count : spec.counts) names.push_back(count.field);
    names.insert(names.end(), spec.cleared.begin(), spec.cleared.end());
    for (const breeding::ShownText& shown : spec.shownCounts) names.push_back(shown.field);
    Names given;
    // The null test has to come first, as the second test reads the first character. A name that
    // is null or "" stands for a part the window does without.
    for (const char* name : names)
        if (name && *name) given.emplace_back(name);
    return given;
}

// The names a record window's spec gives the base: its Save and Delete
// buttons and the choosers Add presets (the option combo it keeps is the
// main window's).
Names recordSpecNames(const editwindows::WindowSpec& spec)
{
    // Here a name is read without a null test, so a window that lacks one of these parts must give
    // an empty text for it, not a null pointer.
    Names names;
    for (const char* button : {spec.saveButton, spec.deleteButton, spec.animalChooser, spec.motherChooser})
        if (*button) names.emplace_back(button);
    return names;
}

// The WindowSpec of a window of its own, as the made window runs it.
template <typename Window, typename... Arguments>
std::function<Names()> madeSpecNames(Arguments... arguments)
{
    // Making the window is put off until the test runs, because widgets need a QApplication and
    // the list of cases may be gathered before there is one. The extra arguments are kept as
    // copies for that later call.
    return [arguments...] {
        // Declared before the window that is given it, so it is destroyed after the window.
        RecordingLists lists;
        // The extra arguments go between the two fixed ones and the last nullptr. With none the
        // call is Window(lists, nullptr, nullptr); for frmAddBulkMating the function stands third
        // and nullptr fourth.
        Window window(lists, nullptr, arguments..., nullptr);
        // The names are copied into strings here, so the result doesn't depend on the window,
        // which goes away at the end of this call.
        return recordSpecNames(window.table());
    };
}

// The option combos of the main window the record windows keep.
Names keptOptions()
{
    Names names;
    // Holds pointers to the specs the windows own. That works because the windows below live until
    // the function returns, by which time the names have been copied.
    std::vector<const editwindows::WindowSpec*> specs;
    RecordingLists lists;
    const frmJournal journal(lists, nullptr, nullptr);
    const frmAddHeat heat(lists, nullptr, nullptr);
    const frmAddWeight weight(lists, nullptr, nullptr);
    const frmAddBulkMating bulk(lists, nullptr, [] { return false; }, nullptr);
    const frmAddPurchase purchase(lists, nullptr, nullptr);
    const frmAddSold sale(lists, nullptr, nullptr);
    const frmAddWaiting waiting(lists, nullptr, nullptr);
    const frmAddExpenditure expenditure(lists, nullptr, nullptr);
    const frmAddProduce produce(lists, nullptr, nullptr);
    // The list's type is written out because the addresses are of different classes, and a bare
    // brace list could not settle on their common base.
    for (const editwindows::EditWindow* window : std::initializer_list<const editwindows::EditWindow*>{
             &journal, &heat, &weight, &bulk, &purchase, &sale, &waiting, &expenditure, &produce})
        specs.push_back(&window->table());
    // A window that keeps no option has an empty text here and adds nothing. The names belong to
    // the main window's table, so the case that uses them compares against that one and not the
    // windows' own.
    for (const editwindows::WindowSpec* spec : specs)
        if (*spec->optionCombo) names.emplace_back(spec->optionCombo);
    return names;
}

// The specs of the record windows the Add rows open, as the made windows
// run them.
std::vector<editwindows::WindowSpec> addWindowSpecs()
{
    // The mating and clutch windows take their specs from functions, so these two are read without
    // making a window.
    std::vector<editwindows::WindowSpec> specs{breeding::matingSpec().window, breeding::clutchSpec().window};
    RecordingLists lists;
    const frmJournal journal(lists, nullptr, nullptr);
    const frmAddShow show(lists, nullptr, nullptr);
    const frmAddWeight weight(lists, nullptr, nullptr);
    const frmAddHeat heat(lists, nullptr, nullptr);
    const frmAddPurchase purchase(lists, nullptr, nullptr);
    const frmAddSold sale(lists, nullptr, nullptr);
    const frmAddProduce produce(lists, nullptr, nullptr);
    const frmAddExpenditure expenditure(lists, nullptr, nullptr);
    const frmAddWaiting waiting(lists, nullptr, nullptr);
    // The specs are copied into the result, unlike in keptOptions, because the windows are
    // destroyed when this function returns. A window opened by an Add row must be represented in
    // this function, or the test over the Add rows fails to find its spec.
    for (const editwindows::EditWindow* window : std::initializer_list<const editwindows::EditWindow*>{
             &journal, &show, &weight, &heat, &purchase, &sale, &produce, &expenditure, &waiting})
        specs.push_back(window->table());
    return specs;
}

// The description of the window of that name among `specs`; nullptr for none.
const editwindows::WindowSpec* specNamed(const std::vector<editwindows::WindowSpec>& specs, const char* window)
{
    // Compares the characters with qstrcmp, since equal names written in different places need not
    // share an address.
    const auto found = std::find_if(specs.begin(), specs.end(), [window](const editwindows::WindowSpec& spec) {
        return qstrcmp(spec.name, window) == 0;
    });
    // The result points into `specs`, so the caller has to keep that vector for as long as it uses
    // the spec.
    return found == specs.end() ? nullptr : &*found;
}

// The choosers Add presets in a window with the current animal: those its
// spec names, where an Add row opening it presets any.
std::function<Names()> addRowChoosers(const char* window)
{
    return [window] {
        Names names;
        // Kept in a variable and not passed straight to specNamed, because `spec` points into it
        // and would be left dangling once a temporary went away.
        const std::vector<editwindows::WindowSpec> specs = addWindowSpecs();
        const editwindows::WindowSpec* spec = specNamed(specs, window);
        const auto rows = tabrecord::addRows();
        // A row can open one window for most animals and another for egg layers, so the window
        // counts if it stands in either place of a row that presets something.
        const bool presets = std::any_of(rows.begin(), rows.end(), [window](const tabrecord::AddRow& row) {
            return row.preset != tabrecord::Preset::None
                   && (qstrcmp(row.window, window) == 0 || qstrcmp(row.eggLayerWindow, window) == 0);
        });
        // An empty list means nothing is missing and the case passes. The test over the Add rows
        // further down covers this: it requires a spec for the windows those rows open, and a
        // chooser where a row presets one.
        if (!spec || !presets) return names;
        for (const char* chooser : {spec->animalChooser, spec->motherChooser})
            if (*chooser) names.emplace_back(chooser);
        return names;
    };
}

std::vector<NamesCase> cases()
{
    // These are functions rather than finished tables, so gathering the cases builds no table; a
    // check builds the one it needs when it runs.
    const Table record = [] { return records::layout::allControls(); };
    const Table print = [] { return printdesigner::layout::allControls(); };
    const Table settings = [] { return settings::layout::allControls(); };
    const Table weightChart = [] { return layout::weightChartControls(); };
    const Table mainWindow = [] { return layout::allControls(); };
    const Table mating = [] { return matingwindow::controls(); };
    const Table clutch = [] { return clutchwindow::controls(); };
    const Table show = [] { return showwindow::controls(); };
    const Table awards = [] { return awardswindow::controls(); };
    const Table contact = [] { return contactwindow::controls(); };
    const Table contacts = [] { return contactswindow::controls(); };
    const Table treatment = [] { return treatmentwindow::controls(); };
    const Table diet = [] { return dietwindow::controls(); };
    const Table healthNotes = [] { return healthnoteswindow::controls(); };
    const Table heat = [] { return heatwindow::controls(); };
    const Table weight = [] { return weightwindow::controls(); };
    const Table bulk = [] { return bulkmatingwindow::controls(); };
    const Table calculator = [] { return calculatorwindow::controls(); };
    const Table journalWindow = [] { return journalwindow::controls(); };
    const Table reminderWindow = [] { return reminderwindow::controls(); };
    const Table remindersWindow = [] { return reminderswindow::controls(); };
    const Table cageWindow = [] { return cagewindow::controls(); };
    const Table exportWindow = [] { return exportwindow::controls(); };
    const Table ftpWindow = [] { return ftpwindow::controls(); };
    const Table calendar = [] { return calendarwindow::controls(); };
    const Table email = [] { return emailwindow::controls(); };
    const Table language = [] { return languagewindow::controls(); };
    const Table swapPics = [] { return swappicswindow::controls(); };
    const Table multiCoi = [] { return multicoiwindow::controls(); };
    const Table webPedigree = [] { return webpedigreewindow::controls(); };
    const Table htmlViewer = [] { return htmlviewerwindow::controls(); };
    const Table purchase = [] { return purchasewindow::controls(); };
    const Table sold = [] { return salewindow::controls(); };
    const Table produce = [] { return producewindow::controls(); };
    const Table addProduct = [] { return productdialogs::addControls(); };
    const Table deleteProduct = [] { return productdialogs::deleteControls(); };
    const Table expenditure = [] { return expenditurewindow::controls(); };
    const Table waiting = [] { return waitingwindow::controls(); };
    // With `true`, a control added to a window's table must also go into its list, or the case
    // fails. The six parts of frmAddRecord pass `false`, as each lists a share of the one record
    // table, while the frmAddRecord list itself must cover it whole.
    return {
        typedMembers("frmAddRecord", recordwindow::addRecordControls, record, true),
        typedMembers("frmAddRecord_AgeEstimate", ageEstimateControls, record, false),
        typedMembers("frmAddRecord_ChoiceCombos", choiceCombosControls, record, false),
        typedMembers("frmAddRecord_GroupButtons", groupButtonsControls, record, false),
        typedMembers("frmAddRecord_NewRecordButtons", newRecordButtonsControls, record, false),
        typedMembers("frmAddRecord_StatusRules", statusRulesControls, record, false),
        typedMembers("frmAddRecord_TagNumbers", tagNumbersControls, record, false),
        typedMembers("frmPrint", printwindow::printControls, print, true),
        typedMembers("frmSettings", settingswindow::settingsControls, settings, true),
        heldAsData("frmSettings_SettingsForm", settingsFormControls, settings),
        heldAsData("frmSettings_SpeciesPresets", speciesPresetControls, settings),
        typedMembers("weightChart", weightchartwindow::chartControls, weightChart, true),
        typedMembers("frmAddBreed", matingwindow::matingControls, mating, true),
        heldAsData("frmAddBreed_Spec", [] { return breedingSpecNames(breeding::matingSpec()); }, mating),
        typedMembers("frmAddClutch", clutchwindow::clutchControls, clutch, true),
        heldAsData("frmAddClutch_Spec", [] { return breedingSpecNames(breeding::clutchSpec()); }, clutch),
        typedMembers("frmAddShow", showwindow::showControls, show, true),
        typedMembers("frmaddAwards", awardswindow::awardsControls, awards, true),
        typedMembers("frmAddContact", contactwindow::contactControls, contact, true),
        typedMembers("frmContacts", contactswindow::contactsControls, contacts, true),
        typedMembers("frmAddVaccination", treatmentwindow::treatmentControls, treatment, true),
        typedMembers("frmAddDiet", dietwindow::dietControls, diet, true),
        typedMembers("frmAddHealth", healthnoteswindow::healthNotesControls, healthNotes, true),
        typedMembers("frmAddHeat", heatwindow::heatControls, heat, true),
        heldAsData("frmAddHeat_Spec", madeSpecNames<frmAddHeat>(), heat),
        typedMembers("frmAddPurchase", purchasewindow::purchaseControls, purchase, true),
        heldAsData("frmAddPurchase_Spec", madeSpecNames<frmAddPurchase>(), purchase),
        typedMembers("frmAddSold", salewindow::saleControls, sold, true),
        heldAsData("frmAddSold_Spec", madeSpecNames<frmAddSold>(), sold),
        typedMembers("frmAddWeight", weightwindow::weightControls, weight, true),
        heldAsData("frmAddWeight_Spec", madeSpecNames<frmAddWeight>(), weight),
        typedMembers("frmAddBulkMating", bulkmatingwindow::bulkMatingControls, bulk, true),
        typedMembers("frmCalculator", calculatorwindow::calculatorControls, calculator, true),
        typedMembers("frmCalendar", calendarwindow::calendarControls, calendar, true),
        typedMembers("frmEmail", emailwindow::emailControls, email, true),
        typedMembers("frmLanguage", languagewindow::languageControls, language, true),
        typedMembers("frmSwapPics", swappicswindow::swapControls, swapPics, true),
        typedMembers("frmMultiCOI", multicoiwindow::multiCoiControls, multiCoi, true),
        typedMembers("frmWebPedigree", webpedigreewindow::webPedigreeControls, webPedigree, true),
        typedMembers("frmHTMLviewer", htmlviewerwindow::htmlViewerControls, htmlViewer, true),
        heldAsData("frmAddBulkMating_Spec", madeSpecNames<frmAddBulkMating>(std::function<bool()>([] { return false; })),
                   bulk),
        typedMembers("frmAddProduce", producewindow::produceControls, produce, true),
        heldAsData("frmAddProduce_Spec", madeSpecNames<frmAddProduce>(), produce),
        typedMembers("frmAddProduct", productdialogs::addProductControls, addProduct, true),
        typedMembers("frmDeleteProduct", productdialogs::deleteProductControls, deleteProduct, true),
        typedMembers("frmAddExpenditure", expenditurewindow::expenditureControls, expenditure, true),
        heldAsData("frmAddExpenditure_Spec", madeSpecNames<frmAddExpenditure>(), expenditure),
        typedMembers("frmAddWaiting", waitingwindow::waitingControls, waiting, true),
        heldAsData("frmAddWaiting_Spec", madeSpecNames<frmAddWaiting>(), waiting),
        heldAsData("frmTree_KeptOptions", keptOptions, mainWindow),
        typedMembers("frmJournal_Window", journalwindow::journalControls, journalWindow, true),
        heldAsData("frmJournal_WindowSpec", madeSpecNames<frmJournal>(), journalWindow),
        heldAsData("frmTree_AddJournalWindow", addRowChoosers("frmJournal"), journalWindow),
        typedMembers("frmAddReminder", reminderwindow::reminderControls, reminderWindow, true),
        heldAsData("frmAddReminder_Spec", madeSpecNames<frmAddReminder>(), reminderWindow),
        typedMembers("frmReminders", reminderswindow::remindersControls, remindersWindow, true),
        typedMembers("frmCage", cagewindow::cageControls, cageWindow, true),
        typedMembers("frmExport", exportwindow::exportControls, exportWindow, true),
        typedMembers("frmFtp", ftpwindow::ftpControls, ftpWindow, true),
        // Add on a sub-tab presets the chooser its row names.
        heldAsData("frmTree_AddShow", addRowChoosers("frmAddShow"), show),
        heldAsData("frmTree_AddWeight", addRowChoosers("frmAddWeight"), weight),
        heldAsData("frmTree_AddHeat", addRowChoosers("frmAddHeat"), heat),
        heldAsData("frmTree_AddMating", addRowChoosers("frmAddBreed"), mating),
        heldAsData("frmTree_AddClutch", addRowChoosers("frmAddClutch"), clutch),
        heldAsData("frmTree_AddPurchase", addRowChoosers("frmAddPurchase"), purchase),
        heldAsData("frmTree_AddSale", addRowChoosers("frmAddSold"), sold),
        heldAsData("frmTree_AddProduce", addRowChoosers("frmAddProduce"), produce),
        heldAsData("frmTree_AddExpenditure", addRowChoosers("frmAddExpenditure"), expenditure),
        // The widgets name the controls of windows they cannot see.
        heldAsData("frmTree_ChoiceBoxes", [] { return Names{lists::secondSearchFieldBox}; }, mainWindow),
        heldAsData("frmAddRecord_NameChooser", [] { return Names{nameChooser::childBirthDateField}; }, record),
        heldAsData("frmPrint_PrintDesigner", designerNames, print),
    };
}

// Holds no state of its own; it ties the tests to NamesCase as their parameter.
class WindowControlNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(WindowControlNames, EveryListedNameIsAControlOfTheWindowsTable)
{
    const NamesCase& c = GetParam();
    // Compared with an empty list instead of testing for emptiness, so a failure prints the very
    // names that are wrong. Being an EXPECT, it also lets the second check run after a failure.
    EXPECT_EQ(c.missing(), Names{}) << "names the layout table does not hold";
    // Calling an empty std::function throws, so a case with no second check has to be passed over
    // here.
    if (c.unlisted) {
        EXPECT_EQ(c.unlisted(), Names{}) << "controls of the table the list leaves out";
    }
}

// The label ends the test's name, so a single window can be run by a filter on it, such as one
// ending in "/frmPrint".
INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowControlNames, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<NamesCase>& info) { return info.param.label; });

// The window an Add row that presets a chooser opens names it in its spec:
// the walk above then finds it in the window's table.
TEST(WindowControlNamesAddRows, EveryRowThatPresetsAChooserOpensAWindowThatNamesIt)
{
    // Made once, ahead of the loops, since it builds nine windows; the pointers specNamed returns
    // below refer into it.
    const std::vector<editwindows::WindowSpec> specs = addWindowSpecs();
    int presets = 0;
    for (const tabrecord::AddRow& row : tabrecord::addRows()) {
        // Only rows that open a window have a spec to compare; the other actions are left out of
        // the count as well.
        if (row.action != tabrecord::AddAction::OpenWindow) continue;
        // A row's key may be null, and then the trace shows this text instead.
        SCOPED_TRACE(row.key ? row.key : "<animal type>");
        for (const char* window : {row.window, row.eggLayerWindow}) {
            // An empty text means the row has no window of that sort, for instance no separate one
            // for egg layers.
            if (!*window) continue;
            SCOPED_TRACE(window);
            const editwindows::WindowSpec* spec = specNamed(specs, window);
            // Stops the test here because the next lines read through the pointer.
            ASSERT_NE(spec, nullptr);
            // The equality works both ways. A row that presets nothing must open a window naming
            // no animal chooser, and a row that presets must open one that names it; true against
            // false fails in either direction.
            EXPECT_EQ(row.preset == tabrecord::Preset::None, *spec->animalChooser == '\0');
            // Likewise for the mother chooser: a window names one exactly when its row picks the
            // chooser by the animal's sex.
            EXPECT_EQ(row.preset == tabrecord::Preset::BySex, *spec->motherChooser != '\0');
        }
        // Counted once a row, outside the loop over windows, so a row with both an ordinary and an
        // egg layer window adds 1.
        if (row.preset != tabrecord::Preset::None) ++presets;
    }
    // Keeps the test from passing with little to check: with no rows, or rows that all preset
    // nothing, the comparisons above could still hold.
    EXPECT_GE(presets, 10);
}

// The check itself finds a name the table lacks and a control the list lacks.
TEST(WindowControlNamesCheck, FindsANameTheTableLacksAndAControlTheListLacks)
{
    // Two texts make a list of size 2. One of them is in the table below and one isn't, and the
    // table in turn has a label that the list lacks.
    static constexpr layout::ControlNames names{std::string_view("txtName"), std::string_view("cmdSave")};
    const Table table = [] {
        return std::vector<ControlSpec>{
            {.order = 1, .name = "txtName", .kind = layout::Kind::TextField},
            {.order = 2, .name = "lblName", .kind = layout::Kind::Label},
        };
    };
    // Asked for as complete, so both directions run: "cmdSave" is listed without a control,
    // "lblName" is a control without a listing, and "txtName" is in both and is reported by
    // neither.
    const NamesCase c = typedMembers("sample", names, table, true);
    EXPECT_EQ(c.missing(), Names{"cmdSave"});
    EXPECT_EQ(c.unlisted(), Names{"lblName"});
    // The misspelt "txtNmae" comes back while "txtName" doesn't. The table's "lblName" goes
    // unreported, as data of this sort need not name it.
    const NamesCase data = heldAsData("sampleData", [] { return Names{"txtName", "txtNmae"}; }, table);
    EXPECT_EQ(data.missing(), Names{"txtNmae"});
}

} // namespace
