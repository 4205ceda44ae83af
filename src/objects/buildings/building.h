#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/path/walk_ports.h"
#include "core/data/board/buildings.h"
#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/runtime/service.h"
#include "objects/active/active_object.h"
#include "objects/buildings/building_parts.h"

namespace quoffles {

namespace Data {
struct ExpansionItem;
}

class Building;

/// What a building is, by its data row's group, which decides how it behaves.
enum class BuildingGroup : std::int32_t {
    CRAB_TRAPS = 0,
    FESTIVAL = 1,
    FISHING = 2,
    GUEST = 3,
    HAMMER = 4,
    HOUSE = 5,
    MAIL = 6,
    MINE = 7,
    PAN = 8,
    SCIENCE = 9,
    SHOP = 10,
    STATIC = 11,
    TOOLS = 12,
    WORKSHOP = 13,
    BEE = 14,
    EVENT_STATION = 15,
    EXCHANGE = 16,
};

/// What every building announces. A Service.
struct BuildingEvents {
    /// After every assignment of a building's state, also of the state it had.
    Signal<Building&> evStateChanged;
};

/// Every structure of the valley: the house, the shop, workshops and kitchens, bridges and gates that are
/// repaired to open the way, and the bases of the mine, the forge and the like. It starts as ruins, is paid
/// for and then repaired step by step by the hedgehog, and once finished runs the default action that its
/// factory gave it. It shows its state: ruins, scaffolds, the finished look, and the parts of the parts
/// table.
///
/// Only BuildingFactory makes buildings.
class Building : public ActiveObject, public BuildingSite {
public:
    enum class State : std::int32_t { RUINS = 0, SCAFFOLDED = 1, BUILDING = 2, FINISHED = 3 };

    /// Kinds whose finished hint offers crafting.
    static constexpr std::array<std::string_view, 20> CRAFT_BUILDINGS{
        "bl_summer_kitchen",  "bl_rich_kitchen",  "bl_furniture_workshop",
        "bl_bench",           "bl_juice_press",   "bl_mill",
        "bl_soup_pot",        "bl_oven",          "bl_toy_factory",
        "bl_flower_shop",     "bl_paint_tank",    "bl_sushibar",
        "bl_jam_maker",       "bl_candy_machine", "bl_ancient_oven",
        "bl_ancient_kitchen", "bl_coffeehouse",   "bl_dryer",
        "bl_jeweler",         "bl_shoes_workshop"};

    static constexpr std::string_view A_RUINS = "ruins";
    static constexpr std::string_view A_COMPLETE = "complete";
    static constexpr std::string_view A_COMPLETE_2 = "complete2";
    static constexpr std::string_view A_COMPLETE_3 = "complete3";
    static constexpr std::string_view A_WORK = "work";
    /// The alias of the main layer.
    static constexpr std::string_view C_BUILDING = "building";
    /// The set of the scaffolds' pieces.
    static constexpr std::string_view SCAFFOLDING_CLIP = "scaffolding";
    static constexpr std::string_view kBeeGarden = "bl_bee_garden";

    /// What the level's record keeps of a building, as its "param".
    struct BuildingLevelObjectParams {
        std::optional<std::string> state;       ///< "ruins", "scaffold", "building" or "finished".
        std::optional<std::string> craft_kind;  ///< Of the craft that runs; null when none does.
        int craft_count = 0;                    ///< The items ordered in it.
        int progress = 0;                       ///< Steps done of the running repair or craft.
        int building_level = 0;                 ///< Above 1, or above 0 for the bee garden; else 0.

        void Members(JsonMembers& m);
    };

    static Signal<Building&>& evStateChanged() { return Service<BuildingEvents>().evStateChanged; }

    /// An exact name, or TOOLS for anything else.
    static BuildingGroup GroupFromString(std::string_view group);
    static std::string_view StateName(State state);

    // ---- What it is

    State GetState() const { return m_State; }
    /// Assigns the state and no more; see ChangeState.
    void SetState(State value);
    /// Assigns a new state, or the same one with `force`, and shows it.
    void ChangeState(State value, bool force = false);

    BuildingGroup GetBuildingGroup() const { return m_BuildingGroup; }
    const Data::BuildingItem& Info() const { return *m_Info; }
    /// 0 for the bee garden and 1 for any other until set.
    int BuildingLevel();
    void SetBuildingLevel(int level) { m_BuildingLevel = level; }
    /// A requirement of its row says that it is not there yet.
    bool ComingSoon() const;
    std::string_view RepairAnimationName() const { return m_Info->WorkAnimation(); }
    bool IsScaffoldingAllowed() const;
    bool IsCraftBuilding() const;
    bool HasDefaultAction() const { return static_cast<bool>(m_DefaultAction); }
    virtual std::string CompleteAnimationName();

    bool IsUnderConstruction() const override {
        return m_State == State::SCAFFOLDED || m_State == State::BUILDING;
    }

