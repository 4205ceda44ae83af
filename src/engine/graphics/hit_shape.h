#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/graphics/layers.h"
#include "engine/scene/component.h"

namespace quoffles {

/// The area of all its polygons together; they may overlap. Shared by things that look alike.
using Figure = std::shared_ptr<const std::vector<Polygon>>;

Figure FigureOf(std::vector<Polygon> polygons);
Figure FigureOf(const Rect& rect);

/// The outlines of the sprites on and below `pictures`, as they now stand, in the space of `space`.
/// Inactive children are left out. Null while one of the drawables has no sprite.
Figure FigureOfSprites(const Node& pictures, const Node& space);

/// An area of the world that HitShapes finds while it is live. It moves with its node.
class HitShape final : public Component {
public:
    explicit HitShape(Figure figure = nullptr, Layer layer = Layer::Default)
        : m_Figure(std::move(figure)), m_Layer(layer) {}

    void SetFigure(Figure figure);

    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer) { m_Layer = layer; }

    /// Whether a circle of the world, or with no radius a point, touches the figure.
    bool Touches(Vec2 center, float radius = 0) const;

private:
    friend class HitShapes;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() noexcept override;

    /// Empty when there is nothing to hit.
    std::optional<Rect> WorldBounds() const;

    Figure m_Figure;
    Layer m_Layer;

    // HitShapes' records.
    std::optional<Rect> m_FiledAt;
    std::optional<std::size_t> m_StaleSlot;
    std::uint64_t m_Serial = 0;
};

}  // namespace quoffles
