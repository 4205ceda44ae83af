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

void ModePanel::KeepBelowTheHud() {
    float below = kTopOffset;
    const Node* canvas = GetNode().Parent();
    if (!canvas) return;
    const Affine toScreen = WidgetToScreen(*canvas);
    const float perUnit = std::abs(toScreen.Apply(Vec2(0, 1)).y - toScreen.Apply(Vec2(0)).y);
    if (perUnit > 0) {
        const float screenTop = static_cast<float>(Service<Screen>().Size().y);
        if (const auto& cover = Port<ScreenCover>::Get())
            below = std::max(below, cover->CoveredTop() / perUnit + ui::kGap);
        // What waits on the HUD with a button of its own, such as a reward, is not covered: the panel goes
        // below it, at its full size whatever its scale is now.
        const Box& box = GetNode().Require<Box>();
        const float middle = WidgetToScreen(GetNode()).Apply(box.LocalRect().Center()).x;
        const float half = box.Width() * perUnit / 2;
        for (const Rect& clear : KeepClear::ScreenRects()) {
            if (clear.max.x <= middle - half || clear.min.x >= middle + half) continue;
            below = std::max(below, (screenTop - clear.min.y) / perUnit + ui::kSmallGap);
        }
    }
    GetNode().Require<Box>().SetAnchoredY(-below);
}

void ModePanel::LateUpdate() {
    // A reward may come up while the panel shows, as when the sown seeds complete a quest.
    if (m_Shown) KeepBelowTheHud();
}

void ModePanel::Show() {
    // The counters' strip at the top may be taller on a narrow screen, where it takes two rows.
    KeepBelowTheHud();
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
