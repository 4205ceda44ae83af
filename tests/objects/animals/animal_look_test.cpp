/*
 * Lays out five animal models in a grid, one row per species and ten columns of clip moments seen
 * from the front and the back, and saves a picture of it. The figures are built first, then set to
 * their clips and frozen, and checked and photographed last.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "objects/animals/animal_model.h"
#include "objects/hedgehog/hedgehog_puppet.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_shot.h"

namespace quoffles {
namespace {

/// The five animals in each of their clips, from the front and the back and now and then mirrored: to be
/// looked at, and a check that each figure has its parts and clips.
class AnimalLookTest : public EngineTest {};

TEST_F(AnimalLookTest, EachAnimalHasItsPartsAndPlaysEachClipFromTheFrontAndTheBack) {
    Service<Screen>().Resize({960, 540});
    Camera& camera = Root().AddChild("Camera").Add<Camera>();
    camera.SetClearColor(Color::Hex(0x9bd257));
    struct Moment {
        const char* clip;
        float at;
    };
    constexpr Moment kMoments[] = {
        {"stand", 0.5f}, {"walk", 0.25f}, {"walk", 0.75f}, {"greeting", 0.4f}, {"idle_0", 0.3f}};
    const char* species[] = {"sheep", "beaver", "rabbit", "raccoon", "tiger"};
    std::vector<std::pair<Animator*, Moment>> figures;
    int row = 0;
    for (const char* name : species) {
        int column = 0;
        for (const Moment& moment : kMoments) {
            for (const bool back : {false, true}) {
                Node& spot = Root().AddChild(name);
                spot.SetPosition(Vec3(0.7f * static_cast<float>(column), -1.1f * static_cast<float>(row), 0));
                Node& model = BuildAnimalModel(spot, name);
                HedgehogPuppet& puppet = model.Require<HedgehogPuppet>();
                EXPECT_GE(model.FindAllInChildren<SpriteDrawable>().size(), 10u) << name;
                // Columns 2, 5 and 8 are mirrored: a walk from the front, a walk from the back and
                // the idle from the front.
                puppet.SetView(back ? HedgehogPuppet::View::Back : HedgehogPuppet::View::Front,
                               column % 3 == 2);
                figures.emplace_back(&model.Require<Animator>(), moment);
                ++column;
            }
        }
        ++row;
    }
    // The middle of the grid: ten columns span 0 to 6.3, so x is 3.15, and five rows span 0 to
    // -4.4, so y is -2.2, raised by 0.4.
    camera.GetNode().SetPosition(Vec3(0.7f * 4.5f, -1.1f * 2 + 0.4f, -50));
    camera.SetSize(2.9f);
    RunFrames();
    for (auto& [animator, moment] : figures) {
        animator->Play(moment.clip, moment.at);
        // Stopped, the clip cannot run on to another state before the check and the picture.
        animator->SetSpeed(0);
    }
    RunFrames();
    for (auto& [animator, moment] : figures) EXPECT_EQ(animator->CurrentState(), moment.clip);
    SaveScreenShot("animals-960");
}

}  // namespace
}  // namespace quoffles
