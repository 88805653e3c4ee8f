#include "app/LogTail.h"

#include "platform/Log.h"

namespace app {

LogTail::LogTail() : seen_(platform::Log::Captured().size()) {}

std::vector<std::string> LogTail::TakeNew() {
  std::vector<std::string> all = platform::Log::Captured();
  if (all.size() < seen_) seen_ = 0;
  std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
  seen_ = all.size();
  return fresh;
}

std::vector<std::string> LogTail::Drain() {
  std::vector<std::string> fresh = TakeNew();
  platform::Log::ClearCaptured();
  seen_ = 0;
  return fresh;
}

}  // namespace app
