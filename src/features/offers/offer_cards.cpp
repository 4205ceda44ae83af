/*
 * Builds the cards on which an offer is sold and fills them from their data: a card of infinite
 * energy, and a pack whose cards show one item, several items or clothes. Each Template makes an
 * element tree with named parts, adds the view in its Then step and binds the parts by those
 * names. Draw writes the current data into the parts; for a whole unit it also sets the price and
 * plays the clip of its state. When the purchasing clip ends, its event makes the unit refresh
 * itself as Purchased.
 */
#include "features/offers/offer_cards.h"

#include <cmath>

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "economy/views/view_elements.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/hud/avatar/avatar_3d.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::Offers {
namespace {

using namespace ui;

constexpr float kCardIcon = 150;
constexpr float kContentIcon = 110;
constexpr float kManyIcon = 72;
// The length of the purchasing clip: the swell peaks at 0.4 of it, 0.24 seconds in, and the event
// that completes the purchase fires at its end.
constexpr float kPurchasingSeconds = 0.6f;
/// The price under a pack's cards upright, and beside them on its side.
constexpr float kFullWidth = 800;
constexpr float kSideWidth = 420;
// Fired by the purchasing clip and matched by name in AddStateAnimator. The animator's state
// "purchased" has the same text but is a separate thing.
constexpr std::string_view kPurchasedEvent = "purchased";
/// The picture of infinite energy is its kind's.
constexpr std::string_view kEnergyInfiniteIcon = "energy_infinite";
/// The better seedbed is shown as the seedbed itself.
constexpr std::string_view kGoodSeedbed = "sb_seedbed_extra";
constexpr std::string_view kSeedbed = "sb_seedbed";

// Looks a part up by its name below `root`, so a name given in a Template and the one asked for
// here must be changed together.
template <class T>
Handle<T> PartOf(const Node& root, std::string_view name) {
    return Element::Part<T>(Element::Below(root, name));
}

/// The old price struck through over the buy button, which reads the new one in two parts, and the mark of
/// a purchase in its place once bought.
Element PriceAndBuy() {
    // The two labels are named by their place in reading order, not by what they hold; ShowPrice
    // decides which half of the price goes into which.
    const Element buy =
        ButtonOf(Hue::Green, Text(kCaptionText).Named("PriceFirst"), Text(kCaptionText).Named("PriceSecond"))
            .Named("Buy")
            .Wide();
    // It shares one place with the button and starts hidden; ShowPrice then shows exactly one of
    // the two.
    const Element bought =
        Row(Picture("glyph_check", kIconSize), Text("sale_group_purchased", kHeadingText.In(kGreenLook)))
            .Gap(kSmallGap)
            .Named("Purchased")
            .Hidden();
    return Column(Row(Text(kNoteText.OnOneLine()).Named("OldPrice").Then(Views::AddStrike),
                      Badge().Named("Discount"))
                      .Gap(kSmallGap),
                  Layers(buy, bought).Named("BuyPlace").Wide())
        .Gap(kSmallGap / 2);
}

struct PriceParts {
    Handle<Label> oldPrice;
    /// The two parts of the new price, in the order they are read.
    Handle<Label> first;
    Handle<Label> second;
    Handle<Button> buy;
    Handle<Node> bought;
    Handle<ui::BadgeView> discount;
};

// The parts are looked up on each use, when the click is bound and on every Draw, so the views
// keep no handles to them.
PriceParts FindPriceParts(const Node& node) {
    return {.oldPrice = PartOf<Label>(node, "OldPrice"),
            .first = PartOf<Label>(node, "PriceFirst"),
            .second = PartOf<Label>(node, "PriceSecond"),
            .buy = PartOf<Button>(node, "Buy"),
            .bought = Element::Below(node, "Purchased"),
            .discount = PartOf<ui::BadgeView>(node, "Discount")};
}

/// The store's texts are shown as they stand, never read as markup.
void ShowPrice(const PriceParts& parts, const OfferPrice& price, StateType state) {
    parts.oldPrice->SetText(EscapeMarkup(price.OldLocalizedPrice));
    // With the parts "4.99" and "$", CurrencyFirst puts "$" in the first label and "4.99" in the
    // second; without it they read "4.99" and then "$".
    const std::string& first =
        price.CurrencyFirst ? price.NewLocalizedPricePart2 : price.NewLocalizedPricePart1;
    const std::string& second =
        price.CurrencyFirst ? price.NewLocalizedPricePart1 : price.NewLocalizedPricePart2;
    parts.first->SetText(EscapeMarkup(first));
    parts.second->SetText(EscapeMarkup(second));
    // An empty part has its label switched off instead of standing as a blank in the button.
    parts.first->GetNode().SetActive(!first.empty());
    parts.second->GetNode().SetActive(!second.empty());
    parts.discount->SetText(EscapeMarkup(price.NewPriceDiscountPctText));
    const bool purchased = state == StateType::Purchased;
    // During Purchasing the button stays in sight but takes no press, so the same purchase is not
    // started twice. The mark replaces it only at Purchased; an Unset state also leaves a button
    // that cannot be pressed.
    parts.buy->GetNode().SetActive(!purchased);
    parts.buy->SetInteractable(state == StateType::Available);
    parts.bought->SetActive(purchased);
}

/// The unit swells and settles while its purchase is shown, and then says it is done.
void AddStateAnimator(Node& node, OfferUnitView& unit, Handle<Animator>& animator) {
    Animator& states = node.Add<Animator>();
    // A handle, tested at each step, because the clips keep it beyond this call.
    const Handle<Node> target(node);
    const auto scale = [target](float s) {
        if (target) target->SetScale({s, s});
    };
    // The two resting states write the scale 1 as well, so that leaving the purchasing clip
    // halfway does not leave the unit enlarged.
    states.AddState("available", AnimationClip(0.1f).Track<float>({{0, 1}}, scale))
        .AddState("purchasing", AnimationClip(kPurchasingSeconds)
                                    .Track<float>({{0, 1},
                                                   {kPurchasingSeconds * 0.4f, 1.12f, Ease::OutBack},
                                                   {kPurchasingSeconds, 1}},
                                                  scale)
                                    .Event(kPurchasingSeconds, std::string(kPurchasedEvent)))
        .AddState("purchased", AnimationClip(0.1f).Track<float>({{0, 1}}, scale));
    // The node owns the connection, and in both Templates the unit is a component of that same
    // node; this is what allows the lambda to hold the unit by reference.
    states.evEvent.Connect(node, [&unit](const std::string& name) {
        if (name == kPurchasedEvent) unit.AnimCall_OnPurchasingAnimCompleted();
    });
    animator = states;
}

void PlayState(Animator& animator, const OfferUnitView& unit) {
    const std::string state = unit.GetStateName();
    // An Unset state has no clip: the animator is left as it was, after one error from
    // GetStateName and one from here.
    if (state.empty()) {
        Log::Error("null or empty stateName");
        return;
    }
    animator.Play(state, 0);
}

}  // namespace

