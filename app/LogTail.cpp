/*
 * Returns only what was added to the log capture and the audio play log since the last look, by
 * remembering a position in the first and a time with a count in the second.
 */
#include "app/LogTail.h"

#include "platform/media/Audio.h"
#include "platform/core/Log.h"

namespace app {

LogTail::LogTail(bool fromStart) : seen_(fromStart ? 0 : platform::Log::Captured().size()) {}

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

std::vector<std::string> SoundTail::TakeNewAudible() {
  const std::vector<platform::AudioPlay>& plays = platform::AudioSource::PlayLog();
  std::vector<std::string> heard;
  if (plays.empty()) return heard;
  int atLatest = 0;
  for (const platform::AudioPlay& p : plays) {
    // With latest_ 2.0 and seenAtLatest_ 1, plays at 1.5, 2.0 and 2.0 lose the first two, and only
    // the last is new.
    if (p.time < latest_ || (p.time == latest_ && atLatest++ < seenAtLatest_)) continue;
    if (p.Audible()) heard.push_back(p.clip);
  }
  latest_ = plays.back().time;
  seenAtLatest_ = 0;
  for (const platform::AudioPlay& p : plays) seenAtLatest_ += p.time == latest_ ? 1 : 0;
  return heard;
}

}  // namespace app
