#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/board.h"
#include "economy/help/quest_help_route.h"
#include "economy/shops/shop_offer.h"
#include "engine/scene/singleton.h"
#include "objects/active/spot_traits.h"
#include "objects/buildings/building_ports.h"
#include "objects/buildings/building_requests.h"
#include "objects/crops/fruit_tree.h"
#include "objects/crops/seedbed.h"
#include "quests/help/help_ports.h"
#include "quests/help/help_requests.h"
#include "ui/bubbles/bubble_board.h"

namespace quoffles {

class Building;
class IGameEvent;

namespace Data {
struct FertilizerItem;
}  // namespace Data

namespace Quests {
class QuestTarget;
}

/// What help needs to know of a quest target: its action, its kinds, and how far it has come.
struct HelpTarget {
    std::string action;
    std::vector<std::string> kinds;  ///< In order; empty for a target of any kind.
    int count = 0;
    int progress = 0;
};

/// Answers the player's question of how to advance a quest target. Each action string has a routine in the
/// registry: it glides the board camera to the nearest object that advances the target and marks it with a
/// bouncing arrow, opens a dialog or shop on the right tab, or explains in a message what is missing with one
/// button that leads on. The registry also gives the caption of each target's help button ("q_help_bt" and
/// its index), so that the button says what it will do.
///
/// A service of the game scene. It provides QuestHelpRoute, through which the economy's and the events'
/// dialogs ask for help with a price, an ingredient or a requirement, and BuildingHelp. Main thread only.
class QuestHelp final : public Singleton<QuestHelp>,
                        public QuestHelpRoute,
                        public BuildingHelp,
                        public BubbleKeepClear {
public:
    /// Seconds that ToHelpObject's arrow stays.
    static constexpr float kHelpArrowSeconds = 3;
    /// An arrow that never expires: it stays until its object goes.
    static constexpr float kForever = std::numeric_limits<float>::max();
    /// Between a requirement's description and its hint: the hint is set smaller.
    static constexpr std::string_view kHintSeparator = "\n\n<size=90%>";
    /// The key of a help button's caption is this and the index.
    static constexpr std::string_view kCaptionKey = "q_help_bt";

    /// One entry of the registry. Several action strings may share one.
    class IActionInfo {
    public:
        virtual ~IActionInfo() = default;
        /// The caption index of the help button for that kind.
        virtual int GetIndex(std::string_view kind) const = 0;
        virtual void RunHelp(std::string_view kind) const = 0;
    };
    using HelpFunction = std::function<void(std::string_view kind)>;
    /// A caption that does not depend on the kind.
    class IndexOwnedInfo final : public IActionInfo {
    public:
        IndexOwnedInfo(int index, HelpFunction run) : m_Index(index), m_Run(std::move(run)) {}
        int GetIndex(std::string_view) const override { return m_Index; }
        void RunHelp(std::string_view kind) const override { m_Run(kind); }

    private:
        int m_Index;
        HelpFunction m_Run;
    };
    /// A caption that a rule picks by the kind.
    class IndexProvidedInfo final : public IActionInfo {
    public:
        IndexProvidedInfo(std::function<int(std::string_view)> index, HelpFunction run)
            : m_Index(std::move(index)), m_Run(std::move(run)) {}
        int GetIndex(std::string_view kind) const override { return m_Index(kind); }
        void RunHelp(std::string_view kind) const override { m_Run(kind); }

    private:
        std::function<int(std::string_view)> m_Index;
        HelpFunction m_Run;
    };

    // ---- For the quest book

    /// What help reads of a target of the player's quests.
    static HelpTarget ToHelpTarget(const Quests::QuestTarget& target);
    int GetIndex(const Quests::QuestTarget& target) const { return GetIndex(ToHelpTarget(target)); }
    void RunHelp(const Quests::QuestTarget& target) { RunHelp(ToHelpTarget(target)); }
    /// The caption index of the target's help button, by its first kind; 0 for an action without help.
    int GetIndex(const HelpTarget& target) const;
    /// "q_help_bt" and the index.
    static std::string CaptionKey(int index);
    /// Runs the help of the target, with its kinds joined by ",".
    void RunHelp(const HelpTarget& target);
    /// The target being helped, during RunHelp(target) only.
    const HelpTarget* Context() const { return m_Context ? &*m_Context : nullptr; }

    // ---- QuestHelpRoute

    void RunHelp(std::string_view action, std::string_view kind) override;
    void CraftHelp(std::string_view kind) override;
    void CostHelp(std::string_view kind, bool isCheckBuy) override;
    void RequirementHelp(const Requirement& requirement, IDismissible* dialog) override;
    void ToBuild(std::string_view kind) override { ToBuild(kind, {}); }
    void ToWorkshop(std::string_view kind, bool isPlantsMode) override;

    // ---- BuildingHelp

    void ToHelpObject(BoardObject& bo) override;
    void FishingHelp(std::string_view buildingKind) override { FishingHelp(buildingKind, false); }

    // ---- Messages

    /// A message dialog with `message`. With `func`, one button labelled by `btKey` (else "bt_help") runs
    /// it; without, an OK button.
    void ShowInfo(std::string message, std::function<void()> func = {}, std::string_view btKey = {},
                  std::optional<std::string> title = std::nullopt);
    /// ShowInfo of the text of `key`, with an OK button.
    void ShowSimpleInfo(std::string_view key);

    // ---- Pointing

    /// Shows or prolongs the arrow over the object for `duration` seconds from now.
    void ShowLearnArrow(BoardObject& bo, float duration);
    /// The arrow over the object, or null.
    Node* LearnArrowOf(const BoardObject& bo) const;
    /// Around the tip of each arrow that shows, where the top of its object is: bubbles over the board do not
    /// cover what help points at.
    std::vector<Rect> KeepClear() const override;
    std::size_t LearnArrowCount() const { return m_LearnArrows.size(); }
    /// Takes away the arrows whose time has passed, and those whose object has gone.
    void ExpireLearnArrows();

    /// The nearest board object of class T that passes `filter` to the board point under the middle of
    /// the screen; ties go to the one that came first to the board.
    template <class T, class Filter>
    T* FindNearestObject(Filter filter) const;
    template <class T>
    T* FindNearestObject() const {
        return FindNearestObject<T>([](const T&) { return true; });
    }
    /// The board point under the middle of the screen.
    static Vec2 ScreenCentrePoint();

    /// Points at the first building of that kind, in any state; without one, shows the message `reasonKey`
    /// (else "q_help_no_build") that names it, with a button to the workshop.
    void ToBuild(std::string_view kind, std::string_view reasonKey);
    void ToCraftBuild(std::string_view kind) { ToBuild(kind, "q_help_no_craft_build"); }
    /// The message `key` that names the building of that kind, or a plain one for a kind without a name.
    static std::string NoBuildingText(std::string_view key, std::string_view kind);
    void MailBoxHelp() { ToBuild("bl_mailbox"); }
    /// The mailbox, which then leads through asking friends for that kind of gift, any when empty.
    void AskGiftHelp(std::string_view kind);
    void BeeHelp(BeeTab tab);
    void ScienceHelp(std::string_view kind);
    void ForgeHelp(std::string_view toolKind);
    void FestivalHelp(std::string_view festivalKind);
    void SpeedupEventHelp();
    void BattleHelp() { ToBuild("bl_hat_maker"); }
    void TigerHelp() { ToBuild("bl_tiger"); }

    // ---- Routes into dialogs (help_routes.cpp)

    static void ToShop(ShopTab tab, std::string_view kind);
    static void ToStorage(StorageTab tab, std::string_view kind);
    static void ToFestivalShop(std::string_view buildKind, std::string_view kind);
    static void ToTravelHelp(std::optional<TravelLearn> learn = std::nullopt);
    void TravelHelp();
    void InviteGuestHelp();
    void UpgradeBackpackHelp(bool energy);
    void MakeKCalHelp();
    void ExtractCookHelp(std::string_view kind);
    void HaveCoinsHelp();
    static void ToSell();
    void SellHelp(std::string_view kind);
    void PlaceDecorHelp(std::string_view kind);
    static void FertilizerHelp(std::string_view kind);
    void EventGiftHelp(std::string_view kind);
    static void RateApplication();
    void ShopHelp(std::string_view kind);
    /// Whether the shop itself offers the kind now: as a decoration, tile, seed or snack, or in a treasure.
    static bool ShopSells(std::string_view kind);
    /// The first dish held that gives kcal; empty for none.
    static std::string HeldDish();
    /// The first dish that gives kcal and can be cooked now, else the first that has a recipe at all; empty
    /// for none.
    static std::string CookableDish();
    /// `offer` is the stall's own kind of the offer.
    void FestivalShopHelp(std::string_view buildKind, std::string_view offer);
    void TigerShopHelp(std::string_view kind);
    /// The bank for gold, else the shop on the tab that sells the kind.
    static void OpenShop(std::string_view kind);
    void HaveRareHelp(std::string_view kind);
    void OnRequirement(const Requirement& requirement, IDismissible* dialog);
    /// The text and the button of RequirementHelp's message.
    static std::pair<std::string, std::string> RequirementText(const Requirement& requirement);

    // ---- Board searches (board_searches.cpp)

    bool GarbageHelp(std::string_view kind, std::string_view group, std::string_view noKey,
                     std::string_view costKind = {}, const std::vector<std::string>* groupList = nullptr);
    /// Whether the garbage help passes an object of that kind and group. `kind` is one kind or a list joined
    /// by ","; `needsTool` says that the object takes a tool, `forgeFinished` that a finished forge stands.
    static bool GarbagePasses(std::string_view kind, const std::optional<std::vector<std::string>>& kindList,
                              std::string_view group, const std::vector<std::string>* groupList,
                              std::string_view objectKind, std::string_view objectGroup, bool needsTool,
                              bool forgeFinished);
    bool SeedbedHelp(std::optional<Seedbed::Status> state, std::optional<std::string_view> plantKind,
                     bool any);
    void HarvestSeedbedHelp(std::optional<std::string_view> kind);
    void WeedHelp();
    void PlantSeedbedHelp(std::string_view kind);
    bool TreeHelp(std::optional<FruitTree::State> state, std::string_view kind);
    void HarvestTreeHelp(std::string_view kind);
    void DigTreeHelp(std::string_view kind);
    void HaveFruitHelp(std::string_view fruitKind);
    /// The plant or tree that bears the fruit; none when nothing does.
    static std::optional<std::string> GetPlantOrTreeKind(std::string_view fruitKind);
    /// `state`: 1 ready for harvest, 2 growing, 3 with weeds, 0 any.
    bool FlowerbedHelp(std::string_view kind, int state);
    void DigFlowerbedHelp(std::string_view kind);
    void HarvestFlowerbedHelp(std::string_view kind);
    /// A growing flowerbed of the kind, else any of it.
    void SpeedupFlowerbedHelp(std::string_view kind);
    /// The message `key` with the button to the greenhouse, preset to the kind.
    void ToGreenhouseInfo(std::string_view key, std::string_view kind);
    bool FlowerbedFruitHelp(std::string_view fruitKind, int state);
    bool FishingHelp(std::string_view kind, bool isCooldown);
    /// The fishing building that serves a rare item, fish type, fish or lure, or the building kind itself;
    /// none when nothing maps. `lure`, when given, is set to the lure that the way passed.
    static std::optional<std::string> FishingBuildingFor(std::string_view kind, std::string* lure = nullptr);
    void CrabHelp(CrabSpotTrait::State state);
    bool MineHelp(std::string_view kind, const std::optional<std::vector<std::string>>& list = std::nullopt);
    /// Points at the gift box that holds the kind (any, for none); with `festivalOnly`, at a festival's box.
    bool GiftBoxHelp(std::string_view kind, bool festivalOnly = false);
    bool GetClothesHelp(std::string_view kind);
    void UpgradeGuestHouseHelp(std::string_view kind);

    /// The object kinds whose `action` drops `dropKind`, appended to `list`; none when one rule serves every
    /// object of the action. With `isGarbageGroup`, `action` is a garbage group.
    static std::optional<std::vector<std::string>> SearchDropKind(
        std::string_view action, std::string_view dropKind, bool isGarbageGroup,
        std::optional<std::vector<std::string>> list);
    /// The garbage kinds of every group whose cutting drops `dropKind`, in the groups' order; empty for none.
    static std::vector<std::string> GarbageDropping(std::string_view dropKind);
    /// The event garbage kinds of the event whose reserve drops hold `costKind`; none for none.
    static std::optional<std::vector<std::string>> SearchEventDropKind(std::string_view costKind,
                                                                       int eventId);
    static const Data::FertilizerItem* SearchEventFertilizer(const IGameEvent* gameEvent);
    bool CheckEventFertilizer(std::string_view kind, bool isSingle, const IGameEvent* gameEvent);
    /// The fertiliser that the shop button of a failed garbage search offers, and whether it is the event's.
    struct FertilizerOffer {
        std::string kind;
        bool isEvent = false;
        /// The group has no fertiliser of its own: only the message shows.
        bool noShop = false;
    };
    static FertilizerOffer PickFertilizer(std::string_view kind, std::string_view group,
                                          const IGameEvent* gameEvent);

    /// The caption rules that depend on the kind.
    static int GetHaveRareIndex(std::string_view kind);
    static int GetMakeRareIndex(std::string_view kind);
    static int GetClothesIndex(std::string_view kind);
    static int GetAskIndex();
    static int GetPlaceDecorIndex(std::string_view kind);
    static int GetExtractCookIndex(std::string_view kind);
    /// Packing provisions, or the kitchen while no dish is held.
    static int GetMakeKCalIndex();

    /// The entry of an action, or null.
    const IActionInfo* Find(std::string_view action) const;
    /// How many action strings have help.
    std::size_t RegistrySize() const { return m_Hash.size(); }

private:
    void OnAwake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// help_registry.cpp
    void FillRegistry();
    void Add(std::initializer_list<std::string_view> actions, std::shared_ptr<const IActionInfo> info);
    void Add(std::initializer_list<std::string_view> actions, int index, HelpFunction run);
    void Add(std::initializer_list<std::string_view> actions, std::function<int(std::string_view)> index,
             HelpFunction run);

    static Board* CurrentBoard();
    /// The first building of the kind on the board, in any state.
    static Building* FindBuilding(std::string_view kind);
    static int StorageCount(std::string_view kind);

    struct LearnArrow {
        Handle<BoardObject> object;
        Handle<Node> arrow;
        double expiry = 0;
    };

    std::map<std::string, std::shared_ptr<const IActionInfo>, std::less<>> m_Hash;
    std::optional<HelpTarget> m_Context;
    std::vector<LearnArrow> m_LearnArrows;
};

template <class T, class Filter>
T* QuestHelp::FindNearestObject(Filter filter) const {
    Board* board = CurrentBoard();
    if (!board) return nullptr;
    const Vec2 centre = ScreenCentrePoint();
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (BoardObject& object : board->GetBoardObjects()) {
        T* candidate = dynamic_cast<T*>(&object);
        if (!candidate || !filter(*candidate)) continue;
        const float distance = glm::length(centre - Vec2(object.Position()));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

}  // namespace quoffles
