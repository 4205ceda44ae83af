#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/properties/reservable_int_property.h"
#include "core/values/price.h"
#include "core/values/requirement_ports.h"
#include "economy/player/player_ports.h"
#include "economy/storage/storage.h"
#include "economy/tools/player_inventory.h"
#include "engine/scene/singleton.h"
#include "sdk/analytics/reports.h"

namespace quoffles {

class Backpack;
class EnergyInfinite;
class EnergyRestore;
struct Session;

namespace Data {
struct FoodItem;
struct PlantItem;
struct ShopTreasureItem;
struct StorageItem;
}  // namespace Data

/// How taps on the board act.
enum class ControlMode { IconTouch, HelpAction, FingerTouch };

/// Whether the amounts of a payment or a reward float up on the screen.
enum class Visualize : bool { No, Yes };

/// Whether a purchase is credited. What goes straight onto the board is not.
enum class Store : bool { No, Yes };

/// Whether a cost is paid at once, or only shown until the work is done and the counter's Commit is called.
enum class Charge { Now, Reserve };

/// The player's counters, level and holdings. Whatever pays or rewards goes through here, since a counter
/// does not notice a change of its key in the storage.
///
/// Every change of gold must be explained to the GoldAudit in the same frame. The purchases, Sell and
/// AddResources with a context do that themselves; after any other call it is up to the caller.
class Player final : public Singleton<Player>, public PlayerFacts {
public:
    // The other counters' kinds are in Kinds.
    static constexpr char MAX_ENERGY[] = "MaxEnergy";
    static constexpr char FF_ACTION_POINTS[] = "FF_ACTION_POINTS";
    /// Stands for decorations in general.
    static constexpr char DECOR[] = "Decor";
    /// A retired event currency, moved to SCARY_COINS when the player wakes.
    static constexpr char EVENT_COINS[] = "EventCoins";
    static constexpr char SCARY_COINS[] = "ScaryCoins";

    static constexpr char k_UseActionButton[] = "Settings.Player.UseActionButton";
    static constexpr char k_QualityLevel[] = "Settings.Player.QualityLevel";
    static constexpr char k_NoEnergyCounter[] = "NO_ENERGY_COUNTER";
    static constexpr char k_InitialResourcesGiven[] = "initialResourcesGiven";
    static constexpr int ENERGY_RESTORE_TIME = 60;
    /// Below this much graphics memory only the low quality is offered.
    static constexpr int kMinGraphicsMemoryMbForHighQuality = 2048;

    /// Why AddResources credits gold.
    struct GoldLoggerContext {
        std::string Action;
        bool Negate = false;
        NKind Arg{"", 1};
    };

    /// The backpack is the one of the shared scene; `tools` is handed to the inventory.
    Player(Storage& storage, const Data::Tools& tools);

    // ---- Holdings

    Storage& GetStorage() const { return *m_Storage; }
    /// Throws while there is none.
    Backpack& GetBackpack() const;
    PlayerInventory& Inventory() { return *m_Inventory; }

    ReservableIntProperty& Experience() { return *m_Experience; }
    PersistentIntProperty& Coins() { return *m_Coins; }
    PersistentIntProperty& Gold() { return *m_Gold; }
    PersistentIntProperty& Kcal() { return *m_Kcal; }
    PersistentIntProperty& Rag() { return *m_Rag; }
    PersistentIntProperty& MaxEnergy() { return *m_MaxEnergy; }
    /// May be above its maximum.
    ReservableIntProperty& Energy() { return *m_Energy; }
    ReservableIntProperty& FriendFarmActionPoints() { return *m_FriendFarmActionPoints; }
    /// Not saved: it starts at 0 and takes the valley's once its level is loaded (ValleyComfort).
    ObservableProperty<int>& Comfort() { return m_Comfort; }
    /// Asks the loaded valley again, as after an area has opened. Without one it stays as it is.
    void RecalculateComfort();

    /// Energy with what is reserved for queued work; any other kind as it is stored.
    int GetAvailableAmount(std::string_view kind) const;
    /// `available` gets what the player has of each kind of the cost, in order.
    bool CheckCost(std::span<const NKind> cost, std::vector<NKind>* available = nullptr) const;
    /// Coins and gold by their counters, anything else, energy too, as it is stored: without reservations.
    bool CheckPrice(const Price& price) const;
    /// Coins, gold and energy by their counters, energy with what is reserved.
    bool CheckPrice(const Price& price, NKind& available) const;

    // ---- Level

    /// Follows the committed experience.
    int Level();
    /// Runs the level-up: a higher level brings its bonuses and its dialog, a lower one comes silently.
    void SetLevel(int level);
    /// The kinds that become available at exactly that level.
    static std::vector<std::string> GetUnlockList(int level);
    /// The new level, once the player has closed the dialog about it.
    Signal<int> evLevelChanged;

    // ---- Rewards

    void AddResources(std::span<const NKind> items, Visualize visualize = Visualize::No);
    void AddResources(const NKind& item, Visualize visualize = Visualize::No);
    void AddResources(std::span<const NKind> items, Visualize visualize, const GoldLoggerContext& context);
    void AddResources(const NKind& item, Visualize visualize, const GoldLoggerContext& context);
    /// In a friend's valley all but money goes into the backpack.
    void ConsumeDrop(const NKind& drop);

    // ---- Payments. A Price, a Cost and a list all serve as `items`. Each takes everything or nothing.

