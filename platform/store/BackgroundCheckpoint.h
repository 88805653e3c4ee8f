#pragma once
// Folds a database's write-ahead log into its file on a thread of its own, over a connection of
// its own, so that the writer never waits on the checkpoint's disk syncs. A passive checkpoint
// takes no lock a writer needs: writes go on while it runs, and the log starts over at the first
// commit after it has copied everything. It waits for a pause in the writes (its disk syncs would
// slow a burst of them down), unless the log has grown too long to wait.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class BackgroundCheckpoint {
 public:
  explicit BackgroundCheckpoint(std::string file);
  // Waits for a checkpoint that is running.
  ~BackgroundCheckpoint();
  BackgroundCheckpoint(const BackgroundCheckpoint&) = delete;
  BackgroundCheckpoint& operator=(const BackgroundCheckpoint&) = delete;

  // The writer's pause a checkpoint waits for.
  static constexpr std::chrono::milliseconds kQuiet{50};

  // Asks for a checkpoint and returns at once; asks made while one runs bring one more. Each ask
  // marks a write; an `urgent` one does not wait for a pause.
  void Request(bool urgent);
  // How many checkpoints have ended (tests wait on it).
  int Finished();

 private:
  void Loop();

  const std::string file_;
  std::mutex mu_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool urgent_ = false;
  std::chrono::steady_clock::time_point lastAsk_;
  bool stop_ = false;
  int finished_ = 0;
  std::thread thread_;  // started by the first request
};

}  // namespace platform
