#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/layers.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Shows the world around its node's position on the whole screen, without perspective. The node's
/// depth, scale and rotation make no difference.
class Camera final : public Component {
public:
    /// The live camera marked as main that was enabled last, or null.
    static Camera* Main();

    /// A camera is marked as main until told otherwise.
    bool IsMain() const { return m_Main; }
    void SetMain(bool main) { m_Main = main; }

    /// Half the height of the view, in world units. Throws unless it is positive and finite.
    void SetSize(float size);
    float Size() const { return m_Size; }

    /// Cameras paint by rising order, and equals in the order enabled.
    int Order() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }

    /// Without one, what earlier cameras painted shows through.
    const std::optional<Color>& ClearColor() const { return m_ClearColor; }
    void SetClearColor(std::optional<Color> color) { m_ClearColor = color; }

    LayerMask Layers() const { return m_Layers; }
    void SetLayers(LayerMask layers) { m_Layers = layers; }

    /// Width over height.
    float Aspect() const;
    float PixelsPerUnit() const;
    Rect VisibleRect() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_Size = 5;
    int m_Order = 0;
    std::optional<Color> m_ClearColor;
    LayerMask m_Layers = LayerMask::All();
    bool m_Main = true;
};

}  // namespace quoffles
