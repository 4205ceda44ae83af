#pragma once

#include <string>

#include "core/identity/auth_info.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "save/game_state/farm_check.h"
#include "save/game_state/farm_record.h"
#include "save/game_state/save_flags.h"

namespace quoffles {

/// Coordinates saving. It knows no feature's data: features join through SaveParticipants.
///
/// Besides the local save it keeps a copy of the whole valley on the game server, at most every 180 s
/// while the player is at home (HomeValley), and ties the local game to one farm there: the farm check
/// finds the player's other farms, and keeping or switching settles which one goes on. It provides
/// FarmCheck. Its requests are cancelled when it goes, and only that ends one of them quietly.
///
/// Its work is split by subject: local saving (game_state_service.cpp), the remote save
/// (game_state_remote.cpp) and the check, keep and switch of farms (game_state_farms.cpp).
class GameStateService final : public Singleton<GameStateService>, public FarmCheck {
public:
    /// Seconds of unscaled time between two periodic remote saves.
    static constexpr int AutoSaveTimeInterval = 180;

    /// Stages the texts of the flagged features in the open transaction. Does nothing while saving is
    /// switched off or an admin is viewing another player's valley.
    void SaveGameLocal(SaveFlags flags) const;

    /// With `local` the flagged features stage their texts; with `remote` the record gets their members
    /// and its summary. A missing feature is reported and skipped. An exception ends the save there.
    static RemoteFarmSerializationData GetSaveData(SaveFlags flags, bool local, bool remote);

    /// The user id of the player whose valley an admin is viewing; normally empty.
    const std::string& AdminLogin() const { return m_AdminLogin; }

    /// Whole seconds of unscaled time since the application started.
    static int GetTime();

    // ---- The remote save

    /// Sends the flagged part of the valley under the stored identity. Its failures are reported, shown
    /// by the network icon and not passed on; a server that holds a higher level of this farm under its
    /// id makes the farm id go, and the farm check run. True once the server has taken it.
    Task<bool> SaveGameRemote(SaveFlags flags, bool changeUser, bool handleHigherLevelReplacement);
    /// Sends `data` under `auth`; with `changeUser` it also becomes the farm of auth's account. Sends
    /// nothing for a device without a farm id unless it changes the user. With `replaceAuthData` a farm
    /// id that the reply gives anew is stored. Returns the reply's farm id, empty when nothing was sent.
    /// Fails with what failed, after reporting it; a time-out counts as a failure.
    Task<std::string> SaveFarmOnServer(RemoteFarmSerializationData data, bool changeUser, AuthInfo auth,
                                       bool replaceAuthData);
    /// The next periodic save comes 10 s from now.
    void NeedEarlySave();

    // ---- The farm check, keep and switch

    /// Asks the server for the farm of this device and account, and raises evPreviousValleyFound when it
    /// holds another, or a copy of this one above `checkLevel`. Its failures are logged only.
    Task<> CheckRemoteFarm(bool force, int checkLevel);
    /// Signs in to the game services, then checks the farm whether or not that worked. One at a time: a
    /// call during the flow returns at once.
    void AuthentificateSocialAndThenCheckFarm(int checkLevel, bool silent) override;
    /// True once the platform's user is signed in.
    Task<bool> SocialAuthentificate();
    /// Only reports the wish: the player stays signed in.
    static void SocialSignOut();

    /// Overwrites the server's copy with the local valley, which becomes the account's farm.
    Task<bool> KeepCurrentValley() override;
    /// Adopts the found farm: its identity, every save text, and a restart. For another device's farm the
    /// server first binds it to this device; when that fails nothing more happens, and the task gives false.
    /// When adopting fails, the local farm stays as it was and the task fails.
    Task<bool> SwitchToValley(PreviousValley valley) override;

    /// Drops every save text and writes the record's, all on the disk when it returns, and seals the
    /// container: nothing more is written until the restart unseals it. When a feature fails, the
    /// replacement is cancelled, the texts stay as they were and a new transaction is open.
    static void ReplaceCurrentFarmDataFiles(const RemoteFarmSerializationData& farm);
    /// Tells the crash reports and the SDK's profile who plays.
    static void InitProfileData(const AuthInfo& auth);

    // ---- The admin's farm operations, which tell the admin through AdminFarmNotices

    /// Stores the whole valley on the game server under `filename`, or loads the valley stored under it in
    /// place of this one and restarts; a stored valley without a level changes nothing. True when the
    /// operation went through. Refused unless admin features are on.
    Task<bool> AdminRemoteSaveLoad(std::string filename, bool actionSave);
    /// Shows the valley of another player, "farm::device::social", until AdminLogout: nothing of it is
    /// saved meanwhile, and the device's own identity stays. Refused unless admin features are on, and for
    /// an id of fewer than three parts.
    void AdminLoginWithUserID(std::string userId);
    /// Ends the admin login: with `save`, the viewed valley first goes back to its player on the server;
    /// then the device's own farm is offered again.
    void AdminLogout(bool save);

    Signal<const PreviousValley&>& evPreviousValleyFound() override { return m_PreviousValleyFound; }

    /// False once the valley has been replaced: nothing is saved until the restart.
    bool SaveEnabled = true;

private:
    void OnAwake() override;
    void Update() override;

    bool MayRunPeriodicSave() const;
    Routine AuthentificateThenCheck(int checkLevel, bool silent);
    void UpdateSocialIdentity();
    /// The switch proper. Puts everything back before it fails.
    void AdoptFarm(const RemoteFarmSerializationData& farm, const AuthInfo& auth, const AuthInfo& previous);
    void ReportFailedSave(const std::exception& error, bool changeUser) const;
    Task<> RunAdminLogin(AuthInfo auth, std::string userId);
    Task<> RunAdminLogout(bool save);

    std::string m_AdminLogin;
    int m_LastTimeSave = 0;
    /// The keep and switch operations that run; no periodic save starts meanwhile.
    int m_PeriodicalSaveMonitor = 0;
    bool m_SocialAuthentificationInProgress = false;
    Signal<const PreviousValley&> m_PreviousValleyFound;
};

}  // namespace quoffles
