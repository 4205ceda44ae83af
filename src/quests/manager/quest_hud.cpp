#include "quests/manager/quest_hud.h"

#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "quests/manager/quest_bubble_panel.h"
#include "quests/manager/quest_list.h"
#include "quests/manager/quest_list_element_view.h"
#include "quests/manager/quest_manager.h"
#include "ui/images/images.h"
#include "ui/kit/art.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/safe_area.h"

namespace quoffles {
namespace {

constexpr float kAvatar = 150;
/// Upright the picture stands at the right above the bottom bar's buttons, clear of the middle of the board.
constexpr float kAboveTheBar = 290;
/// The widest text of a quest bubble.
constexpr float kBubbleTextWidth = 430;

/// Where the quest-giver stands: upright at the right edge above the bottom bar, its bubble to the left; on
/// its side at the left edge, where the column leaves room, its bubble to the right.
void AddAreas(QuestBubblePanel& panel) {
    Node& node = panel.GetNode();
    Box& vertical = node.AddChild("VerticalArea").Add<Box>();
    vertical.SetAnchors(Spot::kBottomRight, Spot::kBottomRight)
        .SetPivot(Spot::kBottomRight)
        .SetSize({kAvatar, kAvatar})
        .SetAnchoredPosition({-ui::kSmallGap, kAboveTheBar});
    Box& horizontal = node.AddChild("HorizontalArea").Add<Box>();
    horizontal.SetAnchors(Spot::kLeft, Spot::kLeft)
        .SetPivot(Spot::kCenter)
        .SetSize({kAvatar, kAvatar})
        .SetAnchoredPosition({ui::kGap + kAvatar * 0.5f, -120});
    vertical.GetNode().SetActive(false);
    horizontal.GetNode().SetActive(false);
    panel.verticalArea = vertical;
    panel.horizontalArea = horizontal;
}

Node& QuestBubbleContent(Node& parent) {
    using namespace ui;
    return Row(Picture(kIconSize * 1.5f).Named("Icon"),
               Text(kNameText.Left()).Named("Text").Width(kBubbleTextWidth))
        .Named("QuestBubble")
        .Gap(kSmallGap)
        .Align({0, 0.5f})
        .AddTo(parent);
}

Node& MoveHelpContent(Node& parent) {
    using namespace ui;
    return Row(Picture("glyph_arrow_up", kIconSize).Named("Icon"),
               Text("quest_move_help", kNameText.Left()).Named("Text").Width(kBubbleTextWidth))
        .Named("MoveHelp")
        .Gap(kSmallGap)
        .Align({0, 0.5f})
        .AddTo(parent);
}

}  // namespace

QuestManager& BuildQuestHud(Node& root) {
    Node& canvas = AddInterfaceCanvas(root, "QuestHud", kQuestHudSortOrder);
    Node& safe = SafeArea::AddTo(canvas);
    QuestList& list = QuestList::AddTo(safe);

    Node& corner = safe.AddChild("QuestBubblePanel");
    corner.Add<Box>().Stretch();
    Node& content = corner.AddChild("Content");
    content.Add<Box>();
    Node& avatar = content.AddChild("Avatar");
    avatar.Add<Box>().SetAnchors(Spot::kCenter, Spot::kCenter).SetSize({kAvatar, kAvatar});
    Image& disc = avatar.Add<Image>(ui::KitSprite("disc"), ImageMode::Sliced);
    disc.SetTapTarget(false);
    Image& face = AddWidget<Image>(avatar, "Face");
    face.GetBox().SetAnchors({0.06f, 0.06f}, {0.94f, 0.94f}).SetSizeDelta({});
    face.SetKeepsAspect(true);
    face.SetTapTarget(false);
    Images::GetImage(face, QuestManager::kQuestGiver);
    QuestBubblePanel& panel = corner.Add<QuestBubblePanel>();
    panel.content = content.Require<Box>();
    AddAreas(panel);

    QuestManager& manager = canvas.Add<QuestManager>();
    manager.m_QuestList = list;
    manager.questBubbleAvatar = disc;
    manager.questBubbleTemplate = QuestBubbleContent;
    manager.moveObjectHelpTemplate = MoveHelpContent;
    return manager;
}

}  // namespace quoffles
