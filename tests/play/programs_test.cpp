// The programs themselves, each in a process of its own.

#include <csignal>
#include <filesystem>

#include <fmt/core.h>

#include "engine/data/json.h"
#include "engine/host/data_folder.h"
#include "engine/platform/disk_files.h"
#include "engine/platform/shipped_files.h"
#include "tests/driver/play_test.h"
#include "tests/play/child_process.h"
#include "tests/play/virtual_display.h"

namespace quoffles {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

/// Boot waits at this button of the update panel, and its tap changes the whole picture for good.
constexpr std::string_view kWidgetToClick = "Skip";
// The driven picture, the virtual display and the window all take this size, so their pixels and
// tap points can be compared directly. Difference reads exactly this area, so both of its pictures
// must cover it.
constexpr Vec2i kSize{640, 400};

/// The mean difference of the colour channels, from 0 to 255.
double Difference(const Bitmap& one, const Bitmap& other) {
    double sum = 0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const Pixel a = one.At(x, y);
            const Pixel b = other.At(x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    // Three channels of 640 x 400 pixels make 768000 samples. If red alone is off by 30 in every
    // pixel, the result is 10.
    return sum / (3.0 * kSize.x * kSize.y);
}

class ProgramsTest : public PlayTest {
protected:
    /// With no display unless `variables` name one, and with its data below the test's folder.
    Words Command(const std::string& program, const Words& arguments, const Words& variables = {}) const {
        // What leaks here is the graphics driver's; the driven tests look for the game's own leaks.
        Words words{"-u",
                    "DISPLAY",
                    "-u",
                    "WAYLAND_DISPLAY",
                    "-u",
                    "SDL_VIDEODRIVER",
                    "-u",
                    "SPDLOG_LEVEL",
                    "XDG_DATA_HOME=" + folder.Path("home"),
                    "ASAN_OPTIONS=detect_leaks=0"};
        // Assignments come after the "-u" removals, so a DISPLAY given here takes effect, and
        // before the program, since any word after its name would be its argument.
        words.insert(words.end(), variables.begin(), variables.end());
        words.push_back(program);
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }

    /// A data folder whose embedded server announces an optional update.
    std::string DataWithAnUpdate(const std::string& name) const {
        // A version between 0.1 and 999.0 is still supported but out of date, so the panel can be
        // skipped. Each caller passes its own name, because a skip made in one data folder must
        // not carry over to the next run.
        folder.Put(name + "/server/versions/debug.json", R"({"current": "999.0", "supported": "0.1"})");
        return folder.Path(name);
    }

    static void ExpectFailure(const Words& command, const std::string& message,
                              const std::string& input = {}) {
        SCOPED_TRACE(message);
        ChildProcess program(command, input);
        EXPECT_THAT(program.ExitCode(), testing::AnyOf(1, 2));
        // MatchesRegex must match the whole text, so a second line, a missing newline or a
        // sanitizer's report fails here even if the expected message is present.
        EXPECT_THAT(program.Errors(), testing::MatchesRegex("quoffles(-drive)?: [^\n]+\n"));
        EXPECT_THAT(program.Errors(), HasSubstr(message));
    }

    const std::string game = ProgramPath("quoffles");
    const std::string drive = ProgramPath("quoffles-drive");
};

TEST_F(ProgramsTest, TheWindowShowsWhatTheDriverSeesBeforeAndAfterAClickAndEndsOnASignal) {
    options.launch.size = kSize;
    options.launch.dataDir = DataWithAnUpdate("driven");
    Driver& driver = Launch();
    driver.WaitUntil([&] { return driver.Sees(kWidgetToClick); });
    driver.Wait(2);
    const Bitmap before = driver.Screenshot();
    // Taken before the tap, and used again below to click the real window at the same place.
    const Vec2 point = driver.Find(kWidgetToClick).rect.Center();
    driver.TapAt(point);
    driver.Wait(2);
    const Bitmap after = driver.Screenshot();
    // Relative, so that what moves by itself does not matter.
    const double tolerance = Difference(before, after) / 4;
    // A difference of 40 gives a tolerance of 10: a picture within 10 of one is then at least 30
    // from the other, so no picture can pass for both. A tap that changed almost nothing stops the
    // test here.
    ASSERT_GT(tolerance, 1);

    const VirtualDisplay display(kSize);
    for (const int signal : {SIGTERM, SIGINT}) {
        const Words arguments{"--size", fmt::format("{}x{}", kSize.x, kSize.y), "--data-dir",
                              DataWithAnUpdate(std::to_string(signal))};
        // The audio driver does not exist, so the window must also come up, react and end cleanly
        // without sound.
        ChildProcess window(Command(game, arguments, {display.Variable(), "SDL_AUDIODRIVER=no-such-device"}));
        const auto comesToShow = [&](const Bitmap& picture) {
            // A program that has ended stops the wait early, and the second IsRunning turns that
            // into a failure.
            return Eventually([&] {
                       return !window.IsRunning() || Difference(display.Picture(), picture) < tolerance;
                   }) &&
                   window.IsRunning();
        };
        ASSERT_TRUE(comesToShow(before)) << window.Errors();
        // The same data folder is used while the first window holds it, so this must follow the
        // first picture. The click afterwards shows that the refused start left the running game
        // working.
        ExpectFailure(Command(game, arguments, {display.Variable()}), "already running");
        display.Click(point);
        ASSERT_TRUE(comesToShow(after)) << window.Errors();

        window.Signal(signal);
        // Zero means that the program handled the signal and ended by itself; the signal's default
        // action would have killed it.
        EXPECT_EQ(window.ExitCode(), 0) << window.Errors();
    }
}

TEST_F(ProgramsTest, EachFailureToStartIsOneLineAndAnExitCode) {
    const Words noDisplayNeeded{"SDL_VIDEODRIVER=dummy"};
    ExpectFailure(Command(game, {"--colour"}), "--colour");
    ExpectFailure(Command(game, {"--size", "640"}), "--size");
    ExpectFailure(Command(game, {"--size", "640x99999"}), "--size");
    ExpectFailure(Command(game, {"--data-dir", ""}), "--data-dir");
    ExpectFailure(Command(game, {}), "no display");
    ExpectFailure(Command(game, {}, {"DISPLAY=:64999"}), "Cannot open the display");
    // A folder cannot be created below a regular file. No display is given either, so the data
    // folder's error has to come before the display's.
    ExpectFailure(Command(game, {"--data-dir", folder.Put("file", "") + "/data"}), "Cannot write");
    ExpectFailure(Command(game, {"--data-dir", "/proc/self"}), "Cannot write");
    ExpectFailure(Command(game, {"--config", folder.Path("none.json")}, noDisplayNeeded), "none.json");

    // Held by the test's own process at the default place below XDG_DATA_HOME until the test ends.
    // It comes last because the earlier starts without --data-dir would otherwise meet this lock
    // instead of their own failure.
    const DataFolder taken(folder.Path("home/quoffles"));
    ExpectFailure(Command(game, {}), "already running");
}

TEST_F(ProgramsTest, AMissingOrMalformedShippedFileIsNamedAtTheStart) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::canonical(ProgramPath("../share/quoffles"));
    const fs::path copy = folder.Path("share/quoffles");
    const std::string program = folder.Path("bin/quoffles");
    fs::create_directories(folder.Path("bin"));
    // A real copy, so that the program's own path lies beside the share folder that the test fills
    // step by step.
    fs::copy_file(game, program);

    fs::create_directories(copy);
    // The links add up: with config alone the assets are missed, and with both the start gets as
    // far as the font.
    for (const auto& [lastFolder, missing] : {std::pair("config", "assets"), {"assets", "Comfortaa"}}) {
        fs::create_directory_symlink(shipped / lastFolder, copy / lastFolder);
        ExpectFailure(Command(program, {}), missing);
    }

    fs::create_directory_symlink(shipped / "fonts", copy / "fonts");
    fs::create_directory_symlink(shipped / "built", copy / "built");
    // Copied rather than linked, since writing the broken table through a link would change the
    // shipped file itself.
    fs::copy(shipped / "content", copy / "content", fs::copy_options::recursive);
    // A table that the build does not expand, so the copy of content is what the game reads.
    folder.Put("share/quoffles/content/tables/event_station_settings.json", R"([{"kind": 7}])");
    ExpectFailure(Command(program, {"--mute"}, {"SDL_VIDEODRIVER=dummy"}),
                  "event_station_settings.json, row 1, member kind");
}

TEST_F(ProgramsTest, HelpAndVersionNeedNoDisplayAndLeaveNoFiles) {
    ChildProcess help(Command(game, {"--help"}));
    ChildProcess version(Command(game, {"--version"}));
    EXPECT_EQ(help.ExitCode(), 0);
    EXPECT_THAT(help.Output(), HasSubstr("--fullscreen"));
    EXPECT_EQ(version.ExitCode(), 0);
    const Json buildInfo = Json::Parse(ShippedFiles().Read("config/build_info.json"));
    EXPECT_EQ(version.Output(), "quoffles " + buildInfo["Version"].AsText() + "\n");
    // Both exit codes have been read by now, so neither program can still create the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("home")));
}

TEST_F(ProgramsTest, TheDriveProgramRepeatsARunAndFailsWithItsScript) {
    for (const std::string run : {"one", "two"}) {
        const std::string script = fmt::format("wait 10\ndump\ntap {}\nwait 0.5\nshot {}\n", kWidgetToClick,
                                               folder.Path(run + ".png"));
        // The first run reads the script from its standard input, the second from a file. Seed and
        // size are the same and the data folders separate, so the two pictures must match.
        const std::string file = run == "one" ? "-" : folder.Put("script", script);
        ChildProcess program(
            Command(drive, {"--seed", "5", "--size", "300x400", "--data-dir", DataWithAnUpdate(run), file}),
            script);
        EXPECT_EQ(program.ExitCode(), 0) << program.Errors();
        EXPECT_THAT(program.Output(), HasSubstr(kWidgetToClick));
    }
    // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of both pictures.
    EXPECT_TRUE(ReadDiskFile(folder.Path("one.png")) == ReadDiskFile(folder.Path("two.png")));

    ExpectFailure(Command(drive, {"-"}), "Line 2 (tap Nobody)", "wait 1\ntap Nobody\n");
    ExpectFailure(Command(drive, {folder.Path("no-script")}), "Cannot read the script");
    // A folder exists and may even open like a file, so this covers a failed read as well as a
    // missing path.
    ExpectFailure(Command(drive, {folder.Path()}), "Cannot read the script");
    ExpectFailure(Command(drive, {"--seed", "many", "-"}), "--seed");
    ExpectFailure(Command(drive, {}), "script");
    // The failing scripts above name no data folder, so this also shows that the drive program
    // does not fall back on the default one.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("home"))) << "it played on the player's own save";
}

}  // namespace
}  // namespace quoffles
