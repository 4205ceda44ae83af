/*
 * Checks the geometry that each image mode emits by asking which texel of a 40 by 20 sprite
 * appears at a given point. A test shows one image, runs a frame, and TexelAt then searches the
 * triangles of that frame. Colours play no part, so the bitmap can stay blank. Points count from
 * the lower left and texels from the upper left, so y runs in opposite directions.
 */
#include "engine/widgets/image.h"

#include <cmath>

#include "engine/graphics/renderer.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

class ImageTest : public WidgetTest {
protected:
    /// 40 by 20 art pixels.
    static Sprite MakeSprite() {
        return *Sprite::FromTexture("art", std::make_shared<Texture>(Bitmap({40, 20})));
    }

    // Copies the sprite, so a test has to set its content and border before calling this.
    Image& Show(const Sprite& sprite, ImageMode mode, Vec2 size) {
        return Place(Ui(), {{0, 0}, size}).Add<Image>(std::make_shared<Sprite>(sprite), mode);
    }

    /// The texel, from the upper left, that the last frame shows at a point; empty where nothing is drawn.
    static std::optional<Vec2i> TexelAt(Vec2 point) {
        const DrawList& frame = Service<Renderer>().Frame();
        const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
        for (std::size_t i = 0; i < frame.Indices().size(); i += 3) {
            const auto& a = frame.Vertices()[frame.Indices()[i]];
            const auto& b = frame.Vertices()[frame.Indices()[i + 1]];
            const auto& c = frame.Vertices()[frame.Indices()[i + 2]];
            const float area = cross(b.position - a.position, c.position - a.position);
            // A triangle without area covers nothing and would cause a division by zero below.
            if (area == 0) continue;
            // Solves point = a + u * (b - a) + v * (c - a). Dividing by the signed area makes the
            // result independent of the winding.
            const float u = cross(point - a.position, c.position - a.position) / area;
            const float v = cross(b.position - a.position, point - a.position) / area;
            if (u < 0 || v < 0 || u + v > 1) continue;
            // Scales to texels and cuts off the fraction, so 9.5 becomes texel 9. The first
            // triangle that covers the point wins.
            return Vec2i((a.uv + u * (b.uv - a.uv) + v * (c.uv - a.uv)) * Vec2(40, 20));
        }
        return std::nullopt;
    }
};

TEST_F(ImageTest, KeepsAspectAndTrimmedMargins) {
    Sprite sprite = MakeSprite();
    // The texture fills only the right half of the full picture. At 2:1 that picture is 400 by 200
    // in the box, from y = 100 to 300, so the texture covers x = 200 to 400.
    sprite.content = {{0.5f, 0}, {1, 1}};
    Image& image = Show(sprite, ImageMode::Simple, {400, 400});
    image.SetKeepsAspect(true);
    RunFrames();
    EXPECT_EQ(TexelAt({201, 299}), Vec2i(0, 0));
    EXPECT_EQ(TexelAt({399, 101}), Vec2i(39, 19));
    EXPECT_FALSE(TexelAt({199, 200}));
    EXPECT_FALSE(TexelAt({300, 301}));
    EXPECT_FLOAT_EQ(image.MeasureHeight(20).preferred, 10);
}

TEST_F(ImageTest, SlicedBordersKeepTheirSizeUntilTheyNoLongerFit) {
    Sprite sprite = MakeSprite();
    // In texels the borders are 10 left, 4 bottom, 6 right and 8 top, as the checks below show.
    sprite.border = {.left = 0.1f, .bottom = 0.04f, .right = 0.06f, .top = 0.08f};
    Image& image = Show(sprite, ImageMode::Sliced, {400, 300});
    RunFrames();
    EXPECT_EQ(TexelAt({9.5f, 3.5f}), Vec2i(9, 16));
    // 5.5 from the right edge and 7.5 from the top, unscaled: 40 - 5.5 gives texel 34, and 7.5
    // gives 7.
    EXPECT_EQ(TexelAt({394.5f, 292.5f}), Vec2i(34, 7));
    // The middle stretches 24 texels over 384 units: 10 + 195 * 24 / 384 is about 22.2.
    EXPECT_EQ(TexelAt({205, 150}), Vec2i(22, 11));

    // The side borders need 10 + 6 = 16, so all borders shrink by half, the vertical ones too. At
    // (4.75, 1.75) lies what was at (9.5, 3.5).
    image.GetBox().SetWidth(8);
    RunFrames();
    EXPECT_EQ(TexelAt({4.75f, 1.75f}), Vec2i(9, 16));
    EXPECT_FALSE(TexelAt({8.5f, 100}));
}

TEST_F(ImageTest, TilesStartAtTheTopLeftAndAreCutAtTheEdges) {
    Show(MakeSprite(), ImageMode::Tiled, {100, 50});
    RunFrames();
    EXPECT_EQ(TexelAt({0.5f, 49.5f}), Vec2i(0, 0));
    // The third column starts at 80 and the third row 40 below the top, so this is 19.5 and 9.5
    // into a tile that is cut off.
    EXPECT_EQ(TexelAt({99.5f, 0.5f}), Vec2i(19, 9));
    EXPECT_FALSE(TexelAt({100.5f, 25}));
}

TEST_F(ImageTest, FillUncoversThePictureWithoutSqueezingIt) {
    using enum FillDirection;
    const struct {
        FillDirection direction;
        float fill;
        Vec2 shown, hidden;
    } cases[] = {{Rightward, 0.25f, {95, 55}, {105, 55}},
                 {Leftward, 0.25f, {305, 55}, {295, 55}},
                 {Upward, 0.25f, {15, 45}, {15, 55}},
                 {Downward, 0.25f, {15, 155}, {15, 145}},
                 {Clockwise, 0.125f, {245, 155}, {255, 145}},
                 {Clockwise, 0.625f, {155, 45}, {145, 55}},
                 {CounterClockwise, 0.375f, {145, 55}, {155, 45}},
                 {CounterClockwise, 0.875f, {255, 145}, {245, 155}},
                 {Clockwise, 1, {195, 195}, {405, 5}}};
    Image& image = Show(MakeSprite(), ImageMode::Filled, {400, 200});
    for (const auto& [direction, fill, shown, hidden] : cases) {
        SCOPED_TRACE(fmt::format("direction {}, fill {}", static_cast<int>(direction), fill));
        image.SetFillDirection(direction);
        image.SetFill(fill);
        RunFrames();
        // Ten units a texel, the same as in the full picture: a fill that squeezed the image would
        // show another texel here.
        EXPECT_EQ(TexelAt(shown), Vec2i(shown.x / 10, (200 - shown.y) / 10));
        EXPECT_FALSE(TexelAt(hidden));
    }

    image.SetFill(std::nanf(""));
    RunFrames();
    EXPECT_TRUE(Service<Renderer>().Frame().Indices().empty());
}

}  // namespace
}  // namespace quoffles
