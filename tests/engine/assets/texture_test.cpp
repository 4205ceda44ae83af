/*
 * Covers decoding of pictures, the changed block that a texture gathers for its host, and textures
 * whose pixels come from a source function on demand.
 */
#include "engine/assets/texture.h"

#include "engine/data/encoding.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};

using TextureTest = EngineTest;

TEST_F(TextureTest, DecodesJpegAndRefusesWhatIsNoPicture) {
    const Bytes jpeg = *FromBase64(
        "/9j/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/"
        "2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBT/wAAR"
        "CAACAAMDASIAAhEBAxEB/9oADAMBAAIRAxEAPwD50ooor8MP9Uz/2Q==");
    const Bitmap red = Bitmap::Decode(jpeg);
    ASSERT_EQ(red.Size(), Vec2i(3, 2));
    // JPEG is lossy, so the colour is checked against bounds; alpha is exact because the format
    // carries none.
    EXPECT_GT(red.At(2, 1).r, 245);
    EXPECT_LT(red.At(2, 1).b, 10);
    EXPECT_EQ(red.At(2, 1).a, 255);

    // Nothing at all, a web page, a correct PNG signature followed by junk, and a JPEG cut short.
    for (const Bytes& bad : {Bytes(), Bytes("<html>"), Bytes("\x89PNG\r\n\x1a\n..."), jpeg.substr(0, 40)}) {
        EXPECT_THROW(Bitmap::Decode(bad), std::runtime_error);
    }
}

TEST_F(TextureTest, WritesAreGatheredIntoOneChangedBlock) {
    Texture page(Bitmap({16, 16}));
    // A new texture counts as wholly changed. Taking that block clears it, so the later one holds
    // only the writes.
    EXPECT_EQ(page.TakeChanged(), (PixelRect{{0, 0}, {16, 16}}));
    const auto version = page.Version();

    page.Write({2, 3}, Bitmap({2, 2}, kRed));
    page.Write({12, 1}, Bitmap({4, 1}, kRed));
    EXPECT_THROW(page.Write({15, 0}, Bitmap({2, 1})), std::out_of_range);
    EXPECT_THROW(page.Write({0, -1}, Bitmap({1, 1})), std::out_of_range);
    page.DropPixels();

    EXPECT_NE(page.Version(), version);
    // The writes span x 2 to 16 and y 1 to 5, hence size 14 by 4. A refused write at y = 0 would
    // have stretched the block.
    EXPECT_EQ(page.TakeChanged(), (PixelRect{{2, 1}, {14, 4}}));
    EXPECT_EQ(page.Pixels().At(3, 4), kRed);
    EXPECT_EQ(page.Pixels().At(4, 4), Pixel());
}

TEST_F(TextureTest, ASourceRunsOnlyWhenItsPixelsAreWantedAndMayFail) {
    int runs = 0;
    // Only the first run returns the promised size. A second run after the drop gives 1 by 1,
    // which must leave blank pixels and one logged error.
    Texture texture({4, 4}, [&] { return Bitmap(++runs == 1 ? Vec2i(4, 4) : Vec2i(1, 1), kRed); });
    EXPECT_EQ(runs, 0);
    texture.Pixels();
    EXPECT_EQ(texture.Pixels().At(3, 3), kRed);

    texture.DropPixels();
    EXPECT_EQ(texture.Pixels().At(3, 3), Pixel());
    EXPECT_THAT(TakeLog(LogType::Error), testing::SizeIs(1));
}

}  // namespace
}  // namespace quoffles
