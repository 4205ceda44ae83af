/*
 * Runs the life of the admin dialog. StartOnce gathers the known kinds and their translated names,
 * UpdateContext restores the button captions and opens the resources tab, and OnSelectTab swaps
 * the panels and starts the work of the new one. The times and bee tabs keep a routine running,
 * which is cancelled on a change of tab and on closing. Ask and Floating are helpers for questions
 * and short notices.
 */
#include "features/system_dialog/system_dialog.h"

#include "core/data/data_registry.h"
#include "core/values/kinds.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/canvas/canvas.h"
#include "features/system_dialog/filtered_item.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/buttons.h"
#include "ui/kit/tabs.h"

namespace quoffles {
namespace {

/// The families of kinds that the kind tab adds, in the order in which a filter's prefix is tried.
template <class Table>
SystemDialogRules::KindFamily FamilyOf(std::string prefix, const Table& table) {
    // Copies the kind of each row, so the family does not depend on the table afterwards.
    SystemDialogRules::KindFamily family{std::move(prefix), {}};
    for (const auto& item : table) family.kinds.push_back(item.kind);
    return family;
}

}  // namespace

void SystemDialog::StartOnce() {
    availableKindTypes = {
        FamilyOf("ra_", DataRegistry::RareItems()),  FamilyOf("dc_", DataRegistry::Decors()),
        FamilyOf("tl_", DataRegistry::Tiles()),      FamilyOf("fr_", DataRegistry::Fruits()),
        FamilyOf("pl_", DataRegistry::Plants()),     FamilyOf("lu_", DataRegistry::Lures()),
        FamilyOf("en_", DataRegistry::Food()),       FamilyOf("fe_", DataRegistry::Fertilizers()),
        FamilyOf("te_", DataRegistry::FruitTrees()), FamilyOf("ct_", DataRegistry::Clothes()),
    };
    for (const SystemDialogRules::KindFamily& family : availableKindTypes) {
        for (const std::string& kind : family.kinds) {
            // Kinds without a translation get no entry, so a lookup in this map has to allow for a
            // miss.
            if (Lang::IsKey(kind)) availableKindLangs.emplace(kind, Lang::GetString(kind));
        }
    }
    ShowLoginButtons();
}

void SystemDialog::UpdateContext() {
    // The flag and the caption are reset together, so a confirmation left pending does not carry
    // over to this showing.
    resetStorageConfirm = false;
    m_ResetStorageButton->SetCaption(kResetStorageCaption);
    m_ResetFastForwardedCaption = kResetFastForwardCaption;
    m_ResetFastForwardedButton->SetCaption(m_ResetFastForwardedCaption);
    ShowLoginButtons();
    OnSelectTab(ResourcesTab);
}

void SystemDialog::OnSelectTab(int index) {
    // An index out of range changes nothing, and the present tab stays open.
    if (index < 0 || index >= kTabCount) return;
    // A negative index means that no tab was opened yet, so there is no panel to hide. Choosing
    // the open tab again passes through here too: its routine is stopped and its content is filled
    // anew.
    if (activeTabIndex >= 0) {
        Panel(activeTabIndex).SetActive(false);
        StopTabRoutines();
    }
    activeTabIndex = index;
    m_Tabs->Select(index);
    Panel(index).SetActive(true);
    switch (index) {
        case SavesTab:
            InitSaves();
            break;
        case TimesTab:
            FillFastForwardInputs();
            // The handle is kept because StopTabRoutines needs it to end the routine.
            m_SystemTimesCoroutine = StartRoutine(SystemTimesRoutine());
            break;
        case QuestsTab:
            FillQuestsPanel();
            break;
        case BeeTab:
            m_BeeTimersCoroutine = StartRoutine(BeeTimersRoutine());
            break;
        case GoldLogTab:
            InitGoldLog();
            break;
        case UtilsTab:
            FillUtilsPanel();
            break;
        default:
            break;
    }
}

// Cancels both handles whichever tab was open, so a new tab with a routine of its own should be
// added here as well.
void SystemDialog::StopTabRoutines() {
    m_SystemTimesCoroutine.Cancel();
    m_BeeTimersCoroutine.Cancel();
}

void SystemDialog::DialogWillClose(bool dismissed) {
    // Stopped first, so that neither routine is left running when the base class handles the
    // closing.
    StopTabRoutines();
    SwipePanelDialog::DialogWillClose(dismissed);
}

Handle<MessageDialog> SystemDialog::Ask(std::string question, std::function<void()> onYes) {
    const auto dialog = DialogManager::CreateMessageDialog(Lang::GetString("message"), std::move(question));
    // The caller gets the empty handle back; the question is not shown and `onYes` does not run.
    if (!dialog) return dialog;
    dialog->AddOKButton("OK").AddNOButton("NO");
    dialog->Show([onYes = std::move(onYes)](const MessageRetval& retval) {
        if (retval == MessageRetval::RT_YES && onYes) onYes();
        return true;
    });
    FixMessageDialogSortingOrder(*dialog);
    return dialog;
}

void SystemDialog::FixMessageDialogSortingOrder(MessageDialog& dialog) const {
    Canvas& canvas = dialog.GetDialogCanvas();
    // With this dialog at 10, a message at 8 is lifted to 11, while one at 12 stays where it is.
    const int above = GetDialogCanvas().SortOrder() + 1;
    // The stack puts a newer dialog higher already; only one that would sit below is lifted.
    if (canvas.SortOrder() < above) canvas.SetSortOrder(above);
    Log::Info("FixMessageDialogSortingOrder ok");
}

void SystemDialog::Floating(std::string_view text) {
    // Without a FadeAway the notice is dropped silently. The text is escaped so that markup
    // characters in it appear as typed.
    if (FadeAway::HasInstance()) {
        FadeAway::Instance()->Message(EscapeMarkup(text), FadeAway::FontColor::RED,
                                      FadeAway::FontSize::MEDIUM);
    }
}

}  // namespace quoffles
