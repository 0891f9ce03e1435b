// The finance windows and the product dialogs at the standard and the
// largest text size: every caption keeps to its box, the design size holds,
// and with OSTREVANE_SHOTS on a real display a picture of each.
#include "windows/finance/frmaddexpenditure.h"
#include "windows/finance/frmaddproduce.h"
#include "windows/finance/frmaddwaiting.h"
#include "windows/finance/productdialogs.h"

#include "financefixture.h"
#include "support/discardingclose.h"
#include "support/screenshots.h"
#include "widgets/textfit.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

// Runs the finance windows and product dialogs through one measuring loop. The product is stored
// with a backtick, the form in which the database keeps an apostrophe, while the dialogs below are
// given "Goat's milk".
class FinanceLooks : public FinanceFixture {
protected:
    FinanceLooks()
    {
        insert(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Goat`s milk', 'litres')"));
    }
    // Every label, button and check box caption of the window fits.
    static void expectCaptionsFit(const QWidget* window)
    {
        // Labels and buttons are gathered as plain widgets so that one loop can measure both.
        // QAbstractButton takes in push buttons, check boxes and radio buttons, and findChildren()
        // searches nested widgets too.
        std::vector<const QWidget*> captions;
        for (const QLabel* label : window->findChildren<QLabel*>()) captions.push_back(label);
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (!button->text().isEmpty()) captions.push_back(button);
        // Hidden captions are passed over, so the window has to be shown before this is called;
        // otherwise nothing would be measured.
        for (const QWidget* caption : captions)
            if (caption->isVisible()) {
                EXPECT_TRUE(textFit::textFits(caption)) << caption->objectName().toStdString();
            }
    }
    // Gives null when no child has this name; the caller then falls back to another child widget.
    static QWidget* content(QWidget* window) { return window->findChild<QWidget*>(QStringLiteral("content")); }
};

TEST_F(FinanceLooks, EveryWindowKeepsItsCaptionsInTheirBoxesAtEachTextSize)
{
    struct Case {
        const char* name;
        // Builds and fills the window when called, not when the table is set up, so each text size
        // gets a window of its own.
        std::function<QWidget*()> open;
        // The expected size of the content area, not of the outer window. The same figure holds
        // for both text sizes, so larger text must not stretch the layout.
        QSize design;
    };
    const Case cases[] = {
        {"waiting",
         [this]() -> QWidget* {
             auto* window = new frmAddWaiting(lists, herd(), nullptr); // released when closed
             window->picBuyer->txtName->setText(QStringLiteral("Ann Lee"));
             window->txtPrice->setText(QStringLiteral("1250"));
             window->txtDeposit->setText(QStringLiteral("250.50"));
             window->cboStatus->setEditText(QStringLiteral("Deposit paid"));
             window->picFather->setChosen(QStringLiteral("Oak Rex"), rex);
             window->picMother->setChosen(QStringLiteral("Bella"), bella);
             window->txtOffpringName->setText(QStringLiteral("Puppy"));
             window->txtNotes->setPlainText(QStringLiteral("Wants a doe"));
             return window;
         },
         {531, 657}},
        {"expenditure",
         [this]() -> QWidget* {
             auto* window = new frmAddExpenditure(lists, herd(), nullptr); // released when closed
             window->picName->setChosen(QStringLiteral("Bella"), bella);
             window->cboCategory->setEditText(QStringLiteral("Feed"));
             window->txtExpenditure->setText(QStringLiteral("Hay bales"));
             window->txtAmount->setText(QStringLiteral("12.50"));
             return window;
         },
         {462, 286}},
        {"produce",
         [this]() -> QWidget* {
             auto* window = new frmAddProduce(lists, herd(), nullptr); // released when closed
             window->picName->setChosen(QStringLiteral("Bella"), bella);
             window->txtAmount->setText(QStringLiteral("2.5"));
             window->txtNotes->setPlainText(QStringLiteral("Morning milking"));
             return window;
         },
         {470, 337}},
        {"add-product",
         [this]() -> QWidget* {
             frmAddProduct* dialog = frmAddProduct::reach(nullptr);
             dialog->txtProductName->setText(QStringLiteral("Goat's milk"));
             dialog->txtProductMeasure->setText(QStringLiteral("litres"));
             return dialog;
         },
         {338, 122}},
        {"delete-product",
         [this]() -> QWidget* {
             frmDeleteProduct* dialog = frmDeleteProduct::reach(nullptr);
             dialog->cboProduce->setEditText(QStringLiteral("Goat's milk"));
             return dialog;
         },
         {338, 89}},
    };
    for (const int size : {11, 16}) {
        // Set before the window is opened, so that it is built with this text size.
        publicVar.gIntFontSize = size;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(size));
            QWidget* window = c.open();
            window->show();
            expectCaptionsFit(window);
            // The first child widget stands in where there is no "content" widget.
            QWidget* area = content(window) ? content(window) : window->findChild<QWidget*>();
            // An assertion and not an expectation, since the next line reads through the pointer.
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(area->size(), c.design);
            screenshots::saveScreen(QStringLiteral("finance-%1-%2").arg(QLatin1String(c.name)).arg(size));
            // The windows hold typed, unsaved text, so they are closed by the helper that lets it
            // go without a question.
            discardingClose::close(window);
            // Delivers the deferred delete, so this window is gone before the next one is opened.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Covers both sizes and all five windows: opening, filling and closing them must not raise a
    // message.
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