// The names must match the states added in AddStateAnimator. Unset, or a value outside the enum,
// falls through to an empty name, which GetStateName and PlayState report as an error.
std::string_view StateName(StateType state) {
    switch (state) {
        case StateType::Available:
            return "available";
        case StateType::Purchasing:
            return "purchasing";
        case StateType::Purchased:
            return "purchased";
        case StateType::Unset:
            break;
    }
    return "";
}

std::string OfferUnitView::GetStateName() const {
    const std::string_view name = StateName(Unit().StateType);
    if (name.empty()) Log::Error("unexpected {0}='{1}'", "stateType", static_cast<int>(Unit().StateType));
    return std::string(name);
}

// Joins a freshly built tree to its unit: the animator with its states, and the click on the buy
// button, whose connection belongs to `owner`. Call it once for a node, after the view has been
// added; a second call would make one click run the callback twice.
void OfferUnitView::BindUnit(Node& node, const Object& owner, std::function<void()> onBuy) {
    const PriceParts price = FindPriceParts(node);
    AddStateAnimator(node, *this, m_Animator);
    price.buy->evClicked.Connect(owner, std::move(onBuy));
}

// ---- The energy card

std::string EnergyCardView::DurationValue(int seconds) {
    // Hours with up to three decimals and no trailing zeros: 5400 seconds give 1.500 and end as
    // 1.5, while 100 seconds give 0.028.
    const float hours = static_cast<float>(seconds) / 3600.0f;
    std::string text = fmt::format("{:.3f}", hours);
    while (text.back() == '0') text.pop_back();
    // The point has stopped the loop above, so the zeros of whole hours survive: 36000 seconds go
    // from 10.000 through "10." to 10, and zero seconds end as 0.
    if (text.back() == '.') text.pop_back();
    return text;
}

