// Every name of the main window's checked list is a control of its layout.
#include "windows/mainwindow/layout/mainwindownames.h"
#include "windows/mainwindow/layout/tables.h"

#include <gtest/gtest.h>

#include <string>

TEST(MainWindowNames, EveryCheckedNameIsAControlOfTheLayout)
{
    std::string missing;
    for (const std::string_view name : layout::missingFrom(mainwindow::mainWindowControls, layout::allControls()))
        missing += std::string(name) + ' ';
    EXPECT_EQ(missing, "");
}
