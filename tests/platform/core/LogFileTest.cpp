// The log file of a save played for months stays bounded: one previous file and a size cap.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "tests/TempDir.h"

namespace {

namespace Log = platform::Log;

std::uintmax_t Size(const std::filesystem::path& p) {
  std::error_code ec;
  const std::uintmax_t n = std::filesystem::file_size(p, ec);
  return ec ? 0 : n;
}

TEST(LogFile, ALongRunKeepsOneFileAndOnePreviousWithinTheCap) {
  TempDir dir("torvaline-log");
  const std::filesystem::path file = dir / "torvaline.log";
  const std::string line(100, 'x');
  Log::SetFile(file);
  // Ten caps' worth of lines, as years of hub visits would write.
  for (std::uintmax_t written = 0; written < 10 * Log::kFileCap; written += line.size() + 1) platform::Debug::Log(line);
  platform::Debug::Log("the last line");
  Log::SetFile({});
  EXPECT_LE(Size(file), Log::kFileCap + line.size() + 1);
  EXPECT_GT(Size(dir / "torvaline.log.1"), Log::kFileCap / 2);
  EXPECT_LE(Size(dir / "torvaline.log.1"), Log::kFileCap + line.size() + 1);
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2);
  std::ifstream in(file);
  std::string last, l;
  while (std::getline(in, l)) last = l;
  EXPECT_EQ(last, "the last line") << "the newest lines are in the file";
}

TEST(LogFile, AFileGrownPastTheCapBeforeStartsAgainAtTheNextStart) {
  TempDir dir("torvaline-log");
  const std::filesystem::path file = dir / "torvaline.log";
  std::ofstream(file) << std::string(Log::kFileCap + 10, 'o') << "\n";
  std::ofstream(dir / "torvaline.log.1") << "the oldest\n";
  Log::SetFile(file);
  platform::Debug::Log("a new run");
  Log::SetFile({});
  EXPECT_EQ(Size(file), std::string("a new run\n").size());
  EXPECT_EQ(Size(dir / "torvaline.log.1"), Log::kFileCap + 11) << "the previous run's file, the oldest gone";

  // A small one is added to.
  Log::SetFile(file);
  platform::Debug::Log("another");
  Log::SetFile({});
  EXPECT_EQ(Size(file), std::string("a new run\nanother\n").size());
}

}  // namespace
