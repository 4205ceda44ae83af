#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/nkind.h"
#include "economy/speedups/speedup_purchase.h"
#include "engine/animation/tween.h"
#include "engine/tasks/task.h"
#include "features/fishing/fishing_order.h"
#include "objects/active/active_object.h"
#include "objects/active/spot_traits.h"

namespace quoffles {

class Building;

namespace Fishing {

class FishSpot;
class CrabSpot;
class RenderMaelstrom;

/// Whole seconds left of a spot's timer, read when asked.
using TimeLeft = std::function<int()>;

/// What a fish spot hands on: every decision of the player there. The fishing manager.
class IFishSpotLogicDelegate {
public:
    virtual void SelectLureAndThrowRod(FishSpot& spot) = 0;
    virtual void PulloutFish(FishSpot& spot) = 0;
    virtual void SelectAndApplySpeeduper(FishSpot& spot, const NKind& assignedSpeeduper,
                                         TimeLeft timeLeft) = 0;

protected:
    ~IFishSpotLogicDelegate() = default;
};

/// The same for a crab spot.
class ICrabSpotLogicDelegate {
public:
    virtual void SelectCrabOrderAndSetTrap(CrabSpot& spot) = 0;
    virtual void PulloutCrab(CrabSpot& spot) = 0;
    virtual void SelectAndApplySpeeduper(CrabSpot& spot, const NKind& assignedSpeeduper,
                                         TimeLeft timeLeft) = 0;

protected:
    ~ICrabSpotLogicDelegate() = default;
};

/// A swirl on the water at a fixed cell of a fishing building, which the building makes anew at every
/// restore and which keeps its whole state in the params that the building saves for it. It gives the
/// hedgehog no work: a tap goes to its logic delegate.
class AbstractFishingSpot : public ActiveObject, public Speedups::SpedUpJob {
public:
    static constexpr std::string_view C_MAELSTROM = "maelstrom";

    /// The kind of the building that made it.
    const std::string& BuildingKind() const { return m_Building; }

    bool CanMove() const override { return false; }
    bool CanSelect() const override { return GetValleyMode() != ValleyMode::FRIEND; }
    bool Persistent() const override { return false; }
    std::string Group() const override { return std::string(C_MAELSTROM); }
    AnimationPtr MainAnimation() const override;
    Json GetLevelObjectParams() const override = 0;

    /// Takes the price of a priced speed-up, or plays the video, and applies it to the timer that runs.
    void ApplySpeedup(const std::shared_ptr<const Speedups::Speeduper>& speeduper);
    /// The player's choice in the speed-up dialog; true once the timer is over, so the dialog may close.
    bool OnSpeedupChosen(const std::shared_ptr<const Speedups::Speeduper>& speeduper, int run);

    // ---- SpedUpJob: a run is one rest or one wait.

    int CurrentRun() const override { return m_Run; }
    Speedups::SpeedupSubject Subject() const override;

    /// Null until first shown.
    RenderMaelstrom* Ring() const { return m_Ring.Get(); }

protected:
    friend class FishingBuilding;

    void SetHighlighted(bool value) override;
    std::vector<std::string> GetHighlightedClips() const override { return {std::string(C_MAELSTROM)}; }
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;
    void OnBoardStart() override;

    /// A spot of the building's at `cell`, from `params`, beside the building's node; not yet restored.
    template <class Spot>
    static Spot& MakeSpot(Building& building, Cell cell, const std::string& params);

    /// The ring, made on first use.
    RenderMaelstrom& EnsureRing();
    /// Moves the timer's start back by what the speed-up buys of `total` with `left` to go, and tells.
    int SkipTime(const Speedups::Speeduper& speeduper, int total, int left, std::string_view action);

    std::string m_Building;
    Handle<RenderMaelstrom> m_Ring;
    int m_Run = 0;
};

/// A spot that gives `m_MaxUsages` casts and then rests for `m_CooldownDuration` seconds.
class FishSpot final : public AbstractFishingSpot, public FishSpotTrait {
public:
    using State = FishSpotTrait::State;

    struct Params {
        int state = 0;
        int usages = 0;
        int cooldownStartTime = 0;
        std::optional<NKind> speeduper;

        void Members(JsonMembers& m);
    };

    /// A spot at `cell` below the building's node, restored from `params` (empty for a new one), not yet on
    /// the board.
    static FishSpot& Create(Building& building, IFishSpotLogicDelegate* logic, Handle<Component> logicOwner,
                            Cell cell, int maxUsages, int cooldownDuration, std::vector<NKind> speedupers,
                            const std::string& params);

