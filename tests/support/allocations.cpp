#include "tests/support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t t_Allocations = 0;

}  // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer keeps its own operator new, with its checks, and calls this for each block.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/) {
    ++t_Allocations;
}

#else

// The library's other unaligned forms of new and delete end up in these.
void* operator new(std::size_t size) {
    ++t_Allocations;
    if (void* block = std::malloc(size > 0 ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

#endif

namespace quoffles {

std::int64_t CountAllocations(const std::function<void()>& work) {
    const std::int64_t before = t_Allocations;
    work();
    return t_Allocations - before;
}

}  // namespace quoffles
