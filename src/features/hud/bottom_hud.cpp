/*
 * Builds the bar along the bottom of the own valley and keeps its layout, its achievements badge
 * and its covered height up to date. AddTo lays out the row of buttons, adds the component to the
 * finished bar and only then hands it the nodes it works on. A turn of the screen and
 * SetLittleOffsetY both lead to RefreshInternal, which must therefore bear being called before
 * those nodes are set. Start ties the badge to the achievements, while the clicks on achievements,
 * storage and shop go out as requests to DialogManager.
 */
#include "features/hud/bottom_hud.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/layout.h"
#include "features/hud/hud_requests.h"
#include "features/hud/top_hud.h"
#include "objects/buildings/building_requests.h"
#include "play/modes/edit_mode_menu.h"
#include "play/modes/mode_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/art.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_observer.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

/// A background of the bar, behind its buttons, where it takes no room and no taps.
Node& Background(Node& bar, std::string name, std::string_view sprite) {
    Image& image = AddWidget<Image>(bar, std::move(name), ui::KitSprite(sprite), ImageMode::Sliced);
    image.SetTapTarget(false);
    Node& node = image.GetNode();
    node.Require<Box>().SetIgnoresLayout(true);
    // The first child is drawn first, so the background lies behind the buttons that the row
    // already has.
    node.SetSiblingIndex(0);
    return node;
}

}  // namespace

HudBottomPanel& HudBottomPanel::AddTo(Node& root, ModeManager* modes, TopHudController* top) {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(root, "BottomHud", kSortOrder);
    // Bind fills these handles as the tree is built, so they are read only after the row has been
    // added to the canvas.
    Handle<Button> achievements, storage, shop, mail, travel, festival;
    Handle<Node> editSlot, eventIcon, saleIcon;
    Handle<BadgeView> achievementsBadge, mailBadge;
    Node& bar =
        Row(Element("EditSlot", [](Node& node) { node.Require<Box>(); }).Bind(editSlot), Spacer().Wide(),
            IconButton("glyph_festival", Hue::Gold).Named("Festival").Bind(festival),
            IconButton("glyph_travel", Hue::Green).Named("Travel").Bind(travel),
            IconButton("glyph_mail", Hue::Blue)
                .Named("Mail")
                .Bind(mail)
                .Corner({1, 1}, Badge().Bind(mailBadge)),
            IconButton("glyph_achievements", Hue::Blue)
                .Named("Achievements")
                .Bind(achievements)
                .Corner({1, 1}, Badge().Bind(achievementsBadge)),
            IconButton("glyph_storage", Hue::Gold).Named("Storage").Bind(storage),
            IconButton("glyph_shop", Hue::Green)
                .Named("Shop")
                .Bind(shop)
                .Corner(
                    {1, 1},
                    Layers(Picture(kAuxIconSize).Named("EventIcon").Bind(eventIcon).Hidden(),
                           Picture("hud_shop_sale", kAuxIconSize).Named("SaleIcon").Bind(saleIcon).Hidden())
                        .Named("AuxIcon")),
            // The corner is the game scene's button that cancels the hedgehog's work.
            Spacer().Named("CancelSlot").Width(kTapSize * 1.2f))
            .Named("BottomBar")
            .Gap(kGap)
            .Align({0, 0})
            .Padded({.left = kGap, .right = kGap, .top = kGap, .bottom = kUprightBottom})
            .AddTo(canvas);
    // The bar's width comes from its anchors and not from its content: it spans the canvas, and
    // the wide spacer can push the buttons apart. The size delta keeps the height that the content
    // gave.
    Box& box = bar.Require<Box>();
    box.FitContent(kHorizontal, false);
    box.SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, box.SizeDelta().y})
        .SetAnchoredPosition({});
    // The ledge keeps its own height at the bar's bottom edge however tall the bar is, while the
    // upright board stretches over the whole bar.
    Node& horizontalBg = Background(bar, "HorizontalBg", "hud_bar_on_side");
    horizontalBg.Require<Box>()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, kLedgeHeight})
        .SetAnchoredPosition({});
    Node& verticalBg = Background(bar, "VerticalBg", "hud_bar_upright");
    verticalBg.Require<Box>().Stretch();
    HudBottomPanel& panel = bar.Add<HudBottomPanel>();
    // These three are all that RefreshInternal needs, and it returns early while one is missing,
    // so they are set before the refresh below.
    panel.m_Bar = bar;
    panel.m_VerticalBg = verticalBg;
    panel.m_HorizontalBg = horizontalBg;
    // It was enabled before it had its parts; a service that comes later refreshes it then.
    if (OrientationService::HasInstance()) panel.Refresh();
    panel.m_Storage = storage;
    panel.m_AchievementsBadge = achievementsBadge;
    panel.m_Mail = mail;
    panel.m_MailBadge = mailBadge;
    panel.m_Travel = travel;
    panel.m_Festival = festival;
    panel.m_EventIcon = eventIcon->Require<Image>();
    panel.m_SaleIcon = saleIcon;
    achievements->evClicked.Connect(panel, [] { DialogManager::Open(ShowAchievements{}); });
    storage->evClicked.Connect(panel, [] { DialogManager::Open(ShowStorage{}); });
    shop->evClicked.Connect(panel, [] { DialogManager::Open(ShowShop{}); });
    if (modes) {
        if (Node* edit = modes->EditButton()) {
            // The slot is an empty element, so it takes its size from the button. Anchors at a
            // single point leave the button's size independent of the slot and keep it centred
            // there.
            edit->SetParent(*editSlot);
            edit->Require<Box>()
                .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f})
                .SetPivot({0.5f, 0.5f})
                .SetAnchoredPosition({});
            editSlot->Require<Box>().SetSize(edit->Require<Box>().Size());
        }
        // The menu gets the bar as the one whose place it takes while it is open.
        if (EditModeMenu* menu = modes->Menu()) menu->SetDefaultMenu(bar);
    }
    if (top) top->SetStorageTarget(storage->GetNode());
    return panel;
}

