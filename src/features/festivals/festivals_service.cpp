/*
 * Runs each festival through its cycle of idle, preparation, rewarding and celebration, and
 * restores it from the save. StartPreparations opens the orders, SendOrder closes them one by one,
 * and the last one drops a gift box. When that box leaves the board, OnObjectUnregistered starts
 * the celebration. A routine that starts once the board is loaded looks every second for
 * preparations and celebrations that have run out. All of this works on the entries of
 * m_FestivalsMap, and changes of state are announced through Changed.
 */
#include "features/festivals/festivals_service.h"

#include <algorithm>
#include <exception>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "board/path/walk_ports.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/session/session_service.h"
#include "core/storage/save_path.h"
#include "economy/orders/festival_orders_delegate.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/data/json_form.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "features/festivals/party_controller.h"
#include "objects/buildings/building.h"
#include "objects/gifts/gift_box.h"
#include "objects/scene/game_scene_port.h"
#include "play/level/import_level.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles::Festivals {
namespace {

constexpr double kCheckSeconds = 1;

std::string Path() {
    return Utils::ToSavePath(SF_FESTIVALS);
}

// Null until a level is loaded, so callers must be ready for having no board.
Board* OwnBoard() {
    const auto& level = Port<LoadedBoard>::Get();
    return level ? level->GetLoadedBoard() : nullptr;
}

int PlayerLevel() {
    const Handle<Player>& player = Player::Instance();
    return player ? player->Level() : 0;
}

// For steps that take or give resources and cannot go on without a player; PlayerLevel settles for
// 0 instead.
Player& ThePlayer() {
    const Handle<Player>& player = Player::Instance();
    if (!player) throw std::logic_error("The festivals have no player");
    return *player;
}

void PlaySound(std::string_view id) {
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX(id, 1);
}

}  // namespace

int FestivalNow() {
    return Utils::ServerTime(true);
}

FestivalsService::FestivalsService(const Data::Festivals& festivals, const Data::Promotions& promotions,
                                   const Data::LootBoxes& lootBoxes)
    : m_Festivals(&festivals), m_Promotions(&promotions), m_LootBoxes(&lootBoxes) {}

// ---- Life

void FestivalsService::OnAwake() {
    Port<FestivalFacts>::Provide(*this);
    Port<FestivalPreparation>::Provide(*this);
    // Only the saved state comes back here. There may be no board yet, so the parties of restored
    // celebrations wait for RunOnceLevelLoaded.
    Load();
    if (const auto& sessions = SessionService::Instance())
        sessions->WatchSessions(*this, [this](const Session& session) { OnSessionStarted(session); });
}

void FestivalsService::Start() {
    StartRoutine(RunOnceLevelLoaded());
}

Routine FestivalsService::RunOnceLevelLoaded() {
    co_await Until([] { return OwnBoard() != nullptr; });
    // Balloons and party are not part of the loaded state and are set up again for what is left of
    // the time. A celebration that ran out in the meantime is passed over here and ended by the
    // first check below.
    for (Entry& entry : m_FestivalsMap) {
        if (entry.festival.isCelebrating() && entry.festival.celebrationTimeLeft(FestivalNow()) > 0)
            BeginParty(entry.festival);
    }
    // The opening of a gift box is noticed by its leaving the board, hence one handler for all
    // objects.
    OwnBoard()->evObjectUnregistered.Connect(*this,
                                             [this](BoardObject& object) { OnObjectUnregistered(object); });
    for (;;) {
        co_await RealSeconds(kCheckSeconds);
        CheckExpirations();
    }
}

void FestivalsService::OnSessionStarted(const Session& session) {
    // The count of starts belongs to a day, so a further session on the same day leaves it as it
    // is.
    if (!session.IsNextDaySession()) return;
    for (Entry& entry : m_FestivalsMap) entry.festival.ResetNumberOfStarts();
    if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
}

// ---- The festivals

FestivalsService::Entry* FestivalsService::Find(std::string_view kind) {
    for (Entry& entry : m_FestivalsMap)
        if (entry.festival.kind() == kind) return &entry;
    return nullptr;
}

