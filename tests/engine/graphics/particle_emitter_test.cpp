/*
 * Checks how many particles an emitter makes, where they are drawn, and that a seed fixes their
 * look. Emit puts an emitter on a node of its own, where it starts by itself. Time passes as the
 * tests run frames or seconds.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/data/random.h"
#include "tests/engine/graphics/drawing_test.h"

namespace quoffles {
namespace {

class ParticleEmitterTest : public DrawingTest {
protected:
    static ParticleEmitter& Emit(ParticleStyle style) {
        return Root().AddChild("Particles").Add<ParticleEmitter>(std::move(style));
    }
};

TEST_F(ParticleEmitterTest, EmitsWhatItsStyleSaysWithoutACamera) {
    const ParticleStyle::Range lasting{99, 99};
    auto& once = Emit({.burst = 5, .rate = 10, .duration = 1.05f, .lifetime = lasting});
    auto& looping = Emit({.burst = 2, .duration = 0.7f, .looping = true, .lifetime = lasting});
    auto& limited = Emit({.rate = 1e30f, .looping = true, .limit = 7, .lifetime = lasting});
    auto& brief = Emit({.burst = 3, .duration = 0});
    // After two seconds, 5 at once plus 10 within 1.05 s make 15; bursts of 2 at 0, 0.7 and 1.4 s
    // make 6; the enormous rate stops at the limit of 7.
    RunSeconds(2);
    EXPECT_EQ(once.ParticleCount(), 15u);
    EXPECT_EQ(looping.ParticleCount(), 6u);
    EXPECT_EQ(limited.ParticleCount(), 7u);
    EXPECT_FALSE(brief.IsPlaying());

    looping.Stop();
    brief.Play();
    once.GetNode().SetActive(false);
    once.GetNode().SetActive(true);
    RunFrames();
    EXPECT_EQ(brief.ParticleCount(), 3u);
    EXPECT_EQ(once.ParticleCount(), 5u);
    RunSeconds(1);
    EXPECT_EQ(looping.ParticleCount(), 6u);
}

TEST_F(ParticleEmitterTest, ParticlesFlyIntoViewFromAnEmitterOutsideIt) {
    Watch({4, 1});
    Emit({.colors = {kRed},
          .burst = 1,
          .lifetime = {9, 9},
          .direction = {0, 0},
          .speed = {6, 6},
          .width = {1, 1}})
        .GetNode()
        .SetPosition(Vec2(-3.5f, 0.5f));
    EXPECT_EQ(NextFrame(), Rows{"...."});
    // Six units of flight bring the centre from x -3.5 to 2.5, the middle of the third pixel.
    RunFrames(29);
    EXPECT_EQ(NextFrame(), Rows{"..R."});
}

TEST_F(ParticleEmitterTest, TheSeedDecidesThePicture) {
    Watch({16, 16});
    const auto picture = [](std::uint64_t seed) {
        Provide<Random>(seed);
        auto& emitter =
            Emit({.colors = {kRed, kBlue}, .burst = 20, .area = {{0, 0}, {16, 16}}, .width = {1, 3}});
        // Destruction waits until the frame has been drawn, so this emitter is in its own picture
        // and not in the next.
        emitter.GetNode().Destroy();
        return NextFrame();
    };
    EXPECT_EQ(picture(1), picture(1));
    EXPECT_NE(picture(1), picture(2));
}

}  // namespace
}  // namespace quoffles