Element EnergyCardView::Template(std::function<void(EnergyCardView&)> onBuy) {
    // Both sets of clocks lie in one place, and Draw shows one of them by IsShowManyTimerIcons.
    const Element clocks = Layers(Picture("glyph_clock", kIconSize).Named("FewTimerIcons"),
                                  Row(Picture("glyph_clock", kIconSize), Picture("glyph_clock", kIconSize),
                                      Picture("glyph_clock", kIconSize))
                                      .Named("ManyTimerIcons")
                                      .Hidden());
    return Tile(Layers(Picture(kEnergyInfiniteIcon, kCardIcon).Named("Icon")).Named("Art"),
                Text(kNameText.OnOneLine()).Named("Name"),
                Row(Text(kPrizeText.OnOneLine()).Named("DurationValue"),
                    Text(kHeadingText.OnOneLine()).Named("DurationPostfix"))
                    .Gap(kSmallGap),
                clocks, PriceAndBuy().Wide())
        .Gap(kSmallGap)
        .Share()
        .Named("EnergyCard")
        .Then([onBuy = std::move(onBuy)](Node& node) {
            EnergyCardView& card = node.Add<EnergyCardView>();
            card.m_FewTimerIcons = Element::Below(node, "FewTimerIcons");
            card.m_ManyTimerIcons = Element::Below(node, "ManyTimerIcons");
            card.m_NameText = PartOf<Label>(node, "Name");
            card.m_DurationValueText = PartOf<Label>(node, "DurationValue");
            card.m_DurationPostfixText = PartOf<Label>(node, "DurationPostfix");
            // The card owns the connection whose lambda refers to it. An empty callback is
            // allowed, and a click then does nothing.
            card.BindUnit(node, card, [&card, onBuy] {
                if (onBuy) onBuy(card);
            });
        });
}

void EnergyCardView::Draw() {
    const EnergyCardData& data = CurData();
    m_FewTimerIcons->SetActive(!data.IsShowManyTimerIcons);
    m_ManyTimerIcons->SetActive(data.IsShowManyTimerIcons);
    m_NameText->SetText(Lang::GetString("infinite_energy"));
    m_DurationValueText->SetText(DurationValue(data.Duration));
    m_DurationPostfixText->SetText(Lang::GetTimeString(data.Duration / 3600, Lang::TimeType::Hour));
    ShowPrice(FindPriceParts(GetNode()), data.Price, data.StateType);
    PlayState(*m_Animator, *this);
}

// Reached through the event at the end of the purchasing clip. It changes a copy and passes it to
// Refresh, so that the price block and the animation take the new state together; only the view's
// own data changes here.
void EnergyCardView::AnimCall_OnPurchasingAnimCompleted() {
    EnergyCardData data = CurData();
    data.StateType = StateType::Purchased;
    Refresh(std::move(data));
}

// ---- Contents

std::string OneItemContent::NameKey() const {
    // Only the name is exchanged: Draw still asks for the picture by the item's own kind.
    return Item.kind == kGoodSeedbed ? std::string(kSeedbed) : Item.kind;
}

