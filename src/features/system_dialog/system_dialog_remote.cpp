/*
 * Fetches the list of saves and the gold log, stores and loads valleys by name, and logs the admin
 * in and out as another player. InitSaves and InitGoldLog drop the request before them and start a
 * new one, which fills the widgets when the reply arrives. SavesList is shared: RequestSaves
 * replaces it, SaveValley adds to it, and OnChangeSaveFilterHandler shows the entries that match
 * the field. OnSave and OnLoadSave ask first and start their task from the answer.
 */
#include <algorithm>

#include "core/identity/auth_info.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/text/text_input.h"
#include "features/system_dialog/filtered_item.h"
#include "features/system_dialog/system_dialog.h"
#include "save/game_state/game_state_service.h"
#include "save/remote/remoting_api.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/buttons.h"

// The remote saves, the gold log and the admin login. Their requests belong to the dialog and end with it;
// leaving the tab does not cancel them.

namespace quoffles {
namespace {

constexpr char kRequestSent[] = "Request Sent...";
constexpr char kEnterFileName[] = "ENTER FILE NAME";
constexpr char kLoggedInRefusal[] = "Cant load save then logged in as another player";
constexpr double kRestartWaitSeconds = 15;

// Without a state service, or with a blank login, no admin login counts as active.
bool AdminLoginActive() {
    return GameStateService::HasInstance() && !IsBlank(GameStateService::Instance()->AdminLogin());
}

void ShowError(std::string text) {
    const auto dialog =
        DialogManager::CreateMessageDialog(Lang::GetString("error_title"), EscapeMarkup(text));
    if (!dialog) return;
    dialog->AddOKButton("OK");
    dialog->Show();
}

}  // namespace

// ---- Saves

void SystemDialog::InitSaves() {
    // Names from an earlier reply are dropped and the field is locked until new ones arrive. If
    // the request fails, both stay that way.
    SavesList.clear();
    m_SaveScrollRect->Show({});
    m_SaveInputFilter->SetInteractable(false);
    m_SaveLabel->SetText(kRequestSent);
    // Cancelled first, so that a late reply to the older request can't overwrite the newer list.
    m_SavesRequest.Cancel();
    m_SavesRequest = StartTask(RequestSaves());
}

Task<> SystemDialog::RequestSaves() {
    try {
        const RemotingAPI::ServerResponseData reply = co_await RemotingAPI::GetSaves(AuthInfo::Load());
        std::vector<std::string> names;
        // A blank reply, or JSON that is not an array, gives an empty list, and entries that are
        // not text are skipped. Malformed JSON throws and ends in the handler below, before
        // SavesList is touched.
        if (!IsBlank(reply.data)) {
            const Json list = Json::Parse(reply.data);
            if (list.IsArray()) {
                for (const Json& name : list.AsArray()) {
                    if (name.IsText()) names.push_back(name.AsText());
                }
            }
        }
        std::ranges::sort(names);
        SavesList = std::move(names);
        m_SaveInputFilter->SetInteractable(true);
        m_SaveLabel->SetText(EscapeMarkup("Enter the save's name"));
        // The list has changed but the text has not, so no change event comes and the filter has
        // to be run by hand.
        OnChangeSaveFilterHandler(m_SaveInputFilter->Text());
    } catch (const TaskCancelled&) {
        // Passed on, so that a cancelled request ends as cancelled and is not logged as a failure.
        throw;
    } catch (const std::exception& error) {
        // The tab stays as it was; choosing it again asks anew.
        Log::Warning("The list of saves could not be fetched: {}", error.what());
    }
}

void SystemDialog::OnChangeSaveFilterHandler(const std::string& text) {
    m_SaveScrollRect->Show(SystemDialogRules::FilterSaves(text, SavesList));
}

void SystemDialog::OnSave() {
    const std::string name = m_SaveInputFilter->Text();
    if (name.empty()) {
        Floating(kEnterFileName);
        return;
    }
    std::string question = "Save " + name + "?";
    // A known name only adds a warning; agreeing still saves. The comparison is exact, unlike the
    // filter's, so "Farm" and "farm" are two names.
    if (std::ranges::find(SavesList, name) != SavesList.end()) question += "\nSave already exists!";
    Ask(EscapeMarkup(question), [this, name] { StartTask(SaveValley(name)); });
}

Task<> SystemDialog::SaveValley(std::string name) {
    if (!GameStateService::HasInstance()) co_return;
    // The state service tells the admin how it went.
    const bool saved = co_await GameStateService::Instance()->AdminRemoteSaveLoad(name, /*actionSave=*/true);
    if (!saved) co_return;
    // Appending is enough, since FilterSaves sorts what it returns. The check keeps a save written
    // twice from being listed twice.
    if (std::ranges::find(SavesList, name) == SavesList.end()) SavesList.push_back(name);
    OnChangeSaveFilterHandler(m_SaveInputFilter->Text());
}

void SystemDialog::OnLoadSave(FilteredItem& item) {
    if (AdminLoginActive()) {
        Floating(kLoggedInRefusal);
        return;
    }
    const std::string& name = item.kind();
    if (name.empty()) {
        Floating(kEnterFileName);
        return;
    }
    // The lambda copies the string behind the reference, so the name survives if the list is
    // rebuilt while the question is open.
    Ask(EscapeMarkup("Load " + name + "?"), [this, name] { StartTask(LoadValley(name)); });
}

Task<> SystemDialog::LoadValley(std::string name) {
    if (!GameStateService::HasInstance()) co_return;
    // The old service is kept so that a new one can be told from it by comparing pointers.
    const Handle<GameStateService> before = GameStateService::Instance();
    if (!co_await before->AdminRemoteSaveLoad(name, /*actionSave=*/false)) co_return;
    // A stored valley without a level restarts nothing, so the wait for the restarted game's service ends
    // after a while in any case.
    Log::Info("begin wait for new Instance");
    const double until = Time::RealNow() + kRestartWaitSeconds;
    co_await Until([before, until] {
        return (GameStateService::HasInstance() && GameStateService::Instance().Get() != before.Get()) ||
               Time::RealNow() > until;
    });
    Log::Info("end wait for new Instance");
    // The wait also ends after 15 seconds, so what ended it is checked again: only a service other
    // than the old one is asked for an early save.
    if (GameStateService::HasInstance() && GameStateService::Instance().Get() != before.Get())
        GameStateService::Instance()->NeedEarlySave();
}

// ---- Gold log

void SystemDialog::InitGoldLog() {
    m_GoldLogLabel->SetText("<color=#302010>Request Sent...</color>");
    m_GoldLogRequest.Cancel();
    m_GoldLogRequest = StartTask(RequestGoldLog());
}

Task<> SystemDialog::RequestGoldLog() {
    try {
        const RemotingAPI::ServerResponseData reply = co_await RemotingAPI::RequestGoldLog(AuthInfo::Load());
        // If the reply can't be read, ReadGoldLog throws before SetText, and the label keeps
        // saying that the request is sent.
        m_GoldLogLabel->SetText(SystemDialogRules::GoldLogText(SystemDialogRules::ReadGoldLog(reply.data)));
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("The gold log could not be fetched: {}", error.what());
    }
}

// ---- Admin login

void SystemDialog::ShowLoginButtons() {
    const bool active = AdminLoginActive();
    m_AdminLoginButton->SetActive(!active);
    m_AdminLogoutButton->SetActive(active);
    // Filled only during a login, so an id being typed is not wiped.
    if (active) m_AdminLoginInput->SetText(GameStateService::Instance()->AdminLogin());
}

void SystemDialog::OnAdminLoginButtonClick() {
    const std::string id = m_AdminLoginInput->Text();
    if (IsBlank(id) || !GameStateService::HasInstance()) return;
    try {
        GameStateService::Instance()->AdminLoginWithUserID(std::string(Trim(id)));
    } catch (const std::exception& error) {
        ShowError(std::string("Exception: ") + error.what());
    }
}

void SystemDialog::OnAdminLogoutButtonClick() {
    const auto dialog =
        DialogManager::CreateMessageDialog("Admin logout", "Log out and save the player's progress?");
    if (!dialog) return;
    dialog->AddOKButton("OK").AddNOButton("NO").AddCustomButton("Cancel", MessageRetval::RT_CUSTOM_1);
    dialog->Show([this](const MessageRetval& retval) {
        // RT_YES saves and logs out, RT_NO logs out without saving, and any other answer, such as
        // that of "Cancel", keeps the login.
        if ((retval == MessageRetval::RT_YES || retval == MessageRetval::RT_NO) &&
            GameStateService::HasInstance()) {
            GameStateService::Instance()->AdminLogout(/*save=*/retval == MessageRetval::RT_YES);
            ShowLoginButtons();
        }
        return true;
    });
    FixMessageDialogSortingOrder(*dialog);
}

}  // namespace quoffles
