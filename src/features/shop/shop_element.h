#pragma once

#include <functional>
#include <string>

#include "core/values/kindable.h"
#include "economy/shops/shop_offer.h"
#include "engine/base/signal.h"
#include "ui/kit/element.h"
#include "ui/kit/theme.h"
#include "ui/lists/list_element.h"

namespace quoffles {

class Button;
class Image;
class Label;

namespace Views {
class PriceView;
}
namespace ui {
class ButtonView;
}

/// A card of the shop: the picture and name of what is offered, with its price or its stock, its lock and
/// what it stands in the way of, its comfort or energy, an event's badge and a sale's label; or the
/// rewarded video for energy with its count of the day.
class ShopDialogElement final : public BaseElement<ShopDialogElementData>, public IKindable {
public:
    /// The card's parts, as its layout names them.
    struct Parts {
        Handle<Image> icon;
        Handle<Label> nameText;
        Handle<Views::PriceView> priceView;
        Handle<Node> lockImage;
        Handle<Label> auxiliaryText;
        Handle<Label> quantityText;
        Handle<Label> comfortPointsText;
        Handle<Label> m_EnergyText;
        Handle<ui::ButtonView> m_WatchRewardedVideoPanel;
        Handle<Node> m_InfoButton;
        Handle<Button> m_ElementControl;
        Handle<Image> m_EventIcon;
        Handle<Node> m_SaleLabel;
    };

    ShopDialogElement(Parts parts, std::function<void(const ShopDialogElementData&)> onChosen)
        : m_Parts(std::move(parts)), m_OnChosen(std::move(onChosen)) {}

    /// The card's layout, at the size that the lists give each copy. `onChosen` hears a tap on the card or
    /// on its price while the card can be chosen.
    static ElementTemplate Template(std::function<void(const ShopDialogElementData&)> onChosen);
    /// Room around the card for the info button that stands astride its corner, so that the edge of a
    /// list's view, which cuts what lies beyond an element, leaves the button whole.
    static constexpr float kMargin = ui::kTapSize / 2 - ui::Element::kCornerInward;
    /// A copy's size, margin and all. The card is as wide as its price button and its padding at least.
    static constexpr Vec2 kSize{400 + 2 * kMargin, 440 + 2 * kMargin};
    static constexpr float kNarrowest = 328 + 2 * kMargin;
    /// The lists' spacing between copies, which puts a small gap between the cards themselves.
    static constexpr float kSpacing = ui::kSmallGap - 2 * kMargin;

    /// The player's amount of a currency on a pill, above the cards: an NKindView on its root.
    static ui::Element Money(std::string_view sprite, std::string name);

    void AssignData(const ShopDialogElementData& data) override;

    /// What the card delivers: a treasure's origin, else the row's kind.
    std::string GetKind() const override;
    const Parts& View() const { return m_Parts; }
    /// Whether a tap on it would choose it.
    bool IsChoosable() const;

    /// Draws the count of the day's videos again, as when an advertisement has loaded.
    void UpdateRewardedVideoAvailability();

private:
    void OnDestroy() override { m_AdLoaded.Disconnect(); }
    void UpdateDecorPoints(const Data::StorageItem& row);
    void UpdateEnergyLabel(const Data::StorageItem& row);
    void Choose();

    Parts m_Parts;
    std::function<void(const ShopDialogElementData&)> m_OnChosen;
    Connection m_AdLoaded;
};

}  // namespace quoffles
