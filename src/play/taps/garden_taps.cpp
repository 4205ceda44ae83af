// Taps on the garden: planting, and the fertiliser that hastens what grows.

#include "board/grid/board.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/items/supplies.h"
#include "economy/player/player.h"
#include "objects/active/active_object.h"
#include "objects/crops/fertile.h"
#include "objects/crops/seedbed.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/taps/action_manager.h"
#include "play/taps/tap_requests.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
namespace {

using Mode = ModeManager::Mode;

void LeaveMode() {
    if (const auto modes = ModeManager::Instance()) modes->ExitCurrentMode();
}

// The payload is a variant, so get_if gives null when the mode carries something other than a
// fertiliser. The pointer held inside is what gets returned, so nothing refers to the local
// payload after the return.
const Data::FertilizerItem* Fertilizer() {
    const auto modes = ModeManager::Instance();
    if (!modes) return nullptr;
    const ModeManager::Payload payload = modes->GetContextPayload();
    const auto* item = std::get_if<const Data::FertilizerItem*>(&payload);
    return item ? *item : nullptr;
}

int StorageCount(std::string_view kind) {
    return Player::HasInstance() ? Player::Instance()->GetStorage().GetValue(kind) : 0;
}

void ShowMessage(std::string_view text, FadeAway::FontColor color) {
    if (const auto fade = FadeAway::Instance()) fade->Message(text, color, FadeAway::FontSize::MEDIUM);
}

}  // namespace

bool ActionManager::CanApplyFertilizer(const IFertile& fertile, std::string_view kind) {
    return fertile.CanUseFertilizer() &&
           (kind == fertile.FullGrowthFertilize() || kind == fertile.HalfGrowthFertilize());
}

// Null, whether for no fertiliser or for no match, goes straight from UpdateChangePositionInMode
// to ReplaceSelectedObject. The object must be an ActiveObject as well as an IFertile, since
// FindNearestFertile can only start its search from one.
BoardObject* ActionManager::FertileAt(Vec2 pos) const {
    const Data::FertilizerItem* fertilizer = Fertilizer();
    if (!fertilizer) return nullptr;
    return GetObject(pos, [this, fertilizer](BoardObject& obj) {
        const auto* fertile = dynamic_cast<IFertile*>(&obj);
        return fertile && dynamic_cast<ActiveObject*>(&obj) &&
               CanApplyFertilizer(*fertile, fertilizer->kind) && IsOnUnlockedArea(obj);
    });
}

// An empty selection fails the cast and so ends the mode, just as another kind of object or an
// unready bed does.
void ActionManager::LeavePlantModeUnlessReady() const {
    const auto* seedbed = dynamic_cast<const Seedbed*>(m_LastSelectObject.Get());
    if (!seedbed || seedbed->GetStatus() != Seedbed::Status::ReadyForPlant) LeaveMode();
}

std::vector<ActiveObject*> ActionManager::SeedbedsReadyForPlant(const Board& board) {
    std::vector<ActiveObject*> ready;
    for (Seedbed& seedbed : board.GetBoardObjectsOf<Seedbed>()) {
        if (seedbed.GetStatus() == Seedbed::Status::ReadyForPlant) ready.push_back(&seedbed);
    }
    return ready;
}

// ---- GardenTaps

const Data::PlantItem* ActionManager::PlantModePayload() const {
    const auto modes = ModeManager::Instance();
    if (!modes || modes->mode() != Mode::PLANT) return nullptr;
    const ModeManager::Payload payload = modes->GetContextPayload();
    const auto* plant = std::get_if<const Data::PlantItem*>(&payload);
    return plant ? *plant : nullptr;
}

void ActionManager::ApplyFastGrowFertilizer(IFertile& target) {
    if (auto* obj = dynamic_cast<BoardObject*>(&target)) ApplyFastGrowFertilizerTo(obj);
}

void ActionManager::ClearSelection() {
    SelectObject(nullptr, true);
}

