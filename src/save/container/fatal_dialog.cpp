#include "save/container/fatal_dialog.h"

#include "core/identity/user_profile.h"
#include "engine/base/port.h"
#include "engine/runtime/engine.h"
#include "sdk/lang/lang.h"

namespace quoffles::FS {
namespace {

void Quit() {
    Engine::Current().Quit(1);
}

FatalDialog MakeDialog() {
    return {.title = Lang::GetString("error_title"),
            .message = Lang::GetString("msg_global_error"),
            .okLabel = Lang::GetString("bt_gotit"),
            .helpLabel = Lang::GetString("bt_help"),
            // The dialog must close even if no mail can be opened.
            .onHelp = [] { Guarded(Utils::ShowContactSupportEmailWindow); },
            .onClosed = Quit};
}

}  // namespace

FatalDialogs::FatalDialogs() {
    Engine::Current().On(Phase::DueWork).Connect(*this, &FatalDialogs::Deliver);
}

void FatalDialogs::ShowOne() {
    ++m_Waiting;
    Deliver();
}

void FatalDialogs::Deliver() {
    if (m_HasShown && !m_ShownBy && m_Waiting == 0) m_Waiting = 1;

    while (m_Waiting > 0 && Port<FatalDialogHost>::Get()) {
        --m_Waiting;
        m_HasShown = true;
        m_ShownBy = Port<FatalDialogHost>::Get();
        try {
            m_ShownBy->ShowFatalDialog(MakeDialog());
        } catch (const std::exception& error) {
            // Better no game than one that lets the player go on and keeps nothing.
            Log::Error("The save's fatal dialog cannot be shown: {}", error.what());
            Quit();
        }
    }
}

}  // namespace quoffles::FS
