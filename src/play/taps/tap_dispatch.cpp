// What a click on the board does, by the interaction mode; and the two fertilisers.

#include <cmath>

#include "board/grid/board.h"
#include "core/actions/action_bus.h"
#include "core/data/items/supplies.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "objects/active/active_object.h"
#include "objects/animals/npc.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "play/growth/garbage_grow_service.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/taps/action_manager.h"
#include "sdk/lang/lang.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

using Mode = ModeManager::Mode;

ModeManager* Modes() {
    return ModeManager::Instance().Get();
}

const Data::FertilizerItem* Fertilizer() {
    ModeManager* modes = Modes();
    if (!modes) return nullptr;
    const ModeManager::Payload payload = modes->GetContextPayload();
    const auto* item = std::get_if<const Data::FertilizerItem*>(&payload);
    return item ? *item : nullptr;
}

void LeaveMode() {
    if (ModeManager* modes = Modes()) modes->ExitCurrentMode();
}

int StorageCount(std::string_view kind) {
    return Player::HasInstance() ? Player::Instance()->GetStorage().GetValue(kind) : 0;
}

void ShowMessage(std::string_view text, FadeAway::FontColor color) {
    if (const auto fade = FadeAway::Instance()) fade->Message(text, color, FadeAway::FontSize::MEDIUM);
}

}  // namespace

// NONE stands in for a missing manager, so callers can compare or switch on the mode without a
// null check.
Mode ActionManager::CurrentMode() const {
    const ModeManager* modes = Modes();
    return modes ? modes->mode() : Mode::NONE;
}

// False when the mode has said all there is to say about the new position.
bool ActionManager::UpdateChangePositionInMode(Vec2 pos) {
    switch (CurrentMode()) {
        case Mode::GROW_GARBAGE_FERTILIZE:
        case Mode::ADD_BUILDING:
            return false;
        // A null from FertileAt is passed on too, so the selection follows the pointer off a
        // fertile object as well as onto one.
        case Mode::FAST_GROW_FERTILIZE:
            ReplaceSelectedObject(FertileAt(pos));
            return false;
        case Mode::MOVE_OBJECT:
            // While an object is carried, the pointer must not pick another in its place.
            if (IsMoving()) return false;
            ReplaceSelectedObject(GetObject(pos, [this](BoardObject& obj) {
                const auto* active = dynamic_cast<ActiveObject*>(&obj);
                // An object with an action waiting in the hedgehog's queue cannot be picked for a
                // move. What is not an ActiveObject is never counted as queued.
                const bool queued =
                    active && Hedgehog::HasInstance() && Hedgehog::Instance()->ContainsAction(*active);
                return obj.CanMove() && IsOnUnlockedArea(obj) && !queued;
            }));
            return false;
        case Mode::PUT_OBJECT_TO_STORAGE:
            if (IsMoving()) return false;
            ReplaceSelectedObject(GetObject(
                pos, [this](BoardObject& obj) { return obj.CanPutToStorage() && IsOnUnlockedArea(obj); }));
            return false;
        default:
            return true;
    }
}

// The modes matter only when the valley mode is SELF; otherwise each click goes straight to
// GeneralClick. The cases for moving, storing and fast growth act on the selection that
// UpdateChangePositionInMode made earlier, not on pos.
bool ActionManager::UpdateClick(Vec2 pos) {
    if (m_ValleyMode == ValleyMode::SELF) {
        switch (CurrentMode()) {
            case Mode::ADD_BUILDING:
                return false;
            case Mode::MOVE_OBJECT:
                if (BoardObject* selected = m_LastSelectObject.Get()) {
                    BeginMove(*selected);
                    return true;
                }
                return false;
            case Mode::PUT_OBJECT_TO_STORAGE: {
                BoardObject* selected = m_LastSelectObject.Get();
                if (!selected || !Player::HasInstance()) return false;
                // The order matters: the kind is read while the object still exists, and the
                // object leaves the board before its node is destroyed.
                Player::Instance()->GetStorage().AddValue(selected->Kind(), 1);
                if (Board* board = selected->GetBoard()) board->RemoveBoardObject(*selected);
                selected->GetNode().Destroy();
                if (const auto sound = SoundProxy::Instance()) sound->PlaySFX("to_storage");
                return true;
            }
            case Mode::PLANT:
                // A seedbed that is ready gets its tap, which plants the mode's seed.
                LeavePlantModeUnlessReady();
                // The click goes on to GeneralClick even if the mode has just ended, so a tap on
                // something other than a ready bed both stops the planting and acts on that
                // object.
                break;
            case Mode::GROW_GARBAGE_FERTILIZE:
                return GrowGarbageFertilize(pos);
            case Mode::FAST_GROW_FERTILIZE:
                return ApplyFastGrowFertilizerTo(m_LastSelectObject.Get());
            default:
                break;
        }
    }
    return GeneralClick();
}

// One click has one receiver: an open bubble comes first, then the selected object, then the
// selected NPC. During a pan to the next object the click is dropped, as the selection is about to
// change.
bool ActionManager::GeneralClick() {
    if (m_BusySearching) return false;
    if (const auto bubbles = BubbleTextManager::Instance(); bubbles && bubbles->Action()) return true;
    if (BoardObject* selected = m_LastSelectObject.Get()) {
        selected->Action();
        if (const auto view = AreaManager::Instance()) view->ResetHelpActionButton();
        return true;
    }
    if (Npc* npc = m_LastSelectNpc.Get()) {
        npc->Action();
        return true;
    }
    return false;
}

// ---- Fertilisers

bool ActionManager::GrowGarbageFertilize(Vec2 pos) {
    const Data::FertilizerItem* fertilizer = Fertilizer();
    if (fertilizer && StorageCount(fertilizer->kind) >= 1) {
        // The fraction is cut off towards zero and 2 is added on each axis, so (3.7, 5.2) gives
        // the cell (5, 7), and -0.5 becomes 0 and then 2.
        const Cell cell(static_cast<int>(std::trunc(pos.x)) + 2, static_cast<int>(std::trunc(pos.y)) + 2);
        const auto& growth = GarbageGrowService::Instance();
        // A missing service counts as nothing grown and ends in the same message as a spot without
        // room. Either way no fertiliser is taken and the mode stays on, so the player can try
        // another place.
        const int grown = growth ? growth->GrowGarbage(*fertilizer, cell, fertilizer->events) : 0;
        if (grown == 0) {
            ShowMessage(Lang::GetString("fert_no_place"), FadeAway::FontColor::RED);
            return true;
        }
        // The quest report and the drop depend on the withdrawal, so one unit taken from the store
        // gives one report and at most one drop.
        if (Player::Instance()->TakeFromStorage(NKind(fertilizer->kind, 1), Visualize::Yes)) {
            ActionBus::Report(QuestAction::AC_USE_FERTILIZER, fertilizer->kind, 1);
            if (const auto drops = DropManager::Instance()) {
                // The drop belongs to the act of fertilising and not to an object, so its icons
                // start from the middle of the screen.
                const PlayerDrop drop = drops->GetDropItem(QuestAction::AC_USE_FERTILIZER, fertilizer->kind);
                if (drop.drop)
                    drops->CreateDropIcons(drop, DropOrigin(Vec2(Service<Screen>().Size()) / 2.0f));
            }
        }
        // The store is counted again after the withdrawal: from 2 units 1 is left and the mode
        // stays for another tap, while from 1 none is left. That case and a click without any
        // fertiliser both end the mode and return false.
        if (StorageCount(fertilizer->kind) >= 1) return true;
    }
    LeaveMode();
    return false;
}

}  // namespace quoffles
