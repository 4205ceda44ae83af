#pragma once

#include <string>

#include "save/game_state/farm_check.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Label;

/// Shows the valley on this device beside another of the player's that the game server holds, and asks
/// which one goes on: RT_YES switches to the found one, RT_NO keeps this one once the player has confirmed
/// that the other progress is lost.
class PreviousValleyDialog final : public ResultDialog<MessageRetval, SwipePanelDialog> {
public:
    using Descriptor = RemoteFarmSerializationData::Descriptor;
    using ResultDialog::Show;

    void Open(const ShowPreviousValleyDialog& request);
    void Show(Descriptor currentFarm, Descriptor foundFarm, DialogResult<MessageRetval> result);

    void OnSwitchFarmButtonClick();
    /// Asks first; only OK closes the dialog.
    void OnKeepCurrentFarmButtonClick();

    void UpdateContext() override;

    /// Tells the player that `answer` did not go through, and that the valley on this device goes on.
    static void ShowFailure(PreviousValleyAnswer answer);

    /// "/" and the experience at which the level after `level` begins; at the top level, the top one's.
    static std::string RequiredExperienceText(int level);

private:
    /// The five labels of one farm.
    struct FarmLabels {
        Handle<Label> level;
        Handle<Label> exp;
        Handle<Label> expReq;
        Handle<Label> golds;
        Handle<Label> coins;

        void Fill(const Descriptor& farm) const;
    };

    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }

    Descriptor m_CurrentFarm;
    Descriptor m_FoundFarm;
    FarmLabels m_Found;
    FarmLabels m_Current;
};

}  // namespace quoffles
