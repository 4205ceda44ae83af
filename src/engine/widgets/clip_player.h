#pragma once

#include <functional>

#include "engine/animation/animation_clip.h"
#include "engine/widgets/stage_view.h"

namespace quoffles {

/// A little film: a scene of sprites, moved by keyframes. It is sharp at any size and takes no disk.
struct MovieClip {
    Rect frame;  ///< The part of the scene that is shown.
    /// Builds the scene below the node and says how it moves.
    std::function<AnimationClip(Node& scene)> build;
};

/// Stands in for a video player. A clip runs while the widget's node is active, and from its beginning
/// whenever that is activated. One that does not loop rests on its last pose.
class ClipPlayer final : public StageView {
public:
    /// Replaces the clip that was playing.
    void Play(const MovieClip& clip);
    /// Leaves the box empty.
    void Stop();

private:
    Handle<Node> m_Scene;
};

}  // namespace quoffles
