#pragma once
// What the fuzz targets share: the input as text, a check that stops the run with a message (the
// fuzzer keeps the input that failed), a quiet game engine that lives for the whole run, and the
// round trip every stored record must survive.
//
// Each target is a libFuzzer entry point, LLVMFuzzerTestOneInput; build them with
// `scripts/fuzz` (clang only); the README's reliability section says how CI and longer runs use them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {
class Engine;
}
namespace torvaline {
class MenuController;
}

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run when `holds` is false: the fuzzer reports a crash and keeps the input.
inline void Check(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

// Removes `folder` (a scratch folder of the run) when the process exits.
void RemoveAtExit(const std::filesystem::path& folder);

// The run's engine: settings in memory, the game's scenes registered, the log not kept.
platform::Engine& Engine();

// The hub of the run's engine, loaded once from a fresh save and walked through its loading.
torvaline::MenuController& Hub();

// The input's first byte picks one of `count` kinds; the rest is the text.
inline size_t Pick(std::string_view& text, size_t count) {
  if (text.empty()) return 0;
  const size_t k = static_cast<unsigned char>(text[0]) % count;
  text.remove_prefix(1);
  return k;
}

// A record read from stored text must write back as text that reads to the same record: the
// written text of `record`, read into a fresh T, writes again as the same text.
template <class T>
void CheckRoundTrip(const T& record, int indent, const char* what) {
  const std::string written = platform::ToJsonText(record, indent);
  T again{};
  Check(platform::FromJsonText(written, again), std::string(what) + ": the written record does not read back");
  Check(platform::ToJsonText(again, indent) == written,
        std::string(what) + ": the record read back differs:\n" + written + "\n" + platform::ToJsonText(again, indent));
}

}  // namespace fuzz
