#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton.h"

namespace quoffles {

class Image;

namespace ui {
class Element;
}

/// The network icon: it animates while exchanges with the servers run (ConnectionLinks) and for 20 frames
/// after the last one, shows the error picture after a failure or while the device has no network, and
/// otherwise rests on the frame it reached. A service of the scene that shows it.
class ConnectionIndicator final : public Singleton<ConnectionIndicator> {
public:
    static constexpr float kFrameSeconds = 0.15f;
    /// The frames still shown once the last exchange has ended.
    static constexpr int kFramesAfterLastLink = 20;

    /// The icon, with an indicator that animates it.
    static ui::Element Icon(float size);

    // Set where the icon is built.
    Handle<Image> image;
    std::vector<std::string> linkAnimations;
    std::string error;

    /// The sprite shown now.
    const std::string& Shown() const { return m_Shown; }

private:
    void Start() override;
    void Update() override;
    void Show(const std::string& sprite);

    int m_Frame = 0;
    float m_FrameDelay = 0;
    int m_FrameAfterDelay = 0;
    std::string m_Shown;
};

}  // namespace quoffles
