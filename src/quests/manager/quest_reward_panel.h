#pragma once

#include "engine/scene/component.h"
#include "ui/kit/element.h"

namespace quoffles {

class Button;
namespace Views {
class NKindPanel;
}

/// What a quest's reward holds, in a row of items, and the button that takes it.
class QuestRewardPanel final : public Component {
public:
    Handle<Views::NKindPanel> nkindPanel;
    Handle<Button> getRewardButton;

    /// The panel with its parts, named "RewardItems" and "GetReward".
    static ui::Element Build();
};

}  // namespace quoffles
