// Fishing: the view closes in on the hedgehog at the spot, and the board rests.

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "engine/graphics/camera.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "play/modes/modes.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

constexpr char kCrabTraps[] = "bl_crab_traps";
constexpr char kFarthestCordon[] = "bl_farthest_cordon";

bool IsVertical() {
    // With no orientation service the screen counts as vertical.
    return !OrientationService::HasInstance() || OrientationService::Instance()->IsVertical();
}

Vec2 ViewOffset(std::string_view kind) {
    if (kind == kCrabTraps) return {0.5f, -1};
    if (kind == kFarthestCordon) return {0.5f, 0.5f};
    return ModeFishing::kDefaultViewOffset;
}

void SetMirrored(Node& node, bool mirrored) {
    const Vec2 scale = node.Scale();
    node.SetScale({mirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

}  // namespace

bool ModeFishing::IsMirrored(std::string_view kind) {
    return kind == kCrabTraps || kind == kFarthestCordon;
}

void ModeFishing::Enter() {
    Node* hedgehog = Hedgehog::HasInstance() ? &Hedgehog::Instance()->GetNode() : nullptr;
    m_HedgehogTransform = hedgehog;
    // Has to be read before the hedgehog is moved to the spot below, since Exit puts it back here.
    if (hedgehog) m_SavedHedgehogPosition = hedgehog->WorldPosition();
    ModeSupport::HideBubbles();
    AreaManager* view = AreaManager::HasInstance() ? AreaManager::Instance().Get() : nullptr;
    if (view) {
        view->DisableInteraction("Fishing");
        // Tells Exit that there is a lock to release.
        m_Locked = true;
        view->SetCursorEnabled(false);
    }

    if (Camera* camera = Camera::Main()) {
        // Size and position are kept before the zoom and the move to the target change them.
        m_CameraSize = camera->Size();
        m_CameraPosition = camera->GetNode().WorldPosition();
        camera->SetSize(IsVertical() ? 5 : 3.5f);
    }

    Board* board = view ? view->GetBoard() : nullptr;
    const BoardObject* spot = nullptr;
    if (board) {
        // Only the first building of this kind counts; the loop stops there. Without one, neither
        // the hedgehog nor the view moves, but the rest of the mode still applies.
        for (BoardObject& obj : board->GetBoardObjects(std::string_view(m_BuildingKind))) {
            spot = &obj;
            break;
        }
    }
    if (spot && view) {
        const Cell at = spot->Position();
        // The hedgehog stands two cells back in x and one in y: for a building at (10, 7) that is
        // (8, 6).
        const Vec3 stand =
            Isometric::PosToScreen(Vec2(static_cast<float>(at.x - 2), static_cast<float>(at.y - 1)));
        if (hedgehog) hedgehog->SetWorldPosition(stand);
        Vec3 target = stand;
        // On a horizontal screen the view's centre is shifted by five cells along the grid's y
        // axis, while the hedgehog stays at its stand.
        if (!IsVertical()) target -= Isometric::PosToScreen(Vec2(0, 5));
        target += Vec3(ViewOffset(m_BuildingKind), 0);
        // The port is looked up when the callback runs, since the tap dispatch may have changed or
        // gone by then.
        view->ShowTarget(target, true, [](bool) {
            if (const auto& taps = Port<BoardTaps>::Get()) taps->SelectObject(nullptr, true);
        });
    }

    for (const Handle<Node>& node : m_Manager.HiddenInFishingMode()) {
        if (node) node->SetActive(false);
    }
    if (board) {
        for (BoardObject& obj : board->GetBoardObjects()) {
            if (obj.Position() != kAnnoyingPlace) continue;
            obj.GetNode().SetActive(false);
            // Kept as a handle so that Exit shows again just the object hidden here, and skips it
            // if it has been destroyed meanwhile.
            m_AnnoyingGiftBox = obj.GetNode();
            break;
        }
    }
    if (hedgehog && IsMirrored(m_BuildingKind)) SetMirrored(*hedgehog, true);
}

void ModeFishing::Exit() {
    Node* hedgehog = m_HedgehogTransform.Get();
    if (hedgehog) hedgehog->SetWorldPosition(m_SavedHedgehogPosition);
    // A size of zero or less is not restored, as it is no usable camera size.
    if (Camera* camera = Camera::Main(); camera && m_CameraSize > 0) camera->SetSize(m_CameraSize);
    if (AreaManager::HasInstance()) {
        AreaManager& view = *AreaManager::Instance();
        // Taking the flag's value and clearing it in one step lets a lock be released once only,
        // even if Exit runs again.
        if (std::exchange(m_Locked, false)) view.EnableInteraction("Fishing");
        view.SetCursorEnabled(true);
        view.SetCameraPosition(m_CameraPosition);
    }
    for (const Handle<Node>& node : m_Manager.HiddenInFishingMode()) {
        if (node) node->SetActive(true);
    }
    if (Node* box = m_AnnoyingGiftBox.Get()) box->SetActive(true);
    if (hedgehog && IsMirrored(m_BuildingKind)) SetMirrored(*hedgehog, false);
    // The bubbles that entering hid come back, as with every other mode.
    ModeSupport::ShowHiddenBubbles();
}

}  // namespace quoffles
