/*
 * Tests labels from markup to pixels: measuring, wrapping, colours, inline pictures, sharpness,
 * the glyph cache and the room an outline takes. The tests change a label, run frames so that
 * layout and drawing catch up, then question the label or rasterize the draw list and count
 * pixels. LabelTest also acts as the source of inline sprites, while LabelInkTest looks for ink
 * that strays outside a label's box.
 */
#include "engine/text/label.h"

#include "engine/base/port.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/screen.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/inline_sprites.h"
#include "engine/widgets/widget_group.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Pixel kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255};

class LabelTest : public WidgetTest, public InlineSprites {
public:
    // Null stands for a picture that is unknown or, for "Gold", not yet set by the test.
    SpritePtr FindInlineSprite(std::string_view name) override { return name == "Gold" ? m_Gold : nullptr; }

protected:
    /// A unit is a quarter of a pixel.
    LabelTest() { Service<Screen>().Resize({480, 270}); }

    Label& AddLabel(std::string markup, float size = 160) const {
        Label& label =
            AddWidget<Label>(Ui(), "label", std::move(markup), TextFormat{.size = size, .bold = true});
        // The 480 by 270 screen spans 1920 by 1080 units, so this box lies within its size.
        label.GetBox().SetSize({1900, 1000});
        return label;
    }

    static const DrawList& Frame() { return Service<Renderer>().Frame(); }

    // Runs a frame first so that pending changes are drawn. Only exact colour matches count, which
    // leaves out blended edges and faded parts.
    static std::ptrdiff_t CountOnScreen(Pixel pixel) {
        RunFrames();
        const Bitmap shot = Rasterize(Frame());
        return std::count(shot.Data(), shot.Data() + std::ptrdiff_t{shot.Size().x} * shot.Size().y, pixel);
    }

    /// Whether each texel of the first glyph falls on exactly one pixel.
    static bool IsCrisp() {
        // Vertices 0 and 3 are opposite corners of the first glyph's quad. Call this after a frame
        // that drew text, since it reads the current draw list.
        const auto& first = Frame().Vertices()[0];
        const auto& opposite = Frame().Vertices()[3];
        // The absolute value allows texture coordinates to run against the screen axes.
        const Vec2 texels = glm::abs(opposite.uv - first.uv) * float{GlyphCache::kPageSide};
        return first.position == glm::round(first.position) && opposite.position - first.position == texels;
    }

    SpritePtr m_Gold;
};

TEST_F(LabelTest, ABoxThatFitsItsContentFollowsTheText) {
    Label& label = AddWidget<Label>(Ui(), "label", "Морковь готова", TextFormat{.size = 40});
    // With the limit at 500, the short text sets its own width, while the longer one wraps into
    // two lines of 50, which makes 500 by 100.
    Box& box = label.GetBox().FitContent().SetHint(kHorizontal, {.limit = 500});
    RunFrames();
    EXPECT_FLOAT_EQ(box.Width(), label.PreferredWidth());
    EXPECT_FLOAT_EQ(box.Height(), 50);

    label.SetText("Морковь готова, пора собирать урожай");
    RunFrames();
    EXPECT_EQ(box.Size(), Vec2(500, 100));
    EXPECT_FALSE(label.Overflows());

    // The height is now fixed at 50, too little for two lines at size 40. At size 20 a line takes
    // 25, so two fit exactly.
    box.FitContent(kVertical, false).SetHeight(50);
    EXPECT_TRUE(label.Overflows());
    label.SetFontSize(20);
    EXPECT_FALSE(label.Overflows());
    EXPECT_THROW(label.SetFontSize(0), std::invalid_argument);
}