Element OneItemCardContentView::Template(Parts parts) {
    // On its side the icon is three quarters of its upright size, 82.5 instead of 110.
    const ByOrientation<float> icon{kContentIcon, kContentIcon * 0.75f};
    return Column(Layers(Picture("offer_card_plain", icon).Named("StaticBaseIcon").Hidden(),
                         Picture("offer_card_cool", icon).Named("StaticCoolIcon").Hidden(),
                         Picture(icon).Named("DynamicIcon")),
                  Text(kNoteText.In(kInkLook)).Named("Name"), Text(kHeadingText.OnOneLine()).Named("Count"),
                  Text(kNameText.In(kGreenLook).OnOneLine()).Named("DecorPoints"))
        .Gap(kSmallGap / 2)
        .Named("OneItem")
        .Then([parts](Node& node) {
            OneItemCardContentView& view = node.Add<OneItemCardContentView>();
            view.m_Parts = parts;
            view.m_DynamicIcon = PartOf<Image>(node, "DynamicIcon");
            view.m_StaticBaseIcon = Element::Below(node, "StaticBaseIcon");
            view.m_StaticCoolIcon = Element::Below(node, "StaticCoolIcon");
            view.m_NameText = PartOf<Label>(node, "Name");
            view.m_CountText = PartOf<Label>(node, "Count");
            view.m_DecorPointsText = PartOf<Label>(node, "DecorPoints");
            // Parts that this content does without are switched off here once, and Draw passes
            // over them by the same flags. The static icons are hidden from the start instead,
            // because Draw may show either of them.
            view.m_DynamicIcon->GetNode().SetActive(parts.m_HasDynamicIcon);
            view.m_NameText->GetNode().SetActive(parts.m_HasNameText);
            view.m_CountText->GetNode().SetActive(parts.m_HasCountText);
            view.m_DecorPointsText->GetNode().SetActive(parts.m_HasDecorPointsText);
        });
}

void OneItemCardContentView::Draw() {
    const OneItemContent& data = CurData();
    if (m_Parts.m_HasDynamicIcon) Images::GetImage(m_DynamicIcon, data.Item.kind);
    // The optional has three cases: no value hides both static icons, false shows the base one and
    // true the cool one.
    const bool cool = data.IsShowStaticCoolIcon.value_or(false);
    if (m_Parts.m_HasStaticBaseIcon)
        m_StaticBaseIcon->SetActive(data.IsShowStaticCoolIcon.has_value() && !cool);
    if (m_Parts.m_HasStaticCoolIcon)
        m_StaticCoolIcon->SetActive(data.IsShowStaticCoolIcon.has_value() && cool);
    if (m_Parts.m_HasNameText) m_NameText->SetText(Lang::GetString(data.NameKey()));
    if (m_Parts.m_HasCountText) m_CountText->SetText(std::to_string(data.Item.count));
    // 25 points read "+25"; without a value the line reads "+0".
    if (m_Parts.m_HasDecorPointsText)
        m_DecorPointsText->SetText(fmt::format("+{0}", data.DecorPoints.value_or(0)));
}

// The lists are keyed by the number of icons, from one to four. A view gets its own copy in
// Template, so a change to one view's placements does not reach the others.
const std::vector<ManyItemsCardContentView::IconsPlacement>& ManyItemsCardContentView::DefaultPlacements() {
    // In card units from the middle of the icons' place: a pair side by side, three in a triangle, four in a
    // square.
    static const std::vector<IconsPlacement> kPlacements = {
        {1, {{0, 0}}},
        {2, {{-32, 0}, {32, 0}}},
        {3, {{-34, -18}, {34, -18}, {0, 26}}},
        {4, {{-32, 26}, {32, 26}, {-32, -26}, {32, -26}}},
    };
    return kPlacements;
}

Element ManyItemsCardContentView::Template() {
    // One line for each item: a line shrinks rather than breaks a count from its name.
    return Column(Element("Icons")
                      .Width({kContentIcon * 1.3f, kContentIcon * 1.3f})
                      .Height({kContentIcon, kContentIcon * 0.8f}),
                  Text(kNoteText.In(kInkLook).OnOneLine()).Named("Names"))
        .Gap(kSmallGap / 2)
        .Named("ManyItems")
        .Then([](Node& node) {
            ManyItemsCardContentView& view = node.Add<ManyItemsCardContentView>();
            view.m_NamesText = PartOf<Label>(node, "Names");
            view.m_IconsContainer = Element::Below(node, "Icons");
            view.m_IconsPlacements = DefaultPlacements();
        });
}

