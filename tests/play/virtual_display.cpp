#include "tests/play/virtual_display.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/platform/disk_files.h"

namespace quoffles {

VirtualDisplay::VirtualDisplay(Vec2i size)
    : m_Size(size),
      m_Server({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", m_Memory.Path(), "-screen", "0",
                fmt::format("{}x{}x24", size.x, size.y)}) {
    // It picks a free display, and prints the number once it is ready.
    Eventually([this] { return m_Server.Output().ends_with('\n') || !m_Server.IsRunning(); });
    if (m_Server.Output().empty()) throw std::runtime_error("Xvfb does not start: " + m_Server.Errors());
    m_Variable = fmt::format("DISPLAY=:{}", Trim(m_Server.Output()));
}

void VirtualDisplay::Click(Vec2i point) const {
    ChildProcess xdotool({m_Variable, "xdotool", "mousemove", std::to_string(point.x),
                          std::to_string(m_Size.y - 1 - point.y), "click", "1"});
    if (xdotool.ExitCode() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Errors());
}

Bitmap VirtualDisplay::Picture() const {
    // The server keeps its screen in this file, which ends with the pixels: blue, green, red and a spare.
    const Bytes file = ReadDiskFile(m_Memory.Path("Xvfb_screen0"));
    const std::size_t count = static_cast<std::size_t>(m_Size.x) * static_cast<std::size_t>(m_Size.y);
    ByteReader pixels(ByteView(file).substr(file.size() - 4 * count));
    Bitmap picture(m_Size);
    for (Pixel& pixel : std::span(picture.Data(), count)) {
        pixel.b = pixels.Read<std::uint8_t>();
        pixel.g = pixels.Read<std::uint8_t>();
        pixel.r = pixels.Read<std::uint8_t>();
        pixel.a = pixels.Read<std::uint8_t>() | 0xff;
    }
    return picture;
}

}  // namespace quoffles
