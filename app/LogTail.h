#pragma once
// Reads the debug log's captured lines that are new since the last read. Capture must be on
// (platform::Log::SetCapture); a capture cleared by someone else restarts the tail at its top.
#include <cstddef>
#include <string>
#include <vector>

namespace app {

class LogTail {
 public:
  LogTail();  // lines captured before now are not new
  std::vector<std::string> TakeNew();
  // TakeNew, then empties the capture so a long run does not grow it (for the process's owner).
  std::vector<std::string> Drain();

 private:
  size_t seen_ = 0;
};

}  // namespace app
