#pragma once

#include "engine/assets/assets.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quoffles {

class Images;

/// Covers the game while content that the player needs is missing, and offers to try a failed download again.
/// It belongs on a canvas above the curtains.
class FailureLoadCache final : public Component {
public:
    /// `dialog` builds the error message, whose button calls Restart.
    FailureLoadCache(Images& images, NodeTemplate dialog);

    /// Takes the message away and downloads everything anew.
    void Restart();

private:
    void Show();
    void CacheNotReady();
    void HideOnceLoaded();

    Handle<Images> m_Images;
    NodeTemplate m_BuildDialog;
    Handle<Node> m_Dialog;
    Connection m_Hide;
};

}  // namespace quoffles
