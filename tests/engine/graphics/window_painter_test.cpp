/*
 * Presents draw lists through an SDL renderer on the dummy video driver and reads the window back
 * as letters. One test follows a texture through upload, a partial write, a forgotten card copy
 * and replacement; the other follows the choice between a halved and a full-size copy. Counting
 * how often the pixel source runs shows when the painter reuses what it has. The painter is a
 * local of the test body, so it is gone before TearDown destroys the window.
 */
#include "engine/graphics/window_painter.h"

#include <atomic>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/graphics/card_sizes.h"
#include "tests/engine/graphics/pictures.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

/// A window without a display, whose pixels can be read back.
class WindowPainterTest : public EngineTest {
protected:
    static constexpr Vec2i kSize{4, 3};

    void SetUp() override {
        // Override priority beats an SDL_VIDEODRIVER already set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_Window = SDL_CreateWindow("", 0, 0, kSize.x, kSize.y, 0);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
    }

    void TearDown() override {
        SDL_DestroyWindow(m_Window);
        SDL_Quit();
    }

    Rows Shown() const {
        Bitmap picture(kSize);
        SDL_RenderReadPixels(SDL_GetRenderer(m_Window), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(),
                             picture.BytesPerRow());
        return RowsOf(picture);
    }

    SDL_Window* m_Window = nullptr;
};

TEST_F(WindowPainterTest, ShowsFramesUprightAndKeepsItsTexturesUpToDate) {
    WindowPainter painter(*m_Window);
    ASSERT_EQ(painter.OutputSize(), kSize);
    int decodings = 0;
    const auto texture = std::make_shared<Texture>(Vec2i(2, 2), [&] {
        ++decodings;
        return BitmapOf({"RG", "W "});
    });
    const auto present = [&] {
        DrawList frame;
        frame.Reset(kSize, kBlue);
        frame.AddQuad(texture, {{0, 0}, {2, 2}}, kWholeTexture, {});
        // Draw lists have y up: the clip leaves just the top right pixel of the yellow rectangle.
        const DrawList::ClipScope clip(frame, {{3, 2}, {4, 3}});
        frame.AddRect({{0, 0}, {4, 3}}, kYellow);
        painter.Present(frame);
        return Shown();
    };

    EXPECT_EQ(present(), (Rows{"BBBY", "RGBB", "WBBB"}));
    present();
    EXPECT_EQ(decodings, 1);
    // Once the texture is on the card, its decoded pixels are let go.
    EXPECT_FALSE(texture->HasPixels());

    texture->Write({1, 1}, BitmapOf({"R"}));
    EXPECT_EQ(present(), (Rows{"BBBY", "RGBB", "WRBB"}));
    // The texture has to be uploaded anew, and the R written earlier must come back with it,
    // though the source does not contain it.
    painter.ForgetTextures();
    EXPECT_EQ(present(), (Rows{"BBBY", "RGBB", "WRBB"}));
    // A 1 by 1 source now fills the same 2 by 2 quad.
    texture->Replace({1, 1}, [] { return BitmapOf({"G"}); });
    EXPECT_EQ(present(), (Rows{"BBBY", "GGBB", "GGBB"}));
}

TEST_F(WindowPainterTest, KeepsTheFullSizeOnTheCardWhileFramesDrawIt) {
    WindowPainter painter(*m_Window);
    // Atomic because the source may run on a worker thread.
    std::atomic<int> decodings = 0;
    const auto texture = std::make_shared<Texture>(
        Vec2i(4, 4),
        [&] {
            ++decodings;
            return BitmapOf({"RGBW", "RGBW", "RGBW", "RGBW"});
        },
        Texture::SourceThread::Any);
    // Squeezed into a pixel it is drawn halved; at 4 pixels, whole. The window shows its lower 3 rows.
    const auto present = [&](float side) {
        DrawList frame;
        frame.Reset(kSize, kBlue);
        if (side > 0) frame.AddQuad(texture, {{0, 0}, {side, side}}, kWholeTexture, {});
        painter.Present(frame);
        return Shown();
    };
    const Rows whole{"RGBW", "RGBW", "RGBW"};
    // Halving mixes neighbouring columns, such as R with G, into colours that have no letter.
    const Rows halved{"????", "????", "????"};

    present(1);
    EXPECT_EQ(decodings, 1);
    // The halving stands in while the full size is made again on a worker.
    EXPECT_EQ(present(4), halved);
    RunFrames();
    EXPECT_EQ(present(4), whole);
    EXPECT_EQ(decodings, 2);

    // Frames without it leave it there.
    for (int frame = 0; frame < CardSizes::kHalvedFramesBeforeFullSizeGoes; ++frame) present(0);
    EXPECT_EQ(present(4), whole);
    // Counting from 1 makes one frame fewer than the limit, so the full size is still there.
    for (int frame = 1; frame < CardSizes::kHalvedFramesBeforeFullSizeGoes; ++frame) present(1);
    EXPECT_EQ(present(4), whole);
    // Drawn only halved for long enough, it goes.
    for (int frame = 0; frame < CardSizes::kHalvedFramesBeforeFullSizeGoes; ++frame) present(1);
    EXPECT_EQ(present(4), halved);
    RunFrames();
    EXPECT_EQ(present(4), whole);
    EXPECT_EQ(decodings, 3);
}

}  // namespace
}  // namespace quoffles
