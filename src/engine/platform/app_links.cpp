/*
 * Screens the links that the host passes in, then stores the launch link or raises an event for a
 * later one.
 */
#include "engine/platform/app_links.h"

#include <algorithm>

#include "engine/base/log.h"

namespace quoffles {

// Spaces, control characters and DEL fail. So do bytes from 0x80 up, whether char is signed or
// not.
bool AppLinks::IsAcceptable(std::string_view url) {
    return url.size() <= kLongestLink && std::ranges::all_of(url, [](char c) { return c > ' ' && c < 0x7f; });
}

void AppLinks::SetLaunchLink(std::string_view url) {
    if (!IsAcceptable(url)) {
        Log::Warning("AppLinks: the launch link is refused ({} bytes)", url.size());
        // An earlier link must not outlive a refused one.
        m_LaunchLink.clear();
        return;
    }
    m_LaunchLink = url;
}

bool AppLinks::Activate(std::string_view url) {
    if (!IsAcceptable(url)) {
        // Not echoed: it may be anything at all.
        Log::Warning("AppLinks: a link is refused ({} bytes)", url.size());
        return false;
    }
    evLinkActivated.RaiseGuarded(std::string(url));
    return true;
}

}  // namespace quoffles