std::vector<Vec2> ManyItemsCardContentView::GetPosArr() const {
    const int count = static_cast<int>(CurData().Items.size());
    for (const IconsPlacement& placement : m_IconsPlacements) {
        if (placement.m_IconsCount == count) return placement.m_Positions;
    }
    // No items at all, or five, match no placement. The empty list returned then makes
    // RefreshIcons put its icons in the middle, one over another.
    Log::Error("null {0} for Items.Count={1}", "iconsPlacement", count);
    return {};
}

void ManyItemsCardContentView::Draw() {
    std::string names;
    for (const NKind& item : CurData().Items) {
        // The break goes in front of each line but the first, so the text never ends with an empty
        // line.
        if (!names.empty()) names += '\n';
        // The translated name is escaped, so that a character of it that means something in markup
        // is shown as it stands; the count is a plain number and needs none.
        names += fmt::format("{0} {1}", item.count, EscapeMarkup(Lang::GetString(item.kind)));
    }
    m_NamesText->SetText(names);
    RefreshIcons();
}

void ManyItemsCardContentView::RefreshIcons() {
    // The old icons go at the end of the frame; until then they are hidden, so that nothing finds them.
    for (Node* child : m_IconsContainer->Children()) child->SetActive(false);
    m_IconsContainer->DestroyChildren();
    const std::vector<Vec2> positions = GetPosArr();
    const auto& items = CurData().Items;
    for (std::size_t k = 0; k < items.size(); ++k) {
        Node& icon = Picture(kManyIcon).Named("Icon").AddTo(*m_IconsContainer);
        Box& box = icon.Require<Box>();
        // The icon leaves the container's layout and hangs from its middle by its own middle, so
        // the placement's coordinates are offsets between the two centres.
        box.SetIgnoresLayout(true).SetAnchors(Spot::kCenter, Spot::kCenter).SetPivot(Spot::kCenter);
        box.SetAnchoredPosition(k < positions.size() ? positions[k] : Vec2{0, 0});
        Images::GetImage(Element::Part<Image>(icon), items[k].kind);
    }
}

Element HedgehogClothesCardContentView::Template() {
    return Element("Clothes")
        .Width({kContentIcon * 1.4f, kContentIcon * 1.1f})
        .Height({kContentIcon * 1.4f, kContentIcon * 1.1f})
        .Then([](Node& node) {
            HedgehogClothesCardContentView& view = node.Add<HedgehogClothesCardContentView>();
            // The root itself holds the avatar, which does not exist until the first Draw.
            view.m_AvatarContainer = node;
        });
}

void HedgehogClothesCardContentView::Draw() {
    // Made on the first Draw and kept for later ones. Each pack card carries a clothes view,
    // hidden unless needed, so making the avatar in Template would cost one for every card.
    if (!m_Avatar3D) {
        Avatar3D& avatar = Avatar3D::AddTo(*m_AvatarContainer);
        avatar.GetNode().Require<Box>().Stretch();
        // Turned a little, so that the clothes show their shape.
        avatar.SetCameraIncline();
        m_Avatar3D = avatar;
    }
    HedgehogClothes& clothes = m_Avatar3D->GetHedgehogClothes();
    // The avatar is reused, so without this the clothes of the earlier data would stay on beside
    // the new ones.
    clothes.ClearClothes();
    for (const NKind& item : CurData().Items) clothes.SetClothes(item.kind);
    m_Avatar3D->SetActive(true);
}

// ---- The pack