    /// Says nothing to the player. `missing` gets the shortfalls: while a counter is short, only counters.
    bool TryTake(std::span<const NKind> items, std::vector<NKind>* missing = nullptr);
    /// When something is short, opens the out-of-resources dialog with exactly that.
    bool TakeOrShowMissing(std::span<const NKind> items, Visualize visualize = Visualize::No);
    bool TakeOrShowMissing(const NKind& item, Visualize visualize = Visualize::No);
    /// For items only: a counter's kind is logged and refused. Opens no dialog.
    bool TakeFromStorage(const NKind& item, Visualize visualize = Visualize::No);

    /// The first shortage is only mentioned; later ones open the energy shop. The amount floats up from `at`,
    /// an object on the board.
    bool TakeEnergy(int count, Charge charge, const Node* at = nullptr);
    bool TakeFFActionPoints(int count, Charge charge);
    /// The energy shop that a shortage opened has closed.
    Signal<> evNoEnergyMsgDialogClosed;

    // ---- Trade. A price that cannot be paid opens the out-of-resources dialog.

    bool Purchase(const NKind& item, const Price& price, Visualize visualize, Store store);
    /// A `limit` of 0 is none.
    bool CanPurchaseWithLimits(std::string_view purchaseId, int limit) const;
    bool PurchaseWithLimits(std::string_view purchaseId, int limit, const NKind& item, const Price& price,
                            Visualize visualize, Store store);
    /// A running sale lowers `price`.
    bool PurchaseTreasure(const Data::ShopTreasureItem& treasure, const Price& price, Visualize visualize,
                          Store store);
    bool PurchaseStorageItem(const Data::StorageItem& item, const Price& price, Visualize visualize,
                             Store store);
    /// `price` is that of one unit.
    bool Sell(const NKind& item, const Price& price, Visualize visualize);

    /// Takes the seeds from the storage, or else pays for all of them.
    bool TakeFromStorageOrPurchase(const Data::PlantItem& plant, int count);
    /// Eats one, buying it if need be.
    bool TakeFromStorageOrPurchase(const Data::FoodItem& food);

    /// Pays for the tool's next level, without a dialog, and sets the forge to work.
    bool BeginToolProduction(ToolForge& forge, const Data::ToolItem& tool, std::vector<NKind>* unavailable);

    // The analytics' view of spent gold. An admin's is left out.
    static void LogECommercePurchaseWithGolds(const NKind& purchasedItem, int priceInGolds);
    static void LogECommerceGoldSpeedup(std::string_view subjectKind, int priceInGolds,
                                        EventParameters payload = {});

    // ---- Time

    /// Seconds until the next point of energy; 0 while none is on its way.
    int EnergyRestoreTimeLeft() const;
    bool IsEnergyInfiniteActive() const;
    int GetEnergyInfiniteRemainingTime() const;
    /// Adds `duration` seconds to what is left.
    void ActivateEnergyInfinite(int duration, Visualize visualize);
    Signal<bool> evEnergyInfiniteStateChanged;

    /// Until a second past the next midnight, by UTC.
    static int SecondsBeforeNextSession();

    // ---- The device's choices

    ControlMode GetControlMode() const { return m_ControlMode; }
    /// Kept in the preferences. The board camera listens.
    void SetControlMode(ControlMode mode);
    Signal<ControlMode> evControlModeChanged;

    /// 0 is low and 1 high.
    int GetQualityLevel() const { return m_QualityLevel; }
    void SetQualityLevel(int level);
    Signal<int> evQualityLevelChanged;

private:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnLowMemory() override;

    int PlayerLevel() const override { return m_Level; }
    int PlayerComfort() const override { return m_Comfort.Value(); }
    int CountInStorage(std::string_view kind) const override { return m_Storage->GetValue(kind); }

    /// Null for a kind that lives in the storage alone.
    PersistentIntProperty* FindCounter(std::string_view kind);
    const PersistentIntProperty* FindCounter(std::string_view kind) const;
    /// What is stored of the kind, reservations left out.
    int CommittedAmount(std::string_view kind) const;
    void AddResources(std::span<const NKind> items, Visualize visualize, const GoldLoggerContext* context);

    Routine TakeComfortOfTheValley();
    void MoveRetiredCurrency();
    void GiveInitialResources();
    void ApplyQualityLevel(int level);
    void UpdateLevel();
    void OpenLevelUpDialog(int level, int energyBonus);
    void OnLevelUpClosed(int level, int energyBonus);
    void OnOutOfEnergy();
    void HandleBackKey();
    void ApplyFoodEffect(const NKind& effect);
    static void LogGold(int golds, const NKind& item, bool sold = false);

    Handle<Storage> m_Storage;
    std::optional<PlayerInventory> m_Inventory;

    std::optional<ReservableIntProperty> m_Experience;
    std::optional<PersistentIntProperty> m_Coins;
    std::optional<PersistentIntProperty> m_Gold;
    std::optional<PersistentIntProperty> m_Kcal;
    std::optional<PersistentIntProperty> m_Rag;
    ObservableProperty<int> m_Comfort;
    std::optional<PersistentIntProperty> m_MaxEnergy;
    std::optional<ReservableIntProperty> m_Energy;
    std::optional<ReservableIntProperty> m_FriendFarmActionPoints;

    const Data::Tools& m_ToolsData;
    int m_Level = 0;  ///< 0 until it is first computed.
    ControlMode m_ControlMode = ControlMode::FingerTouch;
    int m_QualityLevel = 1;
    Handle<EnergyRestore> m_EnergyRestore;
    Handle<EnergyInfinite> m_EnergyInfinite;
};

}  // namespace quoffles
