#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/animation/frame_animation.h"
#include "core/data/items/clothes.h"
#include "core/level/cell.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class HedgehogClothes;
class SpriteDrawable;

/// The joints that his clips move. Each part hangs on one, and clothes and tools hang on parts.
enum class Joint {
    Whole,  ///< Under the mirror: hops and squashes of the whole puppet.
    Torso,  ///< At the hips; carries quills, arms and head.
    Head,   ///< At the neck.
    EarFar,
    EarNear,
    ArmFar,  ///< At the shoulders.
    ArmNear,
    Grip,  ///< The near paw, where tools are held.
    FootFar,
    FootNear,
    Eyes,
    Eyelids,
    MouthOpen,
    Count,
};

/// A pose of one joint, from its place at rest: in art pixels (y down) and degrees clockwise, as drawn.
struct JointPose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

JointPose Blend(const JointPose& from, const JointPose& to, float t);

/// The yaw of a look along the board's plane, where 0 looks away from the camera and 90 to the right.
float YawOf(Vec2 direction);
/// From one yaw toward another the shorter way round, by at most `maxDegrees`.
float TurnToward(float from, float to, float maxDegrees);
/// The depth at which a figure standing on `cell` is drawn: behind what stands before it, and in front of
/// what stands behind (see BoardObject, whose pictures lie behind their node).
float FigureDepth(Cell cell);

/// The layered puppet of the hedgehog: parts on joints, seen from the front or from the back and mirrored
/// to face left. Its rigs come from the art, as the clips "front" and "back" of the kind "hedgehog",
/// which place every part from back to front; without them it has its joints and shows nothing. The
/// animals of the valley are puppets of the same joints, with rigs of their own kinds.
///
/// Clothes pieces, tools and the face's extras start hidden; whoever owns them shows them.
class HedgehogPuppet final : public Component {
public:
    static constexpr std::string_view kRigKind = "hedgehog";

    enum class View { Front, Back };

    /// Makes the parts below this node. `rig` may be null. The rig's sprites are named `partPrefix` +
    /// "front_" or "back_" + the part's role.
    void Build(const AnimationSet* rig, std::string_view partPrefix = "hh_");

    void SetView(View view, bool mirrored);
    /// The view of a figure that looks along `yaw` (see YawOf): away from the camera shows its back, and
    /// to the left mirrors it.
    void Face(float yaw);
    /// Hides or shows the whole figure, shadow and all.
    void SetShown(bool shown);
    View GetView() const { return m_View; }
    bool IsMirrored() const { return m_Mirrored; }

    Node& JointNode(Joint joint) const;
    /// Moves a joint from its place at rest.
    void Pose(Joint joint, const JointPose& pose);

    /// The tool of that name ("axe", "watering_can"), or null.
    Node* Tool(std::string_view name) const;
    const std::map<std::string, Handle<Node>, std::less<>>& Tools() const { return m_Tools; }
    /// Gives a clothes component every kind that the art has, with the type of its slot, and the backpacks.
    void Dress(HedgehogClothes& clothes) const;

private:
    struct Look {
        SpritePtr sprite;
        Vec2 rest;  ///< From its joint's parent, in world units.
        int order = 0;
    };
    struct Part {
        Handle<Node> node;
        Handle<SpriteDrawable> sprite;
        std::array<Look, 2> looks;  ///< By view; a part without a sprite in a view is not seen in it.
        int joint = -1;             ///< The joint that it is, if any.
    };

    Part& PartFor(std::string_view role, Node& parent);
    std::string_view Role(std::string_view sprite) const;
    void ReadRig(const VOAnimation& clip, View view);
    void ApplyLooks();

    std::array<Handle<Node>, static_cast<std::size_t>(Joint::Count)> m_Joints;
    std::array<std::array<Vec2, 2>, static_cast<std::size_t>(Joint::Count)> m_Rest{};
    std::map<std::string, Part, std::less<>> m_Parts;
    std::map<std::string, Handle<Node>, std::less<>> m_Tools;
    std::map<std::string, std::vector<Handle<Node>>, std::less<>> m_ClothesPieces;
    std::map<std::string, Data::ClothesType, std::less<>> m_ClothesTypes;
    std::map<std::string, Handle<Node>, std::less<>> m_Packs;
    Handle<Node> m_Mirror;
    std::string m_PartPrefix;
    View m_View = View::Front;
    bool m_Mirrored = false;
};

}  // namespace quoffles
