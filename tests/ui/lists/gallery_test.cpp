/*
 * Checks a horizontal gallery that keeps one element in the middle of its viewport and announces
 * the item it holds. The fixture places a 500 by 200 viewport with 100 wide tiles, fills it with
 * the numbers from 0 and collects each announcement in `selected`. Tests move the content by hand
 * or through ScrollToItem, let frames run, then compare the selected index, the offset from the
 * middle and the announcements. Positions mean something only after a layout, so tests run two
 * frames before they rely on them.
 */
#include "ui/lists/gallery.h"

#include <numeric>

#include "engine/widgets/visual.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

struct Tile : GalleryElement<int> {
    void AssignData(const int& item) override { SetData(item); }
    // Keeps the signed distance that the controller reports, so a test can read it back through
    // TileAt.
    void ImplSetDistanceFromCenter(float distance) override { lastDistance = distance; }
    // Far outside any real distance, so a tile that was never told its place can't pass for a
    // centred one.
    float lastDistance = 1e9f;
};

class GalleryTest : public WidgetTest {
protected:
    using Gallery = GalleryScrollController<int>;

    explicit GalleryTest(int count = 5) {
        // The body runs after the member initializers, so both the gallery and `selected` exist by
        // the time the handler is connected.
        gallery.evItemSelected.Connect(*this, [this](const int& item) { selected.push_back(item); });
        std::vector<int> items(static_cast<std::size_t>(count));
        std::iota(items.begin(), items.end(), 0);
        gallery.UpdateItems(items);
    }

    // Signed distance of an element from the middle of the viewport, positive to the right. With
    // the content at x, element i stands at 100 * i + x: at -160, element 2 is at 40 and element 1
    // at -60.
    float Offset(int index) const {
        return gallery.CalcDelta(gallery.ElementAt(static_cast<std::size_t>(index))->GetNode());
    }
    Box& Content() const { return gallery.Content(); }
    // The cast to a reference throws std::bad_cast if the element isn't a Tile, so a wrong
    // template fails the test at once.
    Tile& TileAt(int index) const {
        return dynamic_cast<Tile&>(*gallery.ElementAt(static_cast<std::size_t>(index)));
    }

    static ElementTemplate TileTemplate() {
        return {[](Node& node) {
                    node.Add<Tile>();
                    // Lets a tile take the tap that TappingASideElementCentresIt sends.
                    node.Add<TapArea>();
                },
                {100, 100},
                "Tile"};
    }

    Gallery& gallery = Place(Ui(), {{0, 0}, {500, 200}}, "Gallery").Add<Gallery>(kHorizontal, TileTemplate());
    std::vector<int> selected;
};

TEST_F(GalleryTest, AScrollBeforeTheLayoutWaitsForIt) {
    gallery.ScrollToItem(3);
    EXPECT_EQ(gallery.SelectedIndex(), 3);  // Only remembered.
    EXPECT_FALSE(gallery.ElementAt(3)->Selected());
    EXPECT_THAT(selected, testing::IsEmpty());

    RunFrames(2);
    ASSERT_TRUE(gallery.IsReady());
    EXPECT_NEAR(Offset(3), 0, 1e-3);
    EXPECT_EQ(gallery.SelectedIndex(), 3);
    EXPECT_TRUE(gallery.ElementAt(3)->Selected());
    EXPECT_THAT(selected, testing::ElementsAre(3));
    // With element 3 in the middle, its neighbour is one tile to the right, and element 0 is three
    // tiles to the left.
    EXPECT_NEAR(TileAt(4).lastDistance, 100, 1e-3);
    EXPECT_NEAR(TileAt(0).lastDistance, -300, 1e-3);
}

TEST_F(GalleryTest, ScrollingToTheCentredElementSelectsItAtOnceAndAgain) {
    RunFrames(2);
    // The insets let the first element come to the middle.
    EXPECT_NEAR(Offset(0), 0, 1e-3);
    // Drops what the first layout announced, so that only the two calls below are counted.
    selected.clear();
    gallery.ScrollToItem(0);
    gallery.ScrollToItem(0);
    EXPECT_THAT(selected, testing::ElementsAre(0, 0));

    gallery.UpdateItems(std::vector{7, 8});
    // New items clear the selection at once, but nothing is announced until a layout has put an
    // element in the middle.
    EXPECT_EQ(gallery.SelectedIndex(), -1);
    EXPECT_EQ(gallery.ElementCount(), 2);
    EXPECT_FALSE(gallery.ElementAt(0)->Selected());
    EXPECT_THAT(selected, testing::ElementsAre(0, 0));
    RunFrames(2);
    EXPECT_THAT(selected, testing::ElementsAre(0, 0, 7));  // The one that the new layout centres.
}

