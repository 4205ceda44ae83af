#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/nkind.h"
#include "core/values/requirement.h"
#include "economy/admin/admin_resource_list.h"
#include "engine/base/signal.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/kit/element.h"
#include "ui/panels/swipe_panel_dialog.h"

// The production dialogs (craft, forge, greenhouse, researches, workshop) are built alike: a full card with
// one list of offers, each showing what it costs against what the player has, a lock and the unmet
// requirement when it cannot be had yet, help that hands over to the quests' help, and the admin tools'
// resource list. What they share is here.
//
// A dialog of the family derives from ProductionDialog (or ProductionResultDialog<T> for one with an answer):
//
//     class WorkshopDialog final : public ProductionResultDialog<std::string> {
//         void BuildCard(ui::Card& card) override;     // the list, with elements made from OfferCard()
//         void UpdateContext() override;               // rebuilds the list; runs again when the screen turns
//         void RefreshOffers() override;               // rebuilds it keeping the scroll position
//         std::vector<NKind> AdminGetResourceList(const Node* target) override;
//         void AdminForceUpdateInterface() override;
//     };
//
// and its elements show their costs with a CostPanel, whose short entries offer a purchase for gold through
// the dialog's OnUnavailablePriceClick:
//
//     OfferCard().Then([this](Node& node) { node.Add<WorkshopDialogElement>(*this); })
//     ...
//     OfferCardView::Of(node).costs->Show(cost);      // in the element's AssignData
//
// The dialog takes nothing from the player itself: the offer's owner does, once the dialog has closed with
// the offer.

namespace quoffles {

class Image;
class Label;

namespace ui {
class ButtonView;
class LearnArrowView;
}  // namespace ui
namespace Views {
class NKindAvailabilityView;
}

/// The base of the production dialogs: a full card that is filled anew whenever it shows and when the screen
/// turns, with the help and the gold-shop fallback that they all offer.
class ProductionDialog : public SwipePanelDialog, public IAdminResourceListProvider {
public:
    /// The kind of an offer to scroll to when the dialog opens next: set by quest help or by the building
    /// that opens it. It is cleared whenever the dialog has closed.
    void SetHelpKind(std::string kind) { m_HelpKind = std::move(kind); }
    const std::string& HelpKind() const { return m_HelpKind; }

    /// For a cost widget that shows a resource the player is short of. When the gold shop sells it, offers
    /// the shortfall in the gold-shop popup: "Buy" pays, stores it and refreshes the offers; "Find" asks
    /// the quests' help where to get it and dismisses this dialog. When the gold shop does not sell it, this
    /// dialog is dismissed and the quests' help asked at once.
    void OnUnavailablePriceClick(const Views::NKindAvailabilityView& view);
    /// For a help button of a missing ingredient or price: dismisses the dialog, then asks the quests' help
    /// where to get `kind`.
    void OnHelpRequired(const std::string& kind);
    /// For a help button of an unmet requirement: the quests' help says what meets it, and may dismiss this
    /// dialog.
    void OnRequirementHelp(const Requirement& requirement);

protected:
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;

    /// Rebuilds the list of offers with what the player has now, keeping the scroll position.
    virtual void RefreshOffers() = 0;

private:
    std::string m_HelpKind;
};

/// A production dialog that closes with an answer of type T.
template <class T>
using ProductionResultDialog = ResultDialog<T, ProductionDialog>;

/// The message of AdminGetResourceList's refusals: "<prefix>: target expected", or, with `element` named,
/// "<prefix>: target have no <element> component".
[[noreturn]] void ThrowAdminTarget(std::string_view prefix, std::string_view element = {});

/// The element of type T on `target` or on a node above it; throws as ThrowAdminTarget says when there is no
/// target or no such element.
template <class T>
T& AdminTargetElement(const Node* target, std::string_view prefix, std::string_view element) {
    if (!target) ThrowAdminTarget(prefix);
    if (T* found = target->FindInParents<T>()) return *found;
    ThrowAdminTarget(prefix, element);
}

/// The cost of one offer as widgets of what the player has against what is needed, one for each entry,
/// made once and reused in order. Each widget of a shortfall shows a button that reports it, for the
/// gold-shop fallback or for help. A child named "Free" shows while the cost is empty.
class CostPanel final : public Component {
public:
    /// `onUnavailableClick` hears a press of a short widget's button; none leaves the buttons hidden.
    explicit CostPanel(std::function<void(Views::NKindAvailabilityView&)> onUnavailableClick = {})
        : m_OnUnavailableClick(std::move(onUnavailableClick)) {}

