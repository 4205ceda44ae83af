/*
 * Keeps at most one game running for a test. Launching first ends the game before it, and both
 * that and the fixture's destruction close the driver and fail the test for uncaught exceptions
 * still held there.
 */
#include "tests/driver/play_test.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "app/quoffles_game.h"
#include "engine/base/text.h"

namespace quoffles {

PlayTest::PlayTest() {
    options.launch.dataDir = folder.Path("data");
}

PlayTest::~PlayTest() {
    EndGame();
}

Driver& PlayTest::Launch() {
    return Launch(QuofflesGame());
}

Driver& PlayTest::Launch(Game game) {
    EndGame();
    return m_Driver.emplace(std::move(game), options);
}

void PlayTest::Shot(const std::string& name) {
    const char* shots = std::getenv("QUOFFLES_SHOTS");
    if (!shots || !*shots) return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterised tests hold slashes that would act as folders: "A/B.C/0.end.png" is
    // saved as "A.B.C.0.end.png".
    const std::string file = fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), name);
    std::filesystem::create_directories(shots);
    GetDriver().SaveScreenshot(std::filesystem::path(shots) / ReplaceAll(file, "/", "."));
}

void PlayTest::EndGame() {
    if (!m_Driver) return;
    m_Driver->Close();
    EXPECT_THAT(m_Driver->TakeUncaught(), testing::IsEmpty()) << "uncaught exceptions";
    m_Driver.reset();
}

}  // namespace quoffles
