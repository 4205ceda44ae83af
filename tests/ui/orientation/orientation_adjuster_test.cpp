/*
 * Checks when widgets tied to the screen's orientation refresh, and what the interface canvas and
 * the safe-area boxes make of a given screen. A test sets the size or pose on the engine services,
 * runs frames so that OrientationService can measure them, then reads the recorded refreshes or
 * the resulting rectangles. The screen starts sideways at 1920x1080. Service and widgets are added
 * by the tests themselves, because the order in which they appear is part of what is checked.
 */
#include "ui/orientation/orientation_adjuster.h"

#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/widgets/canvas/canvas.h"
#include "tests/support/widget_test.h"
#include "ui/orientation/orientation_service.h"
#include "ui/orientation/safe_area.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class OrientationAdjusterTest : public WidgetTest {
protected:
    static OrientationService& AddService() {
        return Root().AddChild("OrientationService").Add<OrientationService>();
    }

    // Counters append to one shared list, so a test sees the order and number of refreshes but not
    // which counter made them.
    OrientationAdjuster& AddCounter(Node& parent) {
        return AddWidget<OrientationAdjuster>(parent, "counter", [this](const OrientationObserver& screen) {
            m_Refreshes.push_back(screen.IsVertical() ? "vertical" : "horizontal");
        });
    }

    std::vector<std::string> m_Refreshes;
};

TEST_F(OrientationAdjusterTest, RefreshesWhenEnabledAndAtEachChangeWhileEnabled) {
    AddService();
    OrientationAdjuster& adjuster = AddCounter(Ui());
    RunFrames();
    Service<Screen>().Resize({1080, 1920});
    RunFrames();
    adjuster.SetEnabled(false);
    Service<Screen>().Resize({1920, 1080});
    RunFrames();
    // The turn to 1920x1080 went by unrecorded while disabled. Enabling catches up with one
    // "horizontal", and the explicit Refresh adds the second.
    adjuster.SetEnabled(true);
    adjuster.Refresh();
    EXPECT_THAT(m_Refreshes, ElementsAre("horizontal", "vertical", "horizontal", "horizontal"));
}

// Two counters are enabled before the service exists. The one switched off and on again must still
// subscribe once, so a single frame yields two entries, not three.
TEST_F(OrientationAdjusterTest, OneEnabledAheadOfTheServiceSubscribesAFrameLater) {
    AddCounter(Ui());
    OrientationAdjuster& early = AddCounter(Ui());
    early.SetEnabled(false);
    early.SetEnabled(true);
    AddCounter(Ui()).SetEnabled(false);
    AddService();
    EXPECT_THAT(m_Refreshes, testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(m_Refreshes, ElementsAre("horizontal", "horizontal"));

    // One that is disabled before its frame is up never subscribes.
    Root().Find("OrientationService")->DestroyNow();
    AddCounter(Ui()).SetEnabled(false);
    OrientationAdjuster& late = AddCounter(Ui());
    // The new service arrives while late is enabled but before its frame has run. Disabling it now
    // must cancel the pending subscription, so the count stays at 2 even after a turn.
    AddService();
    late.SetEnabled(false);
    RunFrames();
    Service<Screen>().Resize({1080, 1920});
    RunFrames();
    EXPECT_EQ(m_Refreshes.size(), 2);
}

TEST_F(OrientationAdjusterTest, WithoutAServiceTheLayoutStaysAndTheFaultIsLogged) {
    AddCounter(Ui());
    RunFrames(2);
    EXPECT_THAT(m_Refreshes, testing::IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(testing::HasSubstr("null OrientationService"),
                            testing::HasSubstr("Refresh: no Instance OrientationService")));
}

TEST_F(OrientationAdjusterTest, AnInterfaceCanvasScalesPhonesByTheirShortSideAndTabletsByTheirLong) {
    AddService();
    const ScreenCanvas& canvas = AddInterfaceCanvas(Root(), "Interface").Require<ScreenCanvas>();
    struct Case {
        Vec2i screen;
        float pixelsPerUnit;
    };
    // References are 1920x1080 sideways and 1080x1920 upright. A 540x960 phone gives 540 / 1080 =
    // 0.5. A 2048x1536 tablet gives 2048 / 1920, about 1.07, where its short side would give 1536
    // / 1080, about 1.42.
    for (const Case& c : {Case{{1920, 1080}, 1}, Case{{540, 960}, 0.5f}, Case{{2048, 1536}, 2048.0f / 1920},
                          Case{{1536, 2048}, 2048.0f / 1920}, Case{{1280, 720}, 720.0f / 1080}}) {
        Service<Screen>().Resize(c.screen);
        RunFrames();
        EXPECT_THAT(canvas.PixelsPerUnit(), FloatEq(c.pixelsPerUnit)) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(OrientationAdjusterTest, ASafeAreaKeepsClearOfTheNotchAlongTheAxesThatConform) {
    AddService();
    // The Rect holds two corners, while IsRect takes a position and a size: 80 to 1920 becomes a
    // width of 1840. The two flags of SafeArea switch the horizontal and the vertical axis, and an
    // axis that is off keeps the full 1920 or 1080.
    Service<ScreenPose>().safeArea = Rect{{80, 0}, {1920, 1000}};
    const Box& both = AddWidget<SafeArea>(Ui(), "both").GetBox();
    const Box& across = AddWidget<SafeArea>(Ui(), "across", true, false).GetBox();
    const Box& upward = AddWidget<SafeArea>(Ui(), "upward", false, true).GetBox();
    RunFrames();
    EXPECT_THAT(both.WorldRect(), IsRect(80, 0, 1840, 1000));
    EXPECT_THAT(across.WorldRect(), IsRect(80, 0, 1840, 1080));
    EXPECT_THAT(upward.WorldRect(), IsRect(0, 0, 1920, 1000));
    EXPECT_TRUE(SafeArea::BottomZone());

    Service<ScreenPose>().safeArea.reset();
    RunFrames();
    EXPECT_THAT(both.WorldRect(), IsRect(0, 0, 1920, 1080));
    EXPECT_FALSE(SafeArea::BottomZone());
}

}  // namespace
}  // namespace quoffles
