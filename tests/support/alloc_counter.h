#pragma once
// Counts heap allocations: a test or benchmark binary that links alloc_counter.cpp has
// every form of the global operator new replaced to count them, on each thread apart.
#include <cstdint>

namespace testsupport {
uint64_t allocations();  // made by the calling thread so far
}  // namespace testsupport
