#pragma once
// The main window's menu bar as data: every menu, submenu and item in screen
// order, each under its parent's name. One factory (MenufrmTree) builds the
// bar from it.

#include <vector>

namespace layout {

enum class MenuKind {
    Menu,         // a title of the bar
    Submenu,      // a title inside a menu
    Plain,        // an item bound to a command of the main window
    Quit,         // the item the desktop treats as the program's Quit
    Separator,
    StandardEdit, // Cut, Copy, Paste, Select All on the focused text field
};

struct MenuEntry {
    const char* name;    // the object name; commands are bound by it
    const char* parent;  // the menu or submenu it stands in; null for a menu
    const char* caption; // shown as written, never translated
    const char* shortcut = ""; // key text as the table gives it ("Ctrl+x")
    MenuKind kind = MenuKind::Plain;
    int index = -1; // the member index of an item set of one; -1: no set
};

const std::vector<MenuEntry>& mainMenuBar();

// The texts getMenubarLanguage passes through the language look-up, by item.
struct MenuCaptionText {
    const char* name;
    const char* text;
};
const std::vector<MenuCaptionText>& mainMenuBarLanguageTexts();

} // namespace layout
