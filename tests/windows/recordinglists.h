#pragma once
// The main window's lists as a record window sees them, noting what the
// window asks of them.

#include "windows/editwindows/tablistowner.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class RecordingLists : public editwindows::TabListOwner {
public:
    int optionIndex(const QString& comboName) const override { return options.value(comboName); }
    void refillTabList(editwindows::TabList list, int option) override { refills.emplace_back(list, option); }
    void clearTabRowId(editwindows::TabList list) override { cleared.push_back(list); }
    void repaintWeightChart() override { ++chartRepaints; }

    QHash<QString, int> options; // the chosen option of each combo, by name
    std::vector<std::pair<editwindows::TabList, int>> refills;
    std::vector<editwindows::TabList> cleared;
    int chartRepaints = 0;
};
