#pragma once
// Folds a database's write-ahead log into its file on a thread of its own, over a connection of
// its own, so that the writer never waits on the checkpoint's disk syncs. A passive checkpoint
// takes no lock a writer needs: writes go on while it runs, and the log starts over at the first
// commit after it has copied everything.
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

  // Asks for a checkpoint and returns at once; asks made while one runs bring one more.
  void Request();
  // How many checkpoints have ended (tests wait on it).
  int Finished();

 private:
  void Loop();

  const std::string file_;
  std::mutex mu_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool stop_ = false;
  int finished_ = 0;
  std::thread thread_;  // started by the first request
};

}  // namespace platform
