/*
 * Builds the shop's card and fills it with one offer at a time. Template lays out the tree, finds
 * its named parts and connects the buttons. AssignData then resets those parts and ends in one of
 * four states: locked, held in storage, priced, or a video to watch. Taps on the face, the price
 * button and the watch button meet in Choose, which hands the card's current offer to the handler
 * as long as the face is interactable. A video card also refreshes itself when its ad loads, until
 * other data is assigned.
 */
#include "features/shop/shop_element.h"

#include "core/data/events/game_events.h"
#include "core/data/items/decorations.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/values/current_event.h"
#include "economy/ads/rewarded_videos.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "economy/views/nkind_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/shop/shop_dialog.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/hints/item_hints.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr float kPictureSize = 128;
/// How far into the card's content the info button on its corner reaches.
constexpr float kInfoClearance = 38;

/// Gives the info button the tooltip of the card that it sits on.
class CardKind final : public Component, public IKindable {
public:
    explicit CardKind(const IKindable& card) : m_Card(card) {}
    // Asks the card at each call instead of keeping a copy, so the tooltip follows the offer when
    // the card is filled again.
    std::string GetKind() const override { return m_Card.GetKind(); }

private:
    // Not owned: the card must outlive this component, which holds as it sits on a node below the
    // card's own.
    const IKindable& m_Card;
};

// Looks the part up by the name it was given in the layout, so renaming a part there means
// changing the lookup too.
template <class T>
T& PartOf(const Node& node, std::string_view name) {
    return Element::Part<T>(Element::Below(node, name));
}

/// A small plate with a picture and a number, for the comfort or the energy that an item gives.
Element Bonus(std::string_view sprite, std::string name) {
    // The label's name is derived from the plate's: "Comfort" gives "ComfortText", which Template
    // looks up. The plate is what starts hidden, so showing the bonus means activating the label's
    // parent.
    return Plate(Picture(sprite, 40), Text(kNameText.Sized(34).OnOneLine()).Named(name + "Text"))
        .Named(std::move(name))
        .Hidden();
}

// Null for a row of another type, so callers test the result before using it.
const Data::ShopTreasureItem* AsTreasure(const Data::StorageItem& row) {
    return dynamic_cast<const Data::ShopTreasureItem*>(&row);
}

}  // namespace

ElementTemplate ShopDialogElement::Template(std::function<void(const ShopDialogElementData&)> onChosen) {
    const Element face =
        Tappable(Tile(Row(Text(kNameText.Sized(34)).Named("Name").Wide())
                          // Clear of the info button on the card's corner, and still in the middle.
                          .Padded({.left = kInfoClearance, .right = kInfoClearance})
                          .Named("Top")
                          .Wide(),
                      Picture(kPictureSize)
                          .Named("Icon")
                          .Corner(Spot::kBottomRight, Text(kCaptionText.Sized(38)).Named("Quantity").Hidden())
                          .Corner(Spot::kBottomLeft, Picture("glyph_lock", kIconSize).Named("Lock").Hidden())
                          .Corner(Spot::kTopLeft, Picture(kIconSize).Named("EventIcon").Hidden()),
                      Row(Bonus("comfort", "Comfort"), Bonus("energy", "Energy")), Spacer(),
                      Text(kNoteText).Named("Aux").Wide().Hidden(),
                      Views::PriceButton().Named("PriceView").Hidden(),
                      TextButton(Hue::Blue).Named("Watch").Hidden())
                     .Gap(kSmallGap / 2)
                     .Fill())
            .Corner(Spot::kTopRight, IconButton("glyph_info").Named("Info").Width(kTapSize).Height(kTapSize))
            .Corner(Spot::kTopLeft, Badge().Named("Sale").Hidden())
            .Named("Face");
    // Runs on the built node, when the named parts exist to be found. The handler is captured by
    // value, so each card keeps its own copy.
    const auto build = Column(face.Fill()).Padded(Padding::All(kMargin)).Fill().Then([onChosen](Node& node) {
        Parts parts;
        parts.icon = PartOf<Image>(node, "Icon");
        parts.nameText = PartOf<Label>(node, "Name");
        parts.priceView = PartOf<Views::PriceView>(node, "PriceView");
        parts.lockImage = Element::Below(node, "Lock");
        parts.auxiliaryText = PartOf<Label>(node, "Aux");
        parts.quantityText = PartOf<Label>(node, "Quantity");
        parts.comfortPointsText = PartOf<Label>(node, "ComfortText");
        parts.m_EnergyText = PartOf<Label>(node, "EnergyText");
        parts.m_WatchRewardedVideoPanel = PartOf<ButtonView>(node, "Watch");
        parts.m_InfoButton = Element::Below(node, "Info");
        parts.m_ElementControl = Element::Below(node, "Face").Require<Button>();
        parts.m_EventIcon = PartOf<Image>(node, "EventIcon");
        parts.m_SaleLabel = Element::Below(node, "Sale");
        // The caption is the same for every offer, so it is set once here and AssignData only
        // shows or hides the badge.
        PartOf<BadgeView>(node, "Sale").SetText(Lang::GetString("shop_sale"));
        // The parts are moved into the card here, so the lines below reach them through
        // card.m_Parts and not through the local.
        auto& card = node.Add<ShopDialogElement>(std::move(parts), onChosen);
        Node& info = *card.m_Parts.m_InfoButton;
        info.Add<CardKind>(card);
        info.Add<HintController>();
        // All three buttons go through Choose, so making the face not interactable stops the price
        // and watch buttons as well.
        card.m_Parts.m_ElementControl->evClicked.Connect(card, [&card] { card.Choose(); });
        card.m_Parts.priceView->GetNode().FindInChildren<Button>()->evClicked.Connect(
            card, [&card] { card.Choose(); });
        Element::Part<Button>(card.m_Parts.m_WatchRewardedVideoPanel->GetNode())
            .evClicked.Connect(card, [&card] { card.Choose(); });
    });
    return {build, kSize, "ShopCard"};
}

