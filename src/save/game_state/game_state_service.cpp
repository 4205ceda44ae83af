/*
 * Collects the valley for local and remote saves and restores an admin login on waking. Either
 * save goes through GetSaveData, which leaves the work to the participants: a local save needs
 * only the texts they stage and drops the record, while a remote one uses the record with the
 * summary added.
 */
#include "save/game_state/game_state_service.h"

#include "core/clock/game_clock.h"
#include "core/identity/auth_info.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "save/game_state/save_participants.h"
#include "sdk/facade/game_services.h"

namespace quoffles {
namespace {

constexpr std::string_view kAdminLoginKey = "m_AdminLogin";
constexpr std::string_view kNicknameKey = "nickname";

RemoteFarmSerializationData::Descriptor DescribeFarm() {
    RemoteFarmSerializationData::Descriptor desc{.farmId = AuthInfo::Load().farmId,
                                                 .nickname = Service<Preferences>().GetString(kNicknameKey),
                                                 .time_offset = Utils::GetServerTimeOffset()};
    // Without a describer the level stays 0, which the farm check takes for no valley.
    if (const auto& describer = Port<FarmDescriber>::Get()) describer->DescribeFarm(desc);
    return desc;
}

}  // namespace

void GameStateService::OnAwake() {
    GameServices& signIn = Service<GameServices>();
    signIn.EnableDebugLog();
    signIn.Activate();
    // RunAdminLogin stores this key before its restart, so the login, and with it the block on
    // saving, outlasts the restart.
    m_AdminLogin = Service<Preferences>().GetString(kAdminLoginKey);
    Port<FarmCheck>::Provide(*this);
}

void GameStateService::SaveGameLocal(SaveFlags flags) const {
    if (SaveEnabled && IsBlank(m_AdminLogin)) GetSaveData(flags, /*local=*/true, /*remote=*/false);
}

RemoteFarmSerializationData GameStateService::GetSaveData(SaveFlags flags, bool local, bool remote) {
    RemoteFarmSerializationData farm = Service<SaveParticipants>().Save(flags, local, remote);
    if (remote) farm.desc = DescribeFarm();
    return farm;
}

int GameStateService::GetTime() {
    // The cast drops the fraction: 12.9 gives 12.
    return static_cast<int>(Time::RealNow());
}

}  // namespace quoffles
