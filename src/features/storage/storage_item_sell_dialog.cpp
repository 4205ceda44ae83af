/*
 * Lets the player choose how many pieces of one stored kind to sell, and closes with that kind and
 * number. Open keeps the request, BuildCard lays out the widgets, and UpdateContext fills them
 * from the player's storage. Changes of the number go through UpdateQuantity, which keeps the
 * picker, the chosen amount and the total in step. Nothing is sold here: the result goes to the
 * callback that came with the request.
 */
#include "features/storage/storage_item_sell_dialog.h"

#include <algorithm>

#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {

void StorageItemSellDialog::Open(const ShowStorageItemSellDialog& request) {
    // A request made while the card is open is dropped, callback included, so the sale in progress
    // keeps its kind and price.
    if (IsOpen()) return;
    m_ItemKind = request.kind;
    m_ItemPrice = request.price;
    Show(request.onResult);
}

void StorageItemSellDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    Handle<Image> priceIcon;
    Handle<Label> priceAmount;
    card.Title("bt_sell").Body(
        Stack(Portrait().Bind(m_Icon),
              Column(Stepper().Named("Quantity").Bind(m_Quantity),
                     Row(Text("sell_rate").Named("Cost"),
                         Plate(Picture().Named("Icon").Bind(priceIcon),
                               Verbatim("0", kHeadingText).Named("Amount").Bind(priceAmount))
                             .Named("Proceeds"))
                         .Gap(kGap),
                     TextButton("bt_sell").Named("Sell").Bind(m_Sell).OnClick(
                         *this, [this] { Close(StorageItemSale{m_ItemKind, m_SellAmount}); }))
                  .Gap(kGap))
            .Gap(kGap));
    Views::PriceView& price = priceAmount->GetNode().Parent()->Add<Views::PriceView>();
    price.m_Icon = priceIcon;
    price.m_Label = priceAmount;
    m_SellPrice = price;
    m_Quantity->evChanged.Connect(*this, [this](int value) { UpdateQuantity(value); });
}

void StorageItemSellDialog::UpdateContext() {
    UpdateTitle(Lang::GetString(m_ItemKind));
    m_Sell->SetCaption(Lang::GetString("bt_sell"));
    Images::GetImage(m_Icon, m_ItemKind);
    const auto& player = Player::Instance();
    // Without a player nothing counts as held, and the picker then offers just 1.
    m_Available = player ? player->GetStorage().GetValue(m_ItemKind) : 0;
    // Each showing and each turn of the screen starts again from one piece.
    UpdateQuantity(1);
}

void StorageItemSellDialog::UpdateQuantity(int value) {
    // The picker holds the rule: at most what is held, and one even when nothing is.
    m_Quantity->SetRange(1, std::max(1, m_Available));
    m_Quantity->SetValue(value);
    // Read back rather than taken from `value`, which the picker may have limited: with 5 held,
    // asking for 8 gives 5, and the total is five unit prices.
    m_SellAmount = m_Quantity->Value();
    m_SellPrice->SetPrice(m_ItemPrice * m_SellAmount);
}

}  // namespace quoffles
