/*
 * Shows a trade with its one or two rewards and its price in kcal, and carries out the player's
 * answer. Open refuses an incomplete request, and Show stores the offer before the panel appears.
 * BuildCard lays out the card and binds its parts to handles, and UpdateContext fills those
 * handles from the stored offer and the player's present kcal, so the card must be built before it
 * runs. OnBuyOffer hands the same offer and rewards to TravelOffers, closes on success and
 * refreshes the card on failure.
 */
#include "features/trader/travel_offer_dialog.h"

#include <fmt/format.h>

#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

constexpr float kRewardPicture = 200;
constexpr float kStrikeThickness = 5;

// Without a player the card shows 0 rather than failing.
int PlayerKcal() {
    const auto& player = Player::Instance();
    return player ? player->Kcal().Value() : 0;
}

/// An amount of kcal with its picture.
ui::Element KcalAmount(std::string name, Handle<Label>& label,
                       const ui::TextStyle& style = ui::kHeadingText) {
    using namespace ui;
    // The "0" only holds the place until UpdateContext writes the amount through the bound label.
    return Row(Picture(Kinds::kKcal), Verbatim("0", style).Named(std::move(name)).Bind(label))
        .Gap(kSmallGap / 2);
}

}  // namespace

// ---- A reward

ui::Element TravelOfferElement::Template(std::string name) {
    using namespace ui;
    // The sprite name is captured as a view and used when the node is built, so it must refer to
    // text that lasts, as the literals below do.
    const auto background = [](const char* node, std::string_view sprite, bool hidden) {
        const Element element = Element(node, [sprite](Node& at) { AddBackground(at, sprite); }).Fill();
        return hidden ? element.Hidden() : element;
    };
    // FindParts looks these parts up by the names "Icon", "Reward" and "Count", so a name changed
    // here must change there too.
    const Element face =
        Column(Picture(kRewardPicture).Named("Icon"), Text(kNameText.OnOneLine()).Named("Reward").Wide(),
               Verbatim("", kHeadingText).Named("Count"))
            .Gap(kSmallGap)
            .Padded({kGap, kGap, kGap, kGap})
            .Fill();
    return Layers(background("Background", "tile", false), background("BackgroundRare", "tile_rare", true),
                  face)
        .Named(std::move(name))
        .Share()
        .Then([](Node& node) { node.Add<TravelOfferElement>(); });
}

void TravelOfferElement::Wake() {
    FindParts();
}

void TravelOfferElement::FindParts() {
    // m_Background stands for all five handles: once it is set, later calls return at once. That
    // lets Wake, AssignData and SetRare each call this in whatever order they come.
    if (m_Background) return;
    Node& node = GetNode();
    m_Background = ui::Element::Below(node, "Background").Require<Image>();
    m_BackgroundRare = ui::Element::Below(node, "BackgroundRare").Require<Image>();
    m_RewardIcon = ui::Element::Part<Image>(ui::Element::Below(node, "Icon"));
    m_RewardLabel = ui::Element::Part<Label>(ui::Element::Below(node, "Reward"));
    m_CountLabel = ui::Element::Part<Label>(ui::Element::Below(node, "Count"));
}

void TravelOfferElement::AssignData(const NKind& data) {
    FindParts();
    SetData(data);
    // The kind serves as both the text key and the picture's name. A count of 3 reads "x3".
    m_RewardLabel->SetText(Lang::GetString(data.kind));
    Images::GetImage(m_RewardIcon, data.kind);
    m_CountLabel->SetText(fmt::format("x{0}", data.count));
}

void TravelOfferElement::SetRare(bool rare) {
    FindParts();
    // The two backgrounds switch together, so exactly one is seen.
    m_BackgroundRare->GetNode().SetActive(rare);
    m_Background->GetNode().SetActive(!rare);
}

bool TravelOfferElement::IsRare() const {
    // Unlike the setters this does not look up the parts, so Wake, AssignData or SetRare must have
    // run before it.
    return m_BackgroundRare->GetNode().IsActiveSelf();
}

// ---- The dialog

void TravelOfferDialog::Open(const ShowTravelOfferDialog& request) {
    // An empty reward list is refused like a missing service, since there would be nothing to
    // trade for. If both are absent, the log names only the offers.
    if (!request.offers || request.rewards.empty()) {
        Log::Error("null {0}, this={1}", request.offers ? "rewards" : "offers", "TravelOfferDialog");
        return;
    }
    Show(*request.offers, request.offer, request.rewards);
}

void TravelOfferDialog::Show(TravelOffers& offers, const TravelOffer& offer, std::vector<NKind> rewards) {
    // A second request is dropped while the dialog is open, so the offer cannot change under the
    // player's finger. The fields are set before the base Show because UpdateContext reads them.
    if (IsOpen()) return;
    m_Offers = &offers;
    m_Offer = offer;
    m_OfferRewards = std::move(rewards);
    SwipePanelDialog::Show();
}

void TravelOfferDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    // Layers give the line the old amount's box, and it keeps to the middle of it.
    const Element strike = Column(Element("Strike", [](Node& node) { node.Add<Image>(kRedInk); })
                                      .Height(kStrikeThickness)
                                      .Bind(m_Strike))
                               .Align({0.5f, 0.5f});
    // The amount and the line through it are bound as one node, so UpdateContext shows or hides
    // both with a single call.
    const Element oldPrice =
        Layers(KcalAmount("KCalCostOld", m_KCalCostOld, kNameText.In(kFadedLook)), strike)
            .Named("OldPrice")
            .Bind(m_OldPrice);
    card.Title("trade_title")
        .Body(Text(kBodyText).Named("Desc").Bind(m_DescLabel).Wide(),
              Row(TravelOfferElement::Template("Reward1").Bind(m_OfferElement),
                  TravelOfferElement::Template("Reward2").Bind(m_OfferElement2))
                  .Gap(kGap)
                  .Wide(),
              Row(Plate(Text("trade_kcal_have", kNameText), KcalAmount("KCalAvailable", m_KCalAvaliable))
                      .Named("Have"),
                  Spacer(),
                  Plate(Text("trade_price", kNameText), oldPrice, KcalAmount("KCalCost", m_KCalCost))
                      .Named("Price"))
                  .Gap(kGap)
                  .Wide(),
              Row(TextButton("bt_reject", Hue::Red)
                      .Named("Reject")
                      .Bind(m_Reject)
                      .OnClick(*this, [this] { OnRejectOffer(); })
                      .Share(),
                  TextButton("bt_trade")
                      .Named("Buy")
                      .Bind(m_Buy)
                      .OnClick(*this, [this] { OnBuyOffer(); })
                      .Share())
                  .Gap(kGap)
                  .Wide());
}

void TravelOfferDialog::UpdateContext() {
    m_Reject->SetCaption(Lang::GetString("bt_reject"));
    m_Buy->SetCaption(Lang::GetString("bt_trade"));
    const bool rare = m_Offer.isRareOffer;
    // Open never lets an empty list through, but Show is public and takes the list as it comes.
    if (!m_OfferRewards.empty()) m_OfferElement->AssignData(m_OfferRewards.front());
    m_OfferElement->SetRare(rare);
    const bool two = m_OfferRewards.size() > 1;
    m_OfferElement2->GetNode().SetActive(two);
    // The second element is always built and merely hidden for a single reward. The test also
    // guards the index 1 below.
    if (two) {
        m_OfferElement2->AssignData(m_OfferRewards[1]);
        m_OfferElement2->SetRare(rare);
    }
    // Read once, so that the kcal held and a discounted price show the same number.
    const int kcal = PlayerKcal();
    m_KCalAvaliable->SetText(fmt::format("{0}", kcal));
    m_OldPrice->SetActive(m_Offer.isDiscount);
    // A discount asks for what the player holds. With a cost of 500 and 320 kcal in hand, the card
    // shows 500 struck out and 320 beside it; without a discount it shows just 500.
    if (m_Offer.isDiscount) {
        m_KCalCostOld->SetText(fmt::format("{0}", m_Offer.kcalCost));
        // Across the picture and the amount of the old price.
        const float width = ui::kIconSize + ui::kSmallGap / 2 + m_KCalCostOld->MeasureWidth().preferred;
        m_Strike->SetHint(kHorizontal, {.min = width, .preferred = width});
        m_KCalCost->SetText(fmt::format("{0}", kcal));
    } else {
        m_KCalCost->SetText(fmt::format("{0}", m_Offer.kcalCost));
    }
    // The upper bound is exclusive, hence the + 1: the draw gives 1 to 4, for "trade_desc1" to
    // "trade_desc4". Each refresh draws again, so the text may change while the dialog is open.
    const int description = Service<Random>().Range(1, kDescriptions + 1);
    m_DescLabel->SetText(Lang::GetString(fmt::format("trade_desc{0}", description)));
}

void TravelOfferDialog::OnBuyOffer() {
    // A click that arrives when the dialog is not open must not buy anything.
    if (!IsOpen() || !m_Offers) return;
    try {
        m_Offers->BuyOffer(m_Offer, m_OfferRewards);
    } catch (const std::exception& error) {
        // Nothing has been paid: the player may still reject the trade.
        Log::Error("{}", error.what());
        // Reads the player's kcal again, so the card shows the present amounts for another try.
        UpdateContext();
        return;
    }
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX("travel_reward");
    Close();
}

}  // namespace quoffles
