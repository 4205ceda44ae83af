#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/values/price.h"
#include "core/values/requirement.h"
#include "features/production/production_dialog.h"
#include "objects/buildings/building_requests.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {

namespace ui {
class LearnArrowView;
}

/// One offer of the greenhouse: a pack of a growing object to buy, or what the player has of it already to
/// place.
struct GreenhouseDialogElementData {
    std::string kind;
    /// In storage, and only to be placed.
    bool purchased = false;
    /// The pack's size, or what is stored when purchased.
    int count = 0;
    /// Of one item; empty when purchased.
    Price price;
    std::optional<std::vector<Requirement>> requirements;

    static GreenhouseDialogElementData Purchased(std::string kind, int count) {
        return {std::move(kind), true, count, Price(), std::nullopt};
    }
};

/// The price row and the requirement row of a kind, by how many packs of it the player has bought here.
namespace GreenhouseTools {
/// The row at the purchase count, or the last. Throws std::out_of_range for no rows.
const PackPrice& GetPackPrice(std::string_view kind, const std::vector<PackPrice>& prices);
/// None without rows.
std::optional<std::vector<Requirement>> GetRequirements(std::string_view kind,
                                                        const std::vector<Requirements>& requirementRows);
/// Where the player's storage counts the packs of a kind bought here.
std::string PurchaseCountKey(std::string_view kind);
}  // namespace GreenhouseTools

class GreenhouseDialog;

/// The card of one offer.
class GreenhouseDialogElement final : public BaseElement<GreenhouseDialogElementData> {
public:
    explicit GreenhouseDialogElement(GreenhouseDialog& dialog) : m_Dialog(dialog) {}

    void AssignData(const GreenhouseDialogElementData& data) override;
    /// Shows the help button and shakes the price.
    void HighlightUnavailableResources();

    /// The kind whose help the help button asks for.
    Signal<const std::string&> evHelpRequired;

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();

    Handle<GreenhouseDialog> m_Dialog;
    OfferCardView m_View;
    Handle<Node> m_Price;
    Handle<Image> m_PriceIcon;
    Handle<Label> m_PriceLabel;
};

/// The greenhouse sells the valley's growing things, seedbeds, fruit trees and flowerbeds, in packs whose
/// price rises with each one bought, and places those already bought. Buying pays, stores the pack and
/// starts placing it.
class GreenhouseDialog final : public ProductionResultDialog<GreenhouseDialogElementData> {
public:
    static constexpr char kExtraSeedbeds[] = "sb_seedbed_extra";
    static constexpr char kSeedbed[] = "sb_seedbed";

    void Open(const ShowGreenhouse& request);

    void UpdateContext() override;
    void OnSelectElementButtonClick(GreenhouseDialogElement& element);
    void OnIngridientHelpRequired(const std::string& kind) { OnHelpRequired(kind); }

    /// One entry: the pack's whole price.
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { UpdateContext(); }

    const std::vector<GreenhouseDialogElementData>& Offers() const { return m_List->Items(); }
    ScrollPanelVertical<GreenhouseDialogElementData>& List() const { return *m_List; }
    /// Points at the button of the offer that help asked for, while that card is shown.
    const ui::LearnArrowView& LearnArrow() const { return *m_LearnArrow; }

private:
    void BuildCard(ui::Card& card) override;
    void RefreshOffers() override { UpdateContext(); }
    void DialogDidClose(bool dismissed) override;
    void PointAt(const GreenhouseDialogElementData& data, IBaseElement<GreenhouseDialogElementData>& element);
    void PointAtHelpCard();

    Handle<ScrollPanelVertical<GreenhouseDialogElementData>> m_List;
    Handle<ui::LearnArrowView> m_LearnArrow;
};

}  // namespace quoffles
