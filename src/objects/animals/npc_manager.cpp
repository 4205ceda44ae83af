/*
 * Builds the valley's five animals hidden, waits for the level to load, then hands each one its
 * building, start offset and talk lines. Handles come from AddTo, and the name map that Find and
 * ShowNPC read is filled only in AssignNpcs, so both find nothing before placement. From then on
 * Update watches the interaction mode and hides or restores the animals through one shared list.
 */
#include "objects/animals/npc_manager.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "board/path/find_path.h"
#include "board/path/walk_ports.h"
#include "core/data/board/npc.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/graphics/hit_shape.h"
#include "engine/tasks/waits.h"
#include "objects/animals/animal_model.h"
#include "objects/animals/npc.h"
#include "objects/animals/npc_behavior.h"
#include "objects/buildings/building.h"
#include "ui/images/images.h"

namespace quoffles {
namespace {

/// How each animal takes its place: beside the first building of its kind, at the offset of its home
/// cell, with the keys and number of its talk lines.
struct Placement {
    std::string_view building;
    Cell start;
    std::string_view talkKind;
    int talkMax;
    bool questAllow;
};

// Offsets are in cells and may be negative: the sheep's {-2, -4} is handed on with the first
// "bl_shop" on the board.
constexpr Placement kSheepPlace{"bl_shop", {-2, -4}, "bubble_sheep", 10, true};
constexpr Placement kBeaverPlace{"bl_workshop", {-1, -10}, "bubble_beaver", 10, true};
constexpr Placement kRabbitPlace{"bl_greenhouse", {-3, 1}, "bubble_rabbit", 10, true};
constexpr Placement kRaccoonPlace{"bl_cooking_festival", {-6, -6}, "bubble_raccoon", 10, true};
// The tiger has two homes. The wall is tried first, and the house counts only when no wall stands
// on the board.
constexpr Placement kTigerWall{"bl_tiger_wall", {-7, -6}, "bubble_tiger", 10, false};
constexpr Placement kTigerHouse{"bl_tiger", {-10, 4}, "bubble_tiger", 5, false};
constexpr std::string_view kAngerTiger = "bubble_anger_tiger";

/// Where a tap finds an animal, around its feet, in world units.
constexpr float kHalfWidth = 0.3f;
constexpr float kHeight = 0.85f;
constexpr float kTigerHeight = 1.05f;

// Null both while no board port is set and while the port has no board; FirstOf accepts that null,
// so callers need no check.
Board* LoadedLevel() {
    const auto& loaded = Port<LoadedBoard>::Get();
    return loaded ? loaded->GetLoadedBoard() : nullptr;
}

// The loop returns on its first pass, so further buildings of the same kind are ignored.
BoardObject* FirstOf(Board* board, std::string_view kind) {
    if (!board) return nullptr;
    for (BoardObject& object : board->GetBoardObjects(kind)) return &object;
    return nullptr;
}

}  // namespace

NpcManager& NpcManager::AddTo(Node& parent, const Data::NPC& data) {
    Node& node = parent.AddChild("Npcs");
    NpcManager& manager = node.Add<NpcManager>(data);
    const auto make = [&node](std::string_view species) {
        Npc* made = nullptr;
        node.AddChild(std::string(species), [&](Node& animal) {
            // Switched off before the components are added, so the animal stays hidden until it is
            // placed.
            animal.SetActive(false);
            animal.Add<FindPath>();
            BuildAnimalModel(animal, species);
            // The tap area reaches from the feet up and 0.3 to each side; the tiger's is 1.05 high
            // instead of 0.85.
            const float height = species == "tiger" ? kTigerHeight : kHeight;
            animal.Add<HitShape>(FigureOf(Rect{{-kHalfWidth, 0}, {kHalfWidth, height}}));
            animal.Add<NpcBehavior>();
            made = &animal.Add<Npc>();
            // The portrait, as the quests show the animal.
            made->m_Icon = "un_" + std::string(species);
        });
        return Handle<Npc>(*made);
    };
    manager.sheep = make("sheep");
    manager.beaver = make("beaver");
    manager.rabbit = make("rabbit");
    manager.raccoon = make("raccoon");
    manager.tiger = make("tiger");
    return manager;
}

void NpcManager::Start() {
    StartRoutine(PlaceOnceLoaded());
}

Routine NpcManager::PlaceOnceLoaded() {
    // The port itself may not be set yet, so a missing status counts as not loaded and the wait
    // goes on.
    co_await Until([] {
        const auto& status = Port<LevelImportStatus>::Get();
        return status && status->IsLevelLoaded();
    });
    AssignNpcs();
    // Set only after placement, since Update must not hide or restore animals that have no place
    // yet.
    m_Assigned = true;
}

void NpcManager::AssignNpcs() {
    Board* board = LoadedLevel();
    const auto place = [this](Handle<Npc>& npc, std::string_view name, const Placement& placement,
                              std::string_view warning, BoardObject* building, std::string_view talkKind) {
        if (!npc) return;
        // Without a building the animal is switched off and never enters the map, so Find answers
        // null for it.
        if (!building) {
            Log::Info("!!! {} !!!", warning);
            npc->GetNode().SetActive(false);
            return;
        }
        npc->SetParamrters(std::string(name), building, placement.start, std::string(talkKind),
                           placement.talkMax, placement.questAllow, m_NPCData.FindItem(name));
        m_Map[std::string(name)] = npc;
    };
    for (const auto& [npc, name, placement, warning] :
         {std::tuple{&sheep, kSheep, kSheepPlace, "sheep"},
          std::tuple{&beaver, kBeaver, kBeaverPlace, "beaver"},
          std::tuple{&rabbit, kRabbit, kRabbitPlace, "rabbit"},
          std::tuple{&raccoon, kRaccoon, kRaccoonPlace, "raccoon"}}) {
        place(*npc, name, placement, warning, FirstOf(board, placement.building), placement.talkKind);
    }
    if (BoardObject* wall = FirstOf(board, kTigerWall.building)) {
        place(tiger, kTiger, kTigerWall, "tiger", wall, kTigerWall.talkKind);
    } else {
        BoardObject* house = FirstOf(board, kTigerHouse.building);
        const auto* building = house ? house->GetNode().Get<Building>() : nullptr;
        // The house decides the tiger's words: finished gives the angry lines, any other state the
        // usual ones. The count of lines stays at the house's 5 either way.
        const bool angry = building && building->GetState() == Building::State::FINISHED;
        place(tiger, kTiger, kTigerHouse, "tiger", house, angry ? kAngerTiger : kTigerHouse.talkKind);
    }
}

void NpcManager::Update() {
    if (!m_Assigned) return;
    const InteractionMode mode = CurrentInteractionMode();
    // The mode starts as NONE, so a level that opens in the normal mode triggers no change.
    if (mode == m_Mode) return;
    m_Mode = mode;
    OnChangeMode(mode);
}

void NpcManager::OnChangeMode(InteractionMode mode) {
    if (mode != InteractionMode::NONE) {
        // Going from one special mode straight to another must keep the first list: the animals
        // are hidden already, and the list is what brings them back.
        if (!m_ListHideNpc.empty()) return;
        for (Handle<Npc>* npc : {&sheep, &tiger, &beaver, &rabbit, &raccoon}) {
            // Only animals that are showing are noted, so one without a building is not brought
            // out when the mode ends.
            if (!*npc || !(*npc)->GetNode().IsActiveSelf()) continue;
            (*npc)->GetNode().SetActive(false);
            m_ListHideNpc.push_back(*npc);
        }
        return;
    }
    for (const Handle<Npc>& npc : m_ListHideNpc) {
        if (npc) npc->GetNode().SetActive(true);
    }
    m_ListHideNpc.clear();
}

void NpcManager::ShowNPC(std::string_view name) {
    if (Npc* npc = Find(name)) npc->Show();
}

bool NpcManager::IsGiftOnShow() const {
    return std::ranges::any_of(std::array{&sheep, &tiger, &beaver, &rabbit, &raccoon},
                               [](const Handle<Npc>* npc) { return *npc && (*npc)->OffersGift(); });
}

bool NpcManager::IsBubbleOnShow(const Npc* except) const {
    // A null `except` leaves nobody out, because missing animals are dropped by the first test.
    return std::ranges::any_of(
        std::array{&sheep, &tiger, &beaver, &rabbit, &raccoon},
        [except](const Handle<Npc>* npc) { return *npc && npc->Get() != except && (*npc)->Bubble(); });
}

Npc* NpcManager::Find(std::string_view name) const {
    const auto found = m_Map.find(name);
    return found == m_Map.end() ? nullptr : found->second.Get();
}

}  // namespace quoffles
