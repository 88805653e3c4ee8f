#pragma once
// Lookups by name and walks over the scene tree, counted. A steady frame makes none: what a frame
// needs again is found once and kept (a handle, a TreeCache, an AnimatorId), and the scene tests
// check that a run of steady frames leaves the count where it was. The count only grows; `last`
// says which kind of lookup was the latest (a fixed text) and `of` what it looked for (a
// component type's name, or empty), so a test can name the offender.
#include <cstdint>

namespace platform {

struct LookupCount {
  uint64_t count = 0;
  const char* last = "";
  const char* of = "";
};

// Per thread: an engine and all it runs live on one.
inline thread_local LookupCount lookups;

inline void CountLookup(const char* kind, const char* of = "") {
  ++lookups.count;
  lookups.last = kind;
  lookups.of = of;
}

}  // namespace platform