TEST_F(LabelTest, ItsColourLeavesOutlineTagsAndPicturesAloneButAGroupFadesThemAll) {
    m_Gold = Sprite::FromTexture("Gold", std::make_shared<Texture>(Bitmap({8, 8}, kWhite)));
    Port<InlineSprites>::Provide(*this);
    Label& label = AddLabel(R"(H<color=#00FF00>H<sprite name="Gold">)");
    label.SetColor({1, 0, 0});
    label.SetLook({.outline = {0, 0, 1}, .outlineWidth = 0.1f});
    for (const Pixel pixel : {kRed, kGreen, kBlue, kWhite}) EXPECT_GT(CountOnScreen(pixel), 100);
    // Glyphs and the picture come from different textures, hence two batches; fill, tag colour and
    // outline need no more.
    EXPECT_EQ(Frame().Batches().size(), 2);

    Ui().Add<WidgetGroup>().SetOpacity(0.5f);
    // At half opacity no part keeps its pure colour, so a count of zero for all four shows that
    // each has faded.
    for (const Pixel pixel : {kRed, kGreen, kBlue, kWhite}) EXPECT_EQ(CountOnScreen(pixel), 0);
}

TEST_F(LabelTest, APictureThatArrivesLateAppearsInItsGap) {
    Label& label = AddLabel(R"(<sprite name="Gold"><sprite name="Nothing">)");
    // Measured before any sprite source is provided, to show later that the picture's arrival does
    // not move the text.
    const float width = label.PreferredWidth();
    Port<InlineSprites>::Provide(*this);
    EXPECT_EQ(CountOnScreen(kRed), 0);
    EXPECT_THAT(label.MissingSprites(), ElementsAre("Gold", "Nothing"));

    m_Gold = Sprite::FromTexture("Gold", std::make_shared<Texture>(Bitmap({8, 4}, kRed)));
    // The 8 by 4 picture keeps its shape and covers 48 by 24 pixels, 1152 in all, with 80 allowed
    // for its edges.
    EXPECT_NEAR(CountOnScreen(kRed), 48 * 24, 80);
    EXPECT_THAT(label.MissingSprites(), ElementsAre("Nothing"));
    EXPECT_EQ(label.PreferredWidth(), width);

    label.SetText("none");
    EXPECT_THAT(label.MissingSprites(), IsEmpty());
}

TEST_F(LabelTest, StaysCrispAndCheapWhenMovedScaledAndResized) {
    Label& label = AddLabel("HHHH");
    const GlyphCache& cache = Service<GlyphCache>();
    for (int frame = 0; frame < 20; ++frame) {
        // Each step moves the label by less than a tenth of a pixel on both axes, so glyphs must
        // snap to whole pixels.
        label.GetBox().SetAnchoredPosition(Vec2(0.37f * static_cast<float>(frame)));
        RunFrames();
        EXPECT_TRUE(IsCrisp());
    }
    // Four equal letters share one cached image, and fractional positions add no variants.
    EXPECT_EQ(cache.GlyphCount(), 1);

    for (int frame = 0; frame <= 100; ++frame) {
        // Grows from 0 to 1.9 in 101 steps. The cache may end with at most eight images, so nearby
        // scales have to share them.
        label.GetNode().SetScale(Vec2(0.019f * static_cast<float>(frame)));
        RunFrames();
    }
    EXPECT_LE(cache.GlyphCount(), 8);
    // Sharpness is checked a few frames after scaling stops, not while it is under way.
    RunFrames(3);
    EXPECT_TRUE(IsCrisp());

    Service<Screen>().Resize({777, 431});
    RunFrames(4);
    EXPECT_TRUE(IsCrisp());
}

TEST_F(LabelTest, AFullCacheDropsOldPagesWithoutSpoilingTheText) {
    AddLabel("Quoffles");
    const auto expected = CountOnScreen(kWhite);
    // A weak pointer lets the test observe the page without keeping it alive.
    const std::weak_ptr<Texture> firstPage = Frame().Batches()[0].texture;

    GlyphCache& cache = Service<GlyphCache>();
    const GlyphId glyph = Service<Fonts>().Find(U'Ж', true);
    // Asks for 212 images of growing size, enough to fill the cache and push out the label's page.
    for (int size = 150; size < 256; ++size) {
        cache.Get(glyph, {.size = static_cast<float>(size)});
        cache.Get(glyph, {.size = static_cast<float>(size) + 0.5f});
    }
    // An absurd size must neither fail nor lift the page limit.
    cache.Get(glyph, {.size = 1e9f, .outline = 1e9f});
    EXPECT_EQ(cache.PageCount(), GlyphCache::kMostPages);
    // Drawing again must bring the lost glyphs back unchanged. This also replaces the frame that
    // used the old page, so its expiry is checked afterwards.
    EXPECT_EQ(CountOnScreen(kWhite), expected);
    EXPECT_TRUE(firstPage.expired());
}

}  // namespace
}  // namespace quoffles

