#pragma once
// Counts heap allocations of the whole test binary (alloc_counter.cpp replaces the
// global operator new).
#include <cstdint>

namespace backendtest {
uint64_t allocations();
}  // namespace backendtest
