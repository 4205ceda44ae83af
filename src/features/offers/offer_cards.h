#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/values/nkind.h"
#include "engine/base/geometry.h"
#include "ui/kit/element.h"
#include "ui/views/abstract_view.h"

// The cards of the sale groups' offers: the energy cards of an offer of infinite energy, and the packs of an
// offer of items, each a row of cards that show one item, many items, or clothes on the hedgehog. They draw
// what their records say and compute nothing of the offer; their buy buttons call back through the records.

namespace quoffles {

class Animator;
class Avatar3D;
class Image;
class Label;

namespace Offers {

/// Where a card or pack stands in its purchase. Its animation state is named after it.
enum class StateType { Unset = 0, Available = 1, Purchasing = 2, Purchased = 3 };

/// "available", "purchasing", "purchased"; empty for Unset.
std::string_view StateName(StateType state);

/// The price texts of a unit of an offer.
struct OfferPrice {
    std::string OldLocalizedPrice;
    std::string NewLocalizedPricePart1;
    std::string NewLocalizedPricePart2;
    std::string NewPriceDiscountPctText;
    /// The currency stands before the number, as in "$0.99".
    bool CurrencyFirst = false;
};

/// What a card or pack has in common: its variant, its state and its price.
struct OfferUnitData {
    int SaleGroupId = 0;
    std::string SaleGroupKind;
    int VariantId = 0;
    StateType StateType = StateType::Unset;
    std::string ProductId;
    OfferPrice Price;
};

/// The base of the energy card and the pack: the price, the buy button, and the state animation, whose
/// "purchasing" ends by turning the unit Purchased.
class OfferUnitView {
public:
    virtual ~OfferUnitView() = default;

    virtual const OfferUnitData& Unit() const = 0;
    /// The state's animation name; empty, and logged, for a state that has none.
    std::string GetStateName() const;
    /// The purchasing animation has ended: the unit redraws as Purchased.
    virtual void AnimCall_OnPurchasingAnimCompleted() = 0;

protected:
    /// Finds the price's texts and the buy button below `node`, which the unit's component `owner` sits on,
    /// and gives the unit its state animation.
    void BindUnit(Node& node, const Object& owner, std::function<void()> onBuy);

    Handle<Animator> m_Animator;
};

// ---- The energy card

struct EnergyCardData : OfferUnitData {
    /// Every variant but the first shows many clocks.
    bool IsShowManyTimerIcons = false;
    /// Seconds of infinite energy.
    int Duration = 0;
};

/// Hours of infinite energy of one variant.
class EnergyCardView final : public AbstractView<EnergyCardData>, public OfferUnitView {
public:
    /// `onBuy` is called with the card when its buy button is tapped.
    static ui::Element Template(std::function<void(EnergyCardView&)> onBuy);

    const OfferUnitData& Unit() const override { return CurData(); }
    void AnimCall_OnPurchasingAnimCompleted() override;

    /// 7200 is "2", 5400 is "1.5".
    static std::string DurationValue(int seconds);

private:
    void Draw() override;

    Handle<Node> m_FewTimerIcons;
    Handle<Node> m_ManyTimerIcons;
    Handle<Label> m_NameText;
    Handle<Label> m_DurationValueText;
    Handle<Label> m_DurationPostfixText;
};

// ---- The contents of a pack's card

/// One item: gold, coins, a decoration, a seedbed, or anything else.
struct OneItemContent {
    NKind Item;
    /// The comfort of a decoration.
    std::optional<int> DecorPoints;
    /// Without a value neither static icon shows.
    std::optional<bool> IsShowStaticCoolIcon;

