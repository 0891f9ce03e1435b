#include "windows/finance/productdialogs.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/database.h"
#include "data/produceentries.h"
#include "widgets/publicvar.h"
#include "widgets/choiceboxes.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/unsavedinput.h"
#include "windows/finance/frmaddproduce.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/records/recordevents.h"

#include <QVBoxLayout>

namespace {

using language::gl;

QPointer<frmAddProduct>& addInstance()
{
    static QPointer<frmAddProduct> instance;
    return instance;
}

QPointer<frmDeleteProduct>& deleteInstance()
{
    static QPointer<frmDeleteProduct> instance;
    return instance;
}

// Over the main window the produce window stands on.
QWidget* ownerOf(frmAddProduce* produce)
{
    return produce ? produce->parentWidget() : nullptr;
}

// A removal of the product closes the produce window: what was typed into it
// for an entry goes only when the user lets it go. Nothing to remove closes
// nothing and asks nothing.
bool produceInputMayGo(frmAddProduce* window, const QString& product)
{
    if (!window || !window->isVisible() || !window->hasUnsavedChanges()) return true;
    if (!publicVar.db || !publicVar.db->isOpen() || !products::isDefined(*publicVar.db, product)) return true;
    return editwindows::mayDiscardUnsavedInput(*window);
}

} // namespace

// ---- ProductDialog ----

ProductDialog::ProductDialog(const char* name, const char* title,
                             const std::vector<layout::ControlSpec>& (*controls)(), int height, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(title));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(productdialogs::width, height);
    column->addWidget(content);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(controls(), {});
    builder_->applyTabOrder();
    language::setLanguageAndFontSize(this);
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) textFit::fitText(control, textFit::smallestTextSize);
}

ProductDialog::~ProductDialog() = default;

const layout::ControlRegistry& ProductDialog::registry() const
{
    return builder_->registry();
}

void ProductDialog::showFor(frmAddProduce* produce)
{
    produce_ = produce;
    adjustSize();
    mysystem::centreMe(this, false);
    raise();
    activateWindow();
}

// ---- frmAddProduct ----

frmAddProduct::frmAddProduct(QWidget* parent)
    : ProductDialog("frmAddProduct", "Add Product", productdialogs::addControls, productdialogs::addHeight, parent)
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_ADDPRODUCT_CONTROLS(OSTREVANE_BIND_CONTROL)
    connect(cmdSave, &QPushButton::clicked, this, &frmAddProduct::cmdSave_Action);
}

frmAddProduct* frmAddProduct::reach(frmAddProduce* produce)
{
    QPointer<frmAddProduct>& instance = addInstance();
    if (!instance) instance = new frmAddProduct(ownerOf(produce)); // released when closed
    instance->showFor(produce);
    return instance;
}

frmAddProduct* frmAddProduct::openOne()
{
    return addInstance();
}

bool frmAddProduct::Validate() const
{
    const QString problems = products::problems(txtProductName->text(), txtProductMeasure->text());
    if (problems.isEmpty()) return true;
    messages::msgBox(problems);
    return false;
}

void frmAddProduct::cmdSave_Action()
{
    if (!Validate()) return;
    const QString name = txtProductName->text();
    const rowWrite::Outcome outcome =
        publicVar.db && publicVar.db->isOpen()
            ? products::addProduct(*publicVar.db, publicVar.settings(), name, txtProductMeasure->text())
            : rowWrite::Outcome{.error = QStringLiteral("No database is open")};
    if (!outcome.written())
        messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
    else if (frmAddProduce* window = produce(); window && window->isVisible())
        window->takeNewProduct(name);
    close();
}

// ---- frmDeleteProduct ----

frmDeleteProduct::frmDeleteProduct(QWidget* parent)
    : ProductDialog("frmDeleteProduct", "Delete Product", productdialogs::deleteControls,
                    productdialogs::deleteHeight, parent)
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_DELETEPRODUCT_CONTROLS(OSTREVANE_BIND_CONTROL)
    cboProduce->setInsertPolicy(QComboBox::NoInsert);
    connect(cboProduce, &ComboBox::mouseEnter, this, &frmDeleteProduct::fillProducts);
    connect(cboProduce, &ComboBox::mouseDown, this, &frmDeleteProduct::fillProducts);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDeleteProduct::cmdDelete_Action);
}

frmDeleteProduct* frmDeleteProduct::reach(frmAddProduce* produce)
{
    QPointer<frmDeleteProduct>& instance = deleteInstance();
    if (!instance) instance = new frmDeleteProduct(ownerOf(produce)); // released when closed
    instance->showFor(produce);
    return instance;
}

frmDeleteProduct* frmDeleteProduct::openOne()
{
    return deleteInstance();
}

void frmDeleteProduct::fillProducts()
{
    lists::GetList(QStringLiteral("productInfo"), QStringLiteral("productName"), cboProduce);
}

void frmDeleteProduct::cmdDelete_Action()
{
    const QString question = gl("Are you sure you want to no longer have this product choice available for new records")
                             + QStringLiteral("?\nThis product may still appear in existing records.");
    if (messages::askYesNo(question, QString(), messages::Icon::Question) != messages::Answer::Yes) {
        close();
        return;
    }
    if (!produceInputMayGo(produce(), cboProduce->currentText())) {
        close();
        return;
    }
    const products::Removal removal = publicVar.db && publicVar.db->isOpen()
                                          ? products::removeProduct(*publicVar.db, publicVar.settings(), cboProduce->currentText())
                                          : products::Removal{};
    if (!removal.ok) {
        messages::msgBox(gl("Failed to delete record"));
        close();
        return;
    }
    close();
    if (removal.removed == 0) return;
    // The produce window goes (its close step refills the Produce list) and
    // the section shows the products as they are now.
    publicVar.editmode = false;
    if (frmAddProduce* window = produce()) window->close();
    Q_EMIT RecordEvents::instance().refreshTabRequested();
}
