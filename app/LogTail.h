#pragma once
// What is new since the last look in the run's logs: the debug log's captured lines (capture must
// be on, platform::Log::SetCapture; a capture cleared by someone else restarts the tail at its
// top) and the audible plays of the engine's audio play log.
#include <cstddef>
#include <string>
#include <vector>

namespace app {

class LogTail {
 public:
  // Lines captured before now are not new, unless `fromStart` (then the whole capture is).
  explicit LogTail(bool fromStart = false);
  std::vector<std::string> TakeNew();
  // TakeNew, then empties the capture so a long run does not grow it (for the process's owner).
  std::vector<std::string> Drain();

 private:
  size_t seen_ = 0;
};

class SoundTail {
 public:
  // Names of the clips heard (not muted, some volume) since the last call, oldest first.
  std::vector<std::string> TakeNewAudible();

 private:
  // Plays of one frame share a time, so the count already seen at the latest time tells the new
  // ones apart even after the play log drops its oldest entries.
  double latest_ = -1;
  int seenAtLatest_ = 0;
};

}  // namespace app
