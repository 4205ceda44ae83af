/*
 * Walks the current call stack and writes each frame as a module file name and an offset.
 */
#include "engine/base/stack_trace.h"

#include <array>
#include <filesystem>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

namespace quoffles {

std::string CurrentStackTrace() {
    // Deeper stacks lose their outermost calls.
    std::array<void*, 24> frames;
    const int count = backtrace(frames.data(), frames.size());

    std::string trace;
    for (void* frame : std::span(frames).first(count)) {
        Dl_info module;
        // Frames that belong to no loaded module are left out, so the trace may have gaps.
        if (!dladdr(frame, &module)) continue;
        // An offset, unlike an address, is the same in every run.
        const auto offset = static_cast<char*>(frame) - static_cast<char*>(module.dli_fbase);
        trace +=
            fmt::format("{}+{:#x}\n", std::filesystem::path(module.dli_fname).filename().string(), offset);
    }
    return trace;
}

}  // namespace quoffles
