#pragma once
// The two small product dialogs of the produce window: the new-product
// dialog (a name and its unit of measure) and the product removal dialog
// (a defined product withdrawn from new entries; entries keep their text).
// Each is one shared instance, not modal, made on first use and released
// when closed; the produce window that opened it last is the one it serves.

#include "widgets/controls/basiccontrols.h"
#include "windows/finance/producelayout.h"
#include "windows/layout/controlbinding.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>

class frmAddProduce;

namespace layout {
class Builder;
}

// What both dialogs share: made from their layout table without a menu bar,
// in the user's text size, released when closed.
class ProductDialog : public QWidget {
    Q_OBJECT
public:
    ~ProductDialog() override;

protected:
    ProductDialog(const char* name, const char* title, const std::vector<layout::ControlSpec>& (*controls)(),
                  int height, QWidget* parent);
    const layout::ControlRegistry& registry() const;
    // Shown centred over the main window, serving `produce`.
    void showFor(frmAddProduce* produce);
    frmAddProduce* produce() const { return produce_; }

private:
    std::unique_ptr<layout::Builder> builder_;
    QPointer<frmAddProduce> produce_;
};

class frmAddProduct : public ProductDialog {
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
    explicit frmAddProduct(QWidget* parent);
};

class frmDeleteProduct : public ProductDialog {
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
    explicit frmDeleteProduct(QWidget* parent);
};