Element PackCardView::Template() {
    // Each content view is built in advance and hidden, and Draw picks one by the data. The names
    // given here are the ones looked up in the Then step below.
    const auto one = [](std::string name, OneItemCardContentView::Parts parts) {
        return OneItemCardContentView::Template(parts).Named(std::move(name)).Hidden();
    };
    using P = OneItemCardContentView::Parts;
    const Element contents =
        Layers(one("Gold", P{}), one("Coins", P{}), one("Decor", P{.m_HasDecorPointsText = true}),
               one("Seedbed", P{.m_HasStaticBaseIcon = true, .m_HasStaticCoolIcon = true}),
               one("Unknown", P{}), HedgehogClothesCardContentView::Template().Named("Clothes").Hidden(),
               ManyItemsCardContentView::Template().Named("ManyItems").Hidden())
            .Named("Contents");
    // The cards of a pack stand as tall as its tallest, their contents in the middle, as wide on its side as
    // upright, where a line of many items needs the room.
    return Tile(contents).Width(210).Tall().Align(Spot::kCenter).Named("PackCard").Then([](Node& node) {
        PackCardView& card = node.Add<PackCardView>();
        card.m_ContentsContainer = Element::Below(node, "Contents");
        card.m_GoldCardContentView = PartOf<OneItemCardContentView>(node, "Gold");
        card.m_CoinsCardContentView = PartOf<OneItemCardContentView>(node, "Coins");
        card.m_DecorCardContentView = PartOf<OneItemCardContentView>(node, "Decor");
        card.m_SeedbedCardContentView = PartOf<OneItemCardContentView>(node, "Seedbed");
        card.m_UnknownCardContentView = PartOf<OneItemCardContentView>(node, "Unknown");
        card.m_HedgehogClothesCardContentView = PartOf<HedgehogClothesCardContentView>(node, "Clothes");
        card.m_ManyItemsCardContentView = PartOf<ManyItemsCardContentView>(node, "ManyItems");
    });
}

void PackCardView::Draw() {
    // Everything is hidden first, so that a card refreshed with another kind of content does not
    // show both. A card without items stays blank.
    for (Node* child : m_ContentsContainer->Children()) child->SetActive(false);
    if (CurData().Items.empty()) return;
    // Only the first content is drawn; further ones in the list have no effect on the card.
    const CardContent& content = CurData().Items.front();
    if (const auto* many = std::get_if<ManyItemsContent>(&content)) {
        m_ManyItemsCardContentView->GetNode().SetActive(true);
        m_ManyItemsCardContentView->Refresh(*many);
    } else if (const auto* clothes = std::get_if<ClothesContent>(&content)) {
        m_HedgehogClothesCardContentView->GetNode().SetActive(true);
        m_HedgehogClothesCardContentView->Refresh(*clothes);
    } else {
        // Whatever the two tests above did not match must be a OneItemContent, or std::get throws;
        // a new type of content needs a branch of its own before this one.
        const auto& one = std::get<OneItemContent>(content);
        const std::string& kind = one.Item.kind;
        Handle<OneItemCardContentView> view;
        if (kind == Kinds::kGold) {
            view = m_GoldCardContentView;
        } else if (kind == Kinds::kCoins) {
            view = m_CoinsCardContentView;
        } else if (Kinds::IsDecor(kind)) {
            view = m_DecorCardContentView;
        } else if (Kinds::IsSeedbed(kind)) {
            view = m_SeedbedCardContentView;
        } else {
            // An unexpected kind is reported but still shown, on a view with the same parts as
            // those of gold and coins, so that the buyer sees what the card holds.
            Log::Error("bad oneItemKind='{0}'", kind);
            view = m_UnknownCardContentView;
        }
        view->GetNode().SetActive(true);
        view->Refresh(one);
    }
    // The shown view is set back to the middle of the container. The lean of the card is not lost
    // by this, as it lies on the container and not on the view.
    for (Node* child : m_ContentsContainer->Children()) {
        if (child->IsActiveSelf()) child->Require<Box>().SetAnchoredPosition({0, 0});
    }
}