// The names "Icon" and "Amount" are searched for below this plate's own node, so several plates
// can use them side by side. The sprite only sets the picture; the view is given no kind here.
Element ShopDialogElement::Money(std::string_view sprite, std::string name) {
    return Plate(Picture(sprite, 52).Named("Icon"), Text(kNameText.OnOneLine()).Named("Amount"))
        .Named(std::move(name))
        .Then([](Node& node) {
            node.Add<Views::NKindView>(PartOf<Image>(node, "Icon"), PartOf<Label>(node, "Amount"));
        });
}

std::string ShopDialogElement::GetKind() const {
    return Data().ElementKind();
}

// The face button's own flag is the single record of whether the card can be chosen; AssignData
// and UpdateRewardedVideoAvailability set it.
bool ShopDialogElement::IsChoosable() const {
    return m_Parts.m_ElementControl->IsInteractableSelf();
}

// Locked and held cards stay interactable, so their offers reach the handler too. An empty handler
// is skipped, since calling it would throw.
void ShopDialogElement::Choose() {
    if (!IsChoosable() || !m_OnChosen) return;
    m_OnChosen(Data());
}

// The order of the checks decides what shows: an unmet requirement hides the held count, and a
// held count hides the price. The item must not be null.
void ShopDialogElement::AssignData(const ShopDialogElementData& data) {
    SetData(data);
    const Data::StorageItem& row = *data.item;
    const std::string kind = data.ElementKind();
    GetNode().SetName(kind);

    // A card may still show its former offer, and the branches below mostly switch parts on, so
    // the optional ones are first put back to their defaults.
    m_Parts.quantityText->GetNode().SetActive(false);
    m_Parts.auxiliaryText->GetNode().SetActive(false);
    m_Parts.priceView->GetNode().SetActive(false);
    m_Parts.lockImage->SetActive(false);
    m_Parts.m_SaleLabel->SetActive(false);
    m_Parts.m_EventIcon->GetNode().SetActive(false);
    m_Parts.m_WatchRewardedVideoPanel->GetNode().SetActive(false);
    m_Parts.m_InfoButton->SetActive(true);
    m_Parts.m_ElementControl->SetInteractable(true);
    m_Parts.icon->SetColor(Color::White());
    // Without this, a card that held a video would go on reacting to loaded ads and overwrite the
    // quantity of its new offer.
    m_AdLoaded.Disconnect();

    const bool isVideo = row.type == Data::ItemType::RewardedVideo;
    const IGameEvent* gameEvent = CurrentEvent();
    if (!isVideo) {
        // A pack of a currency, such as coins, may have a picture and a name of its own, so that packs of one
        // kind differ by more than their count.
        const bool ownLook = AsTreasure(row) && row.kind != kind && Images::IsImagePresent(row.kind);
        Images::GetImage(m_Parts.icon, ownLook ? row.kind : kind);
        // The picture and the name fall back separately: a pack with its own picture but no text
        // under its own kind keeps the picture and takes the shared name.
        m_Parts.nameText->SetText(Lang::GetString(ownLook && Lang::IsKey(row.kind) ? row.kind : kind));
        // The icon's name comes from the running event, which may be null, so both conditions are
        // needed.
        if (row.IsEventItem() && gameEvent) {
            m_Parts.m_EventIcon->GetNode().SetActive(true);
            Images::GetImage(m_Parts.m_EventIcon, ShopDialog::EventIconDefault(*gameEvent));
        }
    }
    // A single piece shows no count; a pack of 5 shows "x5".
    if (const auto* treasure = AsTreasure(row); treasure && treasure->meta.count > 1) {
        m_Parts.quantityText->SetText(fmt::format("x{0}", treasure->meta.count));
        m_Parts.quantityText->GetNode().SetActive(true);
    }
    UpdateDecorPoints(row);
    // Must follow the reset above, as it hides the info button that the reset shows.
    UpdateEnergyLabel(row);

    // Only the first unmet requirement is described, however many there are. The dimmed picture is
    // restored by the reset at the next assignment.
    if (const std::vector<Requirement> unmet = Requirement::TestRequirements(row.requirements);
        !unmet.empty()) {
        m_Parts.auxiliaryText->SetText(unmet.front().GetDesc());
        m_Parts.auxiliaryText->GetNode().SetActive(true);
        m_Parts.lockImage->SetActive(true);
        m_Parts.icon->SetColor(Color::White().WithAlpha(0.5f));
        return;
    }

    const auto& player = Player::Instance();
    const bool stocked = row.type == Data::ItemType::Tile || row.type == Data::ItemType::Decor ||
                         row.type == Data::ItemType::Food || row.type == Data::ItemType::Plant ||
                         row.kind.starts_with("fe_");
    // The player is tested before the storage is read, and without one the count is 0. Holding 3
    // of a stocked kind shows that number in place of the price.
    if (const int held = player && stocked ? player->GetStorage().GetValue(row.kind) : 0; held > 0) {
        m_Parts.auxiliaryText->SetText(
            Lang::GetPatternString("item_in_storage", "__VALUE__", std::to_string(held), false));
        m_Parts.auxiliaryText->GetNode().SetActive(true);
        return;
    }

    if (!isVideo) {
        const Price price = row.GetPrice(gameEvent);
        m_Parts.priceView->SetPrice(price, data.discountedPrice);
        m_Parts.priceView->GetNode().SetActive(true);
        // A discount that changes nothing, say 100 to 100, gets no sale badge.
        m_Parts.m_SaleLabel->SetActive(data.discountedPrice && *data.discountedPrice != price);
        return;
    }

    // The cast is unchecked and relies on the row's type tag matching its class.
    const auto& video = static_cast<const Data::RewardedVideo&>(row);
    m_Parts.m_WatchRewardedVideoPanel->GetNode().SetActive(true);
    m_Parts.m_InfoButton->SetActive(false);
    Images::GetImage(m_Parts.icon, video.reward.kind);
    m_Parts.nameText->SetText(fmt::format("<size=120%>+{0}</size>", video.reward.count));
    m_Parts.quantityText->GetNode().SetActive(true);
    UpdateRewardedVideoAvailability();
    if (const auto& videos = Port<RewardedVideos>::Get()) {
        // Ads for other targets are ignored. An exception is caught and reported here, so a
        // failing card does not disturb whoever raised the event.
        m_AdLoaded = videos->evRewardedVideoAdLoaded().Connect(*this, [this](RewardedVideoTarget target) {
            if (target != RewardedVideoTarget::Energy_60) return;
            try {
                UpdateRewardedVideoAvailability();
            } catch (const std::exception&) {
                Corvane::ReportError("ADS", "ShopDialog -> UpdateRewarededVideoAvailability",
                                     std::current_exception());
            }
        });
    }
}

