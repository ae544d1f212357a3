#pragma once

#include <vector>

// One line of the main window's menu tree. A separator has no name.
struct MenuEntry {
    const char* name;
    int level; // 0 for the menu bar
    const char* french;
    const char* english; // nullptr keeps the French caption in both languages
    bool shown;
    const char* shortcut = nullptr;
};

const std::vector<MenuEntry>& menuTree();
