#pragma once

#include <optional>
#include <string>

#include "engine/scene/singleton.h"

namespace quoffles {

class HudBottomPanel;

/// The game scene's side of the own valley's bottom menu: it answers the festival, travel and mail buttons,
/// and keeps them current: the shop button's mark of a running event or sale, the count of gifts that wait
/// in the mailbox, whether travel is open yet (from the start of the quest "buyOldFence") and whether a
/// festival can be visited. Beside the game scene of the own valley, a service of its scene.
class GameSceneBottomMenu final : public Singleton<GameSceneBottomMenu> {
public:
    /// The quest whose start opens travel.
    static constexpr std::string_view kTravelQuest = "buyOldFence";
    /// The festival buildings behind the festival button, in the order in which they are looked at.
    static constexpr std::string_view kFestivalKinds[] = {"bl_cooking_festival", "bl_crafting_festival"};
    /// The opacity of a button that cannot be used yet.
    static constexpr float kUnusableOpacity = 0.6f;

    explicit GameSceneBottomMenu(HudBottomPanel& panel) : m_Panel(panel) {}

    HudBottomPanel& Panel() const { return *m_Panel; }

    void OnBottomMenuTravelButtonClick();
    void OnBottomMenuFestivalButtonClick();
    void OnBottomMenuMailButtonClick();

    void RefreshShopButtonAuxIcon();
    /// The count of the gifts that wait in the mailbox, hidden at none.
    void RefreshMailboxBadge();
    void UpdateTravelButtonState();
    void UpdateFestivalButtonState();
    /// The kind of the festival that the festival button opens: of those that exist and whose requirements
    /// are met, the one of the highest state, the earlier kind among equals; none without any.
    static std::optional<std::string> GetPriorityFestival();

private:
    void Start() override;
    void Subscribe();

    Handle<HudBottomPanel> m_Panel;
};

}  // namespace quoffles
