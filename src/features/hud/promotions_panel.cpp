/*
 * Builds a column of offer buttons under the top strip and redraws them from what the offers say
 * of themselves. AddTo makes the entries once, in the registry's order. From then on a refresh,
 * set off by enabling, Start, evChanged or a countdown that ran out, finds the offer by its name
 * and applies its PromotionState. Entries hold names rather than pointers, because
 * HudPromotions::Add may move or replace what its vector holds.
 */
#include "features/hud/promotions_panel.h"

#include "economy/views/timer_view.h"
#include "engine/animation/motion.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/hud/hud_promotions.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

/// An offer's picture is a kind's, which Images finds and may fetch first; the refresh sets it.
constexpr std::string_view kPictureLater;

/// Where the glares light over a button, from its middle.
constexpr Vec2 kGlarePlaces[] = {{-34, 30}, {38, 22}, {-8, -36}, {30, -24}};

/// A layer over the whole button that takes no room and no taps.
Node& Overlay(Node& button, std::string name) {
    // Stretched over the button and outside its layout, so that positions inside are measured
    // against the button's own box.
    Node& node = ui::Element(std::move(name)).AddTo(button);
    node.Require<Box>().SetIgnoresLayout(true).Stretch();
    return node;
}

/// Glares over the button while its offer has not been put before the player.
void AddHighlighting(Node& button, HudPromotionButtonHighlighting::Type type) {
    Node& places = Overlay(button, "GlarePlaces");
    for (const Vec2& place : kGlarePlaces) {
        Node& mark = ui::Element("Place").AddTo(places);
        mark.Require<Box>()
            .SetIgnoresLayout(true)
            .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f})
            .SetAnchoredPosition(place);
    }
    // Added after the places, which carry no picture and only lend their positions to the glares.
    Node& glares = Overlay(button, "Glares");
    button.Add<HudPromotionButtonHighlighting>(type, HudPromotionButtonHighlighting::Glare(), places, glares);
}

}  // namespace

HudPromotionsPanel& HudPromotionsPanel::AddTo(Node& parent, HudPromotions& promotions) {
    using namespace ui;
    Node& node = Column().Named("Promotions").Gap(kSmallGap).Align({0, 1}).AddTo(parent);
    // Its own upper left corner is pinned to the parent's lower left one, so the column hangs
    // below the strip and grows downwards as offers appear.
    node.Require<Box>()
        .SetIgnoresLayout(true)
        .SetAnchors({0, 0}, {0, 0})
        .SetPivot({0, 1})
        .SetAnchoredPosition({kGap, -kSmallGap});
    node.Require<Box>().FitContent();
    HudPromotionsPanel& panel = node.Add<HudPromotionsPanel>();
    panel.m_Promotions = &promotions;
    // Entries are made here and nowhere else: an offer must be in the registry before this call to
    // get a button.
    for (const HudPromotion& promotion : promotions.All()) {
        Entry entry{.name = promotion.name};
        Handle<Button> button;
        Handle<Label> time;
        // The handles and `entry` are filled while AddTo builds the tree, so they have to stay in
        // place until it returns; `entry` is moved into the list only at the end. The holder
        // starts hidden and waits for the first refresh.
        Node& holder =
            Column(IconButton(kPictureLater, Hue::Cream)
                       .Named("Button")
                       .Bind(button)
                       .Then([&entry](Node& node) { entry.icon = node.Find("Glyph")->Require<Image>(); })
                       .Corner({1, 1}, Badge().Bind(entry.badge)),
                   TimerPlate().Bind(entry.timerPlate).Bind(time).Hidden())
                .Named(promotion.name)
                .Gap(-kSmallGap)
                .Hidden()
                .AddTo(node);
        entry.holder = holder;
        if (promotion.highlighting != HudPromotionButtonHighlighting::Type::Unset)
            AddHighlighting(button->GetNode(), promotion.highlighting);
        Views::TimerView& timer = entry.timerPlate->Add<Views::TimerView>();
        timer.m_TimerLabel = time;
        entry.timer = timer;
        // The click looks the offer up again, so an offer that has since taken the place of this
        // one under the same name gets the click.
        button->evClicked.Connect(panel, [&promotions, name = promotion.name] {
            for (const HudPromotion& p : promotions.All())
                if (p.name == name) p.onClick();
        });
        panel.m_Entries.push_back(std::move(entry));
    }
    promotions.evChanged.Connect(panel, [&panel](const std::string& name) { panel.Refresh(name); });
    return panel;
}

void HudPromotionsPanel::OnEnable() {
    Refresh();
}

void HudPromotionsPanel::Start() {
    Refresh();
}

void HudPromotionsPanel::Refresh() {
    for (Entry& entry : m_Entries) Refresh(entry);
}

void HudPromotionsPanel::Refresh(std::string_view name) {
    for (Entry& entry : m_Entries)
        if (entry.name == name) Refresh(entry);
}

// Gives the holder, which is the column of the button and its timer plate, not the inner node
// named Button.
Node* HudPromotionsPanel::ButtonOf(std::string_view name) const {
    for (const Entry& entry : m_Entries)
        if (entry.name == name) return entry.holder.Get();
    return nullptr;
}

void HudPromotionsPanel::Refresh(Entry& entry) {
    const HudPromotion* promotion = nullptr;
    for (const HudPromotion& p : m_Promotions->All())
        if (p.name == entry.name) promotion = &p;
    // An offer no longer found in the registry, or a holder that is gone, leaves the entry as it
    // was.
    if (!promotion || !entry.holder) return;
    // Starts as not shown, so an exception from the offer's function leaves it that way and the
    // button is hidden below.
    PromotionState state;
    try {
        state = promotion->state();
    } catch (const std::exception& e) {
        // An offer that cannot say how it stands is left out rather than shown wrong.
        Log::Error("promotion '{0}': {1}", entry.name, e.what());
    }
    entry.holder->SetActive(state.shown);
    if (!state.shown) return;
    Images::GetImage(*entry.icon, state.icon.empty() ? promotion->icon : state.icon);
    entry.badge->SetCount(state.count);
    entry.timerPlate->SetActive(state.seconds.has_value());
    if (state.seconds) {
        // Each refresh starts the countdown over from the seconds just given, so an offer must
        // answer with the time left and not with its full length.
        entry.timer->StartTimer(*state.seconds, true);
        // An offer whose time is up is asked again, whenever its feature notices the end itself.
        entry.timer->SetOnEndTimeOnceAction([this, name = entry.name] { Refresh(name); });
    }
    // The old spring has to be stopped before the scale is reset, or it would go on writing to it;
    // stopped halfway, it could leave the button at 1.2, say.
    entry.appearance.Kill();
    Node& button = *entry.icon->GetNode().Parent();
    button.SetScale({1, 1});
    // Up to 1.25 in 0.3 s and back to 1 in another 0.3 s. It plays again at each refresh for as
    // long as the offer says that it is new.
    if (state.isNew)
        entry.appearance = Tween::Play(
            *this,
            Motion::Sequence({Motion::ScaleTo(button, {1.25f, 1.25f}, kAppearanceSeconds / 2, Ease::OutQuad),
                              Motion::ScaleTo(button, {1, 1}, kAppearanceSeconds / 2, Ease::OutBack)}));
}

}  // namespace quoffles
