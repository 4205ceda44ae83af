#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "features/offers/offer_cards.h"

// The bodies of the two offer dialogs of the sale groups: the title, the countdown to the group's end, and
// its units, made anew at each refresh. They play the dialog's entrance, which a refresh while open skips,
// and its exit, after which the dialog closes.

namespace quoffles {

namespace Views {
class TimerView;
}

namespace Offers {

/// Plays "show" and "hide" on a dialog's body, and runs the action kept for the end of "hide" once.
class OfferDialogBody {
public:
    virtual ~OfferDialogBody() = default;

    void PlayHideAnim(std::function<void()> onHideAnimCompleted);
    /// The hide state has been left.
    void OnHideStateExit();

protected:
    /// From the end pose when the show animation has run already.
    void PlayShowAnim(bool isWasShowAnim);
    /// Makes the animator of the body's node; by the view's Wake.
    void SetUpAnimator(Node& body);

    Handle<Animator> m_Animator;
    std::function<void()> m_OnHideAnimCompleted;
    bool m_Hiding = false;
};

struct InfiniteEnergyDialogData {
    /// Seconds to the group's end.
    int RemainingTime = 0;
    std::vector<EnergyCardData> cards;
    /// The id of the group on show, or none.
    std::optional<int> Obj;
    bool IsWasShowAnim = false;
};

/// The offer of infinite energy: a card for each variant.
class InfiniteEnergyPurchaseDialogView final : public AbstractView<InfiniteEnergyDialogData>,
                                               public OfferDialogBody {
public:
    /// `onCardBuy` is what each card's buy button calls.
    static ui::Element Template(std::function<void(EnergyCardView&)> onCardBuy);

    std::vector<EnergyCardView*> GetActiveCardViews() const;
    EnergyCardView* FindActiveCardView(std::string_view productId) const;

private:
    void Draw() override;

    ui::Element m_CardViewPrototype{"Card"};
    Handle<Label> m_HintText;
    Handle<Label> m_TimerLabelText;
    Handle<Views::TimerView> m_TimerValueText;
    Handle<Node> m_CardsContainer;
};

struct ItemsPackDialogData {
    int RemainingTime = 0;
    std::vector<PackData> packs;
    std::optional<int> Obj;
    bool IsWasShowAnim = false;
};

struct ItemsPackDialogArgs {
    /// Makes one pack under the container.
    std::optional<ui::Element> PackViewPrototype;
};

/// The offer of items: a pack for each variant.
class ItemsPackPurchaseDialogView final : public AbstractView<ItemsPackDialogData, ItemsPackDialogArgs>,
                                          public OfferDialogBody {
public:
    static ui::Element Template();

    std::vector<PackView*> GetActivePackViews() const;
    PackView* FindActivePackView(std::string_view productId) const;

private:
    void Draw() override;

    Handle<Label> m_TimerLabelText;
    Handle<Views::TimerView> m_TimerValueText;
    Handle<Node> m_PacksContainer;
};

}  // namespace Offers
}  // namespace quoffles
