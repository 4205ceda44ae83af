/*
 * Tests how a DrawList groups quads, rects and triangles into batches and how Rasterize turns them
 * into pixels. Calls append to the current batch until the texture or the clip changes, and
 * MergeBatches later joins batches where the painting order allows it. Many checks compare the
 * result as rows of letters, top row first, while y grows upwards. The list tests count batches
 * and pixels together, since fewer batches must not change the picture.
 */
#include "engine/graphics/draw_list.h"

#include <cmath>
#include <numbers>
#include <optional>

#include <gmock/gmock.h>

#include "tests/engine/graphics/pictures.h"

namespace quoffles {
namespace {

constexpr std::uint32_t kTriangle[] = {0, 1, 2};

DrawList ListOf(Vec2i size, Color background = Color::Black()) {
    DrawList list;
    list.Reset(size, background);
    return list;
}

TEST(DrawList, StartsABatchOnlyForAnotherTextureOrClip) {
    DrawList list = ListOf({4, 4});
    const TexturePtr red = TextureOf({"R"});
    const Rect all{{0, 0}, {4, 4}};
    list.AddQuad(red, all, kWholeTexture, {});
    // This rect lies outside the 4 by 4 list, the next one is fully transparent and the third has
    // no valid position. Each must add nothing: an untextured rect between the two red quads would
    // split their batch.
    list.AddRect({{9, 9}, {10, 10}}, kRed);
    list.AddRect(all, Color::Clear());
    list.AddRect(all, kRed, Affine::From({NAN, 0}, 0, {1, 1}));
    // The tint differs, but colour is no reason for a new batch.
    list.AddQuad(red, all, kWholeTexture, kBlue);
    EXPECT_EQ(list.Batches().size(), 1u);

    list.AddRect(all, kRed);
    {
        const DrawList::ClipScope clip(list, {{1, 1}, {2, 2}});
        list.AddRect(all, kRed);
    }
    EXPECT_EQ(list.Batches().size(), 3u);
}

TEST(DrawList, ClipsNestAndEndWithTheirScope) {
    DrawList list = ListOf({5, 3});
    const Rect all{{-9, -9}, {9, 9}};
    {
        // Covers the pixel centres 1.5 to 3.5, so the fractional edges select columns 1 to 3, and
        // the lower two rows.
        const DrawList::ClipScope outer(list, {{0.9f, -5}, {4.1f, 2}});
        list.AddRect(all, kRed);
        {
            // Has no area in common with the outer clip, so the yellow rect must leave no pixel.
            const DrawList::ClipScope apart(list, {{0, 0}, {0.5f, 3}});
            list.AddRect(all, kYellow);
        }
        // Reaches past the outer clip, but nested clips intersect, which leaves the single pixel
        // at column 3, row 1.
        const DrawList::ClipScope inner(list, {{3, 1}, {9, 9}});
        list.AddRect(all, kGreen);
    }
    // Lies outside the outer clip and shows up only because that clip ended with its scope.
    list.AddRect({{4, 2}, {5, 3}}, kBlue);
    EXPECT_EQ(RowsOf(list), (Rows{"....B", ".RRG.", ".RRR."}));
}

// Two pictures of one texture with another's between them become one batch unless that one overlaps them,
// and the merged list paints the same pixels.
TEST(DrawList, MergesBatchesOfATextureOnlyAcrossWhatTheyDoNotOverlap) {
    struct Case {
        float red1, green, red2;
        std::optional<Rect> clip;
        std::size_t batches;
        std::string row;
    };
    const Case cases[] = {
        {0, 3, 6, {}, 2, "R..G..R."},
        {0, 2, 4, {}, 3, "RRGGRRR."},
        {0, 3, 6, Rect{{5, 0}, {8, 1}}, 3, "R..G..R."},
    };
    const TexturePtr red = TextureOf({"R"});
    const TexturePtr green = TextureOf({"G"});
    for (const Case& test : cases) {
        DrawList list = ListOf({8, 1});
        // Only the second case gets wide quads: green then covers 2 to 5 and the later red 4 to 7,
        // so the red may not move below the green.
        const float width = test.batches == 3 && !test.clip ? 3 : 1;
        list.AddQuad(red, {{test.red1, 0}, {test.red1 + width, 1}}, kWholeTexture, {});
        list.AddQuad(green, {{test.green, 0}, {test.green + width, 1}}, kWholeTexture, {});
        {
            // The optional keeps the clip active for the last quad alone and ends it before the
            // merge.
            std::optional<DrawList::ClipScope> clip;
            if (test.clip) clip.emplace(list, *test.clip);
            list.AddQuad(red, {{test.red2, 0}, {test.red2 + width, 1}}, kWholeTexture, {});
        }
        list.MergeBatches();
        EXPECT_EQ(list.Batches().size(), test.batches) << test.row;
        EXPECT_EQ(RowsOf(list), Rows{test.row});
        std::uint32_t indices = 0;
        // The merged batches must follow each other in the index list without gap or overlap and
        // use all of it.
        for (const DrawList::Batch& batch : list.Batches()) {
            EXPECT_EQ(batch.firstIndex, indices);
            indices += batch.indexCount;
        }
        EXPECT_EQ(indices, list.Indices().size());
    }
}

// A batch spread over the screen blocks only what its own quads touch, not all that lies between them.
TEST(DrawList, MergesAcrossTheGapsOfABatchThatIsSpreadOut) {
    struct Case {
        float laterRedX;
        std::size_t batches;
    };
    // Green has quads at both ends of the screen; the later red stands between them, or on one.
    const Case cases[] = {{6, 2}, {11, 3}};
    const TexturePtr red = TextureOf({"R"});
    const TexturePtr green = TextureOf({"G"});
    for (const Case& test : cases) {
        DrawList list = ListOf({12, 3});
        list.AddQuad(red, {{0, 0}, {1, 1}}, kWholeTexture, {});
        list.AddQuad(green, {{2, 0}, {3, 1}}, kWholeTexture, {});
        list.AddQuad(green, {{11, 2}, {12, 3}}, kWholeTexture, {});
        // At 6 the red lies inside the box around both green quads but touches neither, so it can
        // join the first red. At 11 it shares just an edge with the upper green quad, and that
        // already prevents the merge.
        list.AddQuad(red, {{test.laterRedX, 1}, {test.laterRedX + 1, 2}}, kWholeTexture, {});
        const Rows before = RowsOf(list);
        list.MergeBatches();
        EXPECT_EQ(list.Batches().size(), test.batches) << test.laterRedX;
        EXPECT_EQ(RowsOf(list), before) << test.laterRedX;
    }
}

TEST(DrawList, RefusesIndicesThatMakeNoTriangles) {
    DrawList list = ListOf({4, 4});
    const std::vector<Vertex> vertices(3);
    // Index 2 points past the two vertices given; the next call has two indices, which make no
    // whole triangle. Neither may leave a batch behind.
    EXPECT_THROW(list.AddTriangles(nullptr, std::span(vertices).first(2), kTriangle), std::invalid_argument);
    EXPECT_THROW(list.AddTriangles(nullptr, vertices, std::span(kTriangle, 2)), std::invalid_argument);
    EXPECT_TRUE(list.Batches().empty());
}

TEST(Rasterizer, ShowsARegionUprightTexelForPixelAndSurvivesPng) {
    DrawList list = ListOf({4, 3});
    // Texture coordinates run downwards, so this region is the lower right quarter, drawn with R
    // and G on top. The W texels around it would show if sampling strayed by a texel, and the
    // blank one leaves the background.
    list.AddQuad(TextureOf({"WWWW", "WWWW", "WWRG", "WWB "}), {{1, 0}, {3, 2}}, {{0.5f, 0.5f}, {1, 1}}, {});
    EXPECT_EQ(RowsOf(Bitmap::Decode(Rasterize(list).EncodePng())), (Rows{"....", ".RG.", ".B.."}));
}

TEST(Rasterizer, PaintsEveryPixelOfAFanExactlyOnce) {
    // The first hub puts pixel centres exactly on the upright, level and diagonal spokes.
    for (const Vec2& hub : {Vec2(8.5f, 8.5f), Vec2(7.31f, 9.77f)}) {
        DrawList list = ListOf({16, 16});
        const auto spoke = [&](int i) {
            // The remainder makes spoke 24 the very same point as spoke 0, so the fan closes
            // without a rounding gap.
            const float angle = static_cast<float>(i % 24) * std::numbers::pi_v<float> / 12;
            return Vertex{hub + Vec2(std::cos(angle), std::sin(angle)) * 40.0f};
        };
        for (int i = 0; i < 24; ++i) {
            // Swaps the two outer corners for odd i, so neighbouring triangles turn in opposite
            // directions. Which pixels an edge owns must not depend on that.
            const Vertex corners[] = {{hub}, spoke(i + i % 2), spoke(i + 1 - i % 2)};
            list.AddTriangles(nullptr, corners, kTriangle, {}, Color::White().WithAlpha(0.4f));
        }
        const Bitmap picture = Rasterize(list);
        // One coat of white at 0.4 over black gives 0.4 * 255 = 102. A missed pixel would be 0,
        // and one painted twice about 163.
        EXPECT_THAT(std::vector(picture.Data(), picture.Data() + 256),
                    testing::Each(Pixel{102, 102, 102, 255}));
    }
}

TEST(Rasterizer, FiltersAtSubPixelPlacesWithoutDarkFringes) {
    const TexturePtr dot = TextureOf({"  W  "});
    const auto paint = [&](Color background) {
        DrawList list = ListOf({5, 1}, background);
        list.AddQuad(dot, {{0.25f, 0}, {5.25f, 1}}, kWholeTexture, {});
        return Rasterize(list);
    };
    // The quarter-pixel shift puts three quarters of the white texel on pixel 2 and one quarter on
    // pixel 3: 255 * 0.75 is about 191 and 255 * 0.25 about 64.
    EXPECT_EQ(paint(Color::Black()).At(2, 0).r, 191);
    EXPECT_EQ(paint(Color::Black()).At(3, 0).r, 64);
    // White on white must stay white; colour taken from the transparent neighbours would leave a
    // grey rim.
    EXPECT_EQ(RowsOf(paint(Color::White())), Rows{"WWWWW"});
}

TEST(Rasterizer, AFarAwayPatternKeepsItsBrightnessWhileItMoves) {
    const TexturePtr stripes = TextureOf(Rows(16, "W   W   W   W   "));
    for (const float shift : {0.0f, 0.125f, 0.25f, 0.375f}) {
        // Sixteen texels shrink to 3.5 pixels and one column in four is white, so the average is
        // 255 / 4, about 64. Sampling single texels would make the brightness jump with the shift.
        DrawList list = ListOf({4, 4});
        list.AddQuad(stripes, Rect::FromSize({shift, 0}, {3.5f, 3.5f}), kWholeTexture, {});
        EXPECT_NEAR(Rasterize(list).At(1, 2).r, 64, 1) << shift;
    }
}

TEST(Rasterizer, CopesWithTrianglesFarLargerThanTheScreen) {
    DrawList list = ListOf({2, 1});
    // Such coordinates do not fit an integer pixel position, so the area must be limited to the
    // screen before it is converted.
    list.AddRect({Vec2(-1e30f), Vec2(1e30f)}, kGreen);
    EXPECT_EQ(RowsOf(list), Rows{"GG"});
}

}  // namespace
}  // namespace quoffles
