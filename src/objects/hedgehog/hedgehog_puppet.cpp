/*
 * Builds a figure's tree of joint nodes and dresses it with the pictures of two views, front and
 * back. ReadRig stores for a view where joints and parts rest and which sprite they show;
 * ApplyLooks then writes the stored values of the current view to the nodes. Both views share the
 * same nodes and drawables, so a turn swaps pictures and offsets and leaves the tree as it is.
 * Build comes first, since the other methods work on the nodes it makes. Poses are offsets from
 * the rest place of the current view, and a change of view puts the joints below Whole back at
 * rest, so they have to be posed again afterwards.
 */
#include "objects/hedgehog/hedgehog_puppet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "board/grid/isometric.h"
#include "engine/animation/easing.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_drawable.h"
#include "objects/hedgehog/hedgehog_clothes.h"

namespace quoffles {
namespace {

// Sizes the tables here and the arrays of the class, so Count has to stay the last enumerator.
constexpr std::size_t kJoints = static_cast<std::size_t>(Joint::Count);

constexpr std::size_t Index(Joint joint) {
    return static_cast<std::size_t>(joint);
}

// The rows of kSkeleton are found by index and have to stand in the order of Joint. A parent has
// to come before its children, because Build makes the nodes in that order.
struct JointInfo {
    std::string_view role;  ///< As the art names its part; empty for a joint without a picture.
    Joint parent;
};

/// The skeleton. Whole hangs on the mirror, the rest as listed.
constexpr std::array<JointInfo, kJoints> kSkeleton{{
    {"", Joint::Whole},
    {"torso", Joint::Whole},
    {"head", Joint::Torso},
    {"ear_far", Joint::Head},
    {"ear_near", Joint::Head},
    {"arm_far", Joint::Torso},
    {"arm_near", Joint::Torso},
    {"", Joint::ArmNear},
    {"foot_far", Joint::Whole},
    {"foot_near", Joint::Whole},
    {"eyes", Joint::Head},
    {"eyelids", Joint::Head},
    {"mouth_open", Joint::Head},
}};

// The names follow the order of Joint too. A forgotten last name would still compile and give an
// empty one.
constexpr std::string_view JointName(Joint joint) {
    constexpr std::array<std::string_view, kJoints> kNames{
        "Whole", "Torso",   "Head",     "EarFar", "EarNear", "ArmFar",    "ArmNear",
        "Grip",  "FootFar", "FootNear", "Eyes",   "Eyelids", "MouthOpen",
    };
    return kNames[Index(joint)];
}

/// What hangs on a joint without being one: clothes by the prefix of their slot, tools and the rest.
struct Attachment {
    std::string_view prefix;
    Joint joint;
    bool clothes = false;
};
// ReadRig takes the first row whose prefix fits, so a longer prefix would have to stand before a
// shorter one that it begins with.
constexpr std::array<Attachment, 9> kAttachments{{
    {"hat_", Joint::Head, true},
    {"vest_", Joint::Torso, true},
    {"bootfar_", Joint::FootFar, true},
    {"bootnear_", Joint::FootNear, true},
    {"tool_", Joint::Grip},
    {"pack_", Joint::Torso},
    {"quills", Joint::Torso},
    {"tail", Joint::Torso},
    {"shadow", Joint::Count},  // on the mirror, so that it stays on the ground when he hops
}};

// Both boot prefixes end in the last return. A new slot of clothes needs its own test here, or it
// would count as boots.
Data::ClothesType SlotType(std::string_view prefix) {
    if (prefix == "hat_") return Data::ClothesType::Hat;
    if (prefix == "vest_") return Data::ClothesType::Vest;
    return Data::ClothesType::Boots;
}

// Flips y, which points down in a pose and up in the world: a pose of (0, 5) moves a joint down by
// 5 / kArtPixelsPerUnit.
Vec2 ToWorld(const JointPose& pose) {
    return Vec2(pose.x, -pose.y) / kArtPixelsPerUnit;
}

}  // namespace

// The rotation is blended as a plain number, not the shorter way round: halfway from 350 to 10
// lies 180.
JointPose Blend(const JointPose& from, const JointPose& to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.rotation, to.rotation, t),
            Lerp(from.scaleX, to.scaleX, t), Lerp(from.scaleY, to.scaleY, t)};
}

// With the prefix "hh_", "hh_front_arm_near" becomes "arm_near". A name that lacks either prefix
// passes with the rest intact. The result points into the argument's characters and must not
// outlive them.
std::string_view HedgehogPuppet::Role(std::string_view sprite) const {
    if (sprite.starts_with(m_PartPrefix)) sprite.remove_prefix(m_PartPrefix.size());
    if (sprite.starts_with("front_")) {
        sprite.remove_prefix(6);
    } else if (sprite.starts_with("back_")) {
        sprite.remove_prefix(5);
    }
    return sprite;
}

