#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quoffles {

class Images;

/// Covers the game while content that the player needs is missing, and offers to try a failed download again.
/// It belongs on a canvas above the curtains.
class FailureLoadCache final : public Component {
public:
    /// Adds the error message under `parent`. Its button calls `retry`.
    using BuildDialog = std::function<Node&(Node& parent, std::function<void()> retry)>;

    FailureLoadCache(Images& images, BuildDialog dialog);

    /// Takes the message away and downloads everything anew.
    void Restart();

private:
    void Show();
    void CacheNotReady();
    /// Uncovers the screen once the download has succeeded.
    void HideOnceLoaded();

    Handle<Images> m_Images;
    BuildDialog m_BuildDialog;
    Handle<Node> m_Dialog;
    Connection m_Hide;
};

}  // namespace quoffles
