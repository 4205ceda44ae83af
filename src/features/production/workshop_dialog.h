#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/values/cost.h"
#include "core/values/requirement.h"
#include "features/production/production_dialog.h"
#include "objects/buildings/building_requests.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {

class Building;

namespace ui {
class LearnArrowView;
}

namespace Data {
struct BuildingItem;
}

/// One card of the workshop: a building to buy, a ruin to repair, or the bee garden's next level.
struct WorkshopDialogElementData {
    std::string kind;
    Cost cost;
    std::optional<std::vector<Requirement>> requirements;
    /// The key of the button's caption: "build_repair0" to build one that is not on the board,
    /// "build_repair1" to repair a ruin, "build_repair2" to repair a ruin that goes once repaired,
    /// "build_repair3" to raise the bee garden a level.
    std::string actionButtonLabel;
    /// 0, or for the bee garden the level bought minus 1.
    int upgradeLevel = 0;
};

class WorkshopDialog;

/// The card of one building, with its cost against what the player has, or its lock.
class WorkshopDialogElement final : public BaseElement<WorkshopDialogElementData> {
public:
    explicit WorkshopDialogElement(WorkshopDialog& dialog) : m_Dialog(dialog) {}

    void AssignData(const WorkshopDialogElementData& data) override;
    /// The build button: picks the card when the player has the whole cost, else shakes what is short.
    void OnBuyButtonClick();

    /// What the player taps next on this card: the first cost that is short, else the build button; null
    /// while the card is locked.
    Node* NextStep() const;
    /// The name that the card and its node take: the kind, and the level for the bee garden's upgrades.
    static std::string CardName(const WorkshopDialogElementData& data);

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();

    Handle<WorkshopDialog> m_Dialog;
    OfferCardView m_View;
    bool m_Affordable = false;
};

/// Where the player builds new buildings, repairs the ruined ones and raises the bee garden: a card for each
/// that can be acted on now. It closes with the building's kind; the opener then places, repairs or
/// upgrades it, which takes the cost.
class WorkshopDialog final : public ProductionResultDialog<std::string> {
public:
    static constexpr char kRequirementSoon[] = "soon";

    void Open(const ShowWorkshop& request);

    /// The order of the workshop's rows: those coming soon last, each group by `order`.
    static int BuildigItemComparer(const Data::BuildingItem* x, const Data::BuildingItem* y);
    /// The card of the bee garden's next level, by its building level; none past the third.
    static bool TryGetBeeGardenUpgrade(Building& building, const Data::BuildingItem& row,
                                       WorkshopDialogElementData& data);

    void UpdateContext() override;
    void UpdateElements(bool resetScrollPosition);
    void OnWorkshopDialogElementSelected(const WorkshopDialogElement& element);

    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { UpdateElements(false); }

    const std::vector<WorkshopDialogElementData>& Elements() const { return m_List->Items(); }
    ScrollPanelVertical<WorkshopDialogElementData>& List() const { return *m_List; }
    /// The arrow over the card of the help kind, while that card is in view.
    const ui::LearnArrowView& LearnArrow() const { return *m_LearnArrow; }

private:
    void BuildCard(ui::Card& card) override;
    void RefreshOffers() override { UpdateElements(false); }
    void DialogDidClose(bool dismissed) override;
    /// Points the arrow at the next step on the card of the help kind, or hides it.
    void PointAt(const WorkshopDialogElementData& data, WorkshopDialogElement& element);
    void PointAtHelpCard();

    Handle<ScrollPanelVertical<WorkshopDialogElementData>> m_List;
    Handle<ui::LearnArrowView> m_LearnArrow;
};

}  // namespace quoffles
