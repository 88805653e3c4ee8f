#pragma once
// Counts heap allocations made by the benchmark binary: malloc, calloc, realloc and the aligned
// forms are replaced in AllocCounter.cpp, so C++ new, SQLite and the C library all count. A
// benchmark reports how many one frame or one write makes.
#include <cstdint>

namespace bench {
int64_t AllocationCount();
}
