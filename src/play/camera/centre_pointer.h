#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace quoffles {

class SpriteDrawable;

/// The pointer at the view point of the control modes that act where the view points: a ring on the
/// ground that turns red over a place where a tap does nothing, with the sign of the mode that moves or
/// stores objects, and the patch that the garbage fertiliser will cover.
class CentrePointer final : public Component {
public:
    /// Above the ground and the objects, below the valley's frame.
    static constexpr int kSortLayer = 30;

    /// Makes it on a new child of `parent`, hidden.
    static Node& AddTo(Node& parent);

    /// `icon` is an AreaManager::CursorIcon.
    void SetIcon(int icon);
    void SetCancel(bool cancel);
    void SetFertilizingArea(bool shown);
    /// Stands at `world`, as large on the screen at any zoom.
    void Place(Vec2 world, float zoom);

    /// Shrinks to 0.94 in 0.1 s and comes back in 0.2 s, after completing `running`.
    Tween PlayClick(Tween running);

private:
    void Wake() override;

    Handle<SpriteDrawable> m_Ring;
    Handle<Node> m_Body;
    Handle<Node> m_Move;
    Handle<Node> m_Storage;
    Handle<Node> m_Fertilizing;
    bool m_Cancel = false;
};

}  // namespace quoffles
