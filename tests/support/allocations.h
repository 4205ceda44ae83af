#pragma once

#include <cstdint>
#include <functional>

namespace quoffles {

/// How often `work` takes memory from the heap on this thread.
std::int64_t CountAllocations(const std::function<void()>& work);

}  // namespace quoffles
