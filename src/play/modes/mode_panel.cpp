#include "play/modes/mode_panel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "economy/views/nkind_view.h"
#include "engine/animation/motion.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/layout/keep_clear.h"
#include "ui/layout/screen_cover.h"

namespace quoffles {

ModePanel& ModePanel::AddTo(Node& canvas) {
    using namespace ui;
    Handle<Image> icon, priceIcon;
    Handle<Label> counter, priceAmount;
    Handle<Node> pricePanel;
    Handle<Button> close;
    Node& node = Plate(Picture(kSlotSize * 0.6f).Named("Icon").Bind(icon),
                       Text(kHeadingText).Named("Count").Bind(counter),
                       Row(Picture(kIconSize).Named("PriceIcon").Bind(priceIcon),
                           Text(kHeadingText).Named("PriceAmount").Bind(priceAmount))
                           .Named("Price")
                           .Gap(kSmallGap)
                           .Hidden()
                           .Bind(pricePanel),
                       ui::CloseButton().Bind(close))
                     .Named("ModePanel")
                     .Gap(kGap)
                     .AddTo(canvas);
    node.Require<Box>()
        .SetAnchors({0.5f, 1}, {0.5f, 1})
        .SetPivot({0.5f, 1})
        .SetAnchoredPosition({0, -kTopOffset});
    // The info panel of what is selected on the board keeps out from under it.
    node.Add<KeepClear>(KeepClear::Way::Aside);
    ModePanel& panel = node.Add<ModePanel>();
    panel.m_Icon = icon;
    panel.m_CounterLabel = counter;
    panel.m_PricePanel = pricePanel;
    panel.m_Price = pricePanel->Add<Views::NKindView>(*priceIcon, *priceAmount);
    panel.m_CloseButton = close;
    node.SetScale({0, 0});
    return panel;
}

void ModePanel::Start() {
    GetNode().SetScale({0, 0});
}

void ModePanel::SetIcon(std::string_view iconName) {
    Images::GetImage(*m_Icon, iconName);
}

void ModePanel::UpdateCount(int count) {
    m_CounterLabel->GetNode().SetActive(true);
    m_PricePanel->SetActive(false);
    m_CounterLabel->SetText(fmt::format("x{0}", count));
}

void ModePanel::UpdatePrice(const Price& price) {
    m_CounterLabel->GetNode().SetActive(false);
    m_PricePanel->SetActive(true);
    m_Price->SetNKind(price.ToNKind());
}

void ModePanel::UpdateAvailableAmount(int available, const std::optional<Price>& price) {
    m_CounterLabel->GetNode().SetActive(true);
    m_PricePanel->SetActive(false);
    if (available > 0) {
        UpdateCount(available);
    } else if (price) {
        UpdatePrice(*price);
    }
}

void ModePanel::KeepClearOfTheHud() {
    float below = kTopOffset;
    float aside = 0;
    const Node* canvas = GetNode().Parent();
    if (!canvas) return;
    const Affine toScreen = WidgetToScreen(*canvas);
    const float perUnit = std::abs(toScreen.Apply(Vec2(0, 1)).y - toScreen.Apply(Vec2(0)).y);
    if (perUnit > 0) {
        const Vec2 screen(Service<Screen>().Size());
        if (const auto& cover = Port<ScreenCover>::Get())
            below = std::max(below, cover->CoveredTop() / perUnit + ui::kGap);
        // All in pixels, and at the panel's full size whatever its scale is now. Its home is the middle of
        // the screen's top.
        Box& box = GetNode().Require<Box>();
        const Vec2 size = box.LocalRect().Size() * perUnit;
        const float home =
            WidgetToScreen(GetNode()).Apply(box.LocalRect().Center()).x - box.AnchoredPosition().x * perUnit;
        const float gap = ui::kSmallGap * perUnit;
        const std::vector<KeepClear::Area> areas = KeepClear::Areas();
        // What waits on the HUD with a button of its own, such as a reward, is not covered: the panel goes
        // below it.
        for (const KeepClear::Area& area : areas) {
            if (area.way != KeepClear::Way::Below) continue;
            if (area.rect.max.x <= home - size.x / 2 || area.rect.min.x >= home + size.x / 2) continue;
            below = std::max(below, (screen.y - area.rect.min.y) / perUnit + ui::kSmallGap);
        }
        // What stands at an edge, as the quest column does, it leaves room beside, moving toward the middle.
        const float top = screen.y - below * perUnit;
        for (const KeepClear::Area& area : areas) {
            if (area.way != KeepClear::Way::Aside || area.node->IsWithin(GetNode())) continue;
            if (area.rect.min.y >= top + gap || area.rect.max.y <= top - size.y - gap) continue;
            const float left = home + aside - size.x / 2, right = home + aside + size.x / 2;
            if (area.rect.max.x <= left - gap || area.rect.min.x >= right + gap) continue;
            aside += area.rect.Center().x >= home + aside ? area.rect.min.x - gap - right
                                                          : area.rect.max.x + gap - left;
        }
        // Never off the screen, though: on a screen too narrow for both the panel overlaps.
        const float least = gap + size.x / 2 - home, most = screen.x - gap - size.x / 2 - home;
        aside = least <= most ? std::clamp(aside, least, most) / perUnit : 0.0f;
    }
    GetNode().Require<Box>().SetAnchoredPosition({aside, -below});
}

void ModePanel::LateUpdate() {
    // A reward may come up while the panel shows, as when the sown seeds complete a quest.
    if (m_Shown) KeepClearOfTheHud();
}

void ModePanel::Show() {
    // The counters' strip at the top may be taller on a narrow screen, where it takes two rows.
    KeepClearOfTheHud();
    m_Shown = true;
    m_Scale.Kill();
    m_Scale = Tween::Play(*this, Motion::ScaleTo(GetNode(), {1, 1}, 0.3f, Ease::OutBack));
}

void ModePanel::Hide() {
    m_Shown = false;
    m_Scale.Kill();
    m_Scale = Tween::Play(*this, Motion::ScaleTo(GetNode(), {0, 0}, 0.3f, Ease::InBack));
}

std::string ModePanel::CounterText() const {
    return m_CounterLabel->GetNode().IsActiveSelf() ? std::string(m_CounterLabel->Text()) : std::string();
}

bool ModePanel::ShowsPrice() const {
    return m_PricePanel->IsActiveSelf();
}

}  // namespace quoffles
