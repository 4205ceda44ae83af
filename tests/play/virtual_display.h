#pragma once

#include <string>

#include "engine/assets/bitmap.h"
#include "tests/play/child_process.h"

namespace quoffles {

/// An X server of the test's own, without a window manager.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Vec2i size);

    /// "DISPLAY=…", to put in front of a ChildProcess's command.
    const std::string& Variable() const { return m_Variable; }

    /// Clicks at a point counted from the lower left corner.
    void Click(Vec2i point) const;
    Bitmap Picture() const;

private:
    Vec2i m_Size;
    TempFolder m_Memory;
    ChildProcess m_Server;
    std::string m_Variable;
};

}  // namespace quoffles
