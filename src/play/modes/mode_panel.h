#pragma once

#include <optional>
#include <string_view>

#include "core/values/price.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace quoffles {

class Button;
class Image;
class Label;
namespace Views {
class NKindView;
}

/// The small panel of the item modes: the item's picture, how many are left or what the next one costs,
/// and a button that ends the mode. It grows in when shown and shrinks away when hidden.
class ModePanel final : public Component {
public:
    /// Builds it on `canvas`, at the top of the screen, shrunk to nothing.
    static ModePanel& AddTo(Node& canvas);

    void SetIcon(std::string_view iconName);
    /// Shows "x{count}".
    void UpdateCount(int count);
    void UpdatePrice(const Price& price);
    /// The count while there is any, else the price when there is one.
    void UpdateAvailableAmount(int available, const std::optional<Price>& price);
    void Show();
    void Hide();

    bool IsShown() const { return m_Shown; }
    /// What the counter says; empty while the price shows instead.
    std::string CounterText() const;
    bool ShowsPrice() const;
    Button& CloseButton() const { return *m_CloseButton; }

private:
    /// Below the top of the screen, in the canvas's units, unless the HUD reaches lower.
    static constexpr float kTopOffset = 200;

    void Start() override;
    void LateUpdate() override;
    /// Below the HUD's strip and below what waits on the HUD beside it, and beside what stands at the edge
    /// (KeepClear).
    void KeepClearOfTheHud();

    Handle<Image> m_Icon;
    Handle<Label> m_CounterLabel;
    Handle<Node> m_PricePanel;
    Handle<Views::NKindView> m_Price;
    Handle<Button> m_CloseButton;
    Tween m_Scale;
    bool m_Shown = false;
};

}  // namespace quoffles