const FestivalsService::Entry* FestivalsService::Find(std::string_view kind) const {
    for (const Entry& entry : m_FestivalsMap)
        if (entry.festival.kind() == kind) return &entry;
    return nullptr;
}

// Callers keep the returned pointer while more festivals are added. A deque's push_back leaves
// references to its elements valid, which a vector's would not; only clearing the list in Load
// ends them.
Festival* FestivalsService::GetFestival(std::string_view kind) const {
    for (Entry& entry : m_FestivalsMap)
        if (entry.festival.kind() == kind) return &entry.festival;
    const Data::FestivalInfo* info = m_Festivals->FindItem(kind);
    if (!info) return nullptr;
    m_FestivalsMap.push_back({Festival(info->kind, info->currency, info->startPrices), info});
    return &m_FestivalsMap.back().festival;
}

void FestivalsService::Changed(Festival& festival) {
    if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
    evFestivalChanged.RaiseGuarded(festival);
}

void FestivalsService::StartPreparations(Festival& festival) {
    Entry* entry = Find(festival.kind());
    // Compared by address, not just by kind: a copy, such as one out of GetSerializationData, is
    // refused, as changing it would leave the kept festival untouched.
    if (!entry || &entry->festival != &festival) return;
    const Data::FestivalInfo& info = *entry->info;
    // Orders and reward are drawn first, so that data that cannot make them costs the player nothing.
    std::vector<std::string> labels = info.orderLabels;
    Random& random = Service<Random>();
    random.Shuffle(labels);
    const int count = random.Range(info.minOrdersCount, info.maxOrdersCount + 1);
    const FestivalOrdersCreatorDelegate delegate(info, *m_Promotions, FestivalItems(), PlayerLevel);
    std::vector<Order> orders = FestivalOrdersCreator::CreateOrders(count, labels, delegate);
    std::vector<NKind> reward;
    // A box name the loot table does not know is skipped, so the reward can hold fewer items than
    // finishReward has names.
    for (const std::string& box : info.finishReward) {
        if (const Data::LootBoxItem* row = m_LootBoxes->FindItem(box)) reward.push_back(row->RandomElement());
    }
    // A price with a count of 0 is free and does not even ask for a player. If the player cannot
    // pay, the return leaves the festival as it was and the drawn orders are dropped.
    if (const NKind price = festival.StartPrice(); price.count != 0) {
        if (!ThePlayer().TakeOrShowMissing(price, Visualize::Yes)) return;
    }
    festival.StartPreparations(std::move(orders), std::move(reward), info.preparaionTime, FestivalNow());
    Changed(festival);
    ActionBus::Report(QuestAction::AC_START_FESTIVAL, festival.kind());
}

// The order must be an element of festival.orders() itself, since the test for the last one
// compares addresses; a copy would not be recognised.
void FestivalsService::SendOrder(Festival& festival, Order& order, const FloatFrom& from) {
    if (festival.isPreparing() && !order.isComplete) {
        // The last order drops the gift box beside the festival's building: without one, nothing is taken.
        const bool last = std::ranges::all_of(
            festival.orders(), [&](const Order& other) { return &other == &order || other.isComplete; });
        // Of three orders with two complete, sending the third makes last true and needs the
        // building. With only one complete, the goods are taken even if the building is not there.
        if (last && (!OwnBoard() || !FestivalBuilding(festival.kind())))
            throw std::runtime_error("The festival " + festival.kind() + " is not on the board");
        Player& player = ThePlayer();
        // Taking and paying out are both told not to visualize, because the rising icons are shown
        // below from the place the caller gave.
        if (player.TakeOrShowMissing(order.items(), Visualize::No)) {
            order.isComplete = true;
            player.AddResources(order.reward(), Visualize::No);
            if (const auto& fade = FadeAway::Instance()) {
                fade->Resource(order.items(), true, from);
                fade->Resource(order.reward(), false, from);
            }
            if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
            ActionBus::Report(QuestAction::AC_DO_ORDER, festival.kind());
        }
    }
    // The check also runs when nothing was taken, so a festival that is complete but still
    // preparing gets its box here.
    PlaySound(CheckFestivalComplete(festival) ? kFestivalCompleteSound : kOrderSentSound);
}

