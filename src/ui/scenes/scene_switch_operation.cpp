/*
 * Loads the scenes of one switch in sequence, then marks itself done and signals. The target sits
 * at the front of the list and dependencies go in behind it, so the backward walk reaches the
 * target last.
 */
#include "ui/scenes/scene_switch_operation.h"

#include <algorithm>

#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "sdk/facade/corvane.h"

namespace quoffles {

void SceneSwitchOperation::AddDependency(std::string scene) {
    // A scene named twice keeps its first place and is loaded once.
    if (std::ranges::find(m_Scenes, scene) == m_Scenes.end()) m_Scenes.push_back(std::move(scene));
}

Routine SceneSwitchOperation::Execute() {
    for (std::size_t index = m_Scenes.size(); index-- > 0;) {
        const std::string scene = m_Scenes[index];
        const double startTime = Time::Now();
        if (m_Debug) Corvane::SendEvent("FS_DirectorStartLoading", {{"scene", scene}});
        co_await Service<Scenes>().LoadNext(scene);
        if (m_Debug) {
            Corvane::SendEvent("FS_DirectorEndLoading",
                               {{"scene", scene}, {"time", fmt::format("{}", Time::Now() - startTime)}});
        }
    }
    // Set before the signal, so that a listener asking IsDone gets true.
    m_IsDone = true;
    evSwithOperationComplete.RaiseGuarded();
}

}  // namespace quoffles
