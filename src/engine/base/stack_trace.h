#pragma once

#include <string>

namespace quoffles {

/// The calls that led here, innermost first, one a line as "program+0xoffset". addr2line names them.
std::string CurrentStackTrace();

}  // namespace quoffles
