/*
 * Checks which loading screen appears: a named one, the one of the event that runs today, or the
 * default when neither can be shown. The fixture writes a calendar of three one-day events and
 * registers a single screen template, Harvest. Tests move the game's day through a stored
 * preference, add a loader under a screen node and look for the child it makes. The last test also
 * checks that the scene director's progress carries over into the event's screen.
 */
#include "ui/loading/loader.h"

#include "core/clock/game_clock.h"
#include "core/data/registry/table_store.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "tests/support/save_test.h"
#include "ui/loading/loader_by_event.h"
#include "ui/loading/loading_screen.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

constexpr int kDay = 24 * 3600;

class LoaderTest : public SaveTest {
protected:
    /// Today there is no event. Then come one with a screen, one without, and one whose screen is missing.
    LoaderTest() {
        // Each event lasts exactly one day, so at most one runs on any given day: 7 tomorrow, 8
        // the day after and 9 on the third.
        const auto event = [&](int id, int day) {
            return fmt::format(R"({{"id": {}, "startDate": {}, "duration": {}}})", id,
                               m_Device.WallClock().UnixSeconds() + (std::int64_t{day} * kDay), kDay);
        };
        // Where the game reads the calendar, which the build may have expanded.
        m_Shipped.Put(Data::TableFile("game_events"),
                      fmt::format("[{}, {}, {}]", event(7, 1), event(8, 2), event(9, 3)));
        Service<Assets>().RegisterTemplate("Harvest", [](Node& node) {
            node.Add<Box>();
            // Gives the template the status widgets that the director takes over in the last test.
            LoadingScreen::AddStatus(node);
        });
    }

    static void AddLoaderByEvent(Node& parent, int daysAhead) {
        // Stored before the loader is added, so that it already sees the calendar as of that day.
        Service<Preferences>().SetInt(Utils::kFastForwardedTime, daysAhead * kDay);
        AddBox(parent, "ByEvent")
            .Stretch()
            .GetNode()
            .Add<LoaderByEvent>(
                std::vector<LoaderByEvent::LoaderData>{{0, "Harvest"}, {7, "Harvest"}, {9, "Lost"}});
        RunFrames(2);
    }

    /// A screen whose default is hidden at first.
    static Node& AddScreen() {
        Node& screen = AddBox(Root(), "Screen").GetNode();
        // Starts hidden, so finding it active proves that the loader switched it on.
        screen.AddChild("LoaderDefault").SetActive(false);
        return screen;
    }

    static bool ShowsEventScreen(int daysAhead) {
        Node& screen = AddScreen();
        AddLoaderByEvent(screen, daysAhead);
        const bool showsLogo = screen.Find("ByEvent/Logo") != nullptr;
        // Exactly one of the two may show: never both, and never an empty screen.
        EXPECT_NE(screen.Find("LoaderDefault")->IsActive(), showsLogo);
        return showsLogo;
    }
};

TEST_F(LoaderTest, BootGetsTheNamedScreenOrElseTheDefault) {
    for (const std::string address : {"Lost", "Harvest"}) {
        Node& screen = AddScreen();
        screen.AddChild("Loader").Add<Loader>(address);
        // Read before any frame runs. A registered screen is ready at once, while a missing one is
        // settled only in the frame that follows.
        EXPECT_EQ(Loader::IsDone(), address == "Harvest");
        RunFrames();
        EXPECT_TRUE(Loader::IsDone());
        EXPECT_EQ(screen.Find("LoaderDefault")->IsActive(), address == "Lost");
        EXPECT_EQ(screen.Find(address) != nullptr, address == "Harvest");
    }
}

TEST_F(LoaderTest, OnlyARunningEventShowsItsScreenAndAfterAFailureNoneDoes) {
    EXPECT_FALSE(ShowsEventScreen(0));
    EXPECT_TRUE(ShowsEventScreen(1));
    EXPECT_FALSE(ShowsEventScreen(2));
    EXPECT_TRUE(ShowsEventScreen(1));
    EXPECT_FALSE(ShowsEventScreen(3));
    // The same day showed its screen twice before. The failure on day 3 outlives the loader that
    // met it, so a new loader on a new screen doesn't try again.
    EXPECT_FALSE(ShowsEventScreen(1));
}

TEST_F(LoaderTest, TheDirectorsProgressGoesOnInTheEventsScreen) {
    SceneDirector& director = SceneDirector::AddTo(Root());
    SceneDirector::ShowPreload();
    SceneDirector::SetLoadProgress(0.6f, "6/10 Kb");
    EXPECT_TRUE(ShowsEventScreen(1));
    // The event's screen hangs under a node outside the director's ground, so the director keeps
    // its own.
    EXPECT_EQ(director.CurrentLoaderName(), "LoaderDefault") << "that screen was not the director's";

    AddLoaderByEvent(director.Ground(), 1);
    const Node& logo = *director.Ground().Find("ByEvent/Logo");
    EXPECT_EQ(logo.Require<Box>().Size(), director.Ground().Require<Box>().Size());
    // The director now points at the widgets inside the event's screen, and they must show the
    // progress that was set before that screen existed.
    EXPECT_TRUE(director.LoadProgress()->GetNode().IsWithin(logo));
    EXPECT_TRUE(director.LoadProgress()->IsLive());
    EXPECT_EQ(director.LoadProgress()->Fill(), 0.6f);
    EXPECT_EQ(director.LoadText()->Text(), "6/10 Kb");
    EXPECT_FALSE(director.WaitText()->IsLive());
}

}  // namespace
}  // namespace quoffles
