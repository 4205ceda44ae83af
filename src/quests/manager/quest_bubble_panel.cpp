/*
 * Lays out the quest bubble by copying one of two boxes onto the content, chosen by the screen's
 * orientation. While enabled, the panel listens for orientation and newcomer bonus changes, and
 * each signal runs the whole Refresh again.
 */
#include "quests/manager/quest_bubble_panel.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "quests/manager/newcomer_bonuses.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

void QuestBubblePanel::OnEnable() {
    if (OrientationService::HasInstance()) {
        OrientationService::Instance()->evOrientationChanged.Connect(*this, [this] { Refresh(); });
    } else {
        Log::Error("no instance of OrientationService, this={0}", ToString());
    }
    Service<NewcomerBonusesNews>().evNewbiesBonusesChanged.Connect(*this, [this] { Refresh(); });
    Refresh();
}

void QuestBubblePanel::OnDisable() {
    if (OrientationService::HasInstance())
        OrientationService::Instance()->evOrientationChanged.Disconnect(*this);
    Service<NewcomerBonusesNews>().evNewbiesBonusesChanged.Disconnect(*this);
}

void QuestBubblePanel::Refresh() {
    // BuildQuestHud adds the panel before it fills these handles, so an early call leaves without
    // counting as this frame's refresh.
    if (!content || !verticalArea || !horizontalArea) return;  // Not built yet.
    const std::int64_t frame = Time::FrameCount();
    if (frame == _prevRefreshFrame) Log::Warning("extra Refresh on frame {0}, this={1}", frame, ToString());
    _prevRefreshFrame = frame;
    const auto& orientation = OrientationService::Instance();
    if (!orientation) {
        Log::Error("Refresh: no Instance of OrientationService, this={0}", ToString());
        return;
    }
    const Box& area = orientation->IsVertical() ? *verticalArea : *horizontalArea;
    // The newcomers' bonuses have their button on the HUD on its side while they run.
    const Vec2 offset(orientation->IsHorizontal() && NewcomerBonusesStarted() ? kNewcomerBonusShift : 0.0f,
                      0);
    // The position is set afresh from the area each time, so the bonus shift never adds up over
    // repeated calls.
    content->SetPivot(area.Pivot())
        .SetAnchors(area.AnchorMin(), area.AnchorMax())
        .SetAnchoredPosition(area.AnchoredPosition() + offset)
        .SetSizeDelta(area.SizeDelta());
    content->GetNode().SetScale(area.GetNode().Scale());
    Box& own = GetNode().Require<Box>();
    // Only y changes here. On its side, a safe area that starts at y 40 puts the panel at -20.
    own.SetAnchoredPosition(
        {own.AnchoredPosition().x, orientation->IsVertical() ? 0.0f : -0.5f * orientation->SafeArea().min.y});
    // Texts in a mirrored bubble are turned back.
    const float sign = area.GetNode().Scale().x < 0 ? -1.0f : 1.0f;
    // With the area's x scale at -1, a label of x scale 1 becomes -1, and the two cancel out.
    // Taking the absolute value first keeps a second Refresh from flipping it back to 1.
    GetNode().ForEach<Label>([sign](Label& label) {
        Node& node = label.GetNode();
        node.SetScale({sign * std::abs(node.Scale().x), node.Scale().y});
    });
}

}  // namespace quoffles
