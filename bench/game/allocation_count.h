#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quoffles::bench {

/// How many times this thread has called operator new since it began. Counted by the bench's own
/// operator new, so that a frame can be checked for heap allocations.
std::uint64_t AllocationsOnThisThread();

/// While `traces` is set, each allocation of this thread adds the stack trace that led to it: for finding
/// where a frame allocates.
void TraceAllocations(std::vector<std::string>* traces);

}  // namespace quoffles::bench