// The result tells whether the tap was used up, not whether anything was fertilised: false comes
// back only for an empty selection. An object that is not fertile ends the mode, while one that
// cannot use fertiliser now swallows the tap and leaves the mode on.
bool ActionManager::ApplyFastGrowFertilizerTo(BoardObject* selected) {
    if (!selected) return false;
    auto* fertile = dynamic_cast<IFertile*>(selected);
    if (!fertile) {
        LeaveMode();
        return true;
    }
    if (!fertile->CanUseFertilizer()) return true;
    const Data::FertilizerItem* fertilizer = Fertilizer();
    // The held fertiliser is spent only in its own mode and on a target it suits; otherwise the
    // dialog below offers the speed-up.
    if (CurrentMode() == Mode::FAST_GROW_FERTILIZE && fertilizer &&
        CanApplyFertilizer(*fertile, fertilizer->kind)) {
        if (Hedgehog::HasInstance()) Hedgehog::Instance()->ShowParticleFX("manure", &selected->GetNode());
        ApplyFertilizer(*fertilizer, *selected, *fertile);
        // Counted after the spending: a store of 1 is down to 0 and ends the mode, while one of 3
        // still has 2 and does not end it here.
        if (StorageCount(fertilizer->kind) < 1) LeaveMode();
        return true;
    }
    DialogManager::Open(ShowPlantGrowthSpeedupDialog{selected});
    return true;
}

void ActionManager::ApplyFertilizer(const Data::FertilizerItem& fertilizer, BoardObject& obj,
                                    IFertile& fertile) {
    // Refused before the store is touched, so a target that is not growing costs nothing.
    if (!fertile.IsGrowing()) {
        ShowMessage(Lang::GetString("fast_grow_no_apply"), FadeAway::FontColor::RED);
        return;
    }
    // A failed withdrawal stops here, before the quest report and the speed-up, so neither is
    // given without payment.
    if (!Player::Instance()->TakeFromStorage(NKind(fertilizer.kind, 1), Visualize::No)) return;
    // Plant food spent on a bed counts for the quests as much as a fertiliser spread on the grass.
    ActionBus::Report(QuestAction::AC_USE_FERTILIZER, fertilizer.kind, 1);
    // Read before the speed-up, to be compared with the time left after it: 600 and then 240 show
    // the text for 360, and no gain shows no message.
    const int before = fertile.GetGrowthTimeLeft();
    fertile.SpeedupGrowth(fertilizer.effect.count);
    FindNearestFertile(obj, fertile);
    const int after = fertile.GetGrowthTimeLeft();
    if (before - after > 0)
        ShowMessage("-" + Lang::GetTimeDesc(before - after, true, false), FadeAway::FontColor::GREEN);
}

void ActionManager::FindNearestFertile(BoardObject& obj, IFertile& fertile) {
    // A pan already under way must finish before another search starts. CurrentMode gives NONE
    // without a manager, so past this check the manager can be used below without a test.
    if (m_BusySearching || CurrentMode() != Mode::FAST_GROW_FERTILIZE) return;
    Board* board = obj.GetBoard();
    auto* base = dynamic_cast<ActiveObject*>(&obj);
    if (!board || !base) return;
    const std::string kind = ModeManager::Instance()->PayloadKind();
    const int speedups = fertile.SpeedupsCount();
    std::vector<ActiveObject*> all;
    for (ActiveObject& candidate : board->GetBoardObjectsOf<ActiveObject>()) all.push_back(&candidate);
    // Only targets with fewer speed-ups than the one just treated qualify, which spreads the
    // fertiliser evenly: after a count of 2, those with 0 or 1 are taken. The count is read after
    // SpeedupGrowth has run, so this search has to stay behind it in ApplyFertilizer.
    const bool found = SelectNearestObject(*base, all, [&kind, speedups](ActiveObject& candidate) {
        const auto* other = dynamic_cast<const IFertile*>(&candidate);
        return other && other->IsGrowing() && CanApplyFertilizer(*other, kind) &&
               other->SpeedupsCount() <= speedups - 1;
    });
    if (!found) LeaveMode();
}

}  // namespace quoffles