// The arguments of atan2 are swapped to measure from the y axis: (0, 1) gives 0, (1, 0) gives 90
// and (-1, 0) gives -90.
float YawOf(Vec2 direction) {
    return std::atan2(direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
}

// The remainder brings the difference into -180 to 180, which picks the shorter way. From 170
// toward -170 by at most 15, the difference is 20 and the result 185, so a yaw may leave that
// range.
float TurnToward(float from, float to, float maxDegrees) {
    const float delta = std::remainder(to - from, 360.0f);
    if (std::abs(delta) <= maxDegrees) return to;
    return from + std::copysign(maxDegrees, delta);
}

// Shifts the cell's depth by the step between cells (1, 1) and (0, 0), taken from the projection
// itself so that it follows any change there.
float FigureDepth(Cell cell) {
    return Isometric::PosToScreen(Vec2(cell)).z - Isometric::PosToScreen(Vec2(1, 1)).z +
           Isometric::PosToScreen(Vec2(0, 0)).z;
}

void HedgehogPuppet::Build(const AnimationSet* rig, std::string_view partPrefix) {
    m_PartPrefix = partPrefix;
    m_Mirror = GetNode().AddChild("Mirror");
    for (std::size_t i = 0; i < kJoints; ++i) {
        const auto joint = static_cast<Joint>(i);
        // Whole is listed as its own parent, so it needs this case; looked up in the table it
        // would find its own node, not yet made.
        Node& parent = joint == Joint::Whole ? *m_Mirror : *m_Joints[Index(kSkeleton[i].parent)];
        m_Joints[i] = parent.AddChild(std::string(JointName(joint)));
    }
    for (const Joint hidden : {Joint::Eyelids, Joint::MouthOpen}) m_Joints[Index(hidden)]->SetActive(false);
    // Without a rig the joints exist and can be posed, with zero offsets and no pictures.
    if (!rig) return;
    for (const auto& [name, view] : {std::pair{"front", View::Front}, std::pair{"back", View::Back}}) {
        const auto found = rig->find(name);
        // A missing view keeps empty looks, and the other one is still read.
        if (found == rig->end() || found->second->frames.empty()) {
            Log::Warning("The puppet's rig has no view \"{}\"", name);
            continue;
        }
        ReadRig(*found->second, view);
    }
    ApplyLooks();
}

// The second view finds the part that the first one made. References into a std::map survive later
// insertions, so the result stays valid while more parts are added.
HedgehogPuppet::Part& HedgehogPuppet::PartFor(std::string_view role, Node& parent) {
    auto found = m_Parts.find(role);
    if (found != m_Parts.end()) return found->second;
    Part& part = m_Parts[std::string(role)];
    part.node = parent.Find(role) ? *parent.Find(role) : parent.AddChild(std::string(role));
    part.sprite = part.node->Add<SpriteDrawable>();
    return part;
}

// Reads just the first frame of the clip, in two passes: offsets need the places of the parents,
// and the drawing order may list a child before its parent.
void HedgehogPuppet::ReadRig(const VOAnimation& clip, View view) {
    const std::size_t v = static_cast<std::size_t>(view);
    const Frame& frame = *clip.frames.front();

    // Where each joint stands in this view, from the pictures that are joints and from the tools' grip.
    std::array<std::optional<Vec2>, kJoints> at;
    at[Index(Joint::Whole)] = Vec2();
    for (const VOImage& image : frame.imageArray) {
        if (!image.sprite) continue;
        const std::string_view role = Role(image.sprite->name);
        for (std::size_t i = 0; i < kJoints; ++i) {
            if (!kSkeleton[i].role.empty() && kSkeleton[i].role == role) at[i] = Vec2(image.x, image.y);
        }
        // The grip has no picture of its own. With several tools in the frame, the last one sets
        // it, and the others keep their distance from it.
        if (role.starts_with("tool_")) at[Index(Joint::Grip)] = Vec2(image.x, image.y);
    }
    for (std::size_t i = 0; i < kJoints; ++i) {
        if (!at[i]) continue;
        const std::size_t parent = Index(kSkeleton[i].parent);
        // With the torso at (0, 1) and the head at (0, 1.5), the head rests at (0, 0.5). A parent
        // without a place in this view counts as the origin.
        m_Rest[i][v] = i == Index(Joint::Whole) ? Vec2() : *at[i] - at[parent].value_or(Vec2());
    }

    int order = 0;
    for (const VOImage& image : frame.imageArray) {
        // Counted before the check for a sprite, so an empty image still takes up a number.
        ++order;
        if (!image.sprite) continue;
        const std::string role{Role(image.sprite->name)};
        const Vec2 place(image.x, image.y);

        bool placed = false;
        for (std::size_t i = 0; i < kJoints && !placed; ++i) {
            if (kSkeleton[i].role.empty() || kSkeleton[i].role != role) continue;
            Part& part = m_Parts[role];
            // True in the first view that shows this part; the other view reuses the node and the
            // drawable.
            if (!part.node) {
                part.node = m_Joints[i];
                part.sprite = part.node->Add<SpriteDrawable>();
                part.joint = static_cast<int>(i);
            }
            part.looks[v] = {image.sprite, m_Rest[i][v], order};
            placed = true;
        }
        for (const Attachment& attachment : kAttachments) {
            if (placed || !role.starts_with(attachment.prefix)) continue;
            placed = true;
            const bool onMirror = attachment.joint == Joint::Count;
            Node& parent = onMirror ? *m_Mirror : *m_Joints[Index(attachment.joint)];
            const Vec2 origin = onMirror ? Vec2() : at[Index(attachment.joint)].value_or(Vec2());
            Part& part = PartFor(role, parent);
            part.looks[v] = {image.sprite, place - origin, order};
            const std::string rest(std::string_view(role).substr(attachment.prefix.size()));
            if (attachment.prefix == "tool_") {
                m_Tools[rest] = part.node;
                part.node->SetActive(false);
            } else if (attachment.prefix == "pack_") {
                // Numbered from the emptiest.
                m_Packs[rest] = part.node;
                part.node->SetActive(false);
            } else if (attachment.clothes) {
                // "bootfar_red" and "bootnear_red" both leave "red", so the two boots gather under
                // one kind and are worn together.
                auto& pieces = m_ClothesPieces[rest];
                // The second view comes by with the same node, which must not be listed twice.
                if (std::ranges::find(pieces, part.node) == pieces.end()) pieces.push_back(part.node);
                m_ClothesTypes[rest] = SlotType(attachment.prefix);
                part.node->SetActive(false);
            }
        }
        if (!placed) Log::Warning("The puppet's rig has a part of unknown place: {}", image.sprite->name);
    }
}

void HedgehogPuppet::ApplyLooks() {
    const std::size_t v = static_cast<std::size_t>(m_View);
    for (std::size_t i = 0; i < kJoints; ++i) {
        // Whole keeps its position, so a hop goes on through a turn.
        if (i != Index(Joint::Whole)) m_Joints[i]->SetPosition(m_Rest[i][v]);
    }
    for (auto& [role, part] : m_Parts) {
        const Look& look = part.looks[v];
        part.sprite->SetSprite(look.sprite);
        part.sprite->SetSortOrder(look.order);
        // Parts that are joints have been placed by the loop above.
        if (part.joint < 0) part.node->SetPosition(look.rest);
    }
}

void HedgehogPuppet::SetView(View view, bool mirrored) {
    if (m_Mirror && mirrored != m_Mirrored) m_Mirror->SetScale({mirrored ? -1.0f : 1.0f, 1.0f});
    m_Mirrored = mirrored;
    if (view == m_View) return;
    m_View = view;
    ApplyLooks();
}

// The back shows within about 81 degrees of 0, so a look straight to the side, at 90 or -90, shows
// the front. The small margin on the sine keeps rounding at 0 and 180 from mirroring the figure.
void HedgehogPuppet::Face(float yaw) {
    const float radians = yaw * std::numbers::pi_v<float> / 180;
    SetView(std::cos(radians) > 0.15f ? View::Back : View::Front, std::sin(radians) < -0.01f);
}

void HedgehogPuppet::SetShown(bool shown) {
    if (m_Mirror) m_Mirror->SetActive(shown);
}

Node& HedgehogPuppet::JointNode(Joint joint) const {
    // Count is tested first, since it would index past the end of the array.
    if (joint == Joint::Count || !m_Joints[Index(joint)])
        throw std::out_of_range("The hedgehog has no such joint");
    return *m_Joints[Index(joint)];
}

void HedgehogPuppet::Pose(Joint joint, const JointPose& pose) {
    Node& node = JointNode(joint);
    // The face's extras are shown by being given a size.
    if (joint == Joint::Eyelids || joint == Joint::MouthOpen) node.SetActive(pose.scaleY > 0.01f);
    // Set from the rest place and not added to the last pose, so posing twice alike changes
    // nothing.
    node.SetPosition(m_Rest[Index(joint)][static_cast<std::size_t>(m_View)] + ToWorld(pose));
    // Drawn clockwise, turned anticlockwise in a world whose y points up.
    node.SetRotation(-pose.rotation);
    node.SetScale({pose.scaleX, pose.scaleY});
}

Node* HedgehogPuppet::Tool(std::string_view name) const {
    const auto found = m_Tools.find(name);
    return found == m_Tools.end() ? nullptr : found->second.Get();
}

void HedgehogPuppet::Dress(HedgehogClothes& clothes) const {
    std::vector<std::pair<int, Node*>> packs;
    for (const auto& [number, pack] : m_Packs) {
        // Sorted as numbers: as text, which is the order of the map, "10" would come before "2".
        if (pack) packs.emplace_back(std::atoi(number.c_str()), pack.Get());
    }
    std::ranges::sort(packs);
    for (const auto& [number, pack] : packs) clothes.AddBackpack(*pack);
    for (const auto& [kind, pieces] : m_ClothesPieces) {
        // ReadRig fills both maps under the same key, so the lookup finds a type for each kind.
        clothes.AddEntry({.name = kind, .type = m_ClothesTypes.at(kind), .pieces = pieces});
    }
}

}  // namespace quoffles
