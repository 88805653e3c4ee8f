// A writer process is killed (SIGKILL) at random instants while it stores settings; after every
// kill the file must open cleanly, pass a full integrity check and hold every acknowledged write.
//
// The writer is this same test binary, started again with two environment variables: it then
// writes from a static initializer and never reaches the tests.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "tests/TempDir.h"

extern char** environ;

namespace {

constexpr const char* kWriterDb = "TORVALINE_SETTINGS_CRASH_DB";
constexpr const char* kWriterFd = "TORVALINE_SETTINGS_CRASH_FD";

// The text stored with counter value i: it names i, grows with it (wrapping at ~16 KB, so that it
// spans several pages) and holds quotes, SQL and multi-byte characters.
std::string Record(int i) {
  static const char* const kPieces[] = {"\"quoted\" ", "'; DROP TABLE settings; -- ", "\xc3\x9cn\xc5\x91ke \xf0\x9f\x92\xaa ",
                                        "line\n"};
  std::string r = std::to_string(i) + ":";
  const size_t length = 64 + static_cast<size_t>(i) * 97 % 16000;
  for (size_t n = 0; r.size() < length; ++n) r += kPieces[(static_cast<size_t>(i) + n) % 4];
  return r;
}

// Exit codes of a writer that stopped by itself (the parent expects only SIGKILL).
enum WriterExit { kOpenFailed = 3, kWriteFailed = 4, kPipeFailed = 5, kRanTooLong = 6 };

[[noreturn]] void RunWriter(const char* db, int fd) {
  {
    platform::Settings s(db);
    if (!s.OpenReport().empty()) _exit(kOpenFailed);
    int i = s.GetInt("counter");
    // The last writer may have died between its two writes; pair the record with the counter
    // again so that the record always lags the counter by at most one.
    if (i > 0) s.SetString("record", Record(i));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      ++i;
      s.SetInt("counter", i);
      s.SetString("record", Record(i));
      if (s.WriteErrors() > 0) _exit(kWriteFailed);
      const int32_t ack = i;  // both writes have returned
      if (write(fd, &ack, sizeof ack) != sizeof ack) _exit(kPipeFailed);
    }
  }
  _exit(kRanTooLong);
}

[[maybe_unused]] const bool kIsWriter = [] {
  const char* db = std::getenv(kWriterDb);
  const char* fd = std::getenv(kWriterFd);
  if (db && fd) RunWriter(db, std::atoi(fd));
  return false;
}();

std::string SelfPath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

struct Writer {
  pid_t pid = -1;
  int readEnd = -1;
};

Writer StartWriter(const std::string& exe, const std::filesystem::path& db) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  // Everything the child needs is built before fork: after it, only async-signal-safe calls.
  std::vector<std::string> env = {std::string(kWriterDb) + "=" + db.string(),
                                  std::string(kWriterFd) + "=" + std::to_string(fds[1])};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("TORVALINE_SETTINGS_CRASH_")) env.push_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = exe, filter = "--gtest_filter=-*";
  char* argv[] = {arg0.data(), filter.data(), nullptr};

  pid_t pid = fork();
  if (pid == 0) {
    fcntl(fds[1], F_SETFD, 0);  // the write end survives exec
    execve(exe.c_str(), argv, envp.data());
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return {};
  }
  return {pid, fds[0]};
}

// Reads whole acknowledgements until the writer's end closes (or, with `firstOnly`, until one
// arrives). False on timeout.
bool ReadAcks(int fd, std::vector<int32_t>& acks, bool firstOnly) {
  int32_t value = 0;
  size_t have = 0;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20000) <= 0) return false;
    ssize_t n = read(fd, reinterpret_cast<char*>(&value) + have, sizeof value - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return true;  // a write of 4 bytes to a pipe is atomic, so no torn value
    have += static_cast<size_t>(n);
    if (have == sizeof value) {
      acks.push_back(value);
      have = 0;
      if (firstOnly) return true;
    }
  }
}

std::string FullIntegrityCheck(const std::filesystem::path& db) {
  sqlite3* raw = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    else
      result = sqlite3_errmsg(raw);
    sqlite3_finalize(st);
  }
  sqlite3_close(raw);
  return result;
}

TEST(SettingsCrashTest, AKilledWriterNeverLosesNorCorruptsAnAcknowledgedWrite) {
  constexpr int kKills = 240;
  TempDir dir("torvaline-settings-crash");
  const std::filesystem::path db = dir / "settings.db";
  const std::string exe = SelfPath();
  ASSERT_FALSE(exe.empty());
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> afterAckUs(0, 8000), afterStartUs(0, 40000), mode(0, 7);

  const auto started = std::chrono::steady_clock::now();
  int32_t lastAck = 0;
  int killsWhileWriting = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    Writer w = StartWriter(exe, db);
    ASSERT_GT(w.pid, 0);
    std::vector<int32_t> acks;
    // Mostly kill once it writes; now and then at any instant from its start (opening, recovery).
    if (mode(rng) != 0) {
      ASSERT_TRUE(ReadAcks(w.readEnd, acks, true)) << "the writer never wrote";
      std::this_thread::sleep_for(std::chrono::microseconds(afterAckUs(rng)));
      ++killsWhileWriting;
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(afterStartUs(rng)));
    }
    ::kill(w.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(w.pid, &status, 0), w.pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself with exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_TRUE(ReadAcks(w.readEnd, acks, false));
    close(w.readEnd);
    for (int32_t a : acks) {
      ASSERT_EQ(a, lastAck + 1) << "acknowledgements come one by one";
      lastAck = a;
    }

    platform::Log::ClearCaptured();
    {
      platform::Settings s(db);
      ASSERT_EQ(s.OpenReport(), "");
      const int counter = s.GetInt("counter");
      // At most the one write in flight when the kill came is there beyond the last acknowledged.
      ASSERT_TRUE(counter == lastAck || counter == lastAck + 1) << counter << " after ack " << lastAck;
      if (!s.HasKey("record")) {
        ASSERT_LE(counter, 1);
      } else {
        const std::string record = s.GetString("record");
        const int recordOf = std::atoi(record.c_str());
        ASSERT_TRUE(recordOf == counter || recordOf == counter - 1) << recordOf << " with counter " << counter;
        ASSERT_TRUE(record == Record(recordOf)) << "the record of " << recordOf << " is damaged";
      }
      lastAck = counter;  // the next writer continues from what is stored
    }
    ASSERT_EQ(platform::Log::CountCaptured("Settings"), 0);
    ASSERT_EQ(FullIntegrityCheck(db), "ok");
  }
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with("settings.db.corrupt")) << e.path();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "settings crash test: " << kKills << " kills (" << killsWhileWriting << " while writing), "
            << lastAck << " acknowledged write pairs, " << seconds << " s\n";
  EXPECT_GT(lastAck, kKills);  // the kills landed among real writes, not only at start-up
}

}  // namespace
