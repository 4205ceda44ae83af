/*
 * Chooses the network icon's sprite from the device's reachability and the link status, once the
 * current frame's time is up. An error wins over the animation, running links step through the
 * sprites, and a countdown carries the steps on after the links end. Show ignores a sprite that is
 * already up, so Update can ask for the same one repeatedly.
 */
#include "ui/connection/connection_indicator.h"

#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"
#include "save/remote/connection_links.h"
#include "ui/images/images.h"
#include "ui/kit/pictures.h"

namespace quoffles {

ui::Element ConnectionIndicator::Icon(float size) {
    return ui::Picture(size).Named("ConnectionIndicator").Then([](Node& node) {
        ConnectionIndicator& indicator = node.Add<ConnectionIndicator>();
        indicator.image = ui::Element::Part<Image>(node);
        indicator.linkAnimations = {"net_link_0", "net_link_1", "net_link_2", "net_link_3"};
        indicator.error = "net_link_error";
    });
}

void ConnectionIndicator::Start() {
    if (!linkAnimations.empty()) Show(linkAnimations.front());
}

void ConnectionIndicator::Update() {
    using enum ConnectionLinks::StatusLink;
    if (m_FrameDelay > 0) {
        m_FrameDelay -= Time::Delta();
        return;
    }
    const bool reachable = Service<Device>().NetworkReachability() != Reachability::NotReachable;
    const ConnectionLinks::StatusLink status = ConnectionLinks::Status();
    if (!reachable || status == StatusError) {
        Show(error);
        return;
    }
    if (linkAnimations.empty()) return;
    // The list can be changed from outside, so the index is wrapped before use: 3 in a list of two
    // becomes 1.
    m_Frame %= static_cast<int>(linkAnimations.size());
    if (status == StatusOn) {
        m_FrameAfterDelay = kFramesAfterLastLink;
    } else if (m_FrameAfterDelay <= 0) {
        // At rest, on whatever frame it reached.
        if (m_Shown == error) Show(linkAnimations[m_Frame]);
        return;
    } else {
        // Counts animation steps, not engine frames: 20 steps of 0.15 seconds last about 3
        // seconds.
        --m_FrameAfterDelay;
    }
    Show(linkAnimations[m_Frame]);
    m_Frame = (m_Frame + 1) % static_cast<int>(linkAnimations.size());
    m_FrameDelay = kFrameSeconds;
}

void ConnectionIndicator::Show(const std::string& sprite) {
    if (m_Shown == sprite) return;
    m_Shown = sprite;
    if (image) Images::GetImage(image, sprite);
}

}  // namespace quoffles
