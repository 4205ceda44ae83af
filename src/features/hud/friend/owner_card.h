#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class Avatar3D;
class LevelOwner;

/// The portrait of a valley's owner: their hedgehog, dressed as they dress him, on a soft disc.
class OwnerCard final : public Component {
public:
    /// The card's side, in the interface's units.
    static constexpr float kSize = 200;

    /// A card below `parent`; it shows nobody until it is given an owner.
    static OwnerCard& AddTo(Node& parent);

    /// Dresses the hedgehog as the owner's.
    void SetGuest(const LevelOwner& owner);
    /// A chosen card's hedgehog waves, and then looks about now and then.
    void SetSelected(bool selected);

    bool HasGuest() const { return m_HasGuest; }
    Avatar3D& GetAvatar() const { return *m_Avatar; }

private:
    Handle<Avatar3D> m_Avatar;
    bool m_HasGuest = false;
};

}  // namespace quoffles
