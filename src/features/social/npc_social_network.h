#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/json_members.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "features/social/social_network.h"
#include "save/game_state/save_participant.h"

namespace quoffles {

/// The pictures of the six non-player friends.
struct NpcAvatars {
    std::string coon = "avatar_coon";
    std::string beaver = "avatar_beaver";
    std::string rabbit = "avatar_rabbit";
    std::string sheep = "avatar_sheep";
    std::string tiger = "avatar_tiger";
    std::string beeQueen = "avatar_bee_queen";
};

/// The network "npc": six built-in animal friends, who answer every gift request on a schedule. Each
/// request is answered once, one row's `interval` after the answer of that kind that comes before it.
///
/// The schedule is kept in "npc_network.sv" and as the member "npc_requests" of the whole-valley record,
/// through the save participants, under the mailbox's flag. It sits on the SocialNetworkManager's node.
class NPCSocialNetwork final : public Component, public ISocialNetwork {
public:
    static constexpr char NAME[] = "npc";
    /// Arrivals further ahead than this on load were taken from the device's clock.
    static constexpr double kClockFixThreshold = 18000;
    /// Seconds of real time between two looks at the schedule.
    static constexpr double kSchedulePeriod = 1;

    /// The sender of the bee garden's gifts, who cannot be asked.
    static inline const UserId BeeQueenNPC{"bee_queen", NAME};

    using Avatars = NpcAvatars;

    /// One answer to come: who sends it and when, in game-clock seconds.
    struct PendingAnswer {
        std::string friendId;
        double arrival = 0;

        void Members(JsonMembers& m);  // {"Item1": friend id, "Item2": arrival}
        bool operator==(const PendingAnswer&) const = default;
    };
    /// By requested-gift kind, in the order the kinds were first asked for; each list in order of arrival. A
    /// kind whose answers have all come stays, with an empty list.
    using Schedule = std::vector<std::pair<std::string, std::vector<PendingAnswer>>>;

    explicit NPCSocialNetwork(Avatars avatars = {}) : m_Avatars(std::move(avatars)) {}

    /// The network "npc" of the SocialNetworkManager, when it is one of these; else null.
    static NPCSocialNetwork* Find();

    // ---- ISocialNetwork

    std::string_view networkName() const override { return NAME; }
    /// The six, the bee queen too.
    std::vector<UserInfo> GetFriends() const override;
    std::optional<UserInfo> GetUserInfo(std::string_view id) const override;
    /// At once. Throws std::invalid_argument "User with unsupported user id ..." for anyone but the six.
    std::shared_ptr<AvatarLoad> LoadUserAvatar(const UserInfo& user) override;
    /// Schedules one answer of `user`.
    void SendGiftRequest(const UserInfo& user, const Data::MailboxRequestedGiftItem& item) override;

    // ---- The schedule

    /// When the first pending answer of that kind arrives; NaN when none is pending.
    double GiftArrivalTime(std::string_view giftKind) const;

    const Schedule& GetSerializationData() const { return m_Schedule; }
    void Save() const { Save(m_Schedule); }
    /// Writes "npc_network.sv".
    static void Save(const Schedule& data);
    /// Deletes the save and forgets every pending answer.
    void Clear();
    /// Ends the answers for good; a new scene makes a new network.
    void Stop() { m_IsStopped = true; }
    bool IsStopped() const { return m_IsStopped; }

    /// How the game state saves the schedule, while the manager is there and its network "npc" is one of
    /// these.
    static SaveParticipant Participant();

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override { m_IsStopped = true; }

    void Load();
    Routine RunSchedule();
    /// Raises every answer that is due.
    void DeliverDue();

    Avatars m_Avatars;
    std::array<UserInfo, 6> m_FakeUsers;
    Schedule m_Schedule;
    std::map<std::string, std::shared_ptr<AvatarLoad>, std::less<>> m_AvatarsCache;
    bool m_IsStopped = false;
};

}  // namespace quoffles
