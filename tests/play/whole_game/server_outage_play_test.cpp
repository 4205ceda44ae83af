// Whole sittings while the servers are away: down from the first tap, and flapping up and down every few
// seconds. The player clears the valley, pauses and comes back, lets the clock run past the saves, quits and
// starts again, all as ever: nothing is lost on the device, the game server has it all once it answers again,
// and no frame waits for the network.

#include <algorithm>
#include <chrono>
#include <optional>

#include <fmt/core.h>

#include "core/identity/auth_info.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "objects/garbage/garbage.h"
#include "play/level/import_level.h"
#include "save/game_state/farm_record.h"
#include "save/game_state/game_state_service.h"
#include "save/remote/remoting_api.h"
#include "server/stand_in_server.h"
#include "tests/driver/object_taps.h"
#include "tests/play/animals_fixture.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/screen_lock_dialog.h"

namespace quoffles {
namespace {

/// Far longer than a frame of the sanitized build takes, and far shorter than any time-out of the network:
/// a frame that takes this long has waited for an exchange.
constexpr double kFrozenSeconds = 10;
/// How long the servers stay up, or away, while they flap: in frames of the fixed step.
constexpr int kFlapFrames = 90;
/// How soon the periodic save comes once it is asked for early.
constexpr double kEarlySaveSeconds = 10;

class ServerOutagePlayTest : public BootTest {
protected:
    ServerOutagePlayTest() {
        options.launch.size = {540, 960};
        options.prepare = AnimalsHaveJustGiven;
    }

    static server::StandInServer& Server() { return Service<server::StandInServer>(); }

    struct Progress {
        int level = 0;
        int experience = 0;
        int coins = 0;
        int gold = 0;
        int leaves = 0;
        int wood = 0;
        bool operator==(const Progress&) const = default;
    };
    static Progress Read() {
        Player& player = *Player::Instance();
        return {player.Level(),
                player.Experience().Value(),
                player.Coins().Value(),
                player.Gold().Value(),
                player.GetStorage().GetValue("ra_leaf"),
                player.GetStorage().GetValue("ra_wood")};
    }

    /// The servers go away, and the game waits for no exchange between its frames.
    void GoAway(const server::Faults& faults) {
        GetDriver().SetWaitsForBackgroundWork(false);
        Server().SetFaults(faults);
    }
    void ComeBack() {
        Server().SetFaults({});
        GetDriver().SetWaitsForBackgroundWork(true);
    }

