#include "engine/graphics/window_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/engine/graphics/pictures.h"

namespace quoffles {
namespace {

/// A window without a display, whose pixels can be read back.
class WindowPainterTest : public testing::Test {
protected:
    static constexpr Vec2i kSize{4, 3};

    void SetUp() override {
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
        const DrawList::ClipScope clip(frame, {{3, 2}, {4, 3}});
        frame.AddRect({{0, 0}, {4, 3}}, kYellow);
        painter.Present(frame);
        return Shown();
    };

    EXPECT_EQ(present(), (Rows{"BBBY", "RGBB", "WBBB"}));
    present();
    EXPECT_EQ(decodings, 1);
    EXPECT_FALSE(texture->HasPixels());

    texture->Write({1, 1}, BitmapOf({"R"}));
    EXPECT_EQ(present(), (Rows{"BBBY", "RGBB", "WRBB"}));
    painter.ForgetTextures();
    EXPECT_EQ(present(), (Rows{"BBBY", "RGBB", "WRBB"}));
    texture->Replace({1, 1}, [] { return BitmapOf({"G"}); });
    EXPECT_EQ(present(), (Rows{"BBBY", "GGBB", "GGBB"}));
}

}  // namespace
}  // namespace quoffles
