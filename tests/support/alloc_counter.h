#pragma once
// Counts heap allocations of the whole binary: a test or benchmark binary that links
// alloc_counter.cpp has every form of the global operator new replaced to count.
#include <cstdint>

namespace testsupport {
uint64_t allocations();
}  // namespace testsupport