    /// One frame, measured; while the servers flap, they change every kFlapFrames frames, between down and
    /// silent and up.
    void Frame() {
        if (m_Flapping && ++m_FlapFrame % kFlapFrames == 0) {
            static constexpr server::Faults kTurns[] = {{.down = true}, {}, {.silent = true}, {}};
            Server().SetFaults(kTurns[m_FlapTurn++ % std::size(kTurns)]);
        }
        const auto start = std::chrono::steady_clock::now();
        GetDriver().RunFrames(1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        m_LongestFrame = std::max(m_LongestFrame, took.count());
        ++m_Frames;
        for (const std::string& uncaught : GetDriver().TakeUncaught()) ADD_FAILURE() << uncaught;
    }
    void Play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) Frame();
    }
    void PlayUntil(const std::function<bool()>& condition, double limit) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > limit * 30) throw std::runtime_error(fmt::format("not so after {} s", limit));
            Frame();
        }
    }

    /// Taps the first bush as often as it takes, with the frames between the taps measured; its id, once it
    /// has gone.
    std::string ClearABush() {
        auto& bush = dynamic_cast<Garbage&>(FindTappableObject("ga_bush"));
        const std::string id = bush.Id();
        const int hits = bush.ActionsTotal();
        for (int tap = 0; tap < hits; ++tap) {
            EXPECT_EQ(FindTappableObject("ga_bush").Id(), id);
            TapObject(GetDriver(), "ga_bush");
            Play(0.2);
        }
        PlayUntil([&] { return !ImportLevel::Instance()->GetBoard()->GetBoardObjectById(id); }, 60);
        return id;
    }

    /// Gold spent as a shop spends it, which the gold log keeps until the game server has it.
    static void BuyWoodForGold() {
        ASSERT_TRUE(
            Player::Instance()->Purchase({"ra_wood", 1}, Price("Gold", 1), Visualize::No, Store::Yes));
    }
    static std::vector<GoldLogger::LogEntry> UnsentGold() { return GoldLogger::Instance()->Entries(); }

    /// A pause and a resume, which asks the game server about the farm again; then the periodic save to it,
    /// whose clock is brought forward to the soonest that the game itself allows.
    void PauseAndPassTheSave() {
        GetDriver().Pause();
        GetDriver().Resume();
        Play(1);
        GameStateService::Instance()->NeedEarlySave();
        Play(kEarlySaveSeconds + 2);
    }

    /// Nothing holds the valley: no lock waits for the server, and no fatal dialog stops the game.
    void ExpectThePlayGoesOn() {
        const auto lock = DialogManager::GetDialog<ScreenLockDialog>();
        EXPECT_FALSE(lock && lock->IsOpen());
        EXPECT_FALSE(GetDriver().Sees("FatalDialog"));
        EXPECT_LT(m_LongestFrame, kFrozenSeconds) << "over " << m_Frames << " frames";
        RecordProperty("frames", m_Frames);
        RecordProperty("longest_frame_ms", static_cast<int>(m_LongestFrame * 1000));
    }

    /// What the game server holds of this player's valley.
    RemoteFarmSerializationData::Descriptor ServersValley() {
        GameStateService& state = *GameStateService::Instance();
        const StartedTask<RemotingAPI::ServerResponseData> fetch =
            state.StartTask(RemotingAPI::FetchUserValley(AuthInfo::Load(), false));
        GetDriver().WaitUntil([&] { return fetch.IsDone(); });
        const std::string& data = fetch.Result().data;
        if (IsBlank(data)) return {};
        const auto farm = FromJsonText<std::optional<RemoteFarmSerializationData>>(data);
        return farm ? farm->desc : RemoteFarmSerializationData::Descriptor{};
    }

    /// Once the servers answer again, the next save brings the game server up to the device.
    void ExpectTheServerCatchesUp(const Progress& progress) {
        Log::Info("--- the servers come back");
        ComeBack();
        Driver& driver = GetDriver();
        driver.Wait(2);
        GameStateService::Instance()->NeedEarlySave();
        driver.Wait(kEarlySaveSeconds + 2);
        const RemoteFarmSerializationData::Descriptor held = ServersValley();
        EXPECT_EQ(held.level, progress.level);
        EXPECT_EQ(held.exp, progress.experience);
        EXPECT_EQ(held.coins, progress.coins);
        EXPECT_FALSE(driver.Sees("Another valley of yours")) << "the valley is the player's own";
        EXPECT_EQ(held.golds, progress.gold);
    }

    /// Each launch starts its own servers: `away` has them away from the first frame on.
    void ExpectAfterARelaunch(const Progress& progress, const std::vector<std::string>& cleared,
                              const std::optional<server::Faults>& away = std::nullopt) {
        GetDriver().Relaunch(5);
        if (away) GoAway(*away);
        WaitForTheValley();
        EXPECT_EQ(Read(), progress);
        for (const std::string& id : cleared) {
            EXPECT_EQ(ImportLevel::Instance()->GetBoard()->GetBoardObjectById(id), nullptr) << id;
        }
    }

    bool m_Flapping = false;
    int m_FlapFrame = 0;
    std::size_t m_FlapTurn = 0;
    double m_LongestFrame = 0;
    int m_Frames = 0;
};

TEST_F(ServerOutagePlayTest, ASittingWithTheServersDownLosesNothing) {
    Boot();
    const Progress start = Read();
    GoAway({.down = true});

    std::vector<std::string> cleared{ClearABush()};
    BuyWoodForGold();
    PauseAndPassTheSave();
    // A server that takes the request and never answers holds up no frame either.
    Server().SetFaults({.silent = true});
    cleared.push_back(ClearABush());
    PauseAndPassTheSave();
    Shot("down");
    ExpectThePlayGoesOn();
    const Progress played = Read();
    EXPECT_GT(played.experience, start.experience);
    EXPECT_GT(played.leaves, start.leaves);

    // Still down: the next start has it all from the device, the gold spent among it, which waits for the
    // game server.
    ExpectAfterARelaunch(played, cleared, server::Faults{.down = true});
    EXPECT_FALSE(UnsentGold().empty());
    Play(5);
    ExpectThePlayGoesOn();

    ExpectTheServerCatchesUp(played);
    ExpectAfterARelaunch(played, cleared);
    GetDriver().WaitUntil([] { return UnsentGold().empty(); });
}

TEST_F(ServerOutagePlayTest, ASittingWithTheServersFlappingLosesNothing) {
    Boot();
    const Progress start = Read();
    GoAway({.down = true});
    m_Flapping = true;

    std::vector<std::string> cleared{ClearABush()};
    BuyWoodForGold();
    PauseAndPassTheSave();
    cleared.push_back(ClearABush());
    BuyWoodForGold();
    PauseAndPassTheSave();
    Play(2 * kFlapFrames / 30.0);
    Shot("flapping");
    ExpectThePlayGoesOn();
    const Progress played = Read();
    EXPECT_GT(played.experience, start.experience);

    // A quit while it flaps, and a start while it is down.
    m_Flapping = false;
    ExpectAfterARelaunch(played, cleared, server::Faults{.down = true});
    m_Flapping = true;
    PauseAndPassTheSave();
    ExpectThePlayGoesOn();

    m_Flapping = false;
    ExpectTheServerCatchesUp(played);
    ExpectAfterARelaunch(played, cleared);
    GetDriver().WaitUntil([] { return UnsentGold().empty(); });
}

}  // namespace
}  // namespace quoffles
