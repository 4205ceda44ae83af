/*
 * Checks the simulated device, whose clocks advance with the frames, and the desktop one, which
 * asks the system and its environment. Both keep their id in the files they are given, so a second
 * device over the same files is the same device. Changes to the environment last for one scope,
 * since the whole process shares it.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/platform/desktop_device.h"
#include "engine/platform/disk_files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace quoffles {
namespace {

using testing::SizeIs;
using DeviceTest = EngineTest;

// Sets an environment variable and puts the former state back at the end of the scope. A variable
// that was not set is unset again and not left empty. The name is kept as a pointer, so it must
// outlive the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { m_Old ? setenv(m_Name, m_Old->c_str(), 1) : unsetenv(m_Name); }

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST_F(DeviceTest, SimulatedClocksFollowTheFramesWithoutDrift) {
    const std::int64_t boot = m_Device.BootTime();
    RunSeconds(100);
    Relaunch([this] { m_Device.Skip(50); });
    RunSeconds(1);
    // 100 seconds of frames, 50 skipped between the launches and 1 more make 151, exact to the
    // millisecond.
    EXPECT_EQ(m_Device.UptimeMilliseconds(), (SimulatedDevice::kFirstUptimeSeconds + 151) * 1000);
    EXPECT_EQ(m_Device.WallClock().milliseconds, SimulatedDevice::kFirstWallClock.milliseconds + 151'000);
    EXPECT_EQ(m_Device.BootTime(), boot);

    // Only the wall clock moves, by 5000 ms, and as the uptime stays, the boot time moves back 5
    // seconds with it.
    m_Device.SetWallClock({m_Device.WallClock().milliseconds - 5000});
    EXPECT_EQ(m_Device.BootTime(), boot - 5);
    m_Device.Reboot();
    EXPECT_EQ(m_Device.UptimeMilliseconds(), 0);
    EXPECT_EQ(m_Device.BootTime(), m_Device.WallClock().UnixSeconds());
}

TEST_F(DeviceTest, ASimulatedDeviceGoesOnFromTheLastRun) {
    {
        // This one is gone before `second` is made, so the id can reach `second` only through the
        // files.
        SimulatedDevice first;
        first.id = "one";
        first.KeepIn(m_Files);
        first.FollowFrames();
        RunSeconds(2);
    }
    SimulatedDevice second;
    second.KeepIn(m_Files);
    EXPECT_EQ(second.Id(), "one");
    EXPECT_EQ(second.WallClock(), m_Device.WallClock());
    EXPECT_EQ(second.UptimeMilliseconds(), m_Device.UptimeMilliseconds());
}

TEST_F(DeviceTest, TheDesktopHasAnIdForEachDataFolderAndASteadyBootTime) {
    const DesktopDevice device(m_Files);
    MemoryFiles otherFolder;
    EXPECT_EQ(device.Id(), DesktopDevice(m_Files).Id());
    EXPECT_NE(device.Id(), DesktopDevice(otherFolder).Id());

    const std::int64_t boot = device.BootTime();
    const std::int64_t upSeconds = device.UptimeMilliseconds() / 1000;
    // The uptime is cut to whole seconds and the clocks are read at different moments, hence the
    // leeway of 2.
    EXPECT_NEAR(boot, device.WallClock().UnixSeconds() - upSeconds, 2);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(device.BootTime(), boot);
}

TEST_F(DeviceTest, TheDesktopKnowsItsLanguageAndSummerTime) {
    const DesktopDevice device(m_Files);
    // GNU gettext ranks LANGUAGE above LC_ALL, so a value from the host must not leak into the
    // cases below.
    const ScopedVariable preferred("LANGUAGE", "");
    for (const auto& [locale, language] : {std::pair{"ru_RU.UTF-8", "ru"}, {"de", "de"}, {"C.UTF-8", ""}}) {
        const ScopedVariable all("LC_ALL", locale);
        EXPECT_EQ(device.Language(), language);
    }

    // Summer time starts at 2:00 on the last Sunday of March, which is the 31st in 2024. The cases
    // lie on either side of the missing hour: 1:30 is still at +01:00, 3:30 already at +02:00.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    for (const auto& [hour, text] :
         {std::pair{1, "2024-03-31T01:30:00.000+01:00"}, {3, "2024-03-31T03:30:00.000+02:00"}}) {
        EXPECT_EQ(device.LocalTime(device.FromLocalTime({2024, 3, 31, hour, 30})).ToIso8601(), text);
    }
}

TEST_F(DeviceTest, TheDesktopOpensWebAddressesOnlyAndWithoutAShell) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const std::string opener =
        folder.Put("xdg-open", "#!/bin/sh\nprintf %s \"$1\" >\"$0.new\"; /bin/mv \"$0.new\" \"$0.url\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    const ScopedVariable path("PATH", folder.Path());

    DesktopDevice device(m_Files);
    device.OpenUrl("file:///bin/sh");
    device.OpenUrl("--help");
    EXPECT_THAT(TakeLog(LogType::Warning), SizeIs(2));

    // A shell would run the part in $( ) and split the rest at the space and the semicolon; it
    // must arrive whole as one argument.
    const std::string url = "https://example.org/?a=$(id) b;'c'";
    device.OpenUrl(url);
    // The opener is a process of its own, so this waits for its file, for 30 seconds at the
    // longest.
    for (int i = 0; i < 3000 && !fs::exists(opener + ".url"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadDiskFile(opener + ".url"), url);
}

}  // namespace
}  // namespace quoffles
