#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace quoffles {

class Label;

/// Shows the latest error in a banner over everything else, for a few seconds or until it is tapped.
class LogConsole final : public Component {
public:
    enum class DisplayMode { None, Errors };

    /// The enabled console, if there is one.
    static Handle<LogConsole> Running();

    DisplayMode GetDisplayMode() const { return m_DisplayMode; }
    /// Takes effect when the console is next enabled.
    void SetDisplayMode(DisplayMode mode) { m_DisplayMode = mode; }

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    void BuildBanner();
    void HideBanner();

    DisplayMode m_DisplayMode = DisplayMode::None;
    /// An error may be logged in the middle of anything, so the banner follows later in the frame.
    std::optional<std::string> m_Unshown;
    double m_HideTime = 0;
    Handle<Node> m_Banner;
    Handle<Label> m_Message;
};

}  // namespace quoffles
