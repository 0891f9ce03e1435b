/*
 * Finds the help for a control by its name and puts together the title and text to show for it.
 * The table in helps() is the only source: helpOf() searches it, and the Help it returns goes to
 * titleOf() and textOf(). Translation happens in those last two, piece by piece, while the table
 * itself keeps the untranslated words. The joins between pieces stay outside the lookup, so
 * spacing and line ends do not depend on the language file. A caller has to test the result of
 * helpOf() for null before passing it on.
 */
#include "windows/settings/settingshelp.h"

#include "base/language.h"
#include "windows/settings/settingscontrols.h"

#include <QRegularExpression>

namespace settingsHelp {
namespace {

using settingswindow::settingsControls;

// The fifteen custom field boxes share the help of the first.
constexpr const char* firstCustomName = settingsControls("txtCustomName1");

// Short names that keep the table rows readable. A join belongs to the piece that follows it, so
// it is written on the later of the two; the first piece of each help leaves it at None, or the
// text would start with a blank or an empty line.
constexpr Join space = Join::Space;
constexpr Join line = Join::LineBreak;
constexpr Join spaceLine = Join::SpaceLineBreak;
constexpr Join spaceTwoLines = Join::SpaceTwoLineBreaks;

// A piece appended as it stands, directly after the one before.
Piece kept(const char* text)
{
    // The false turns off the lookup. This suits punctuation such as "?" or ": ", which then needs
    // no entry in the language file, and it means that the sentence before a "?" is looked up
    // without its question mark.
    return {text, Join::None, false};
}

// Turns a join into the exact characters put in front of a piece. The spaces before the line ends
// belong to the result: SpaceTwoLineBreaks gives three characters, one space and two line ends.
QString joinText(Join join)
{
    // There is no default label, so a compiler that checks switches over enums can warn when Join
    // gains a value that is not handled here.
    switch (join) {
    case Join::Space: return QStringLiteral(" ");
    case Join::LineBreak: return QStringLiteral("\n");
    case Join::SpaceLineBreak: return QStringLiteral(" \n");
    case Join::SpaceTwoLineBreaks: return QStringLiteral(" \n\n");
    case Join::None: break;
    }
    // Reached for None. The empty string adds nothing when textOf() appends it, so the piece
    // follows the one before directly.
    return {};
}

// Shared by the gestation pieces and six rows of the table. Because the wording is the same
// everywhere, one entry in the language file serves them all; changing it here changes the text
// that is looked up for each.
const char* const days = "Enter the number of days.";
// Closes the help of the four heat cycle fields. The space at the end is part of the text handed
// to the lookup, so trimming it would ask for a different text.
const char* const heatResearch = "Research your animal breed for symptoms and behaviour and the length of this cycle. ";
// One single piece, although the source splits it over two lines: adjacent literals are joined
// while compiling, so the whole sentence is looked up at once. The rows of cmdUseDefault and
// txtCustomDetails both show it.
const char* const certificate =
    "Enter information that you would like to appear in the top right hand corner of your pedigree or use the "
    "DEFAULT button to add the details from your settings.";
// The rows of txtGestation and txtRemoveMale each take a copy of these pieces, so an edit here
// reaches both. Joined, they read "How long is the animal pregnant for before birth?", then on a
// new line "For egglayers - How long until the eggs hatch?", then on a third "Enter the number of
// days." The vector is filled during program start, before which helps() must not be called, as
// its table copies the contents on the first call.
const std::vector<Piece> gestationPieces = {
    {"How long is the animal pregnant for before birth"},
    kept("?"),
    {"For egglayers - How long until the eggs hatch", line},
    kept("?"),
    {days, line},
};

} // namespace

// Each row holds the control name, the title and the pieces in reading order. A control name may
// occur only once, since helpOf() stops at the first match and would never reach a second row. The
// order of the rows has no other effect; they are grouped by page for the reader. A row for
// txtCustomName2 to txtCustomName15 would not be found either, because helpOf() replaces those
// names before it searches.
const std::vector<Help>& helps()
{
    // Built once, on the first call, and not changed afterwards. helpOf() hands out pointers to
    // these elements, which stay valid only because the vector never grows or moves.
    static const std::vector<Help> table = {
        // Details
        {settingsControls("cboCountry"), "Country",
         {{"It is very important to set the country correctly. This setting adjusts spelling and date formats."},
          {"If your country is not listed choose one which has the same date format as yours.", space},
          {"Examples of date format", spaceTwoLines},
          kept("- "),
          {"Day/Month/Year (UK / Australia)", line},
          {"Month/Day/Year (USA)", line}}},
        {settingsControls("txtStud"), "Organisation / Stud Name",
         {{"Enter your Organisation Stud or Breeding establishment name here."},
          {"If you don't want to display an organisation name on your pedigree just leave this box blank.", spaceLine},
          {"The program will use the Animal name as the main title on pedigrees.", spaceLine}}},
        {settingsControls("txtBreeder"), "Breeder's Name",
         {{"Enter your breeder name as you would like it to appear on your pedigrees and printouts."},
          {"The breeder name is normally a first name and surname.", line}}},
        {settingsControls("txtStudNum"), "Stud Number",
         {{"If you have a Stud number enter it here. The Stud number can be a combination of letters and numbers."}}},
        {settingsControls("txtEmail"), "Email Address",
         {{"If you want your email address to appear on your pedigrees and printouts enter it here."}}},
        {settingsControls("txtPhone"), "Phone Number",
         {{"Enter your full phone number here or leave it blank if you don't want it to appear on your printouts."}}},
        {settingsControls("txtOrganisation"), "Registration Association",
         {{"If your animals are registered with an association you may enter the name of the association here."}}},
        {settingsControls("cboWeightMeasure"), "Weight Measure",
         {{"The program can store your animal's weight on the Health page."},
          {"Choose your measure of weight from the list or type one in.", space}}},
        // Animal
        {settingsControls("cboAnimal"), "Animal",
         {{"Choose your animal from the list. Listed animals will display species specific information throughout "
           "the program."},
          {"If your animal isn't there just type it in. You can manually enter details about your species in the "
           "boxes below and on the other tabs.",
           line}}},
        {settingsControls("btnSuggest"), "Autofill Details",
         {{"The program has basic settings for this species."},
          {"Click to fill all boxes. (You can edit them later)", line}}},
        {settingsControls("btnClear"), "Clear Details", {{"Clear details and start again."}}},
        {settingsControls("txtMale"), "Male", {{"What is the name of the male of the species eg. Boar"}, kept("?")}},
        {settingsControls("txtFemale"), "Female",
         {{"What is the name of the female of the species eg. Sow"}, kept("?")}},
        {settingsControls("txtFather"), "Father",
         {{"Is there a special name for the father in the species eg. Sire"}, kept("?")}},
        {settingsControls("txtMother"), "Mother",
         {{"Is there a special name for the mother in the species eg. Dam"}, kept("?")}},
        {settingsControls("txtlifeYears"), "Maximum Life Expectancy",
         {{"What is the absolute maximum number of years your species can live for"},
          kept("?"),
          {"After this age the program will stop calculating age for animals that you no longer know about.", line}}},
        {settingsControls("chkEggLayer"), "This animal lays eggs", {{"Display functions to monitor hatching of eggs"}}},
        // Breeding
        {settingsControls("txtProestrus"), "Proestrus",
         {{"The first stage of the heat cycle. You will notice changes in your animal but it is not ready to mate."},
          {heatResearch, line}}},
        {settingsControls("txtEstrus"), "Estrus",
         {{"The second stage of the heat cycle. Your animal is fertile and ready to mate."}, {heatResearch, line}}},
        {settingsControls("txtDiestrus"), "Diestrus",
         {{"The third stage of the heat cycle. Your animal is returning to normal and no longer receptive to mate."},
          {heatResearch, line}}},
        {settingsControls("txtAnestrus"), "Anestrus",
         {{"The time between the end of Diestrus and the start of Proestrus."}, {heatResearch, line}}},
        {settingsControls("txtGestation"), "Gestation / Incubation", gestationPieces},
        {settingsControls("txtRemoveMale"), "Gestation / Incubation", gestationPieces},
        {settingsControls("txtCheckPregnant"), "Check for Pregnancy",
         {{"How long after a mating would you check to see if the animal is pregnant"}, kept("?"), {days, line}}},
        {settingsControls("txtNestBox"), "Prepare bed / nest",
         {{"How long after a successful mating would you prepare a place for the animal to give birth"},
          kept("?"),
          {days, line}}},
        {settingsControls("txtRebreed"), "Rebreed",
         {{"How long after giving birth can the animal be safely mated again"}, kept("?"), {days, line}}},
        {settingsControls("txtWean"), "Wean Offspring",
         {{"How long after birth would you start to wean the offspring onto other foods"}, kept("?"), {days, line}}},
        {settingsControls("txtCustomEventName"), "Custom Reminder",
         {{"Enter a custom milestone reminder for after your offspring are born."}, {days, line}}},
        {settingsControls("txtCustomEventInterval"), "Custom Reminder",
         {{"Enter a custom milestone for a reminder in your mating information."}, {days, line}}},
        // Custom fields
        {firstCustomName, "Custom Fields",
         {{"After using the program you may find there are other aspects that you would like to store. Just put the "
           "titles in the boxes eg. Tatoo etc."},
          {"You don't need to put a field name in every box but make sure you use them in order - ie. Field 1 Field 2 "
           "etc.",
           line}}},
        // Pedigree
        {settingsControls("cmdUseDefault"), "Pedigree Certificate", {{certificate}}},
        {settingsControls("txtCustomDetails"), "Pedigree Certificate", {{certificate}}},
        {settingsControls("logoChooser1"), "Pedigree Certificate",
         {{"Change the logo on your pedigree to any jpg or png image of your choice. Images with transparent "
           "backgrounds look best."}}},
        {settingsControls("chkSwapParents"), "Pedigree Certificate",
         {{"Most pedigrees have the male above the female. Check this to change it to female above male. "}}},
        // Options
        {settingsControls("chkStorePicture"), "Store Pictures",
         {{"Check this box to store pictures inside your database instead of separately in your Pictures folder."},
          {"Important", line},
          kept(": "),
          {"This option may increase the size of your database file considerably and may prevent you from backing "
           "up online."}}},
        {settingsControls("sldQuality"), "Stored picture quality",
         {{"Choose a size setting for pictures saved in the database."},
          {"High Quality adds 50kb per picture to the database file size.", space},
          {"If you have a lot of pictures do not store them in the database.", line}}},
        {settingsControls("chkAutoSave"), "Enable Undo",
         {{"Check this box to allow you to undo any operation (save,edit,delete) on this database immediately after "
           "making the change."},
          {"Turn this off if it slows performance.", line},
          {"The program will still be able to revert to the beginning of the current session.", line}}},
        {settingsControls("chkShowMonths"), "Show Months In Age Calculations",
         {{"Check this box to include months when displaying age."},
          {"Important", line},
          kept(": "),
          {"Because the length of months is not constant and is subject to interpretation this option will produce "
           "inaccurate results for some users."},
          {"Note: Months will not show until after 90 days regardless of settings.", line}}},
        {settingsControls("chkUseFileLists"), "Get Breed and Color names from file",
         {{"If checked the Breed and Color list will come from a list you have created in a file."},
          {"This option is handy if there are strict rules on what breed names and colors you must use.", line},
          {"Do not check this if you want the program to display breed and color choices as you add them.", line},
          {"If you don't know what you are doing leave it unchecked.", line}}},
        {settingsControls("btnBreedList"), "Create or edit an existing Breeds list file.",
         {{"This file will contain your list of breeds. Enter one breed on each line. Save and close the file when "
           "finished."}}},
        {settingsControls("btnColors"), "Create or edit an existing Colors list file.",
         {{"This file will contain your list of colors. Enter one color on each line. Save and close the file when "
           "finished."}}},
        {settingsControls("chkBackup"), "Automatic Backup",
         {{"Check this box to automatically create a backup file each time you close the program."},
          {"Make sure there is a valid file location in the box below", line}}},
        {settingsControls("chkshowCalendar"), "Show Calendar on startup ",
         {{"Check this box to display the calendar when you open a database"}}},
        {settingsControls("cmdFindBackup"), "Select Backup Path",
         {{"Choose a location where the program can automatically create backup files"}}},
        {settingsControls("cmdBackupDefault"), "Reset", {{"Return the backup location to the default path"}}},
        {settingsControls("cmdBackupViewFolder"), "View backup files",
         {{"Open a Window so you can see the backup files you have made"}}},
    };
    // A piece after a kept one usually needs no join of its own: in the row of chkStorePicture,
    // "Important" starts a new line, ": " follows directly and the warning comes right after it on
    // the same line.
    return table;
}

// The comparison is exact and respects upper and lower case. Names without a row, such as cmdSave
// or txtBackupPath, give null, and so does an empty name. The result belongs to the table and must
// not be deleted.
const Help* helpOf(const QString& control)
{
    // Accepts the numbers 1 to 15 and nothing else: txtCustomName15 matches by its second branch,
    // while txtCustomName0, txtCustomName01 and txtCustomName16 do not match. The anchors keep
    // longer names from matching in part. As a static it is built once, not for each call. A
    // sixteenth box would need a wider pattern.
    static const QRegularExpression customField(QStringLiteral("^txtCustomName([1-9]|1[0-5])$"));
    // Maps each custom field box to the one that has a row, so txtCustomName7 is searched as
    // txtCustomName1. Other names pass unchanged.
    const QString key = customField.match(control).hasMatch() ? QString::fromLatin1(firstCustomName) : control;
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would be dead once the loop ends.
    for (const Help& help : helps())
        if (key == QLatin1String(help.control)) return &help;
    return nullptr;
}

// The title is looked up again on each call, and nothing is stored here.
QString titleOf(const Help& help)
{
    return language::gl(QString::fromLatin1(help.title));
}

// Builds the text from left to right, the join first and then the piece. For btnSuggest that gives
// the first sentence, a line end and "Click to fill all boxes. (You can edit them later)". A help
// without pieces would give an empty string.
QString textOf(const Help& help)
{
    QString text;
    for (const Piece& piece : help.pieces) {
        // Reads the text as Latin-1, one character per byte. The table holds plain ASCII; a
        // character written in UTF-8 with several bytes would come out as several wrong ones, and
        // the lookup would get that altered text.
        const QString part = QString::fromLatin1(piece.text);
        // Only the piece goes through the lookup. Were the join added before it, the line end
        // would become part of the text to look up, and the same sentence would need one entry for
        // each join it is used with.
        text += joinText(piece.before) + (piece.translated ? language::gl(part) : part);
    }
    return text;
}

} // namespace settingsHelp
