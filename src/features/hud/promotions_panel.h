#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace quoffles {

class HudPromotions;
class Image;
class Label;
namespace ui {
class BadgeView;
}
namespace Views {
class TimerView;
}

/// The column of the running timed offers at the left edge, under the top strip: one button for each offer
/// of HudPromotions that is on, with its countdown and its badge. A button whose offer is new springs up.
class HudPromotionsPanel final : public Component {
public:
    static constexpr float kAppearanceSeconds = 0.6f;

    /// Builds it under `parent`, at its lower left corner, with a button for each offer that `promotions`
    /// has.
    static HudPromotionsPanel& AddTo(Node& parent, HudPromotions& promotions);

    /// Asks every offer for its state.
    void Refresh();
    /// Asks the named one.
    void Refresh(std::string_view name);

    /// The button of that offer, shown or not; or null.
    Node* ButtonOf(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        Handle<Node> holder;
        Handle<Image> icon;
        Handle<ui::BadgeView> badge;
        Handle<Node> timerPlate;
        Handle<Views::TimerView> timer;
        Tween appearance;
    };

    void OnEnable() override;
    void Start() override;
    void Refresh(Entry& entry);

    HudPromotions* m_Promotions = nullptr;
    std::vector<Entry> m_Entries;
};

}  // namespace quoffles