    State state() const { return m_State; }
    int Usages() const { return m_Usages; }
    int CooldownStartTime() const { return m_CooldownStartTime; }
    const std::optional<NKind>& AssignedSpeeduper() const { return m_AssignedSpeeduper; }
    const Order& GetOrder() const { return m_Order; }
    /// Meaningful only in COOLDOWN.
    int CooldownTimeLeft() const;

    /// A paid cast: BITING for `bitingTime` seconds, then CATCHING and the delegate's PulloutFish.
    void StartFishing(Order order, int bitingTime);
    /// Back to IDLE, or into a rest after the last cast.
    void EndFishing();
    void CheckCooldownFinished();

    bool Runs(int run) const override {
        return run == m_Run && m_State == State::COOLDOWN && CooldownTimeLeft() > 0;
    }
    void SpeedUp(const Speedups::Speeduper& speeduper) override;
    void CheckComplete() override { CheckCooldownFinished(); }

    Json GetLevelObjectParams() const override;
    std::string GetHintDesc() const override;

    // FishSpotTrait
    FishSpotTrait::State FishSpotState() const override { return m_State; }
    std::string_view FishingBuilding() const override { return m_Building; }

protected:
    void ImplRestore(const Json& params) override;
    void ImplAction() override;
    void Update() override;

private:
    void ChangeToIdle(int usages);
    void StartCooldown();
    void EnterCooldown(int startTime, std::optional<NKind> speeduper);
    void OnStartCatching();
    void UpdateAppearance();

    State m_State = State::IDLE;
    Order m_Order;
    IFishSpotLogicDelegate* m_Logic = nullptr;
    Handle<Component> m_LogicOwner;
    int m_CooldownDuration = 0;
    int m_CooldownStartTime = 0;
    int m_Usages = 0;
    int m_MaxUsages = 0;
    std::vector<NKind> m_Speedupers;
    std::optional<NKind> m_AssignedSpeeduper;
    Tween m_PendingCatch;
};

/// A spot where a crab trap is set: it waits the order's time, then holds a crab to pull out.
class CrabSpot final : public AbstractFishingSpot, public CrabSpotTrait {
public:
    using State = CrabSpotTrait::State;
    static constexpr std::string_view C_TRAP = "trap";
    static constexpr std::string_view C_EYE = "eye";

    struct Params {
        int state = 0;
        int awaitingStartTime = 0;
        int awaitingDuration = 0;
        std::optional<Order> order;
        std::optional<NKind> speeduper;

        void Members(JsonMembers& m);
    };

    static CrabSpot& Create(Building& building, ICrabSpotLogicDelegate* logic, Handle<Component> logicOwner,
                            Cell cell, const std::string& params);

    State state() const { return m_State; }
    /// The trap's order; none in IDLE.
    const std::optional<Order>& GetOrder() const { return m_Order; }
    /// The crab trap of the order's goods. Throws std::logic_error in IDLE.
    std::string Trap() const;
    /// In AWAITING, else 0.
    int AwatingTimeLeft() const;
    const std::optional<NKind>& AssignedSpeeduper() const { return m_AssignedSpeeduper; }

    void SetTrap(Order order, NKind speeduper, int duration);
    void EndFishing() { ChangeToIdleState(); }

    bool Runs(int run) const override {
        return run == m_Run && m_State == State::AWAITING && AwatingTimeLeft() > 0;
    }
    void SpeedUp(const Speedups::Speeduper& speeduper) override;
    /// The expiry routine sees to the end.
    void CheckComplete() override {}

    Json GetLevelObjectParams() const override;
    std::string GetHintTitle() const override;
    std::string GetHintDesc() const override;
    std::vector<std::string> GetHintIconNames() const override;

    // CrabSpotTrait
    CrabSpotTrait::State CrabSpotState() const override { return m_State; }

protected:
    void ImplRestore(const Json& params) override;
    void ImplAction() override;
    void OnEnable() override;
    std::vector<std::string> GetHighlightedClips() const override;

private:
    void ChangeToAwaitingState(Order order, std::optional<NKind> speeduper, int startTime, int duration);
    void ChangeToBitingState(std::optional<Order> order);
    void ChangeToIdleState();
    void RestartExpiry();
    static Routine Expiry(Handle<CrabSpot> spot);
    void UpdateAppearance();

    State m_State = State::IDLE;
    std::optional<Order> m_Order;
    int m_AwaitingStartTime = 0;
    int m_AwatingDuration = 0;
    std::optional<NKind> m_AssignedSpeeduper;
    ICrabSpotLogicDelegate* m_Logic = nullptr;
    Handle<Component> m_LogicOwner;
    Task<> m_ExpiryTask;
};

}  // namespace Fishing
}  // namespace quoffles
