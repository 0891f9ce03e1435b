/*
 * Holds the main window's menu bar as two constant tables and hands each out by reference. The
 * first table forms a tree through parent names: a row without a parent is a title of the bar, and
 * each parent's row comes before the rows that name it. The second pairs item names with the plain
 * texts for the language look-up, so the two are joined by name and not by position. Neither table
 * binds a command or creates a widget; they only supply the names, keys and kinds that such work
 * needs. A renamed item has to change in both tables.
 */
#include "windows/mainwindow/layout/menubar.h"

namespace layout {

namespace {

// These short names keep the rows below to one line each. They live in the unnamed namespace, so
// they do not clash with the same words in other source files.
constexpr MenuKind Menu = MenuKind::Menu;
// Marks a title that has a parent of its own: mnuFolders under mnuView, mnuBackup under
// mnuDatabase.
constexpr MenuKind Submenu = MenuKind::Submenu;
// Plain is already the default kind. It is written out only where an index follows, because the
// fields are filled by position: mnuFolderHTML ends in Plain, 1 and mnuCage in Plain, 0.
constexpr MenuKind Plain = MenuKind::Plain;
constexpr MenuKind Quit = MenuKind::Quit;
// The separator row still has a name and a parent like an item, with "-" as its caption and an
// empty shortcut.
constexpr MenuKind Separator = MenuKind::Separator;
// Short for StandardEdit, not for the Edit menu. Undo stands in that menu without this kind, so it
// is a Plain item bound by its name, mnuDatabaseRevert.
constexpr MenuKind Edit = MenuKind::StandardEdit;

} // namespace

// Row order is screen order among items of one parent. Rows of a submenu may stand between its
// siblings: Check Errors follows the Backup rows but belongs to mnuDatabase again.
const std::vector<MenuEntry>& mainMenuBar()
{
    // No two rows share a shortcut, and the rows together use Ctrl with every letter from A to Z.
    // A new item therefore needs another modifier or a function key, since Qt treats a key bound
    // twice in one window as ambiguous and runs neither action.
    static const std::vector<MenuEntry> entries = {
        {"mnuFile", nullptr, "&File", "", Menu},
        {"mnuSearch", "mnuFile", "Search For Record", "F3"},
        {"mnuAdd", "mnuFile", "&Add Record", "Ctrl+R"},
        {"mnuSimilar", "mnuFile", "Add Record (&Similar Details)", "Alt+A"},
        {"mnuEdit", "mnuFile", "&Edit Current Record", "Alt+E"},
        {"mnuDelete", "mnuFile", "&Delete Current Record", "Alt+D"},
        {"mnuExit", "mnuFile", "&Quit", "Ctrl+Q", Quit},

        // No mnemonic: Alt+E is Edit Current Record's shortcut, and a
        // mnemonic on the same keys would make Qt run neither.
        {"EditMenu", nullptr, "Edit", "", Menu},
        {"EditCut", "EditMenu", "Cu&t", "Ctrl+x", Edit},
        {"EditCopy", "EditMenu", "&Copy", "Ctrl+c", Edit},
        {"EditPaste", "EditMenu", "&Paste", "Ctrl+V", Edit},
        {"mnuDatabaseRevert", "EditMenu", "Undo", "Ctrl+Z"},
        {"UntitledSeparator", "EditMenu", "-", "", Separator},
        {"EditSelectAll", "EditMenu", "Select &All", "Ctrl+A", Edit},

        {"mnuView", nullptr, "&View", "", Menu},
        {"mnuFolders", "mnuView", "Folders", "", Submenu},
        {"mnuFolderDatabase", "mnuFolders", "Databases"},
        {"mnufolderPictures", "mnuFolders", "Pictures"},
        {"mnufolderDocuments", "mnuFolders", "Documents"},
        {"mnuFolderBackups", "mnuFolders", "Backups"},
        {"mnuFolderHTML", "mnuFolders", "HTML Pedigrees", "", Plain, 1},
        {"mnuFolderApplicationData", "mnuFolders", "Application Data"},

        // No mnemonic: Alt+D is Delete Current Record's shortcut.
        {"mnuDatabase", nullptr, "Database", "", Menu},
        {"mnuOpen", "mnuDatabase", "&Open", "Ctrl+O"},
        {"mnuNew", "mnuDatabase", "&New", "Ctrl+N"},
        {"mnuUser", "mnuDatabase", "&Settings", "Ctrl+S"},
        {"mnuLanguage", "mnuDatabase", "Language", "Ctrl+L"},
        {"mnuDatabaseFix", "mnuDatabase", "Repair", "Ctrl+K"},
        {"mnuBackup", "mnuDatabase", "Backup", "", Submenu},
        {"mnuBackupSettings", "mnuBackup", "To Location In Settings"},
        {"mnuBackupLocal", "mnuBackup", "Choose Location"},
        {"mnuBackupOnline", "mnuBackup", "This Database To Online Archive"},
        {"mnuBackupAllToOnlineArchive", "mnuBackup", "All Databases To Online Archive", "Ctrl+B"},
        {"mnuDatabaseErrors", "mnuDatabase", "Check Errors", "Ctrl+E"},
        {"mnuImport", "mnuDatabase", "Import", "Ctrl+H"},
        // Beyond the bar's own items: the web-page import has no other way in.
        {"mnuImportHTML", "mnuDatabase", "Import HTML Pedigree"},
        {"mnuExport", "mnuDatabase", "Export"},
        {"mnuRestore", "mnuDatabase", "Restore", "Ctrl+J"},
        {"mnuSwapPictures", "mnuDatabase", "Swap Pictures"},
        {"mnuDatabaseCompress", "mnuDatabase", "Compress"},

        {"mnuTools", nullptr, "Tools", "", Menu},
        {"mnuContacts", "mnuTools", "Contacts", "Ctrl+G"},
        {"mnuToolsInbreedingCalculator", "mnuTools", "Inbreeding Calculator", "Ctrl+I"},
        {"mnuCage", "mnuTools", "&Cages and Tags", "Ctrl+Y", Plain, 0},
        {"mnuCalendar", "mnuTools", "Calendar", "Ctrl+D"},
        {"mnuReports", "mnuTools", "Reports", "Ctrl+U"},
        {"mnuReminders", "mnuTools", "Reminders", "Ctrl+M"},
        {"mnuPedigree", "mnuTools", "Pedigree Designer", "Ctrl+P"},

        {"mnuWindow", nullptr, "&Window", "", Menu},
        {"mnuSplashtop", "mnuWindow", "Splashtop Mode"},
        {"mnuWindowReset", "mnuWindow", "Reset size", "Ctrl+T"},
        {"mnuWindowResetColumnWidths", "mnuWindow", "Reset Column Widths", "Ctrl+W"},

        {"mnuHelp", nullptr, "&Help", "", Menu},
        {"mnuGettingStarted", "mnuHelp", "Getting Started video"},
        {"mnuContentsOnline", "mnuHelp", "Help File", "F1"},
        {"mnuRequestHelp", "mnuHelp", "&Request Help"},
        {"mnuUpdate", "mnuHelp", "Check For &Updates"},
        {"mnuNetBackgrounds", "mnuHelp", "Download &Backgrounds"},
        {"mnuFindLost", "mnuHelp", "Find Lost Databases"},
        {"mnuNews", "mnuHelp", "News", "Ctrl+F"},
        {"mnuAbout", "mnuHelp", "&About"},
    };
    return entries;
}

// The rows are matched by name, as their order differs from the bar's: mnuUser and mnuCage come
// before mnuFolders. The texts have no & and can differ from the caption, as with mnuBackupLocal,
// which is "Choose Location" in the bar and "To Disk" here. Items such as mnuExit and mnuCalendar
// have no row.
const std::vector<MenuCaptionText>& mainMenuBarLanguageTexts()
{
    // Help File's caption is put together from two texts: see getMenubarLanguage.
    static const std::vector<MenuCaptionText> texts = {
        {"mnuFile", "File"},
        {"mnuSearch", "Search For Record"},
        {"mnuAdd", "Add Record"},
        {"mnuSimilar", "Add Record (Similar Details)"},
        {"mnuEdit", "Edit Current Record"},
        {"mnuDelete", "Delete Current Record"},
        {"mnuView", "View"},
        {"mnuUser", "User Settings"},
        {"mnuCage", "Cages And Tags"},
        {"mnuFolders", "Folders"},
        {"mnuFolderDatabase", "Databases"},
        {"mnufolderPictures", "Pictures"},
        {"mnufolderDocuments", "Documents"},
        {"mnuFolderHTML", "HTML Pedigrees"},
        {"mnuFolderApplicationData", "Application Data"},
        {"mnuDatabase", "Database"},
        {"mnuOpen", "Open"},
        {"mnuNew", "New"},
        {"mnuBackup", "Backup"},
        {"mnuBackupLocal", "To Disk"},
        {"mnuBackupOnline", "This Database To Online Archive"},
        {"mnuBackupAllToOnlineArchive", "All Databases To Online Archive"},
        {"mnuDatabaseFix", "Repair"},
        {"mnuImport", "Import Records"},
        {"mnuExport", "Export Records"},
        {"mnuRestore", "Restore"},
        {"mnuSwapPictures", "Swap Pictures"},
        {"mnuDatabaseCompress", "Compress"},
        {"mnuWindow", "Window"},
        {"mnuSplashtop", "Splashtop Mode"},
        {"mnuWindowReset", "Reset Size"},
        {"mnuWindowResetColumnWidths", "Reset Column Widths"},
        {"mnuHelp", "Help"},
        {"mnuUpdate", "Check For Updates"},
        {"mnuNetBackgrounds", "Download Backgrounds"},
        {"mnuFindLost", "Find Lost Databases"},
        {"mnuRequestHelp", "Request Help"},
        {"mnuAbout", "About"},
    };
    // The table is built once, on the first call, and the reference stays valid until the
    // program's statics are destroyed.
    return texts;
}

} // namespace layout
