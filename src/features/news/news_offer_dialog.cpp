/*
 * Shows a one-time news offer and sells it. Opening stores the offer's id and callbacks, and the
 * row is looked up again by that id when the card is filled or the buy button is pressed. A
 * purchase takes the price, sets the bought mark, adds the items, closes the dialog, and then runs
 * the callback and starts placing the first decoration or tile. Closing clears the request, so
 * whatever is needed afterwards has to be copied first.
 */
#include "features/news/news_offer_dialog.h"

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/data/items/storage_item.h"
#include "core/storage/istorage.h"
#include "core/values/kinds.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "economy/views/view_elements.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/news/news_tables.h"
#include "play/modes/mode_manager.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr float kRewardWidth = 260;

/// One item of the offer: its picture, its name and how many.
Element Reward() {
    return Tile(Slot(kSlotSize).Named("Icon"), Text(kNameText).Named("Name"),
                Text(kHeadingText).Named("Amount"))
        .Width(kRewardWidth)
        .Named("Reward");
}

}  // namespace

// The id keeps the marks of different offers apart: id 7 gives "news_offer_7". Saved marks are
// found by this text, so changing the format would make bought offers look unbought.
std::string NewsOfferDialog::GetNewsOfferStorageKind(const Data::NewsOfferInfo& offerInfo) {
    return fmt::format("news_offer_{0}", offerInfo.id);
}

bool NewsOfferDialog::IsNewsOfferPurchased(const Data::NewsOfferInfo& offerInfo) {
    const auto& storage = Port<IStorage>::Get();
    // A missing mark reads as 0, which counts as not bought; a purchase adds 1.
    return storage && storage->GetValue(GetNewsOfferStorageKind(offerInfo), 0) >= 1;
}

void NewsOfferDialog::Open(const ShowNewsOfferDialog& request) {
    // A request that comes while the dialog is open is dropped, so the offer on show and its
    // callbacks are not swapped under the player.
    if (IsOpen()) return;
    if (!DataRegistry::Get<Data::NewsOffers>().FindOffer(request.offerId)) {
        Log::Error("no news offer of id {}", request.offerId);
        return;
    }
    m_OfferId = request.offerId;
    m_OnPurchasedCallback = request.onPurchased;
    m_OnWillPlaceOnBoardCallback = request.onWillPlaceOnBoard;
    Show();
}

const Data::NewsOfferInfo* NewsOfferDialog::OfferInfo() const {
    return DataRegistry::Get<Data::NewsOffers>().FindOffer(m_OfferId);
}

void NewsOfferDialog::BuildCard(ui::Card& card) {
    Handle<Views::PriceView> price;
    Handle<Button> buy;
    card.Title("news_offer_title")
        .Body(
            Stack(Portrait(ByOrientation<float>{kPortraitSize, kHeroSize}).Named("Banner").Bind(m_PriceIcon),
                  Column(Text(kHeadingText).Named("Name").Bind(m_NameText),
                         Grid({3, 4}).Named("Rewards").Bind(m_RewardsContainer).Wide(),
                         Views::PriceButton().Named("Buy").Bind(price).Bind(buy).OnClick(
                             *this, [this] { OnBuyButtonClick(); }))
                      .Gap(kGap)
                      .Wide())
                .Gap(kGap));
    m_Price = price;
    // The portrait is the offer's picture; the price's own icon shows the currency.
    m_Banner = m_PriceIcon;
    // This must follow the copy into m_Banner, or the banner's handle would point at the currency
    // icon.
    m_PriceIcon = price->m_Icon;
}