    bool CanMove() const override { return m_Info->canMove; }
    bool CanSelect() const override;
    std::string Group() const override { return "building"; }
    AnimationPtr MainAnimation() const override;

    // ---- Work

    /// Pays for and starts the repair, or queues one more step of it.
    void Repair();
    /// The bee garden's next level. Throws std::runtime_error when it has none, its requirements are not
    /// met or it cannot be paid; nothing is paid or changed then.
    void Upgrade();
    /// A repair task of `steps` with `done` of them executed, scheduling its next step; or, for no steps,
    /// the instant repair.
    void AssignRepairTask(int steps, int done);
    /// The loop "work", while a craft runs.
    void StartWork(int time, bool isDuration);
    void StopWork();
    /// Ends the loop "work" in `seconds`; a later call, or `CancelStopWork`, replaces the pending one, so
    /// that a craft which follows the last keeps the building working.
    void StopWorkIn(float seconds);
    void CancelStopWork();
    void ShowBalloons();
    void HideBalloons();
    /// After the last step of its repair.
    virtual void OnBuildingRepaired();

    /// Whether it leaves the board once repaired: its expansion says so, else its row.
    static bool ShouldBeRemoved(std::string_view kind);
    bool ShouldBeRemoved() const { return ShouldBeRemoved(Kind()); }
    /// The first expansion that this kind opens, or null.
    static const Data::ExpansionItem* GetExpansionItem(std::string_view kind);
    /// Its expansion's id, or 0.
    int UnlockedArea() const;

    // ---- Parts

    /// The parts table's row for the state (the current one by default): under kind + "_ruins" for ruins
    /// where there is one. Empty for a kind without a row of its own.
    std::span<const BuildingPartDescriptor> GetBuildingPartDescriptors(std::optional<State> state = {}) const;
    /// Lays out the parts for the current state.
    void SyncBuildingParts();
    void AddBuildingPart(const BuildingPartDescriptor& descriptor);
    /// Destroys every part and scaffold.
    void ClearBuildingParts();
    /// The parts that are objects of their own: the chest, the chairs.
    std::span<const Handle<BoardObject>> RegisteredSubObjects() const;
    bool Scaffolded() const { return m_Scaffolded; }
    std::span<const Handle<Node>> Scaffolds() const { return m_ScaffoldsSubObjects; }
    void UpdateAppearance();

    /// Which lengths of scaffold cover a side of `sideLength` cells, in the order they are laid.
    static std::vector<int> ScaffoldPieces(int sideLength);
    /// A footprint from this many cells a side is a yard, with a ring of grass round what stands on it.
    static constexpr int kYardedSide = 5;
    /// The cells that the scaffolds stand round while it is built, as offsets before its position.
    CellRect ScaffoldedCells() const;

    Json GetLevelObjectParams() const override;
    std::string GetHintDesc() const override;
    /// Scaffolds change the outline, and a building being built may show the clips of its ruins.
    std::string ColliderCacheKey() const override;

    /// Null while nothing shows board objects.
    VOAnimationTimeline* Timeline() const;

protected:
    friend class BuildingFactory;

    virtual int GetGroundAnimationFrameIndex(const VOAnimation& animation) const;
    virtual int GetShadowAnimationFrameIndex(const VOAnimation& animation) const;
    virtual BuildingLevelObjectParams CreateLevelObjectParams() const { return {}; }
    /// Fills in the members of the base, given a subclass's record.
    void WriteLevelObjectParams(BuildingLevelObjectParams& params) const;

    void ImplRestore(const Json& params) override;
    void OnAddedToBoard() override;
    void OnRemovedFromBoard() override;
    Vec3 ImplGetObjectCursorPoint() const override;
    std::vector<std::string> GetHighlightedClips() const override;
    void UpdateCollider() override;
    void ImplAction() override;
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;

    /// Restores the members of the base; a subclass's ImplRestore reads its own record and calls this.
    void RestoreFrom(const BuildingLevelObjectParams& params);

private:
    void UpdateScaffold();
    void ShowScaffolds();
    void HideScaffolds();
    void AddScaffolding(int sideLength, bool alongX, Cell start);
    void AddScaffoldingPiece(std::string_view name, Cell offset, Vec2i size);
    void UnregisterSubObjects();
    bool HasClip(std::string_view name) const;
    bool HasLayer(std::string_view alias) const;

    BuildingGroup m_BuildingGroup = BuildingGroup::CRAB_TRAPS;
    std::string m_DefaultActionType;
    std::function<void()> m_DefaultAction;
    std::optional<std::vector<Handle<BoardObject>>> m_RegisteredSubObjects;
    State m_State = State::RUINS;
    std::optional<int> m_BuildingLevel;
    const Data::BuildingItem* m_Info = nullptr;
    bool m_Scaffolded = false;
    Tween m_PendingStopWork;
    std::vector<Handle<Node>> m_ScaffoldsSubObjects;
    std::string m_Animation;
    /// Cells are marked and freed by the board while it is on it; before that a sync leaves them alone.
    bool m_OnBoard = false;
};

}  // namespace quoffles
