#pragma once
// The window toolbar: the open page's items or an open database's items, and
// what pressing them does.

#include "widgets/toolbar1.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/maintoolbarhost.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;

class MainToolbar : public QObject {
    Q_OBJECT
public:
    // Takes the toolbar from the controls the window made and connects its events.
    MainToolbar(mainwindow::MainToolbarHost& host, const layout::ControlRegistry& controls, QObject* parent);

    Toolbar1* Toolbar11 = nullptr;

    // Opens the print designer for the current animal's certificate, with
    // its menu bar: what the toolbar's Pedigree item and the record bar's
    // Design Pedigree reach. Replaceable (tests record the call).
    std::function<void()> showPrintDesigner;

    // The open page's items.
    void showopenToolbar();
    // An open database's items, the chosen section's item highlighted.
    void showFullToolbar(const QString& section);
    // The database items built again from the settings as they are now, the
    // same section highlighted; the open page's items stay as they are.
    void refreshFullToolbar();
    void clearToolbar();

    // The openers the toolbar shares with the menu bar.
    static void openRepairWindow(std::shared_ptr<Herd> herd);
    static void showSettings(std::shared_ptr<Herd> herd);
    // Asks for the new database's name, lets go of the file the window holds
    // (its windows asked first), makes the new one and has the window open
    // it; a cancel, a refused name or a window keeping the user's typing
    // makes nothing and keeps the file open.
    void askNewDatabase();

    // ---- Control event handlers ----
    void Toolbar11_Action(QAction* item);
    void Toolbar11_DropDownMenuAction(QAction* item, QAction* entry);

private:
    // The new database of that name in place of the file held (see above).
    void makeNewDatabase(const QString& name);
    mainwindow::MainToolbarHost& host_;
    // The highlighted section while the database items show; empty otherwise.
    QString fullSection_;
};
