#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "tests/driver/driver.h"
#include "tests/support/temp_folder.h"

namespace quoffles {

/// A test that plays a game on a data folder of its own. An uncaught exception fails it, unless the test
/// collects that with Driver::TakeUncaught. The fixture is an Object, so it can own connections.
class PlayTest : public testing::Test, public Object {
protected:
    PlayTest();
    ~PlayTest() override;

    /// Change `options` first if need be. Without a `game` it launches the real one.
    Driver& Launch();
    Driver& Launch(Game game);
    /// Throws before Launch.
    Driver& GetDriver() { return m_Driver.value(); }

    /// When QUOFFLES_SHOTS names a folder, saves the screen there as <suite>.<test>.<name>.png.
    void Shot(const std::string& name);

    const TempFolder folder;
    DriveOptions options;

private:
    void EndGame();

    std::optional<Driver> m_Driver;
};

}  // namespace quoffles
