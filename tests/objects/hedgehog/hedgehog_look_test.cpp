/*
 * Draws the hedgehog in every clip as a sheet of still figures and checks that each clip can be
 * played, and that each shipped piece of clothes has its parts on the figure. Gallery() builds the
 * figures and fits the camera to them, Pose() then freezes each at its moment, and the screenshot
 * comes last. The two share the list of animators, so Pose() works on whatever gallery was built
 * last. The screen has to be resized before Gallery(), which reads its size.
 */
#include <gmock/gmock.h>

#include "core/data/data_registry.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clips.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "objects/hedgehog/hedgehog_puppet.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_shot.h"

namespace quoffles {
namespace {

/// Every clip of the hedgehog, each stopped at a moment that shows what it is, from the front and from the
/// back, some mirrored and some dressed: to be looked at, and a check that each clip poses the figure.
class HedgehogLookTest : public EngineTest {
protected:
    struct Moment {
        std::string_view clip;
        float at;  ///< A share of the clip's length.
        std::string_view tool;
    };

    HedgehogLookTest() {
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        camera.SetClearColor(Color::Hex(0x9bd257));
        m_Camera = camera;
    }

    std::vector<Moment> Moments() const {
        std::vector<Moment> moments{{"stand", 0.5f, ""},   {"idle_0", 0.3f, ""},     {"idle_1", 0.4f, ""},
                                    {"show", 0.45f, ""},   {"start_move", 0.5f, ""}, {"walk", 0.25f, ""},
                                    {"walk", 0.75f, ""},   {"greeting", 0.2f, ""},   {"fishing", 0.3f, "rod"},
                                    {"cast", 0.4f, "rod"}, {"pull", 0.3f, "rod"}};
        // A moment keeps a view of the name and no copy, so the strings behind the names must
        // outlive the figures. The other clips are literals and do.
        for (const std::string_view name : WorkClipNames()) moments.push_back({name, 0.7f, ""});
        return moments;
    }

    /// Lays the figures out in rows of `columns`, each clip once from the front and once from the back.
    void Gallery(int columns) {
        // The list holds plain pointers to animators of the old gallery. It is emptied before that
        // gallery is destroyed, so none is left dangling.
        m_Figures.clear();
        Root().Find("Gallery") ? Root().Find("Gallery")->DestroyNow() : void();
        Node& gallery = Root().AddChild("Gallery");
        const std::vector<Moment> moments = Moments();
        int index = 0;
        for (const Moment& moment : moments) {
            for (const bool back : {false, true}) {
                // Figures fill the rows from left to right and downwards: with 6 columns, index 13
                // lands in column 1 of row 2, at x 0.62 and y -1.6.
                const int column = index % columns;
                const int row = index / columns;
                ++index;
                Node& spot = gallery.AddChild(std::string(moment.clip));
                spot.SetPosition(
                    Vec3(0.62f * static_cast<float>(column), -0.8f * static_cast<float>(row), 0));
                Node& model = BuildHedgehogModel(spot);
                HedgehogPuppet& puppet = model.Require<HedgehogPuppet>();
                // Fronts take the even indices and backs the odd ones, so the mirrored figures (3,
                // 7, 11 and so on) are all seen from the back.
                puppet.SetView(back ? HedgehogPuppet::View::Back : HedgehogPuppet::View::Front,
                               index % 4 == 3);
                if (index % 3 == 0) {
                    // Each dressed figure wears the next of the shipped outfits, so that every piece is seen.
                    HedgehogClothes& clothes = model.Require<HedgehogClothes>();
                    for (const auto& pieces : ShippedClothesByType()) {
                        // Every third figure is dressed: index 0, 3 and 6 take pieces 0, 1 and 2
                        // of each type. The remainder is taken per type, so a short list starts
                        // over while a longer one goes on.
                        if (!pieces.empty()) clothes.SetClothes(pieces[(index / 3) % pieces.size()]);
                    }
                }
                // Now and then with the travel backpack, at one of its fills.
                if (index % 5 == 1)
                    model.Require<HedgehogClothes>().SetBackpackSize(0.4f * static_cast<float>(index % 3));
                // Turns on the device that belongs to the clip, since here the clip is played
                // directly and not started through its work action.
                for (const AnimationActionData& action : WorkActions(puppet)) {
                    if (action.baseTrigger == moment.clip && action.device) action.device->SetActive(true);
                }
                if (!moment.tool.empty()) puppet.Tool(moment.tool)->SetActive(true);
                m_Figures.push_back({&model.Require<Animator>(), moment});
            }
        }
        // Rounds up, so that a part-filled last row counts: 23 figures in 6 columns make (23 + 5)
        // / 6 = 4 rows.
        const int rowCount = (index + columns - 1) / columns;
        const auto rows = static_cast<float>(rowCount);
        // Halfway between the first and last spot: for 6 columns x is 0.62 * 5 / 2 = 1.55. The 0.3
        // lifts the view, as a figure rises above the spot it stands on.
        const Vec2 middle(0.62f * static_cast<float>(columns - 1) / 2, -0.8f * (rows - 1) / 2 + 0.3f);
        m_Camera->GetNode().SetPosition(Vec3(middle, -50));
        const Vec2 screen = Service<Screen>().Size();
        const float high = 0.8f * rows / 2 + 0.2f;
        // Half the width, turned into a height by the screen's shape. On 540 by 960 with 6 columns
        // that is 1.96 * 960 / 540, about 3.48. The larger of the two is used, so the sheet fits
        // both ways.
        const float wide = (0.62f * static_cast<float>(columns) / 2 + 0.1f) * screen.y / screen.x;
        m_Camera->SetSize(std::max(high, wide));
    }

