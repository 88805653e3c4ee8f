// One stored-settings write on a real file (WAL, one committed transaction per write).
// Target: <= 0.2 ms per write.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/store/Settings.h"
#include "tests/TempDir.h"

namespace {

// About the size and look of the save record the game stores under one key.
std::string SaveRecordText() {
  std::string r = "{\"version\":3,\"name\":\"Kov\\u00e1cs \\\"Oak\\\" Bence\",\"coins\":120450,\"xp\":[";
  for (int i = 0; r.size() < 2000; ++i) r += std::to_string(i * 37 % 1000) + ".25,";
  r.back() = ']';
  return r + "}";
}

void BM_SettingsSetString2KB(benchmark::State& state) {
  TempDir dir("torvaline-bench-settings");
  platform::Settings s(dir / "settings.db");
  std::string record = SaveRecordText();
  int n = 0;
  for (auto _ : state) {
    record[20] = static_cast<char>('a' + n++ % 26);  // each save differs from the last
    s.SetString("save", record);
  }
  if (s.WriteErrors() > 0) state.SkipWithError("writes did not reach the file");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
  state.counters["record_bytes"] = static_cast<double>(record.size());
}
BENCHMARK(BM_SettingsSetString2KB)->Unit(benchmark::kMicrosecond);

void BM_SettingsSetInt(benchmark::State& state) {
  TempDir dir("torvaline-bench-settings");
  platform::Settings s(dir / "settings.db");
  int n = 0;
  for (auto _ : state) s.SetInt("coins", n++);
  if (s.WriteErrors() > 0) state.SkipWithError("writes did not reach the file");
}
BENCHMARK(BM_SettingsSetInt)->Unit(benchmark::kMicrosecond);

// Reads come from memory; this is what a per-frame read costs.
void BM_SettingsGetInt(benchmark::State& state) {
  platform::Settings s({});
  s.SetInt("coins", 5);
  for (auto _ : state) benchmark::DoNotOptimize(s.GetInt("coins"));
}
BENCHMARK(BM_SettingsGetInt);

}  // namespace
