#include "app/CareerHands.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/PlayerHands.h"
#include "platform/core/Format.h"

namespace app {

namespace {
namespace Format = platform::Format;

constexpr size_t kTrailLength = 40;
// The human pace: a second to take in a row of moves, then 0.3 s a key; a menu tap after a
// moment's look, a talk's bubble after reading it.
constexpr CarePaceTimes kHuman{1.0, 0.3, 0.8, 1.5};
// The fast pace: a move as soon as it shows, a menu tap as soon as it can be pressed.
constexpr CarePaceTimes kFast{0, 0, 0.1, 0.1};
constexpr int kMaxRow = 64;  // moves of one row at most, hints being read between
constexpr int kWatchFrames = 600, kLookEvery = 15;
// What a gesture itself takes of the simulated clock (platform/ui/Gestures.h).
constexpr double kTapTakes = 3.0 / 60, kSwipeTakes = 0.1;

std::string Quoted(std::string_view label) { return Format::ControlsEscaped("\"" + std::string(label) + "\""); }
}  // namespace

CarePaceTimes CarePaceTimes::Of(CarePace pace) { return pace == CarePace::Human ? kHuman : kFast; }

CareerHands::CareerHands(HeadlessGame& game, CarePace pace, int trace)
    : game_(game), pace_(CarePaceTimes::Of(pace)), trace_(trace) {}

void CareerHands::Note(std::string line) {
  const bool wait = line.starts_with("wait ");
  if (trace_ > 1 || (trace_ == 1 && !wait)) std::fprintf(stderr, "%9.2f %s\n", Now(), line.c_str());
  if (wait && !trail_.empty() && trail_.back().starts_with("wait ")) {
    pendingWait_ += std::stod(line.substr(5));
    trail_.back() = "wait " + Format::General(static_cast<float>(pendingWait_));
    return;
  }
  pendingWait_ = wait ? std::stod(line.substr(5)) : 0;
  trail_.push_back(std::move(line));
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

void CareerHands::Pass(double seconds) {
  if (seconds <= 0) return;
  Note("wait " + Format::General(static_cast<float>(seconds)));
  engine().Advance(seconds, HeadlessGame::kFrame);
}

bool CareerHands::Tap(const platform::ScreenItem& control, double after) {
  Note("tap " + Quoted(control.TapName()));
  const HandResult r = PressLabel(engine(), control.TapName());
  if (!r.ok) {
    if (refused_.empty()) refused_ = "a control described as pressable refused the tap: " + r.why;
    return false;
  }
  lastPress_ = Now();
  Pass(after < 0 ? pace_.tap : after);
  return true;
}

bool CareerHands::TapIf(const CareerView& view, std::string_view label, double after) {
  const platform::ScreenItem* c = view.Pressable(label);
  return c && Tap(*c, after);
}

void CareerHands::Move(const ScriptCommand& move) {
  double took = kSwipeTakes;
  if (move.verb == ScriptVerb::Touch) {
    Note(std::string("touch ") + ScriptSideName(move.side));
    TapHalf(engine(), move.side);
    took = kTapTakes;
  } else {
    Note(std::string("swipe ") + ScriptSideName(move.side) + " " + ScriptDirectionName(move.direction));
    SwipeHalf(engine(), move.side, move.direction);
  }
  lastPress_ = Now();
  Pass(std::max(pace_.key - took, static_cast<double>(HeadlessGame::kFrame)));
}

bool CareerHands::FollowHints() {
  std::optional<ScriptCommand> m = hints_.HintedMove(engine());
  if (!m) return false;
  if (pace_.react > 0) {
    Pass(pace_.react);
    m = hints_.HintedMove(engine());
  }
  for (int guard = 0; m && guard < kMaxRow; ++guard) {
    Move(*m);
    m = hints_.HintedMove(engine());
  }
  // The next row shows within a frame at either pace; the lift before it takes a few seconds.
  for (int i = 0; i < kWatchFrames && !hints_.HintedMove(engine()); ++i) {
    Pass(HeadlessGame::kFrame);
    if (i % kLookEvery == kLookEvery - 1 && !hints_.HintedMove(engine()) && !MoveGameGoesOn()) break;
  }
  return true;
}

bool CareerHands::MoveGameGoesOn() {
  const CareerView v = CareerView::Of(engine());
  return !v.Tiles().empty() || v.scene == "Stage";
}

void CareerHands::Type(const std::string& text) {
  Note("type " + Format::ControlsEscaped(text));
  TypeIntoField(engine(), text);
  lastPress_ = Now();
  Pass(pace_.tap);
}

void CareerHands::Pressed(const std::string& what) {
  Note("# " + what);
  lastPress_ = Now();
}

}  // namespace app
