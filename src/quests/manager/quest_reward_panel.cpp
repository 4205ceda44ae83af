/*
 * Builds the block that shows what a quest pays: a row of item slots over a button, under one node
 * whose component keeps handles to both, so that its holder can fill the row and reach the button.
 */
#include "quests/manager/quest_reward_panel.h"

#include "economy/views/nkind_view.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

constexpr float kItemSize = 132;

/// An item of the reward, smaller than a dialog's slot: it stands in a bubble on the HUD.
ui::Element RewardItem() {
    return ui::Slot(kItemSize).Then([](Node& node) {
        node.Add<Views::NKindView>(ui::Element::Part<Image>(node), node.Find("Count")->Require<Label>());
    });
}

}  // namespace

ui::Element QuestRewardPanel::Build() {
    using namespace ui;
    Handle<Node> items;
    return Column(Row().Named("RewardItems").Gap(kSmallGap), TextButton("quest_list_take").Named("GetReward"))
        .Named("QuestReward")
        .Gap(kSmallGap)
        .Then([](Node& node) {
            // The handles are filled here, once the column's nodes exist. Both lookups go by the
            // names given above, so a rename must change both places.
            QuestRewardPanel& panel = node.Add<QuestRewardPanel>();
            Node& row = Element::Below(node, "RewardItems");
            panel.nkindPanel = row.Add<Views::NKindPanel>(NodeTemplate(RewardItem()), row);
            panel.getRewardButton = Element::Part<Button>(Element::Below(node, "GetReward"));
        });
}

}  // namespace quoffles
