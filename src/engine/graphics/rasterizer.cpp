#include "engine/graphics/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/halving.h"

namespace quoffles {
namespace {

using PackedVertex = DrawList::PackedVertex;
/// Channels from 0 to 1, multiplied by alpha: mixing these lets no transparent colour show.
using Paint = glm::vec4;

Paint ToPaint(Pixel pixel) {
    const float alpha = pixel.a / 255.0f;
    return Paint(pixel.r, pixel.g, pixel.b, 255) * (alpha / 255);
}

Paint SampleBilinear(const Bitmap& picture, Vec2 uv) {
    const Vec2i last = picture.Size() - 1;
    const Vec2 at = glm::clamp(uv * Vec2(picture.Size()) - 0.5f, Vec2(0), Vec2(last));
    const Vec2i low(at);
    const Vec2i high = glm::min(low + 1, last);
    const Vec2 part = at - Vec2(low);
    const auto row = [&](int y) {
        return glm::mix(ToPaint(picture.At(low.x, y)), ToPaint(picture.At(high.x, y)), part.x);
    };
    return glm::mix(row(low.y), row(high.y), part.y);
}

void Blend(Pixel& target, Paint paint) {
    const auto over = [&](std::uint8_t below, float above) {
        return static_cast<std::uint8_t>(
            std::clamp(above * 255 + below * (1 - paint.a) + 0.5f, 0.0f, 255.0f));
    };
    target = {over(target.r, paint.r), over(target.g, paint.g), over(target.b, paint.b), 255};
}

/// A place on the screen in 256ths of a pixel. Whole numbers make the edge tests exact.
struct Point {
    static constexpr std::int64_t kPixel = 256;
    /// Far beyond any screen, and near enough that no product overflows.
    static constexpr float kReach = 1 << 21;

    static Point At(Vec2 position) {
        const Vec2 fine = glm::clamp(position, -kReach, kReach) * static_cast<float>(kPixel);
        return {std::llround(fine.x), std::llround(fine.y)};
    }
    static Point CenterOf(int x, int y) { return {x * kPixel + kPixel / 2, y * kPixel + kPixel / 2}; }

    std::int64_t x;
    std::int64_t y;
};

/// A side of a counter-clockwise triangle.
struct Edge {
    /// Twice the area between this edge and `point`; positive on the inner side.
    std::int64_t Side(Point point) const {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    /// The least Side of a pixel that is painted. Pixels exactly on an edge go to the triangle for
    /// which it is a left or a top edge.
    std::int64_t Threshold() const { return to.y < from.y || (to.y == from.y && to.x < from.x) ? 0 : 1; }

    Point from;
    Point to;
};

void FillTriangle(Bitmap& target, const Rect& clip, const Bitmap* picture, PackedVertex a, PackedVertex b,
                  PackedVertex c) {
    const std::int64_t area = Edge{Point::At(a.position), Point::At(b.position)}.Side(Point::At(c.position));
    if (area == 0) return;
    if (area < 0) std::swap(b, c);

    // Each edge lies opposite the corner whose weight it gives.
    const Point pa = Point::At(a.position), pb = Point::At(b.position), pc = Point::At(c.position);
    const std::array<Edge, 3> edges{{{pb, pc}, {pc, pa}, {pa, pb}}};
    const std::array thresholds{edges[0].Threshold(), edges[1].Threshold(), edges[2].Threshold()};
    const std::array paints{ToPaint(a.color), ToPaint(b.color), ToPaint(c.color)};
    const float perArea = 1 / static_cast<float>(std::abs(area));

    const Vec2i min(glm::clamp(glm::min(a.position, glm::min(b.position, c.position)), clip.min, clip.max));
    const Vec2i max(
        glm::ceil(glm::clamp(glm::max(a.position, glm::max(b.position, c.position)), clip.min, clip.max)));
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const Point center = Point::CenterOf(x, y);
            const std::array sides{edges[0].Side(center), edges[1].Side(center), edges[2].Side(center)};
            if (sides[0] < thresholds[0] || sides[1] < thresholds[1] || sides[2] < thresholds[2]) continue;

            const Vec3 weights = Vec3(sides[0], sides[1], sides[2]) * perArea;
            Paint paint = paints[0] * weights.x + paints[1] * weights.y + paints[2] * weights.z;
            if (picture)
                paint *= SampleBilinear(*picture, a.uv * weights.x + b.uv * weights.y + c.uv * weights.z);
            Blend(target.At(x, target.Size().y - 1 - y), paint);
        }
    }
}

/// The textures of one frame at the sizes that it asks for.
class Pictures {
public:
    const Bitmap& Get(Texture& texture, int halvings) {
        if (halvings == 0) return texture.Pixels();
        const auto [entry, isNew] = m_Halved.try_emplace({&texture, halvings});
        if (isNew) entry->second = Halved(Get(texture, halvings - 1));
        return entry->second;
    }

private:
    std::map<std::pair<const Texture*, int>, Bitmap> m_Halved;
};

}  // namespace

Bitmap Rasterize(const DrawList& frame) {
    Bitmap target(frame.Size(), frame.Background());
    Pictures pictures;
    const auto vertices = frame.Vertices();
    for (const DrawList::Batch& batch : frame.Batches()) {
        const Bitmap* picture = batch.texture ? &pictures.Get(*batch.texture, batch.halvings) : nullptr;
        if (picture && picture->IsEmpty()) continue;
        const auto indices = frame.Indices().subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            FillTriangle(target, batch.clip, picture, vertices[indices[i]], vertices[indices[i + 1]],
                         vertices[indices[i + 2]]);
        }
    }
    return target;
}

}  // namespace quoffles
