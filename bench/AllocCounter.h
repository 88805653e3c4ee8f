#pragma once
// Counts heap allocations made by the benchmark binary (global operator new is replaced in
// AllocCounter.cpp), so a benchmark can report how many one frame makes.
#include <cstdint>

namespace bench {
int64_t AllocationCount();
}
