#pragma once
// The two small product dialogs of the produce window: the new-product
// dialog (a name and its unit of measure) and the product removal dialog
// (a defined product withdrawn from new entries; entries keep their text).
// Each is one shared instance, not modal, made on first use and released
// when closed; the produce window that opened it last is the one it serves.
// A dialog is handed the herd of the produce window that made it.

#include "widgets/controls/basiccontrols.h"
#include "windows/finance/producelayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class frmAddProduce;

// The produce window a product dialog serves: the one that reached it last.
class ServedProduce {
public:
    // Serves `produce` from now on; the dialog shown centred over the main window.
    void serve(QWidget& dialog, frmAddProduce* produce);
    frmAddProduce* window() const { return produce_; }

private:
    QPointer<frmAddProduce> produce_;
};

class frmAddProduct : public toolwindow::ToolWindow<frmAddProduct, QWidget> {
    Q_OBJECT
public:
    // The open dialog, or a new one, shown for `produce`.
    static frmAddProduct* reach(frmAddProduce* produce);
    static frmAddProduct* openOne();

    OSTREVANE_ADDPRODUCT_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Shows the problems in one message; true when there was none.
    bool Validate() const;
    // Stores the product and closes; a saved name becomes the open produce
    // window's product. A failed insert says why and closes all the same.
    void cmdSave_Action();

private:
    frmAddProduct(std::shared_ptr<Herd> herd, QWidget* parent);
    frmAddProduce* produce() const { return served_.window(); }

    ServedProduce served_;
};

class frmDeleteProduct : public toolwindow::ToolWindow<frmDeleteProduct, QWidget> {
    Q_OBJECT
public:
    static frmDeleteProduct* reach(frmAddProduce* produce);
    static frmDeleteProduct* openOne();

    OSTREVANE_DELETEPRODUCT_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The defined products in ascending order; the text shown stays.
    void fillProducts();
    // Asks, then removes every product of the name shown and closes. Only a
    // removal that took rows away closes the produce window and reloads the
    // main window's section; No keeps the produce window as it is. Before a
    // removal closes a produce window holding unsaved input, asks whether to
    // discard it: No removes nothing and keeps that window as it is.
    void cmdDelete_Action();

private:
    // Works on `herd`, the produce window's.
    frmDeleteProduct(std::shared_ptr<Herd> herd, QWidget* parent);
    frmAddProduce* produce() const { return served_.window(); }

    ServedProduce served_;
};
