#pragma once

#include <string>
#include <vector>

#include "objects/active/hint_countdown.h"
#include "objects/buildings/building.h"

namespace quoffles {

class BoardObjectKinds;

/// The building through which the player studies researches. Idle, its tap opens the researches dialog;
/// while a research runs it plays its work loop, shows the time left in its hint and offers to speed the
/// research up when tapped.
class ScienceMachine final : public Building {
public:
    static constexpr std::string_view kKind = "bl_science_machine";

    /// Opens the speed-up dialog for the research in progress, if one runs.
    void OpenSpeedupDialog();

    std::string GetHintTitle() const override;
    std::string GetHintDesc() const override;

protected:
    void OnRestore() override;
    void OnEnable() override;
    void OnDestroy() override;
    std::vector<std::string> GetHighlightedClips() const override;
    void ImplAction() override;

private:
    void OnResearchStarted(const std::string& kind);
    void OnResearchFinished(const std::string& kind);
    void HandleResearchStart(bool openSpeedupDialog);

    /// The action type that a running research has set aside.
    std::string m_SavedActionType;
    bool m_Working = false;
    HintCountdown m_HintCountdown;
};

/// Joins the machine's class to its kind.
void RegisterScienceKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