namespace quoffles {
namespace {

/// A unit is a pixel, and nothing else is on the screen.
class LabelInkTest : public WidgetTest {
protected:
    /// The lit pixels outside the label's box, with one pixel to spare for filtering.
    static int InkOutside(const Label& label) {
        const Bitmap shot = Rasterize(Service<Renderer>().Still());
        const Rect box = label.GetBox().WorldRect();
        int outside = 0;
        for (int y = 0; y < shot.Size().y; ++y) {
            for (int x = 0; x < shot.Size().x; ++x) {
                // Faint pixels from filtering are not counted as ink; the text is white, so the
                // red channel is enough.
                if (shot.At(x, y).r < 40) continue;
                // Bitmap rows run downwards and world coordinates upwards: row 0 of a 100 pixel
                // high image has its centre at 99.5.
                const Vec2 at(static_cast<float>(x) + 0.5f, static_cast<float>(shot.Size().y - y) - 0.5f);
                outside += !Rect{box.min - 1.0f, box.max + 1.0f}.Contains(at);
            }
        }
        return outside;
    }
};

TEST_F(LabelInkTest, AnOutlinedWordTooWideEvenAtTheSmallestSizeKeepsItsInkInsideItsBox) {
    const TextFormat format{.size = 44, .minSize = 32, .bold = true};
    const TextLook look{.fill = Color::White(), .outline = Color::White(), .outlineWidth = 0.11f};
    for (const char* text : {"Достопримечательности", "Electroencephalography", "jjj fff"}) {
        for (const float width : {40.0f, 77.0f, 188.0f, 521.0f, 595.0f}) {
            Label& label = AddWidget<Label>(Ui(), "label", text, format, look);
            label.GetBox().Pin(Spot::kCenter).SetSize({width, 600});
            RunFrames();
            EXPECT_EQ(InkOutside(label), 0) << text << " in " << width;
            // Removed at once so that its ink is not counted against the next label.
            label.GetNode().DestroyNow();
        }
    }
}

TEST_F(LabelInkTest, TheOutlineTakesItsRoomInWhatTheLabelMeasures) {
    Label& label = AddWidget<Label>(Ui(), "label", "Harvest", TextFormat{.size = 40});
    const SizeRange plain = label.MeasureWidth();
    label.SetLook({.outlineWidth = 0.1f});
    // The outline is 0.1 of size 40, so 4 units on each side and 8 in all. The first pen position
    // therefore starts at 4.
    EXPECT_FLOAT_EQ(label.MeasureWidth().preferred, plain.preferred + 8);
    EXPECT_FLOAT_EQ(label.MeasureWidth().min, plain.min + 8);
    label.GetBox().FitContent();
    RunFrames();
    EXPECT_FALSE(label.Overflows());
    EXPECT_FLOAT_EQ(label.GetLayout().symbols.front().pen.x, 4);
}

}  // namespace
}  // namespace quoffles

namespace quoffles {
namespace {

TEST_F(LabelInkTest, ACaptionAsksForOneLineAsLongAsItCanShrinkToIt) {
    Label& label = AddWidget<Label>(Ui(), "caption", "Keep two",
                                    TextFormat{.size = 40, .minSize = 32, .shrinksBeforeWrapping = true});
    const float width = label.MeasureWidth().preferred;
    // Nine tenths of the width needs size 36, above the minimum of 32, so one line of 45 is
    // enough. At 0.65 it would need 26, so the text wraps at size 40 into two lines of 50.
    EXPECT_FLOAT_EQ(label.MeasureHeight(width * 0.9f).preferred, 50 * 36.0f / 40) << "one line at 36";
    EXPECT_FLOAT_EQ(label.MeasureHeight(width * 0.65f).preferred, 100) << "two lines at full size";
    label.GetBox().SetSize({width * 0.9f, 45});
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(label.GetLayout().size, 36);
}

}  // namespace
}  // namespace quoffles