void HudBottomPanel::SetLittleOffsetY(float offset) {
    m_LittleOffsetY = offset;
    Refresh();
}

void HudBottomPanel::RefreshInternal(const OrientationObserver& screen) {
    const bool v = screen.IsVertical();
    const bool h = screen.IsHorizontal();
    // Not yet built while it is being added.
    if (!m_Bar || !m_VerticalBg || !m_HorizontalBg) return;
    // The buttons keep their places upright; on its side they and the ledge rise by the offset.
    Layout* layout = Layout::Of(*m_Bar);
    if (!layout) return;
    // Starts from the present padding, so that only the bottom changes and the other three sides
    // stay as AddTo set them.
    Padding padding = layout->GetPadding();
    if (h) {
        // The offset is negative when the bar lies below its rest, hence the minus signs. At -20
        // the ledge moves up to y 20 and the bottom padding grows by 20, which lifts the buttons
        // by as much.
        m_HorizontalBg->Require<Box>().SetAnchoredY(-m_LittleOffsetY);
        padding.bottom = ui::kGap - m_LittleOffsetY;
    } else if (v) {
        // The offset plays no part upright. The fixed value also undoes the padding that was left
        // from the time on its side.
        padding.bottom = kUprightBottom;
    }
    layout->SetPadding(padding);
    // One background shows at a time; if the screen were neither upright nor on its side, both
    // would hide and the padding would stay as it was.
    m_VerticalBg->SetActive(v);
    m_HorizontalBg->SetActive(h);
}

void HudBottomPanel::Wake() {
    Port<BottomCover>::Provide(*this);
}

// The covered height is the screen y of the bar's top edge. A top edge at 130 covers 130; once the
// bar has slid so far down that its top is at -20, the result is 0 and not negative. A hidden bar
// covers nothing.
float HudBottomPanel::CoveredBottom() const {
    if (!m_Bar || !m_Bar->IsActive()) return 0;
    return std::max(0.0f, WidgetToScreen(*m_Bar).Apply(m_Bar->Require<Box>().LocalRect().max).y);
}

void HudBottomPanel::Start() {
    RefreshAchievementsBadge();
    // The achievements of the own valley wake with its scene, before anything starts.
    if (const auto& achievements = AchievementManager::Instance()) {
        // Both events read the count again instead of adding or taking one, so the badge can't
        // drift from the manager's number.
        const auto refresh = [this](const Achievement&) { RefreshAchievementsBadge(); };
        achievements->evAchievementOpened.Connect(*this, refresh);
        achievements->evAchievementFinished.Connect(*this, refresh);
    }
}

void HudBottomPanel::RefreshAchievementsBadge() const {
    const auto& achievements = AchievementManager::Instance();
    // Without an achievement manager the badge is set to 0, so it needs no case of its own.
    m_AchievementsBadge->SetCount(achievements ? achievements->openAchievementsCount() : 0);
}

}  // namespace quoffles