// True only for the call that drops the box: the drop moves the festival on to rewarding, and the
// next call ends at the first test.
bool FestivalsService::CheckFestivalComplete(Festival& festival) {
    if (!festival.isPreparing() || !festival.isComplete()) return false;
    DropGiftBox(festival, {});
    return true;
}

Building* FestivalsService::FestivalBuilding(std::string_view kind) const {
    Board* board = OwnBoard();
    return board ? board->GetBoardObjectOf<Building>(kind) : nullptr;
}

// An empty id is for a new box, whose id the festival then stores. RedropGiftBox passes the stored
// id instead. Board and building are checked before anything is created, so a throw leaves the
// festival's state unchanged.
void FestivalsService::DropGiftBox(Festival& festival, std::string id) {
    Board* board = OwnBoard();
    const Building* building = FestivalBuilding(festival.kind());
    if (!board || !building)
        throw std::runtime_error("The festival " + festival.kind() + " is not on the board");
    // New objects wait with the level's others until the camera hangs them where they stand.
    const auto& import = ImportLevel::Instance();
    Node& parent = import ? import->HiddenObjects() : *building->GetNode().Parent();
    BoardObjectFactory factory(*board, parent, ValleyMode::SELF,
                               import ? &import->GetImportLevelData() : &Service<ImportLevelData>());
    // A building at cell (10, 12) gets its box at (7, 9).
    const Cell at = building->Position() - Cell(kGiftBoxOffset, kGiftBoxOffset);
    GiftBox& box = GiftBox::CreateFestivalBox(factory, at.x, at.y, festival.reward(), std::move(id));
    box.Restore();
    board->AddBoardObject(box, false);
    // A box dropped again finds the festival already rewarding: its state stays and no change is
    // raised.
    if (!festival.isRewarding()) {
        festival.WaitForReward(box.Id());
        Changed(festival);
    }
}

void FestivalsService::RedropGiftBox(Festival& festival) {
    if (!festival.isRewarding()) return;
    Board* board = OwnBoard();
    // A box that is still on the board is left alone, so calling this repeatedly gives no second
    // one. The new box takes the old id, by which OnObjectUnregistered will know it.
    if (!board || board->GetBoardObjectById(festival.giftBoxId())) return;
    DropGiftBox(festival, festival.giftBoxId());
}

// Called for every object that leaves the board. Only a rewarding festival that waits for this
// very id reacts, so other objects pass through without effect.
void FestivalsService::OnObjectUnregistered(BoardObject& object) {
    const std::string& id = object.Id();
    for (Entry& entry : m_FestivalsMap) {
        Festival& festival = entry.festival;
        if (!festival.isRewarding() || festival.giftBoxId() != id) continue;
        // Must come before BeginParty, which takes the length of the party from the celebration
        // time left.
        festival.StartCelebration(entry.info->celebrationTime, FestivalNow());
        BeginParty(festival);
        Changed(festival);
        ActionBus::Report(QuestAction::AC_SUCCEED_CELEBRATION, festival.kind());
    }
}

// Needs a festival that is already celebrating. The balloons go up in any case, but the party
// starts only if none is running, so a second festival does not cut the first one's short.
void FestivalsService::BeginParty(Festival& festival) {
    Building* building = FestivalBuilding(festival.kind());
    if (!building) return;
    building->ShowBalloons();
    const auto& party = PartyController::Instance();
    if (party && party->currentMode() == PartyController::Mode::stop)
        party->StartParty(*building, static_cast<float>(festival.celebrationTimeLeft(FestivalNow())));
}

void FestivalsService::EndParty(Festival& festival) {
    if (Building* building = FestivalBuilding(festival.kind())) building->HideBalloons();
    const auto& party = PartyController::Instance();
    if (!party) return;
    // There is one party: it may be another festival's, which goes on, and this one's passes to one still on.
    const int now = FestivalNow();
    // Say A ends while B still celebrates. If the party is at B, the return below leaves it
    // running. If it is at A, it is stopped and B is handed to BeginParty, which starts it for B's
    // remaining time. The ending festival still counts as celebrating at this point, so it is left
    // out by address.
    std::vector<Festival*> stillOn;
    for (Entry& entry : m_FestivalsMap) {
        Festival& other = entry.festival;
        if (&other == &festival || !other.isCelebrating() || other.celebrationTimeLeft(now) <= 0) continue;
        const Building* building = FestivalBuilding(other.kind());
        if (building && party->IsAt(*building)) return;
        stillOn.push_back(&other);
    }
    if (party->currentMode() != PartyController::Mode::stop) party->Stop();
    // With several still on, each gets its balloons, and BeginParty gives the party only to one
    // that finds it stopped.
    for (Festival* other : stillOn) BeginParty(*other);
}