    /// The text key of the item's name: "sb_seedbed" for the better seedbed, else the kind.
    std::string NameKey() const;
};

/// Several rare items or fertilisers, with their names in lines.
struct ManyItemsContent {
    std::vector<NKind> Items;
};

/// Clothes, worn by the hedgehog.
struct ClothesContent {
    std::vector<NKind> Items;
};

using CardContent = std::variant<OneItemContent, ManyItemsContent, ClothesContent>;

/// Shows one item. Each part shows only when its switch is on, as each look of a card wants.
class OneItemCardContentView final : public AbstractView<OneItemContent> {
public:
    struct Parts {
        bool m_HasDynamicIcon = true;
        bool m_HasStaticBaseIcon = false;
        bool m_HasStaticCoolIcon = false;
        bool m_HasNameText = true;
        bool m_HasCountText = true;
        bool m_HasDecorPointsText = false;
    };

    static ui::Element Template(Parts parts);

    const Parts& Switches() const { return m_Parts; }

private:
    void Draw() override;

    Parts m_Parts;
    Handle<Image> m_DynamicIcon;
    Handle<Node> m_StaticBaseIcon;
    Handle<Node> m_StaticCoolIcon;
    Handle<Label> m_NameText;
    Handle<Label> m_CountText;
    Handle<Label> m_DecorPointsText;
};

/// Several items: their icons placed for their number, and their names.
class ManyItemsCardContentView final : public AbstractView<ManyItemsContent> {
public:
    /// Where the icons stand when there are that many.
    struct IconsPlacement {
        int m_IconsCount = 0;
        std::vector<Vec2> m_Positions;
    };

    static ui::Element Template();
    /// For one icon up to four.
    static const std::vector<IconsPlacement>& DefaultPlacements();

    /// The positions of the first placement for the items' number; none, logged, when there is none.
    std::vector<Vec2> GetPosArr() const;
    void RefreshIcons();

private:
    void Draw() override;

    Handle<Label> m_NamesText;
    Handle<Node> m_IconsContainer;
    std::vector<IconsPlacement> m_IconsPlacements;
};

/// The hedgehog wearing the clothes.
class HedgehogClothesCardContentView final : public AbstractView<ClothesContent> {
public:
    static ui::Element Template();

private:
    void Draw() override;

    Handle<Node> m_AvatarContainer;
    /// Made at the first drawing; it goes with the view.
    Handle<Avatar3D> m_Avatar3D;
};

// ---- The pack

struct PackCardData {
    /// Exactly one content.
    std::vector<CardContent> Items;
};

/// One card of a pack: the content view that suits its content.
class PackCardView final : public AbstractView<PackCardData> {
public:
    /// A card's pose in its pack.
    struct ContentPlacement {
        Vec2 AnchoredPosition;
        float LocalRotation = 0;
    };

    static ui::Element Template();

    void ApplyContentPlacement(const ContentPlacement& placement);

private:
    void Draw() override;

    Handle<Node> m_ContentsContainer;
    Handle<OneItemCardContentView> m_GoldCardContentView;
    Handle<OneItemCardContentView> m_CoinsCardContentView;
    Handle<OneItemCardContentView> m_DecorCardContentView;
    Handle<OneItemCardContentView> m_SeedbedCardContentView;
    Handle<OneItemCardContentView> m_UnknownCardContentView;
    Handle<HedgehogClothesCardContentView> m_HedgehogClothesCardContentView;
    Handle<ManyItemsCardContentView> m_ManyItemsCardContentView;
};

struct PackData : OfferUnitData {
    std::vector<PackCardData> Cards;
};

/// One variant of an offer of items: a row of cards, the price and the buy button.
class PackView final : public AbstractView<PackData>, public OfferUnitView {
public:
    static ui::Element Template(std::function<void(PackView&)> onBuy);

    const OfferUnitData& Unit() const override { return CurData(); }
    void AnimCall_OnPurchasingAnimCompleted() override;
    void RefreshCards();
    /// The active cards under the container, in order.
    std::vector<PackCardView*> Cards() const;

    /// The poses of the cards, by how many a pack has.
    static const std::vector<std::vector<PackCardView::ContentPlacement>>& CardContentPlacements();

private:
    void Draw() override;

    Handle<Node> m_CardsContainer;
};

}  // namespace Offers
}  // namespace quoffles
