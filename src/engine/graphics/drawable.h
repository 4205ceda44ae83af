#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/layers.h"
#include "engine/graphics/outline.h"
#include "engine/scene/component.h"

namespace quoffles {

class DrawList;
class DrawableSet;

/// How the world is being looked at.
struct DrawView {
    Affine worldToScreen;
    Color tint;  ///< Multiplies every colour.
};

/// Of two drawables in one set, that with the greater key is painted in front.
struct PaintKey {
    int sortLayer;
    int sortOrder;
    float nearness;
    std::uint64_t serial;

    auto operator<=>(const PaintKey&) const = default;
};

/// Something in the world that cameras draw while it is live. Drawables are painted by rising sort
/// layer, then by rising sort order, then from far to near, and last in the order first enabled.
///
/// A subclass that overrides OnEnable, OnDisable or OnParentChanged calls this class's too.
class Drawable : public Component {
public:
    /// Decides which cameras see it.
    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer) { m_Layer = layer; }

    void SetSortLayer(int layer) { m_SortLayer = layer; }
    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order) { m_SortOrder = order; }
    PaintKey GetPaintKey() const;

    /// Empty for one that is never culled.
    const std::optional<Rect>& WorldBounds() const;

protected:
    /// Around all that Draw paints, in the node's space. Without bounds it is never culled.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// Says that LocalBounds has a new answer.
    void InvalidateBounds() { m_BoundsStale = true; }

    /// A failure boundary.
    virtual void Draw(DrawList& list, const DrawView& view) = 0;
    /// Paints the rim for an outlined DrawGroup, before any member is drawn.
    virtual void DrawOutline(DrawList& /*list*/, const DrawView& /*view*/, const Outline& /*outline*/) {}
    /// The view's transform for points in the node's space.
    Affine LocalToScreen(const DrawView& view) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class DrawableSet;
    friend class DrawGroup;

    /// Whether it belongs in a set at all.
    virtual bool IsSeen() const { return IsLive(); }
    /// Moves to the set of the nearest live DrawGroup, to the world's, or out of all when unseen.
    void Rehome();
    DrawableSet& FindHome() const;

    mutable std::optional<Rect> m_WorldBounds;
    mutable std::uint32_t m_BoundsVersion = 0;
    mutable bool m_BoundsStale = true;
    Layer m_Layer = Layer::Default;
    int m_SortLayer = 0;
    int m_SortOrder = 0;
    std::uint64_t m_Serial = 0;
    DrawableSet* m_Set = nullptr;
    std::size_t m_Slot = 0;
};

/// Drawables that are sorted against one another: the world's, or a DrawGroup's.
class DrawableSet {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    /// Paints, in order, the members on `layers` that reach into the list's clip rectangle.
    void Draw(DrawList& list, const DrawView& view, LayerMask layers);
    void DrawOutlines(DrawList& list, const DrawView& view, const Outline& outline) const;

private:
    struct Place {
        PaintKey key;
        Drawable* drawable;
    };

    void FindVisible(const Rect& area, LayerMask layers);

    std::vector<Drawable*> m_Members;
    std::vector<Place> m_Visible;  ///< Kept between frames for its memory.
};

}  // namespace quoffles
