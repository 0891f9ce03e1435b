// Edit on the Purchases, For Sale, Sold and Produce pages.
#include "windows/mainwindow/tabrecordfills.h"

#include "data/records/produceentries.h"
#include "data/records/traderecords.h"
#include "widgets/publicvar.h"
#include "windows/finance/frmaddproduce.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/recordfill.h"
#include "windows/trade/frmaddpurchase.h"
#include "windows/trade/frmaddsold.h"

#include <optional>

namespace tabrecordfills {

namespace {

// The row is read before the window is reached; a row that is gone shows
// every field empty.
template <typename Window, typename Form>
Window* editWith(mainwindow::RecordBarHost& host, const QString& id,
                 std::optional<Form> (*read)(db::Connection&, const QString&))
{
    const std::optional<Form> stored = host.openHerd() ? read(host.openHerd()->connection(), id) : std::nullopt;
    publicVar.editmode = true;
    Window* window = recordfill::reachForEdit<Window>(host, id);
    if (window) window->showForEdit(stored);
    return window;
}

} // namespace

frmAddPurchase* editPurchase(mainwindow::RecordBarHost& host, const QString& id)
{
    return editWith<frmAddPurchase>(host, id, traderecords::readPurchase);
}

frmAddSold* editSale(mainwindow::RecordBarHost& host, const QString& id)
{
    return editWith<frmAddSold>(host, id, traderecords::readSale);
}

frmAddProduce* editProduce(mainwindow::RecordBarHost& host, const QString& id)
{
    return editWith<frmAddProduce>(host, id, produceEntries::read);
}

} // namespace tabrecordfills