// One time is read for the whole pass, so all festivals are judged by the same second. Exactly 0
// seconds left counts as run out. A rewarding festival has no time limit and waits for its box.
void FestivalsService::CheckExpirations() {
    const int now = FestivalNow();
    for (Entry& entry : m_FestivalsMap) {
        Festival& festival = entry.festival;
        if (festival.isCelebrating() && festival.celebrationTimeLeft(now) <= 0) {
            Log::Info("Expiring celebration...");
            EndParty(festival);
            festival.Reset();
            Changed(festival);
        } else if (festival.isPreparing() && festival.preparationTimeLeft(now) <= 0) {
            Log::Info("Expiring preparation...");
            festival.Reset();
            Changed(festival);
        }
    }
}

// ---- What others ask

std::optional<FestivalFacts::State> FestivalsService::AvailableFestivalState(std::string_view kind) const {
    // Asking creates the festival if the table has it. No value means either that the table lacks
    // it or that a requirement is unmet; callers cannot tell which.
    const Festival* festival = GetFestival(kind);
    if (!festival || !Requirement::TestRequirements(festival->Requirements()).empty()) return std::nullopt;
    switch (festival->GetState()) {
        case Festival::State::IDLE:
            return FestivalFacts::State::IDLE;
        case Festival::State::PREPARATION:
            return FestivalFacts::State::PREPARATION;
        case Festival::State::REWARDING:
            return FestivalFacts::State::REWARDING;
        case Festival::State::CELEBRATION:
            return FestivalFacts::State::CELEBRATION;
    }
    return std::nullopt;
}

std::optional<int> FestivalsService::PreparationTimeLeft(std::string_view kind) const {
    // Uses Find, so unlike AvailableFestivalState it creates nothing: a festival nobody has asked
    // for yet simply has no time left to report.
    const Entry* entry = Find(kind);
    if (!entry || !entry->festival.isPreparing()) return std::nullopt;
    return entry->festival.preparationTimeLeft(FestivalNow());
}

// ---- Loading and saving

void FestivalsService::Load() {
    // Comes before the test for the file, so that Clear ends with an empty list. Pointers handed
    // out by GetFestival are invalid from here on.
    m_FestivalsMap.clear();
    try {
        if (!FileCrypt::Exists(Path())) return;
        const Json saved = Json::Parse(FileCrypt::ReadAllText(Path()));
        const int now = FestivalNow();
        // Each record is added as soon as it is read, so an error in the third still leaves the
        // first two in the list.
        for (const Json& record : saved.AsArray()) {
            Festival festival = FromJson<Festival>(record);
            const Data::FestivalInfo* info = m_Festivals->FindItem(festival.kind());
            // A festival that the table no longer has ends the list.
            if (!info) break;
            festival.FixForServerTimeAndOldSaveFiles(now);
            // Prices are taken from the table at each load, so saved festivals follow its current
            // values.
            festival.SetStartPrices(info->startPrices);
            m_FestivalsMap.push_back({std::move(festival), info});
        }
    } catch (const std::exception& error) {
        Log::Warning("The festivals' save could not be read to its end: {}", error.what());
    }
}

// Returns copies, so later changes to the festivals do not reach data that is waiting to be saved.
FestivalsService::SerializationData FestivalsService::GetSerializationData() const {
    SerializationData data;
    for (const Entry& entry : m_FestivalsMap) data.push_back(entry.festival);
    return data;
}

void FestivalsService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

// The file must go first, or Load would bring the same festivals back.
void FestivalsService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    Load();
}

}  // namespace quoffles::Festivals
