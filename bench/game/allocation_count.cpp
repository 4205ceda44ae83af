/*
 * Replaces the global operators new and delete, so that each allocation made through new is
 * counted on its thread and, while a list is set, leaves a stack trace there. The plain, array and
 * nothrow forms meet in Allocate and the aligned ones in AllocateAligned; all the deletes end in
 * free, which takes back memory from either.
 */
#include "bench/game/allocation_count.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "engine/base/stack_trace.h"

// Every operator new of the program comes through here. The memory itself is malloc's, so that the heap
// figures of mallinfo2 stay whole.

namespace quoffles::bench {
namespace {

// Each thread has its own count and list, so neither needs a lock.
thread_local std::uint64_t t_Allocations = 0;
thread_local std::vector<std::string>* t_Traces = nullptr;

void Trace() {
    if (!t_Traces) return;
    // Taking and storing a trace may allocate too. With the list set aside, such a nested call
    // returns at once instead of recursing without end, though it still adds to the count.
    std::vector<std::string>* traces = std::exchange(t_Traces, nullptr);
    traces->push_back(CurrentStackTrace());
    t_Traces = traces;
}

void* Allocate(std::size_t size) {
    ++t_Allocations;
    Trace();
    // malloc may answer a size of 0 with null, which the next line would take for a failure.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++t_Allocations;
    Trace();
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 128.
    void* memory = std::aligned_alloc(align, (size + align - 1) / align * align);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

std::uint64_t AllocationsOnThisThread() {
    return t_Allocations;
}

// Only the pointer is kept, so the list must live until tracing is ended with null on the same
// thread.
void TraceAllocations(std::vector<std::string>* traces) {
    t_Traces = traces;
}

}  // namespace quoffles::bench

using quoffles::bench::Allocate;
using quoffles::bench::AllocateAligned;

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Reports a failure as null, since an exception leaving a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
