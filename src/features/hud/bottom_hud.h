#pragma once

#include "engine/scene/component.h"

namespace quoffles {

class Button;
class ModeManager;
class TopHudController;

/// The bar along the bottom of the own valley: the edit button of the modes at its left, the storage and the
/// shop at its right, short of the corner where the button that cancels the hedgehog's work appears. The
/// edit-mode menu takes its place while it is open, sliding it below the screen.
class HudBottomPanel final : public Component {
public:
    /// Under the modes' canvas, whose menu covers it.
    static constexpr int kSortOrder = 52;

    /// Builds it on a canvas of its own below `root`, and takes in the edit button of `modes` when there is
    /// one. Makes its storage button the target of the drops that fly to no counter of `top`.
    static HudBottomPanel& AddTo(Node& root, ModeManager* modes, TopHudController* top);

    Button& StorageButton() const { return *m_Storage; }
    Button& ShopButton() const { return *m_Shop; }
    Node& Bar() const { return *m_Bar; }

private:
    Handle<Node> m_Bar;
    Handle<Button> m_Storage;
    Handle<Button> m_Shop;
};

}  // namespace quoffles
