#pragma once

#include <string>

#include "core/values/cost.h"
#include "features/backpack/backpack_requests.h"
#include "features/production/production_dialog.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Label;

namespace ui {
class ButtonView;
}

/// The two parts of the backpack that grow.
enum class BackpackType { Items = 0, Energy = 1 };

/// What one upgrade card shows.
struct BackpackUpgradeDialogElementData {
    BackpackType type = BackpackType::Items;
    bool isMaxLevel = false;
    /// The capacity, or the most energy, now.
    int currLevelValue = 0;
    /// Those of the next level; unset at the top.
    int nextLevelValue = 0;
    Cost upgradePrice;
};

/// One upgrade: the value now and after it, what it adds, its price against what the player has, and its
/// button; at the top level only the value and a note of it.
class BackpackUpgradeDialogElement final : public Component {
public:
    /// `capacityLabelLocalizationKey` is the pattern of what the upgrade adds, with "__COUNT__".
    static ui::Element Template(std::string name, std::string_view picture,
                                std::string capacityLabelLocalizationKey);

    explicit BackpackUpgradeDialogElement(std::string capacityLabelLocalizationKey)
        : capacityLabelLocalizationKey(std::move(capacityLabelLocalizationKey)) {}

    void AssignData(const BackpackUpgradeDialogElementData& value);
    const BackpackUpgradeDialogElementData& data() const { return m_Data; }
    ui::ButtonView& upgradeButton();

    Handle<Label> currentCapacity;
    Handle<Node> arrowCapacity;
    Handle<Label> futureCapacity;
    Handle<Node> priceElemenstContainer;
    Handle<Label> capacityLabel;
    Handle<Label> maxLevelLabel;
    const std::string capacityLabelLocalizationKey;

private:
    void Wake() override;
    /// The card may be filled before it wakes.
    void FindParts();

    Handle<ui::ButtonView> m_UpgradeButton;
    BackpackUpgradeDialogElementData m_Data;
};

/// The upgrades of the backpack's room for items and of its energy. A chosen one closes it with its part,
/// once HandleDialogResult has been paid. The admin tools can hand the player a card's price.
class BackpackUpgradeDialog final : public ResultDialog<BackpackType, SwipePanelDialog>,
                                    public IAdminResourceListProvider {
public:
    static constexpr std::string_view kAdminPrefix = "BackpackUpgradeDialog.AdminGetResourceList";

    void Open(const ShowBackpackUpgradeDialog& request);

    void OnUpgradeItemsBackpackButtonClick() { Close(BackpackType::Items); }
    void OnUpgradeEnergyBackpackButtonClick() { Close(BackpackType::Energy); }

    BackpackUpgradeDialogElement& itemsBackpackElement() const { return *m_ItemsElement; }
    BackpackUpgradeDialogElement& energyBackpackElement() const { return *m_EnergyElement; }

    void UpdateContext() override;

    /// The upgrade price of the card that shows `target`.
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { UpdateContext(); }

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Medium; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    Handle<BackpackUpgradeDialogElement> m_ItemsElement;
    Handle<BackpackUpgradeDialogElement> m_EnergyElement;
};

namespace BackpackUpgradeDialogResultHandler {

/// Pays the next level of that part, all or nothing, and raises it. Without the price it explains itself in
/// a message and keeps the dialog open.
bool HandleDialogResult(const BackpackType& type);

}  // namespace BackpackUpgradeDialogResultHandler

}  // namespace quoffles