    /// Shows each entry against what the player has of its kind (coins, gold and energy by their counters,
    /// anything else by the storage), and hides the widgets beyond.
    void Show(std::span<const NKind> cost);
    /// The same with the amounts that the caller has worked out: `available[i]` of `cost[i]`.
    void Show(std::span<const NKind> cost, std::span<const int> available);

    /// Plays the unavailable effect of every widget in use whose kind is short. False when none is.
    bool PlayUnavailableEffects();
    /// The first widget in use of that kind, or null.
    Views::NKindAvailabilityView* Find(std::string_view kind) const;
    /// The widgets in use, in the order of the cost.
    std::vector<Views::NKindAvailabilityView*> Shown() const;
    /// What the player taps to get the first entry that is short: its widget's button, or the widget while
    /// the button is hidden. Null when nothing is short.
    Node* FirstShortStep() const;

private:
    Views::NKindAvailabilityView& Widget(std::size_t index);

    std::function<void(Views::NKindAvailabilityView&)> m_OnUnavailableClick;
    std::vector<Handle<Views::NKindAvailabilityView>> m_Widgets;
    std::size_t m_InUse = 0;
};

/// Points the arrow of help at `step`: from the left at a button of the card, from the right at the small
/// button of a short cost, whose own picture stands on its left.
void PointAtStep(ui::LearnArrowView& arrow, Node& step, bool isShortCost);

/// How much of `kind` the player has, as the production dialogs count it: the coins, gold or energy counter,
/// else the storage.
int AvailableAmount(std::string_view kind);

/// The parts of an offer's card, which OfferCard builds and Of finds again on a copy.
struct OfferCardView {
    Handle<Image> icon;
    Handle<Label> name;
    Handle<Label> description;
    /// What the card makes or sells, beside the name: "x3". Hidden unless used.
    Handle<Label> count;
    /// A line under the description, for a note such as "already bought". Hidden unless used.
    Handle<Label> note;
    Handle<CostPanel> costs;
    Handle<ui::ButtonView> button;
    /// Stands in for the button and the costs while the offer is locked, with the unmet requirement.
    Handle<Node> lock;
    Handle<Label> requirement;
    /// A round help button beside the lock, hidden unless used.
    Handle<Node> help;
    /// Room before the help button for the arrow of help, which points at the button from there. Hidden
    /// but while the arrow stands in it.
    Handle<Node> arrowRoom;

    static OfferCardView Of(const Node& card);

    /// Locked shows the lock with its requirement and hides the costs and the button; unlocked the reverse.
    void SetLocked(bool locked, std::string_view requirementText = {}) const;
};

/// A card of one offer: its picture, name and description, its costs, and a button or the lock. The costs'
/// short widgets report to `onUnavailableClick`. Put the element's component on it with Then.
ui::Element OfferCard(std::function<void(Views::NKindAvailabilityView&)> onUnavailableClick = {});
/// The size of an OfferCard in a list, as wide as a full card's body, and the narrowest that it is made to
/// share a line with another.
inline constexpr Vec2 kOfferCardSize{940, 440};
inline constexpr float kNarrowestOfferCard = 640;
/// A vertical list of OfferCards over the card's body, in as many columns as its width holds (one upright,
/// two on its side), which gives the panel to `addPanel` when built.
ui::Element OfferList(std::string name, std::function<void(Node& node)> addPanel);

}  // namespace quoffles
