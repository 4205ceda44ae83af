// How a building shows its state: the main clip with its ground and shadow, the scaffolds, the layers
// above and below, and the parts of the parts table.

#include <algorithm>

#include <fmt/core.h>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_factory.h"
#include "objects/buildings/part_picture.h"

namespace quoffles {
namespace {

/// The kitchens stand against something behind them, and are scaffolded at the front only.
bool ScaffoldsFrontOnly(std::string_view kind) {
    return kind == "bl_summer_kitchen" || kind == "bl_rich_kitchen" || kind == "bl_ancient_kitchen";
}

}  // namespace

// Null while the building has no visual layer, so callers check the result before using it.
VOAnimationTimeline* Building::Timeline() const {
    Node* layer = VisualLayer();
    return layer ? layer->Get<VOAnimationTimeline>() : nullptr;
}

// True when the timeline could play such a clip, whether or not it is showing. HasLayer below asks
// the other question, whether something has already been added under that alias. Both answer false
// without a timeline.
bool Building::HasClip(std::string_view name) const {
    const VOAnimationTimeline* timeline = Timeline();
    return timeline && timeline->ContainsAnimation(name);
}

bool Building::HasLayer(std::string_view alias) const {
    const VOAnimationTimeline* timeline = Timeline();
    return timeline && timeline->ContainsItem(alias);
}

// ---- Parts

std::span<const BuildingPartDescriptor> Building::GetBuildingPartDescriptors(
    std::optional<State> state) const {
    const std::string kind = Kind().ToString();
    const std::span<const BuildingPartDescriptor> row = BuildingPartsDictionary::Find(kind);
    if (row.empty()) return row;
    // A caller may ask about another state than the present one. The ruins row replaces the
    // ordinary row as a whole, and is looked up only for a kind that has an ordinary row.
    if (state.value_or(m_State) == State::RUINS) {
        const auto ruins =
            BuildingPartsDictionary::Find(kind + std::string(BuildingPartsDictionary::kRuinsSuffix));
        if (!ruins.empty()) return ruins;
    }
    return row;
}

// Makes the parts again from the table row that fits the present state. An empty row returns
// before anything is cleared, so parts and scaffolds then stay as they are.
void Building::SyncBuildingParts() {
    const std::span<const BuildingPartDescriptor> row = GetBuildingPartDescriptors();
    if (row.empty()) return;
    // A building that is still being placed has no cells of its own yet; the board marks them as it joins.
    Board* board = m_OnBoard ? GetBoard() : nullptr;
    // The cells are freed while the old parts are still attached and marked busy once the new ones
    // are, so each call works with the matching set of parts.
    if (board) board->SetFree(*this);
    ClearBuildingParts();
    // Bodies go in first, and both passes keep the table's order: a row of fence, body, chair is
    // added as body, fence, chair.
    for (const BuildingPartDescriptor& part : row) {
        if (part.IsBody()) AddBuildingPart(part);
    }
    for (const BuildingPartDescriptor& part : row) {
        if (!part.IsBody()) AddBuildingPart(part);
    }
    if (board) board->SetBusy(*this);
}

void Building::AddBuildingPart(const BuildingPartDescriptor& descriptor) {
    if (descriptor.IsBody()) {
        // A body brings no node of its own. It is entered for its cells, while the main clip does
        // the drawing.
        AddSubObject(nullptr, descriptor.offset, descriptor.size, descriptor.realUseOffset);
        return;
    }
    const BuildingFactory::Part part = BuildingFactory::CreatePart(*this, descriptor);
    if (part.object) {
        // A part that is a board object is remembered by handle here and not entered as a
        // sub-object, so UnregisterSubObjects has to destroy it. The optional stays empty until
        // the first such part comes.
        if (!m_RegisteredSubObjects) m_RegisteredSubObjects.emplace();
        m_RegisteredSubObjects->emplace_back(*part.object);
    } else if (part.picture) {
        AddSubObject(part.picture, descriptor.offset, descriptor.size, descriptor.realUseOffset);
    }
}

void Building::ClearBuildingParts() {
    UnregisterSubObjects();
    ClearSubObjects();
    // The scaffolds go too, and the next look lays them anew.
    HideScaffolds();
}

void Building::UnregisterSubObjects() {
    if (!m_RegisteredSubObjects) return;
    // The list is emptied before the nodes are destroyed, so nothing that runs during the
    // destruction finds the old handles in it. A handle whose object has already gone is skipped.
    for (const Handle<BoardObject>& part : std::exchange(*m_RegisteredSubObjects, {})) {
        if (part) part->GetNode().Destroy();
    }
}

// The span looks into the member's own storage: adding or clearing parts invalidates it, so don't
// keep it across SyncBuildingParts.
std::span<const Handle<BoardObject>> Building::RegisteredSubObjects() const {
    if (!m_RegisteredSubObjects) return {};
    return *m_RegisteredSubObjects;
}

// ---- The look

void Building::UpdateAppearance() {
    // Picks the main clip. A finished building tries its own complete name, then A_COMPLETE, then
    // A_RUINS; any other state prefers the ruins and falls back to the complete look.
    std::string name;
    if (m_State == State::FINISHED) {
        name = CompleteAnimationName();
        if (!HasClip(name)) name = A_COMPLETE;
        if (!HasClip(name)) name = A_RUINS;
    } else {
        name = HasClip(A_RUINS) ? A_RUINS : A_COMPLETE;
        if (Kind() == kBeeGarden && name == A_COMPLETE) {
            const std::string complete = CompleteAnimationName();
            if (complete != A_COMPLETE && HasClip(complete)) {
                name = complete;
            } else {
                Log::Info(
                    "used old complete anim ('{}') for '{}' (but expected to use new complete anim '{}')",
                    name, Kind().ToString(), complete);
            }
        }
    }

    VOAnimationTimeline* timeline = Timeline();
    // The clip, shadow and ground are set only when the name changes, so calling this again in the
    // same state doesn't replace the running clip.
    if (name != m_Animation) {
        m_Animation = name;
        if (const AnimationPtr clip = timeline ? timeline->FindAnimation(name) : nullptr) {
            // An index of -1 is still passed on; anything lower means the call is left out. The
            // ground below follows the same rule.
            if (const int shadow = GetShadowAnimationFrameIndex(*clip); shadow >= -1) SetShadow(name, shadow);
            if (const int ground = GetGroundAnimationFrameIndex(*clip); ground >= -1) SetGround(name, ground);
            // Centres the image on the node, then shifts it by the offset: an image of 200 by 100
            // with offset (10, 0) starts at (-110, -50). The conversion to Vec2 comes before the
            // division, so a width of 75 gives 37.5.
            const Vec2 half = Vec2(ImageSize()) / 2.0f;
            AddAnimation(name, ModeFlags::ALLOWREPLACE, -half - ImageOffset(), -half - RealImageOffset(),
                         C_BUILDING, 1);
        }
    }

    if (IsScaffoldingAllowed()) UpdateScaffold();

    constexpr std::string_view kRuinsAbove = "ruins_above";
    if (HasLayer(kRuinsAbove)) {
        // HasLayer is true only where there is a timeline, which is why the pointer is used here
        // without a check.
        if (m_State != State::RUINS) timeline->RemoveAnimation(kRuinsAbove);
    } else if (m_State == State::RUINS && HasClip(kRuinsAbove)) {
        AddAnimation(kRuinsAbove, ModeFlags::LOOP | ModeFlags::AUTOPLAY, kRuinsAbove);
    }

    if (timeline && m_State == State::FINISHED) {
        timeline->RemoveAnimation("in_progress");
        if (!HasLayer("below") && HasClip("complete_below")) {
            AddAnimation("complete_below", ModeFlags::LOOP | ModeFlags::AUTOPLAY, "below");
            // The layer is added after the main clip, so it has to be moved to the first position.
            timeline->MoveTo("below", 0);
        }
        if (!HasLayer("above") && HasClip("complete_above"))
            AddAnimation("complete_above", ModeFlags::LOOP | ModeFlags::AUTOPLAY, "above");
        if (!HasLayer(A_WORK) && HasClip("work_static")) AddAnimation("work_static", ModeFlags::LOOP, A_WORK);
    } else if (timeline) {
        // The layers of the finished look are taken off in every other state, so a building that
        // leaves FINISHED doesn't keep them.
        for (const std::string_view alias : {"below", "above", "work"}) timeline->RemoveAnimation(alias);
        if (!HasLayer("in_progress") && HasClip("in_progress"))
            AddAnimation("in_progress", ModeFlags::LOOP | ModeFlags::AUTOPLAY, "in_progress");
    }
    SetDirty(DirtyFlags::COLLIDER);
}

// ---- Scaffolds

void Building::UpdateScaffold() {
    if (IsUnderConstruction()) {
        // m_Scaffolded keeps repeated looks from laying a second set. In a state that is neither
        // under construction nor finished, scaffolds already standing are left alone.
        if (!m_Scaffolded) ShowScaffolds();
    } else if (m_State == State::FINISHED && m_Scaffolded) {
        HideScaffolds();
    }
}

void Building::HideScaffolds() {
    m_Scaffolded = false;
    for (const Handle<Node>& piece : std::exchange(m_ScaffoldsSubObjects, {})) {
        if (Node* node = piece.Get()) node->Destroy();
    }
}

CellRect Building::ScaffoldedCells() const {
    // Around the building's own body where the parts table gives one, which may stand in a yard of fences
    // and beds; else the footprint less the ring of grass that a yard keeps round what stands on it.
    Vec2i size = RealSize();
    Cell front{0, 0};
    const auto row = GetBuildingPartDescriptors();
    if (const auto body = std::ranges::find_if(row, &BuildingPartDescriptor::IsBody); body != row.end()) {
        size = body->size;
        front = body->offset;
    } else if (std::min(size.x, size.y) >= kYardedSide) {
        // Takes one cell off every side: 6 by 5 becomes 4 by 3, starting at (1, 1).
        size -= 2;
        front += 1;
    }
    // A flipped building swaps its axes, so size and front corner must be swapped together, after
    // either of the cases above.
    if (Flipped()) {
        size = {size.y, size.x};
        front = {front.y, front.x};
    }
    // Both corners are inclusive, hence the -1: front (1, 1) with size (4, 3) ends at (4, 3).
    // ShowScaffolds adds the 1 back.
    return {front, front + size - 1};
}

void Building::ShowScaffolds() {
    m_Scaffolded = true;
    // As offsets before the position: `min` is the front corner's, `max` the hindmost's.
    const CellRect cells = ScaffoldedCells();
    const Cell front = cells.min;
    const Vec2i size = cells.max - cells.min + 1;
    // The first two runs meet one cell outside the front corner. The two after the check for
    // front-only kinds stand along the hind sides, on the last column and the last row.
    AddScaffolding(size.y, false, front - 1);
    AddScaffolding(size.x, true, front - 1);
    if (ScaffoldsFrontOnly(Kind())) return;
    AddScaffolding(size.y, false, front + Cell(size.x - 1, 0));
    AddScaffolding(size.x, true, front + Cell(0, size.y - 1));
}

// Splits a side, less one cell, into pieces of 2, 3 and 4, shortest first. An odd length takes one
// 3, and pairs of 2 are merged into 4s. Side 6 has length 5 and gives {2, 3}; side 10 has length 9
// and gives {2, 3, 4}. Sides of 1 or 2 give no pieces.
std::vector<int> Building::ScaffoldPieces(int sideLength) {
    const int length = sideLength - 1;
    const int threes = length > 1 && length % 2 == 1 ? 1 : 0;
    int twos = length / 2 - threes;
    int fours = 0;
    if (twos >= 2) {
        fours = twos / 2;
        twos %= 2;
    }
    // Lengths below zero make `twos` negative, which would turn into a huge count without the max.
    std::vector<int> pieces(static_cast<std::size_t>(std::max(twos, 0)), 2);
    pieces.insert(pieces.end(), static_cast<std::size_t>(threes), 3);
    pieces.insert(pieces.end(), static_cast<std::size_t>(fours), 4);
    return pieces;
}

void Building::AddScaffolding(int sideLength, bool alongX, Cell start) {
    const int length = sideLength - 1;
    // Lays the pieces from the far end back towards `start`. With side 6 along x from -1, `at.x`
    // begins at 4; the piece of 2 goes to 2 and the piece of 3 to -1, which is `start` again.
    Cell at = alongX ? Cell(start.x + length, start.y) : Cell(start.x, start.y + length);
    for (const int piece : ScaffoldPieces(sideLength)) {
        if (alongX) {
            at.x -= piece;
            AddScaffoldingPiece(fmt::format("left{}", piece), at, {piece, 1});
        } else {
            at.y -= piece;
            AddScaffoldingPiece(fmt::format("right{}", piece), at, {1, piece});
        }
    }
}

void Building::AddScaffoldingPiece(std::string_view name, Cell offset, Vec2i size) {
    const ImportLevelData* art = FindService<ImportLevelData>();
    const AnimationSetPtr set = art ? art->GetAnimations(SCAFFOLDING_CLIP) : nullptr;
    const auto clip = set ? set->find(name) : AnimationSet::const_iterator{};
    // Without a set the iterator belongs to no container, so `!set` must be tested before the
    // comparison. A missing set or clip just leaves the piece out.
    if (!set || clip == set->end()) return;
    // Not a part of the footprint: a scaffold takes no cells and leaves the walking costs as they are.
    if (PartPicture* piece = PartPicture::Show(*this, clip->second, 0, offset, size))
        m_ScaffoldsSubObjects.emplace_back(piece->GetNode());
}

}  // namespace quoffles
