#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/signal.h"

namespace quoffles {

/// The links of the application's own scheme that open it or reach it while it runs. A Service that the host
/// fills: the launch link from its command line, later ones as they arrive (on a desktop, a link dropped
/// onto the window).
///
/// A link comes from outside, so only a short line of printable ASCII is taken; anything else is logged and
/// dropped, and reaches nobody.
class AppLinks {
public:
    static constexpr std::size_t kLongestLink = 2048;

    /// Whether a link would be taken. The empty one is: it cancels a link that waits.
    static bool IsAcceptable(std::string_view url);

    /// The link the application was launched with; empty for none.
    const std::string& LaunchLink() const { return m_LaunchLink; }
    void SetLaunchLink(std::string_view url);
    /// The launch link, once: a restart of the game in the same run does not follow it again.
    std::string TakeLaunchLink() { return std::exchange(m_LaunchLink, {}); }
    /// A link has arrived while the application runs. False, with nothing raised, when it is refused.
    bool Activate(std::string_view url);

    Signal<std::string> evLinkActivated;

private:
    std::string m_LaunchLink;
};

}  // namespace quoffles
