#pragma once

#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "features/backpack/backpack_requests.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

namespace ui {
class BarView;
}

/// One entry of the backpack: a kind with its count, and whether it is a trade good of the trader's.
struct BackpackDialogData {
    BackpackDialogData() = default;
    BackpackDialogData(NKind item, bool offer) : nkind(std::move(item)), fromOffer(offer) {}
    BackpackDialogData(std::string kind, int count, bool offer)
        : nkind{std::move(kind), count}, fromOffer(offer) {}

    NKind nkind;
    bool fromOffer = false;

    bool operator==(const BackpackDialogData&) const = default;
};

/// One entry: the picture, name and count, on a background that tells energy, items and trade goods apart.
class BackpackDialogElement final : public BaseElement<BackpackDialogData> {
public:
    // The three backgrounds.
    static constexpr std::string_view itemBackgroundSprite = "tile";
    static constexpr std::string_view energyBackgroundSprite = "tile_energy";
    static constexpr std::string_view offerBackgroundSprite = "tile_offer";

    static ui::Element Template();

    void AssignData(const BackpackDialogData& data) override;
    const std::string& kind() const { return Data().nkind.kind; }

    Handle<Label> title;
    Handle<Label> quantity;
    Handle<Image> icon;
    Handle<Image> background;

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();
};

/// What the backpack holds on a trip, with a bar for its room for items and one for its energy.
class BackpackDialog final : public SwipePanelDialog {
public:
    void Open(const ShowBackpackDialog& request);

    /// The entries listed: energy, the items, then the trade goods.
    const std::vector<BackpackDialogData>& Items() const;
    bool ShowsEmptyNote() const;
    const ui::BarView& CapacityBar() const { return *m_CapacityBar; }
    const ui::BarView& EnergyBar() const { return *m_EnergyBar; }

    void UpdateContext() override;

private:
    using List = ScrollPanelVertical<BackpackDialogData>;

    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    Handle<List> m_List;
    Handle<Node> m_EmptyBackpack;
    Handle<ui::BarView> m_CapacityBar;
    Handle<ui::BarView> m_EnergyBar;
};

/// "12<size=55%>/20": how much there is of how much there may be.
std::string FillCaption(int count, int maximum);

}  // namespace quoffles
