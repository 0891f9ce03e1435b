// The window's two faces: the open page and the database view.
#include "windows/mainwindow/frmtree.h"
#include "data/db/guarded.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"

#include <exception>

void frmTree::DisplayOpenPageInfo(bool openPage)
{
    guarded::run("frmTree.DisplayOpenPageInfo", [&] {
        openPageShown_ = openPage;
        if (openPage) {
            mainToolbar().showopenToolbar();
            hideTabstrips();
            recordBar().buttonContainer->hide();
            grpOptions->hide();
            this->openPage().grpOpenDatabase->move(0, this->openPage().grpOpenDatabase->y());
            this->openPage().grpOpenDatabase->show();
            this->openPage().grpOpenDatabase->raise();
            lblSubjectAnimal->hide();
            searchPane().fmeSearch->hide();
            imSplitSearch->hide();
            rectColor->hide();
            return;
        }
        mainToolbar().showFullToolbar(QStringLiteral("profile"));
        chooseTabHeading(0);
        recordBar().buttonContainer->show();
        grpOptions->show();
        this->openPage().grpOpenDatabase->move(1370, this->openPage().grpOpenDatabase->y());
        this->openPage().grpOpenDatabase->hide();
        lblSubjectAnimal->show();
        imSplitSearch->show();
        rectColor->show();
    });
}
