/*
 * Simulates friends who answer gift requests: SendGiftRequest appends a timed answer to
 * m_Schedule, and the routine begun in Start looks regularly for answers that are due and raises
 * evGiftReceived for them. Wake comes before that, filling the friends and reading the saved
 * schedule. Answers of one kind stay in order of arrival, which lets delivery and GiftArrivalTime
 * look only at the front of a list. Requests and deliveries change only memory; the file is
 * written by Save.
 */
#include "features/social/npc_social_network.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/clock/game_clock.h"
#include "core/data/social/requested_gifts.h"
#include "core/storage/save_path.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "features/social/social_network_manager.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "sdk/lang/lang.h"

namespace quoffles {
namespace {

std::string Path() {
    return Utils::ToSavePath(SF_NPC_NETWORK);
}

double Now() {
    return Utils::ServerTime();
}

// The pointer goes stale as soon as a new kind is added to the schedule, since the vector may move
// its elements, so use it at once.
std::vector<NPCSocialNetwork::PendingAnswer>* AnswersOf(NPCSocialNetwork::Schedule& schedule,
                                                        std::string_view kind) {
    for (auto& [key, answers] : schedule) {
        if (key == kind) return &answers;
    }
    return nullptr;
}

}  // namespace

void NPCSocialNetwork::PendingAnswer::Members(JsonMembers& m) {
    // These keys are the saved format; renaming them would break the reading of existing saves.
    m("Item1", friendId);
    m("Item2", arrival);
}

// ---- Life

void NPCSocialNetwork::Wake() {
    // In the order of the table of friends; the nicknames in the language of the moment.
    const auto user = [](const char* id, const char* nickname, bool canRequest) {
        return UserInfo{{id, NAME}, Lang::GetString(nickname), "", canRequest};
    };
    // The array has room for exactly six. Another friend needs a larger array and also a branch in
    // LoadUserAvatar, which throws for an id it does not list.
    m_FakeUsers = {user("beaver", "beaver", true), user("coon", "coon", true),
                   user("rabbit", "rabbit", true), user("sheep", "sheep", true),
                   user("tiger", "tiger", true),   user(BeeQueenNPC.id.c_str(), "queen_bee", false)};
    m_AvatarsCache.clear();
    Load();
}

void NPCSocialNetwork::Start() {
    StartRoutine(RunSchedule());
}

// ---- Friends

std::vector<UserInfo> NPCSocialNetwork::GetFriends() const {
    return {m_FakeUsers.begin(), m_FakeUsers.end()};
}

std::optional<UserInfo> NPCSocialNetwork::GetUserInfo(std::string_view id) const {
    for (const UserInfo& user : m_FakeUsers) {
        if (user.userId.id == id) return user;
    }
    return std::nullopt;
}

std::shared_ptr<AvatarLoad> NPCSocialNetwork::LoadUserAvatar(const UserInfo& user) {
    const std::string& id = user.userId.id;
    if (const auto cached = m_AvatarsCache.find(id); cached != m_AvatarsCache.end()) return cached->second;
    const std::string* picture = id == "beaver"         ? &m_Avatars.beaver
                                 : id == "coon"         ? &m_Avatars.coon
                                 : id == "rabbit"       ? &m_Avatars.rabbit
                                 : id == "sheep"        ? &m_Avatars.sheep
                                 : id == "tiger"        ? &m_Avatars.tiger
                                 : id == BeeQueenNPC.id ? &m_Avatars.beeQueen
                                                        : nullptr;
    // SocialNetworkManager::LoadUserAvatar catches this type and hands out a failed operation
    // instead.
    if (!picture) throw std::invalid_argument("User with unsupported user id " + id);
    auto operation = std::make_shared<ImmediateLoadOperation<std::string>>(*picture);
    m_AvatarsCache.emplace(id, operation);
    return operation;
}

// ---- The schedule

void NPCSocialNetwork::SendGiftRequest(const UserInfo& user, const Data::MailboxRequestedGiftItem& item) {
    std::vector<PendingAnswer>* answers = AnswersOf(m_Schedule, item.kind);
    if (!answers) answers = &m_Schedule.emplace_back(item.kind, std::vector<PendingAnswer>{}).second;
    // Answers of one kind come one interval apart, after the last one pending.
    const double base = answers->empty() ? Now() : answers->back().arrival;
    // With an interval of 600, a request at 1000 on an empty list arrives at 1600, and a second
    // one made at 1100 arrives at 2200, not 1700.
    answers->push_back({user.userId.id, base + item.interval});
}

double NPCSocialNetwork::GiftArrivalTime(std::string_view giftKind) const {
    for (const auto& [kind, answers] : m_Schedule) {
        // An empty list counts as nothing pending. The NaN returned then compares false with every
        // number, so a caller has to test for it explicitly.
        if (kind == giftKind && !answers.empty()) return answers.front().arrival;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

Routine NPCSocialNetwork::RunSchedule() {
    while (!m_IsStopped) {
        co_await RealSeconds(kSchedulePeriod);
        // Stop or OnDestroy may have set the flag during the wait, so it is tested again before
        // anything is delivered.
        if (m_IsStopped) break;
        DeliverDue();
    }
}

void NPCSocialNetwork::DeliverDue() {
    const double now = Now();
    // By index, since a handler may ask for more answers while the answers are given.
    for (std::size_t k = 0; k < m_Schedule.size() && !m_IsStopped; ++k) {
        // Several overdue answers come in one pass: with arrivals at 100, 200 and 900 and the time
        // at 500, two are delivered and the third stays. The index is checked again each round
        // because a handler may have cleared the schedule.
        while (k < m_Schedule.size() && !m_Schedule[k].second.empty() &&
               now >= m_Schedule[k].second.front().arrival) {
            // Both strings are copied and the answer is erased before the signal, since a handler
            // that changes the schedule would leave references dangling, and a nested pass could
            // otherwise deliver the same answer twice.
            const std::string kind = m_Schedule[k].first;
            const std::string friendId = m_Schedule[k].second.front().friendId;
            Log::Info("Generating Gift response: {} {}", friendId, kind);
            m_Schedule[k].second.erase(m_Schedule[k].second.begin());
            evGiftReceived.RaiseGuarded(friendId, kind);
        }
    }
}

// ---- Saving

void NPCSocialNetwork::Save(const Schedule& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void NPCSocialNetwork::Clear() {
    FileCrypt::DeleteIfExists(Path());
    m_Schedule.clear();
}

void NPCSocialNetwork::Load() {
    m_Schedule.clear();
    try {
        if (!FileCrypt::Exists(Path())) return;
        const Json json = Json::Parse(FileCrypt::ReadAllText(Path()));
        Schedule schedule = json.IsNull() ? Schedule{} : FromJson<Schedule>(json);
        // Arrivals far ahead were timed by the device's clock, in its own scale: they move onto the game's.
        const double now = Now();
        // If the game's clock reads 1000 and the device's 50000, the shift is -49000. A saved
        // arrival of 50600 is 49600 ahead, beyond the threshold, and becomes 1600; one of 1900 is
        // only 900 ahead and stays.
        const double shift = now - Utils::CurrentTime();
        for (auto& [kind, answers] : schedule) {
            for (PendingAnswer& answer : answers) {
                if (answer.arrival - now > kClockFixThreshold) answer.arrival += shift;
            }
        }
        // Assigned only once everything has been parsed and shifted. A failure on the way ends in
        // the handler below, so a bad save costs the pending answers but does not stop Wake.
        m_Schedule = std::move(schedule);
    } catch (const std::exception& error) {
        Log::Warning("The non-player friends start without pending answers: {}", error.what());
        m_Schedule.clear();
    }
}

NPCSocialNetwork* NPCSocialNetwork::Find() {
    const auto& manager = SocialNetworkManager::Instance();
    return manager ? dynamic_cast<NPCSocialNetwork*>(manager->TryFindNetwork(NAME).Get()) : nullptr;
}

// The network is looked up at each call, not captured, because a new scene makes a new one.
// `replace` writes only the file, so a network already awake keeps its own schedule until it loads
// again.
SaveParticipant NPCSocialNetwork::Participant() {
    const auto network = [] { return Find(); };
    // Its flag is the mailbox's, so the two are saved together or not at all.
    return {
        .presence = [] { return SavePresence{.service = SocialNetworkManager::HasInstance()}; },
        .save =
            [network](bool local, bool remote) {
                NPCSocialNetwork* npc = network();
                if (!npc) return Json();
                if (local) Save(npc->GetSerializationData());
                return remote ? ToJson(npc->GetSerializationData()) : Json();
            },
        .replace = [](const Json& member) { Save(FromJson<Schedule>(member)); },
        .clear =
            [network] {
                if (NPCSocialNetwork* npc = network()) npc->Clear();
            },
    };
}

}  // namespace quoffles
