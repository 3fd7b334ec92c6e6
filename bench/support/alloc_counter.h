#pragma once
// Counts heap allocations of the whole process. The benchmark binary that includes
// alloc_counter.cpp replaces the global operator new to do the counting.
#include <atomic>
#include <cstdint>

namespace benchsupport {
extern std::atomic<uint64_t> g_allocations;
inline uint64_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace benchsupport