// The row must both carry comfort and be a decoration or a tile. The parent is switched either
// way, so a plate left from the former offer disappears.
void ShopDialogElement::UpdateDecorPoints(const Data::StorageItem& row) {
    const auto* comfort = dynamic_cast<const Data::IComfort*>(&row);
    const bool shown = comfort && (row.type == Data::ItemType::Decor || row.type == Data::ItemType::Tile);
    m_Parts.comfortPointsText->GetNode().Parent()->SetActive(shown);
    if (shown) m_Parts.comfortPointsText->SetText(fmt::format("+{0}", comfort->comfort));
}

// Food with another effect shows no plate and keeps its info button.
void ShopDialogElement::UpdateEnergyLabel(const Data::StorageItem& row) {
    const auto* food = dynamic_cast<const Data::FoodItem*>(&row);
    const bool shown = food && food->effect.kind == "energy_inc";
    m_Parts.m_EnergyText->GetNode().Parent()->SetActive(shown);
    if (!shown) return;
    m_Parts.m_InfoButton->SetActive(false);
    m_Parts.m_EnergyText->SetText(fmt::format("+{0}", food->effect.count));
}

// With a limit of 3, two videos watched and an ad loaded give "2/3" and a live button; a third
// gives "3/3" and disables it. Without the video service the card reads "0/3" and is disabled.
void ShopDialogElement::UpdateRewardedVideoAvailability() {
    const auto& videos = Port<RewardedVideos>::Get();
    const int count = videos ? videos->GetTodaysRewardsAmount(RewardedVideoTarget::Energy_60) : 0;
    m_Parts.quantityText->SetText(fmt::format("{0}/{1}", count, ShopDialog::RewardedVideosPerDayLimit));
    const bool available = count < ShopDialog::RewardedVideosPerDayLimit && videos &&
                           videos->IsAdLoaded(RewardedVideoTarget::Energy_60);
    m_Parts.m_WatchRewardedVideoPanel->SetCaption(Lang::GetString(available ? "bt_watch" : "not_available"));
    // Disabling the face too makes IsChoosable false, so a tap beside the watch button does
    // nothing either.
    m_Parts.m_ElementControl->SetInteractable(available);
    Element::Part<Button>(m_Parts.m_WatchRewardedVideoPanel->GetNode()).SetInteractable(available);
}

}  // namespace quoffles
