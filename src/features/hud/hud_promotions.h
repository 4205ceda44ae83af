#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "features/hud/promotion_highlighting.h"

namespace quoffles {

/// What a timed offer's button shows now.
struct PromotionState {
    /// Off: the button is hidden.
    bool shown = false;
    /// Its picture; empty keeps the offer's own.
    std::string icon;
    /// Seconds to the end of the offer, counted down under the button; none for no timer.
    std::optional<double> seconds;
    /// A count for the badge at its corner, hidden at 0.
    int count = 0;
    /// The offer is new or has changed and the player has not looked at it: the button springs up.
    bool isNew = false;
};

/// One timed offer of the promotions panel, joined by the feature that runs it.
struct HudPromotion {
    /// Its button's node name.
    std::string name;
    std::string icon;
    /// Earlier ones stand higher in the panel.
    int order = 0;
    /// Asked whenever the panel is refreshed. It finds its service itself, and answers "not shown" without
    /// one.
    std::function<PromotionState()> state;
    std::function<void()> onClick;
    /// Which offer's news makes its button glare until the player has been shown it; Unset for none.
    HudPromotionButtonHighlighting::Type highlighting = HudPromotionButtonHighlighting::Type::Unset;
};

/// The registry of the promotions panel: features add their offers as the game is set up, and tell it when an
/// offer changes. A Service, which lives the whole run.
class HudPromotions {
public:
    /// Takes the place of an earlier one of that name. Throws std::invalid_argument without a name, a state
    /// or a click.
    void Add(HudPromotion promotion);
    /// In their order.
    const std::vector<HudPromotion>& All() const { return m_Promotions; }

    /// The feature's offer has changed: the panel asks its state again.
    void Changed(std::string_view name) { evChanged.Raise(std::string(name)); }
    Signal<std::string> evChanged;

private:
    std::vector<HudPromotion> m_Promotions;
};

}  // namespace quoffles
