#pragma once

#include <vector>

#include "engine/base/object.h"
#include "engine/input/hit_testing.h"
#include "engine/widgets/canvas/display_list.h"

namespace quoffles {

class ScreenCanvas;
class WorldCanvas;

/// The live root canvases. Paints those of the screen over the cameras' picture, and tells the pointers
/// what they hit on all of them. A Service.
class Canvases final : public Object, public HitTester {
public:
    Canvases();

    /// Every live visual that is not clipped away, from back to front: the world's, then the screen's.
    /// Good until this service is next used.
    std::span<const ShownVisual> Shown();

    void CollectHits(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

private:
    friend class ScreenCanvas;
    friend class WorldCanvas;

    DisplayList& ListScreen();

    std::vector<ScreenCanvas*> m_Screen;  ///< In the order enabled.
    std::vector<WorldCanvas*> m_World;
    DisplayList m_List;
    std::vector<ShownVisual> m_Shown;
};

}  // namespace quoffles