    /// The kinds of the clothes table, by type.
    static std::array<std::vector<std::string>, 3> ShippedClothesByType() {
        std::array<std::vector<std::string>, 3> kinds;
        for (const Data::ClothesItem& item : DataRegistry::Clothes().Items())
            kinds[static_cast<std::size_t>(item.type)].push_back(item.kind);
        return kinds;
    }

    void Pose() {
        // A frame runs first so that the new figures are set up before a clip is forced on them.
        // Speed 0 then holds the clip at its moment, and the last frame brings that pose onto the
        // figure.
        RunFrames();
        for (auto& [animator, moment] : m_Figures) {
            animator->Play(moment.clip, moment.at);
            animator->SetSpeed(0);
        }
        RunFrames();
    }

    Handle<Camera> m_Camera;
    std::vector<std::pair<Animator*, Moment>> m_Figures;
};

TEST_F(HedgehogLookTest, EveryClipPosesTheFigureFromTheFrontAndTheBack) {
    Service<Screen>().Resize({540, 960});
    Gallery(6);
    Pose();
    for (auto& [animator, moment] : m_Figures) EXPECT_EQ(animator->CurrentState(), moment.clip);
    SaveScreenShot("clips-540");
    Service<Screen>().Resize({1280, 720});
    // A wide screen gets more columns and so fewer rows. This builds all figures anew, hence the
    // second Pose().
    Gallery(11);
    Pose();
    SaveScreenShot("clips-1280");
}

TEST_F(HedgehogLookTest, EveryShippedPieceOfClothesHasItsPiecesOnThePuppet) {
    Node& model = BuildHedgehogModel(Root().AddChild("Model"));
    HedgehogClothes& clothes = model.Require<HedgehogClothes>();
    for (const Data::ClothesItem& item : DataRegistry::Clothes().Items()) {
        SCOPED_TRACE(item.kind);
        clothes.SetClothes(item.kind);
        EXPECT_EQ(clothes.GetClothes(item.type), item.kind)
            << "the art has no pieces of it, so he cannot wear it";
        const auto entry = std::ranges::find(clothes.Entries(), item.kind, &HedgehogClothes::Entry::name);
        ASSERT_NE(entry, clothes.Entries().end());
        // Boots come as a pair, one piece for each foot; the other types have a single piece.
        const std::size_t pieces = item.type == Data::ClothesType::Boots ? 2 : 1;
        EXPECT_EQ(entry->pieces.size(), pieces);
    }
}

}  // namespace
}  // namespace quoffles
