#pragma once

#include <string_view>

namespace quoffles {

/// When QUOFFLES_SHOTS names a folder, saves the screen as it stands into it, as
/// "<suite>.<test>.<name>.png". Runs no frame: a test that wants the latest layout runs one first.
void SaveScreenShot(std::string_view name);

}  // namespace quoffles
