#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/data/json_members.h"
#include "objects/crops/garden_object.h"
#include "objects/tasks/friend_valley_task.h"
#include "objects/tasks/own_valley_task.h"

namespace quoffles {

class BoardObjectFactory;

namespace Data {
struct FruitTreeItem;
}

/// A tree that bears fruit in cycles: it is watered in a few steps, grows on the game clock, and is picked
/// one fruit a step, after which it stands empty again. During a timed event a step yields the event's
/// fruit as well.
///
/// Its clip "stand" has a frame for each state, then its ground and its shadow; "step1" and "step2", where
/// the art has them, show it growing and ripe instead.
class FruitTree final : public GardenObject {
public:
    enum class State { EMPTY = 0, GROWING = 1, READY = 2 };
    /// A visitor helps with it in a friend's valley, for action points.
    static constexpr bool kTappableInFriendValleys = true;

    struct FruitTreeLevelObjectParams {
        std::string state = "empty";
        double growStartTime = 0;
        int progress = 0;

        void Members(JsonMembers& m);
    };

    class FruitTreeWaterTask;
    class FruitTreeHarvestTask;
    class FriendFarmFruitTreeHarvestTask;

    /// Throws std::invalid_argument for a kind that the table lacks.
    static FruitTree& Create(BoardObjectFactory& factory, LevelObjectPtr record);

    const Data::FruitTreeItem& Item() const { return *m_Item; }
    State GetState() const { return m_State; }
    /// Does nothing for the state it is in unless `force`. Growing that begins in play starts now.
    void ChangeState(State value, bool force = false);
    void UpdateAppearance();
    void UpdateActionInfo();
    /// The fruit of the running event, or empty.
    std::string GetEventFruit() const;

    // ---- BoardObject
    bool CanMove() const override { return true; }
    bool CanSelect() const override;
    std::string Group() const override { return "frtree"; }
    Json GetLevelObjectParams() const override;

    // ---- ActiveObject
    std::string GetHintDesc() const override;
    std::vector<std::string> GetHintIconNames() const override;

    // ---- IFertile
    bool IsGrowing() const override { return m_State == State::GROWING; }
    std::string FruitKind() const override;
    int GetGrowthTimeLeft() const override;
    std::string FullGrowthFertilize() const override { return "fe_fast_grown100"; }
    std::string HalfGrowthFertilize() const override { return "fe_fast_grown50"; }
    bool CanUseFertilizer() const override;

protected:
    void ImplRestore(const Json& params) override;
    std::vector<std::string> GetHighlightedClips() const override { return {"main", "ground"}; }
    void ImplAction() override;
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;
    void CheckGrowth() override;

private:
    static const char* StateName(State state);

    const Data::FruitTreeItem* m_Item = nullptr;
    State m_State = State::EMPTY;
    bool m_ShadowSet = false;
    bool m_GroundSet = false;
};

/// Watering, in the row's steps; the last one starts the growth.
class FruitTree::FruitTreeWaterTask final : public OwnValleyAOT {
public:
    FruitTreeWaterTask(FruitTree& tree, int steps, int done) : OwnValleyAOT(steps, done), m_Tree(tree) {}
    std::string Animation() const override { return "shovel"; }

protected:
    bool ImplExecute() override;

private:
    Handle<FruitTree> m_Tree;
};

/// One fruit a step into the player's storage, and the event's fruit while one runs.
class FruitTree::FruitTreeHarvestTask final : public OwnValleyAOT {
public:
    FruitTreeHarvestTask(FruitTree& tree, int steps, int done) : OwnValleyAOT(steps, done), m_Tree(tree) {}
    std::string Animation() const override { return "basket"; }
    /// The fruit of the running event, or empty.
    std::string GetEventFruit() const;

protected:
    bool ImplExecute() override;

private:
    Handle<FruitTree> m_Tree;
};

/// Help in a friend's valley: the fruit goes for drops.
class FruitTree::FriendFarmFruitTreeHarvestTask final : public FriendValleyAOT {
public:
    FriendFarmFruitTreeHarvestTask(FruitTree& tree, int steps, int done)
        : FriendValleyAOT(steps, done), m_Tree(tree) {}
    std::string Animation() const override { return "basket"; }

protected:
    bool ImplExecute() override;

private:
    Handle<FruitTree> m_Tree;
};

}  // namespace quoffles