void NewsOfferDialog::UpdateContext() {
    const Data::NewsOfferInfo* offer = OfferInfo();
    if (!offer) {
        Dismiss();
        return;
    }
    m_NameText->SetText(Lang::GetString(offer->banner));
    Images::GetImage(m_Banner, offer->banner);
    // The old rewards go at the end of the frame; until then they are hidden, so they take no room.
    for (Node* child : m_RewardsContainer->Children()) child->SetActive(false);
    m_RewardsContainer->DestroyChildren();
    for (const NKind& item : offer->items) {
        Node& reward = Reward().AddTo(*m_RewardsContainer);
        Images::GetImage(ui::Element::Part<Image>(ui::Element::Below(reward, "Icon")), item.kind);
        ui::Element::Below(reward, "Name").Require<Label>().SetText(Lang::GetString(item.kind));
        ui::Element::Below(reward, "Amount").Require<Label>().SetText(fmt::format("x{0}", item.count));
    }
    m_Price->SetPrice(Price(offer->fullPrice), Price(offer->realPrice));
}

void NewsOfferDialog::OnBuyButtonClick() {
    const Data::NewsOfferInfo* offer = OfferInfo();
    if (!offer) {
        Dismiss();
        return;
    }
    const std::string mark = GetNewsOfferStorageKind(*offer);
    // Stops a second sale of the same offer before anything is taken from the player.
    if (IsNewsOfferPurchased(*offer)) {
        Log::Error("News Offer Already Purchased, id={0}, {1}='{2}'", offer->id, "offerStorageKind", mark);
        Dismiss();
        return;
    }
    const auto& player = Player::Instance();
    if (!player) return;
    // Without the currency the player's own flow shows what is missing, and the offer stays open.
    if (!player->TakeOrShowMissing(offer->realPrice, Visualize::Yes)) return;
    // The price has been taken by now. The mark is set before the callbacks run, so a listener
    // that asks IsNewsOfferPurchased already sees the offer as bought.
    player->GetStorage().AddValue(mark, 1);
    player->AddResources(offer->items, Visualize::Yes);
    // Only a price in gold goes to the gold log; other currencies are not logged here.
    if (offer->realPrice.kind == Kinds::kGold) {
        if (const auto& audit = GoldLogger::Instance())
            audit->LogNewsOfferCost(offer->realPrice.count, offer->id);
    }
    // Closing forgets the callbacks, and the offer's row lives in the table for good.
    const std::function<void()> onPurchased = m_OnPurchasedCallback;
    const std::function<void()> onWillPlace = m_OnWillPlaceOnBoardCallback;
    Dismiss();
    if (onPurchased) onPurchased();
    PlaceFirstPlaceable(*offer, onWillPlace);
}

void NewsOfferDialog::PlaceFirstPlaceable(const Data::NewsOfferInfo& offer,
                                          const std::function<void()>& onWillPlace) {
    // Takes the first match in the order of the offer's items: from gold, a tile and a decoration
    // it picks the tile. Without a match nothing is placed.
    const auto placeable = std::ranges::find_if(
        offer.items, [](const NKind& item) { return Kinds::IsDecor(item.kind) || Kinds::IsTile(item.kind); });
    if (placeable == offer.items.end()) return;
    const Data::StorageItem* row = DataRegistry::FindItem(placeable->kind);
    // Without a row there is nothing to place: a later decoration or tile is not tried, and
    // onWillPlace is not called.
    if (!row) {
        Log::Error("unexpected {0}='{1}', {2}='{3}'", "rewardInfo", "null", "reward", placeable->ToString());
        return;
    }
    // Tells the caller before the mode changes, and does so even when there is no ModeManager.
    if (onWillPlace) onWillPlace();
    if (const auto& modes = ModeManager::Instance()) modes->EnterPlaceStorageItemMode(*row);
}

void NewsOfferDialog::OnCloseButtonClick() {
    Dismiss();
}

// Dropping the callbacks releases whatever they captured, instead of holding it until the next
// Open.
void NewsOfferDialog::DialogDidClose(bool dismissed) {
    m_OfferId = 0;
    m_OnPurchasedCallback = nullptr;
    m_OnWillPlaceOnBoardCallback = nullptr;
    SwipePanelDialog::DialogDidClose(dismissed);
}

}  // namespace quoffles
