/*
 * Saves a picture of the screen during a test, and returns at once when no folder is asked for.
 */
#include "tests/support/screen_shot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/service.h"

namespace quoffles {

void SaveScreenShot(std::string_view name) {
    const char* shots = std::getenv("QUOFFLES_SHOTS");
    if (!shots || !*shots) return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string file = fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), name);
    std::filesystem::create_directories(shots);
    // Names of parameterized suites and tests contain slashes. Left in, they would be read as
    // subfolders, which create_directories has not made.
    std::ofstream out(std::filesystem::path(shots) / ReplaceAll(file, "/", "."), std::ios::binary);
    out << Rasterize(Service<Renderer>().Still()).EncodePng();
}

}  // namespace quoffles
