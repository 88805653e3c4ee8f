#include "app/TerminalStatus.h"

namespace app {

namespace {
double SecondsFor(TerminalStatus::Importance i) {
  switch (i) {
    case TerminalStatus::Importance::Sound: return 2;
    case TerminalStatus::Importance::Notice: return 6;
    case TerminalStatus::Importance::Player: return 3;
    case TerminalStatus::Importance::Warning: return 12;
  }
  return 3;
}
constexpr const char* kJoin = " | ";
// Messages added to one another stop growing past a line's worth.
constexpr size_t kMaxLength = 400;
// "mmm:ss", right-aligned.
constexpr size_t kStampColumns = 6;
}  // namespace

void TerminalStatus::Say(const std::string& text, Importance importance, double now, double gameTime) {
  if (text.empty()) return;
  history_.push_back({gameTime, text});
  if (history_.size() > kHistory) history_.pop_front();
  const bool showing = now < until_;
  if (showing && importance < importance_) {
    if (text_.size() < kMaxLength) text_ += kJoin + text;
    return;
  }
  text_ = text;
  importance_ = importance;
  until_ = now + SecondsFor(importance);
}

std::string TerminalStatus::Showing(double now) const { return now < until_ ? text_ : std::string(); }

std::vector<std::string> TerminalStatus::HistoryLines() const {
  std::vector<std::string> lines;
  for (const Said& s : history_) {
    const long seconds = static_cast<long>(s.gameTime);
    const std::string sec = std::to_string(seconds % 60);
    std::string stamp = std::to_string(seconds / 60) + ":" + (sec.size() < 2 ? "0" : "") + sec;
    if (stamp.size() < kStampColumns) stamp.insert(0, kStampColumns - stamp.size(), ' ');
    lines.push_back(stamp + "  " + s.text);
  }
  return lines;
}

void TerminalStatus::Remember(const std::vector<std::string>& logLines) {
  for (const std::string& l : logLines) {
    log_.push_back(l);
    // Trimming after each line drops the oldest first.
    if (log_.size() > kLogLines) log_.pop_front();
  }
}

}  // namespace app