TEST_F(GalleryTest, AGlideEndsWithTheElementExactlyInTheMiddle) {
    // However stiff the list, the glide gets there.
    for (const float friction : {2.0f, 60.0f}) {
        SCOPED_TRACE(friction);
        gallery.SetFriction(friction);
        RunFrames(2);
        Content().SetAnchoredX(-160);
        gallery.RecordPosition();
        // Element 2 is 40 units off and element 1 is 60 units off, so the glide has to end on
        // element 2.
        EXPECT_NEAR(Offset(2), 40, 1e-3);
        gallery.OnUserInteractionBegin();
        RunFrames();
        EXPECT_EQ(gallery.SelectedIndex(), 2);
        gallery.OnUserInteractionEnd();
        EXPECT_TRUE(gallery.IsGliding());
        RunSeconds(1);
        EXPECT_FALSE(gallery.IsGliding());
        EXPECT_NEAR(Offset(2), 0, 1e-3);
        EXPECT_EQ(gallery.Velocity(), Vec2());
        // Back to the start, so that the second friction begins from the same place as the first.
        gallery.ScrollToItem(0);
    }
}

TEST_F(GalleryTest, ALetGoGlidesOnlyOnceSlowEnough) {
    // Fifteen items give the fastest case room to coast. They all hold 1, so the final check goes
    // by index and not by value.
    gallery.UpdateItems(std::vector<int>(15, 1));
    RunFrames(2);
    const struct {
        float speed;
        int framesBeforeGlide;
    } cases[] = {{0.5f, 0}, {-500, 1}, {-3000, 17}};
    for (const auto& [speed, framesBeforeGlide] : cases) {
        SCOPED_TRACE(speed);
        gallery.ScrollToItem(2);
        RunFrames();
        gallery.OnUserInteractionBegin();
        Content().SetAnchoredX(Content().AnchoredPosition().x - 30);
        gallery.RecordPosition();
        gallery.SetVelocity({speed, 0});
        gallery.OnUserInteractionEnd();
        int frames = 0;
        // The limit of 60 frames turns a glide that never starts into a failed comparison instead
        // of an endless loop.
        while (!gallery.IsGliding() && frames < 60) {
            RunFrames();
            ++frames;
        }
        EXPECT_EQ(frames, framesBeforeGlide);
        RunSeconds(2);
        EXPECT_FALSE(gallery.IsGliding());
        EXPECT_NEAR(Offset(gallery.SelectedIndex()), 0, 1e-3);
    }
}

TEST_F(GalleryTest, SelectionIsAnnouncedOnlyWhenTheMiddleChanges) {
    RunFrames(2);
    gallery.ScrollToItem(0);
    RunFrames();
    selected.clear();
    gallery.OnUserInteractionBegin();
    // The middle passes to the next element beyond -50, -150 and -250, which is first seen at -60,
    // -160 and -260. Steps of 20 never land on a tie, and the other frames must announce nothing.
    for (int x = 0; x >= -300; x -= 20) {
        Content().SetAnchoredX(static_cast<float>(x));
        RunFrames();
    }
    EXPECT_THAT(selected, testing::ElementsAre(1, 2, 3));
}

TEST_F(GalleryTest, AWiderViewportKeepsTheSelectedElementInTheMiddle) {
    gallery.ScrollToItem(1);
    RunFrames(2);
    // For a 100 wide tile to reach the middle, the first one needs 200 units before it in a
    // viewport of 500 but 400 in one of 900. The insets must therefore follow the new size, and
    // the content must move with them.
    gallery.GetBox().SetSize({900, 200});
    RunFrames(2);
    EXPECT_EQ(gallery.SelectedIndex(), 1);
    EXPECT_NEAR(Offset(1), 0, 1e-3);
    gallery.ScrollToItem(0);
    RunFrames();
    EXPECT_NEAR(Offset(0), 0, 1e-3);
}

TEST_F(GalleryTest, TappingASideElementCentresIt) {
    RunFrames(2);
    // The viewport's middle is at 250, so 350 is the centre of element 1 while element 0 is
    // selected.
    Tap({350, 100});
    RunFrames();
    EXPECT_EQ(gallery.SelectedIndex(), 1);
    EXPECT_NEAR(Offset(1), 0, 1e-3);
}

}  // namespace
}  // namespace quoffles
