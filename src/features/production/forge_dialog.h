#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/nkind.h"
#include "features/production/production_dialog.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {

struct ShowForgeDialog;

namespace Data {
struct ToolItem;
}

class ForgeDialog;

namespace ui {
class LearnArrowView;
}

/// One tool's card: its picture, name, what it does better, how long it takes, and its price against what
/// the player has, or the lock with what opens it.
class ForgeDialogElement final : public BaseElement<const Data::ToolItem*> {
public:
    explicit ForgeDialogElement(ForgeDialog& dialog) : m_Dialog(dialog) {}

    /// The text of what a tool of `type` does better every `period` uses.
    static std::string EffectText(std::string_view type, int period);

    void AssignData(const Data::ToolItem* const& tool) override;
    const Data::ToolItem& Tool() const { return *Data(); }
    bool Locked() const { return m_Locked; }
    /// Shows the aux buttons of the price entries of those kinds, and shakes them.
    void HandleUnavailableCost(std::span<const NKind> unavailable);
    /// The price widgets in use, in the order of the price.
    std::vector<Views::NKindAvailabilityView*> PriceViews() const;
    /// What the player does next for this tool: fetch what is short, else start it; null while locked.
    Node* NextStep() const;

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();

    ForgeDialog& m_Dialog;
    bool m_Locked = false;
    bool m_PartsFound = false;
};

/// The forge's list of the tools that the player can make next, one of each type, those that can be made
/// now first. Picking one hands it to the forge, which pays for it and starts; when something is short the
/// dialog stays, with the missing prices shaking.
class ForgeDialog final : public ProductionResultDialog<const Data::ToolItem*> {
public:
    static constexpr std::string_view kAdminPrefix = "ForgeDialog.AdminGetResourceList";

    void Open(const ShowForgeDialog& request);

    void OnElementSelected(const ForgeDialogElement& element);
    /// Shakes the missing price entries of the card of `toolKind`; nothing when there is none on screen.
    void HandleUnavailableCost(std::string_view toolKind, std::span<const NKind> unavailable);

    /// The tools offered, in the order shown.
    const std::vector<const Data::ToolItem*>& Tools() const { return m_List->Items(); }
    /// The card on screen of that tool kind, or null.
    ForgeDialogElement* FindElement(std::string_view toolKind) const;

    /// Points at the next step of the tool that help asked for, while its card is on the screen.
    const ui::LearnArrowView& LearnArrow() const { return *m_LearnArrow; }

    void UpdateContext() override;
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { RefreshOffers(); }

private:
    void BuildCard(ui::Card& card) override;
    void RefreshOffers() override { UpdateElements(false); }
    void UpdateElements(bool resetScrollPosition);
    void DialogDidClose(bool dismissed) override;
    void PointAt(const Data::ToolItem* tool, IBaseElement<const Data::ToolItem*>& element);
    void PointAtHelpCard();

    Handle<ScrollPanelVertical<const Data::ToolItem*>> m_List;
    Handle<Node> m_Empty;
    Handle<ui::LearnArrowView> m_LearnArrow;
    std::function<bool(const Data::ToolItem& tool, std::vector<NKind>& unavailable)> m_OnChosen;
};

}  // namespace quoffles
