#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/events/festivals.h"
#include "core/data/progression/promotions.h"
#include "core/data/rewards/gifts.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "features/festivals/festival.h"
#include "features/hud/festival_facts.h"
#include "features/notifications/local_notifications.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
struct Session;
class BoardObject;
class Building;
}  // namespace quoffles

namespace quoffles::Festivals {

/// The festivals of the own valley, one for each festival building. A start (paid by the day's count of
/// starts) opens a board of orders for the preparation time; once all are delivered a gift box drops beside
/// the building, and opening it starts the celebration with its party. A phase that runs out puts the
/// festival back to idle.
///
/// It keeps every festival in "festivals.sv" and as "festivals" of the whole-valley record, through the
/// save participants, and provides `FestivalFacts` and `FestivalPreparation`.
class FestivalsService final : public Singleton<FestivalsService>,
                               public FestivalFacts,
                               public FestivalPreparation {
public:
    static constexpr char COOKING_FESTIVAL[] = "bl_cooking_festival";
    static constexpr char CRAFTING_FESTIVAL[] = "bl_crafting_festival";
    /// The festival's box drops this many cells before the building's front corner, on both axes.
    static constexpr int kGiftBoxOffset = 3;
    static constexpr char kOrderSentSound[] = "take_rare";
    static constexpr char kFestivalCompleteSound[] = "jewell_add";

    FestivalsService(const Data::Festivals& festivals, const Data::Promotions& promotions,
                     const Data::LootBoxes& lootBoxes);

    /// The festival of that building kind, made on the first question when the table has it; null when it
    /// has not.
    Festival* GetFestival(std::string_view kind) const;

    /// Takes the start price and opens a board of orders. Nothing for a festival that is not this service's,
    /// or when the player cannot pay (the out-of-resources dialog then says what is missing).
    void StartPreparations(Festival& festival);
    /// While it prepares: takes the order's goods, all or none, and pays its reward. Then checks whether the
    /// festival is complete, with the sound of either outcome. What it takes and gives rises from `from`.
    void SendOrder(Festival& festival, Order& order, const FloatFrom& from = {});
    /// When every order is in: the gift box beside the building, and the festival rewards.
    bool CheckFestivalComplete(Festival& festival);
    /// The box of a rewarding festival once more, where none is on the board.
    void RedropGiftBox(Festival& festival);

    /// The record of "festivals.sv" and "festivals", in the order the festivals came into being.
    using SerializationData = std::vector<Festival>;
    SerializationData GetSerializationData() const;
    static void Save(const SerializationData& data);
    /// Deletes the save and loads again: no festival is left, and they are made afresh on demand.
    void Clear();

    /// One pass of the checker: the phases that have run out end.
    void CheckExpirations();

    /// Raised with the festival after every change of its state.
    Signal<Festival&> evFestivalChanged;

    // FestivalFacts
    std::optional<FestivalFacts::State> AvailableFestivalState(std::string_view buildingKind) const override;
    // FestivalPreparation
    std::optional<int> PreparationTimeLeft(std::string_view buildingKind) const override;

private:
    struct Entry {
        Festival festival;
        const Data::FestivalInfo* info;
    };

    void OnAwake() override;
    void Start() override;

    void Load();
    Routine RunOnceLevelLoaded();
    void OnSessionStarted(const Session& session);
    void OnObjectUnregistered(BoardObject& object);
    Entry* Find(std::string_view kind);
    const Entry* Find(std::string_view kind) const;
    void Changed(Festival& festival);
    void DropGiftBox(Festival& festival, std::string id);
    void BeginParty(Festival& festival);
    void EndParty(Festival& festival);
    Building* FestivalBuilding(std::string_view kind) const;

    const Data::Festivals* m_Festivals;
    const Data::Promotions* m_Promotions;
    const Data::LootBoxes* m_LootBoxes;
    /// In the order in which they came into being, which the save keeps.
    /// Mutable: asking after a festival makes it, also through the const facts.
    mutable std::deque<Entry> m_FestivalsMap;
};

/// The game clock with the admin's fast-forward, in whole seconds.
int FestivalNow();

}  // namespace quoffles::Festivals
