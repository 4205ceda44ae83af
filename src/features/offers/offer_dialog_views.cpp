/*
 * Builds and redraws the bodies of the two offer dialogs, one with energy cards and one with
 * packs, and animates their entrance and exit. Each Template lays out named nodes, finds them
 * again by those names to fill the view's handles, and ends with SetUpAnimator. Each Draw then
 * sets the texts and the timer, replaces all the units under its container with fresh ones, and
 * plays the entrance. Leaving goes through PlayHideAnim, whose callback runs once the exit clip
 * reports its end.
 */
#include "features/offers/offer_dialog_views.h"

#include <utility>

#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/widgets/widget_group.h"
#include "sdk/lang/lang.h"
#include "ui/kit/kit.h"

namespace quoffles::Offers {
namespace {

using namespace ui;

constexpr float kShowSeconds = 0.35f;
constexpr float kHideSeconds = 0.25f;
constexpr std::string_view kHiddenEvent = "hidden";

/// The time left to the group's end, beside its label.
Element Countdown() {
    return Plate(Row(Text(kNameText.OnOneLine()).Named("TimerLabel"), Views::Timer().Named("Timer"))
                     .Gap(kSmallGap))
        .Named("Countdown");
}

// The names must match those given with Named in the templates. Both templates look up
// "TimerLabel" and "Timer", which come from Countdown.
template <class T>
Handle<T> PartOf(const Node& root, std::string_view name) {
    return Element::Part<T>(Element::Below(root, name));
}

// Every active child of the container must carry a View, since each is asked for with Require. The
// pointers are borrowed: the next Draw clears the units behind them.
template <class View>
std::vector<View*> ActiveUnder(const Node& container) {
    // Old units are hidden at once and destroyed only at the end of the frame, so they are passed over.
    std::vector<View*> views;
    for (Node* child : container.Children()) {
        if (child->IsActiveSelf()) views.push_back(&child->Require<View>());
    }
    return views;
}

// With a repeated product id the first in child order wins; with no match the result is null.
template <class View>
View* FindUnder(const Node& container, std::string_view productId) {
    for (View* view : ActiveUnder<View>(container)) {
        if (view->CurData().ProductId == productId) return view;
    }
    return nullptr;
}

// Hiding comes first because the nodes outlive this call. Without it, a search right after a
// redraw could return an outgoing unit that has the same product id as its replacement.
void ClearUnits(Node& container) {
    for (Node* child : container.Children()) child->SetActive(false);
    container.DestroyChildren();
}

}  // namespace

// ---- The body's entrance and exit

void OfferDialogBody::SetUpAnimator(Node& body) {
    // The body must have its WidgetGroup by now, so both templates add it before they call here.
    WidgetGroup& group = body.Require<WidgetGroup>();
    const Handle<Node> target(body);
    const Handle<WidgetGroup> fade(group);
    // The clips keep this pose function, so it holds handles and checks each one before use
    // instead of keeping bare references.
    const auto pose = [target, fade](float scale, float opacity) {
        if (target) target->SetScale({scale, scale});
        if (fade) fade->SetOpacity(opacity);
    };
    Animator& animator = body.Add<Animator>();
    animator
        .AddState("show", AnimationClip(kShowSeconds).Pose([pose](float t) {
            const float k = Eased(Ease::OutBack, t / kShowSeconds);
            // The fade ends before the scaling does: opacity is 0.5 at 0.105 s and reaches 1 at
            // 0.21 s, where min holds it, while the scale goes on until 0.35 s. OutBack
            // overshoots, so the scale passes 1 briefly before it settles there.
            pose(0.94f + 0.06f * k, std::min(1.0f, t / (kShowSeconds * 0.6f)));
        }))
        .AddState("hide", AnimationClip(kHideSeconds)
                              .Pose([pose](float t) {
                                  const float k = t / kHideSeconds;
                                  // The exit is linear: halfway, at 0.125 s, the scale is 0.97 and
                                  // the opacity 0.5.
                                  pose(1 - 0.06f * k, 1 - k);
                              })
                              .Event(kHideSeconds, std::string(kHiddenEvent)));
    animator.evEvent.Connect(body, [this](const std::string& name) {
        if (name == kHiddenEvent) OnHideStateExit();
    });
    m_Animator = animator;
}

void OfferDialogBody::PlayShowAnim(bool isWasShowAnim) {
    // Clearing the flag lets a later PlayHideAnim start its clip again instead of returning early.
    m_Hiding = false;
    m_Animator->Play("show", isWasShowAnim ? 1.0f : 0.0f);
}

void OfferDialogBody::PlayHideAnim(std::function<void()> onHideAnimCompleted) {
    // The newest callback replaces an earlier one even when the exit is already running, so only
    // the last one given is called.
    m_OnHideAnimCompleted = std::move(onHideAnimCompleted);
    // On its way out it goes on: started over at each press of back, it would never get out.
    if (std::exchange(m_Hiding, true)) return;
    m_Animator->Play("hide", 0);
}

void OfferDialogBody::OnHideStateExit() {
    m_Hiding = false;
    // The callback is taken out and the member emptied before the call, so the callback can itself
    // start another exit without its new callback being wiped afterwards. The explicit null
    // matters, as a moved-from std::function may hold anything.
    const std::function<void()> action = std::move(m_OnHideAnimCompleted);
    m_OnHideAnimCompleted = nullptr;
    if (action) action();
}

// ---- Infinite energy

Element InfiniteEnergyPurchaseDialogView::Template(std::function<void(EnergyCardView&)> onCardBuy) {
    return Column(Text("infinite_energy_hint", kBodyText).Named("Hint"), Countdown(),
                  Grid({2, 4}).Named("Cards").Wide())
        .Gap(kGap)
        .Named("EnergyOffer")
        .Wide()
        .Then([onCardBuy = std::move(onCardBuy)](Node& node) {
            node.Add<WidgetGroup>();
            InfiniteEnergyPurchaseDialogView& view = node.Add<InfiniteEnergyPurchaseDialogView>();
            // The prototype gets a copy of the buy callback, and Draw stamps each card from it.
            view.m_CardViewPrototype = EnergyCardView::Template(onCardBuy);
            view.m_HintText = PartOf<Label>(node, "Hint");
            view.m_TimerLabelText = PartOf<Label>(node, "TimerLabel");
            view.m_TimerValueText = PartOf<Views::TimerView>(node, "Timer");
            view.m_CardsContainer = Element::Below(node, "Cards");
            view.SetUpAnimator(node);
        });
}

void InfiniteEnergyPurchaseDialogView::Draw() {
    const InfiniteEnergyDialogData& data = CurData();
    m_HintText->SetText(Lang::GetString("infinite_energy_hint"));
    m_TimerLabelText->SetText(Lang::GetString("gold_ticket_time"));
    m_TimerValueText->StartTimer(data.RemainingTime, true);
    ClearUnits(*m_CardsContainer);
    for (const EnergyCardData& card : data.cards) {
        m_CardViewPrototype.AddTo(*m_CardsContainer).Require<EnergyCardView>().Refresh(card);
    }
    PlayShowAnim(data.IsWasShowAnim);
}

std::vector<EnergyCardView*> InfiniteEnergyPurchaseDialogView::GetActiveCardViews() const {
    return ActiveUnder<EnergyCardView>(*m_CardsContainer);
}

EnergyCardView* InfiniteEnergyPurchaseDialogView::FindActiveCardView(std::string_view productId) const {
    return FindUnder<EnergyCardView>(*m_CardsContainer, productId);
}

// ---- Packs of items

Element ItemsPackPurchaseDialogView::Template() {
    return Column(Countdown(), Scroll(Column().Gap(kGap).Named("Packs").Wide()).Named("PacksScroll").Fill())
        .Gap(kGap)
        .Named("ItemsOffer")
        .Fill()
        .Then([](Node& node) {
            node.Add<WidgetGroup>();
            ItemsPackPurchaseDialogView& view = node.Add<ItemsPackPurchaseDialogView>();
            view.m_TimerLabelText = PartOf<Label>(node, "TimerLabel");
            view.m_TimerValueText = PartOf<Views::TimerView>(node, "Timer");
            view.m_PacksContainer = Element::Below(node, "Packs");
            view.SetUpAnimator(node);
        });
}

void ItemsPackPurchaseDialogView::Draw() {
    const ItemsPackDialogData& data = CurData();
    m_TimerLabelText->SetText(Lang::GetString("gold_ticket_time"));
    m_TimerValueText->StartTimer(data.RemainingTime, true);
    ClearUnits(*m_PacksContainer);
    // Here the prototype comes with the arguments, not from Template. Without one no packs are
    // made, yet the timer and the entrance still run.
    if (CurArgs().PackViewPrototype) {
        for (const PackData& pack : data.packs) {
            CurArgs().PackViewPrototype->AddTo(*m_PacksContainer).Require<PackView>().Refresh(pack);
        }
    }
    PlayShowAnim(data.IsWasShowAnim);
}

std::vector<PackView*> ItemsPackPurchaseDialogView::GetActivePackViews() const {
    return ActiveUnder<PackView>(*m_PacksContainer);
}

PackView* ItemsPackPurchaseDialogView::FindActivePackView(std::string_view productId) const {
    return FindUnder<PackView>(*m_PacksContainer, productId);
}

}  // namespace quoffles::Offers
