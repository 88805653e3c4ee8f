#include "platform/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr auto kRetryPause = std::chrono::milliseconds(20);
}  // namespace

std::filesystem::path SaveLock::FileIn(const std::filesystem::path& dataDir) { return dataDir / "settings.db.lock"; }

SaveLock::SaveLock(const std::filesystem::path& dataDir, std::chrono::milliseconds patience) : dataDir_(dataDir) {
  const std::string file = FileIn(dataDir).string();
  // Never through a link: the lock file is ours, private, and where it says.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) {
    Debug::LogWarning("Save lock: cannot open " + file + " (" + std::strerror(errno) +
                      "); playing without the lock");
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      Debug::LogWarning("Save lock: cannot lock " + file + " (" + std::strerror(errno) + "); playing without the lock");
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      inUse_ = true;
      break;
    }
    std::this_thread::sleep_for(kRetryPause);
  }
  if (inUse_) {
    ::close(fd_);
    fd_ = -1;
  }
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

std::string SaveLock::InUseMessage() const {
  return "the save in " + Format::ControlsEscaped(dataDir_.string()) + " is in use by another game; close that game first";
}

}  // namespace platform
