#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace quoffles {

class Box;

/// The part of the HUD that holds the quest-giver's picture and the quest bubble beside it. It takes its
/// place from one of two boxes by the screen's shape. A box that is mirrored mirrors it, and the texts in it
/// are turned back so that they read the right way. On its side it stands aside for the button of the
/// newcomers' bonuses while they run.
class QuestBubblePanel final : public Component {
public:
    /// How far the content moves along on its side while the newcomers' bonuses run.
    static constexpr float kNewcomerBonusShift = 100;

    Handle<Box> verticalArea, horizontalArea;
    /// What moves: it holds the picture and the bubble.
    Handle<Box> content;

    /// Takes the place of the box for the screen's shape.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::int64_t _prevRefreshFrame = -1;
};

}  // namespace quoffles
