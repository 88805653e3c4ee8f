#pragma once
// One game per save: an advisory lock on a lock file beside the store ("settings.db.lock"),
// taken before the store opens and held for the whole run. A second game, or a `prefs` command
// that would write, finds it held and refuses before it changes anything. The kernel drops the
// lock when its process ends, however it ends, so a killed game never blocks the next start; the
// file itself stays (removing it would race a game that is starting).
#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

class SaveLock {
 public:
  // A `prefs set` holds the lock for one write: a game or command starting at that instant
  // waits this long before it counts the save as in use.
  static constexpr std::chrono::milliseconds kPatience{300};

  // Takes the lock on `dataDir`'s store. A folder where the lock file can be neither made nor
  // opened (a read-only or missing folder, a --data-dir that is a file) holds no lock: the store
  // there cannot be written either, and says so itself.
  explicit SaveLock(const std::filesystem::path& dataDir, std::chrono::milliseconds patience = kPatience);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // True when another process holds the lock.
  bool InUse() const { return inUse_; }
  // What to tell the player when InUse(): names the folder.
  std::string InUseMessage() const;

  static std::filesystem::path FileIn(const std::filesystem::path& dataDir);

 private:
  std::filesystem::path dataDir_;
  int fd_ = -1;
  bool inUse_ = false;
};

}  // namespace platform