// Moves and turns the container of the contents, so the pose holds for whichever view is shown
// while the card's own tile stays straight.
void PackCardView::ApplyContentPlacement(const ContentPlacement& placement) {
    m_ContentsContainer->Require<Box>().SetAnchoredPosition(placement.AnchoredPosition);
    m_ContentsContainer->SetRotation(placement.LocalRotation);
}

// Each inner list holds the poses for a pack of as many cards as it is long, a shift and a turn
// for each card. RefreshCards finds a list by its length, so a new one may stand anywhere in the
// table.
const std::vector<std::vector<PackCardView::ContentPlacement>>& PackView::CardContentPlacements() {
    // The cards lean a little, each its own way, like cards laid out on a table.
    static const std::vector<std::vector<PackCardView::ContentPlacement>> kPlacements = {
        {{{0, 0}, 0}},
        {{{0, 4}, 2}, {{0, -2}, -2}},
        {{{0, 2}, 2}, {{0, 6}, 0}, {{0, 2}, -2}},
        {{{0, 0}, 3}, {{0, 4}, 1}, {{0, 4}, -1}, {{0, 0}, -3}},
        {{{0, 0}, 3}, {{0, 4}, 2}, {{0, 6}, 0}, {{0, 4}, -2}, {{0, 0}, -3}},
    };
    return kPlacements;
}

Element PackView::Template(std::function<void(PackView&)> onBuy) {
    // Upright the price is under the cards; on its side, where a pack is wide and low, beside them.
    return Tile(Stack(Row().Gap(kSmallGap).Named("Cards"), PriceAndBuy().Width({kFullWidth, kSideWidth}))
                    .Gap(kSmallGap)
                    .Align(Spot::kCenter))
        .Wide()
        .Named("Pack")
        .Then([onBuy = std::move(onBuy)](Node& node) {
            PackView& pack = node.Add<PackView>();
            pack.m_CardsContainer = Element::Below(node, "Cards");
            // The same contract as on the energy card: the pack owns the connection, and the
            // callback may be empty.
            pack.BindUnit(node, pack, [&pack, onBuy] {
                if (onBuy) onBuy(pack);
            });
        });
}

void PackView::Draw() {
    // Each Draw builds the cards anew, even when only the state has changed, so pointers got from
    // Cards() must not be kept across a refresh.
    RefreshCards();
    ShowPrice(FindPriceParts(GetNode()), CurData().Price, CurData().StateType);
    PlayState(*m_Animator, *this);
}

void PackView::RefreshCards() {
    // Hidden as well as destroyed, because Cards() skips inactive children and so does not return
    // old cards that are still waiting to go.
    for (Node* child : m_CardsContainer->Children()) child->SetActive(false);
    m_CardsContainer->DestroyChildren();
    const auto& cards = CurData().Cards;
    // A pack with more cards than there are poses for shows them upright.
    const auto& placements = CardContentPlacements();
    const std::vector<PackCardView::ContentPlacement>* fitting = nullptr;
    for (const auto& list : placements) {
        // Three cards find the list of three poses; six find none and leave the pointer null. It
        // points into a static table and so stays valid for the loop below.
        if (list.size() == cards.size()) fitting = &list;
    }
    for (std::size_t k = 0; k < cards.size(); ++k) {
        Node& node = PackCardView::Template().AddTo(*m_CardsContainer);
        PackCardView& card = node.Require<PackCardView>();
        card.Refresh(cards[k]);
        card.ApplyContentPlacement(fitting ? (*fitting)[k] : PackCardView::ContentPlacement{});
    }
}

std::vector<PackCardView*> PackView::Cards() const {
    std::vector<PackCardView*> cards;
    // The order is that of the data, as RefreshCards adds the cards one after another.
    for (Node* child : m_CardsContainer->Children()) {
        if (child->IsActiveSelf()) cards.push_back(&child->Require<PackCardView>());
    }
    return cards;
}

// Follows the energy card's way to Purchased; here the refresh also rebuilds the pack's cards.
void PackView::AnimCall_OnPurchasingAnimCompleted() {
    PackData data = CurData();
    data.StateType = StateType::Purchased;
    Refresh(std::move(data));
}

}  // namespace quoffles::Offers
