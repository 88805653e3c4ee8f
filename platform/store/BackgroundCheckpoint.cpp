#include "platform/store/BackgroundCheckpoint.h"

#include <sqlite3.h>

#include <chrono>

#include "platform/core/Log.h"

namespace platform {

namespace {
// A game writing without pause (a long benchmark) would otherwise fold the few pages written
// during the last fold, again and again: each fold's disk syncs slow the disk for the writer.
constexpr auto kLeastGap = std::chrono::milliseconds(250);
}  // namespace

BackgroundCheckpoint::BackgroundCheckpoint(std::string file) : file_(std::move(file)) {}

BackgroundCheckpoint::~BackgroundCheckpoint() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void BackgroundCheckpoint::Request(bool urgent) {
  {
    std::lock_guard lock(mu_);
    if (stop_) return;
    wanted_ = true;
    urgent_ = urgent_ || urgent;
    lastAsk_ = std::chrono::steady_clock::now();
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
}

int BackgroundCheckpoint::Finished() {
  std::lock_guard lock(mu_);
  return finished_;
}

void BackgroundCheckpoint::Loop() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    Debug::LogError("Settings: the log of " + file_ + " cannot be folded into it (" + sqlite3_errmsg(db) +
                    "); it is folded when a scene loads");
    sqlite3_close(db);
    return;
  }
  // The writer's connection closes last and folds what is left; this one never does.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // A connection finds the file's log only once it has read from it.
  sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  std::unique_lock lock(mu_);
  while (true) {
    wake_.wait(lock, [this] { return wanted_ || stop_; });
    while (!stop_ && !urgent_ && std::chrono::steady_clock::now() - lastAsk_ < kQuiet)
      wake_.wait_until(lock, lastAsk_ + kQuiet, [this] { return stop_ || urgent_; });
    if (stop_) break;
    wanted_ = urgent_ = false;
    lock.unlock();
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
      Debug::LogError("Settings: folding the log of " + file_ + " failed (" + sqlite3_errmsg(db) + ")");
    lock.lock();
    ++finished_;
    wake_.wait_for(lock, kLeastGap, [this] { return stop_; });
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace platform
