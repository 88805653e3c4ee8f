#include "app/RandomPlayer.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <random>
#include <sstream>
#include <system_error>

#include "app/FaultWatch.h"
#include "app/HeadlessGame.h"
#include "app/PlayerHands.h"
#include "app/PlayerText.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Settings.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenModel.h"

namespace app {

namespace {
using platform::ScreenItem;
using platform::ScreenItemKind;
using platform::ScreenModel;

constexpr float kFrame = HeadlessGame::kFrame;
constexpr size_t kTrailLength = 40;
constexpr int kSliderTouchId = 7;
// A person takes a moment between two actions.
constexpr double kMinPause = 0.05, kMaxPause = 0.6;
constexpr double kMaxShortWait = 3, kMinLongWait = 20, kMaxLongWait = 400;

// What a person may do next; the weights are relative and apply only when the action is possible.
enum class Act { Type, FollowHint, Press, Back, Swipe, TouchHalf, TapAnywhere, Wait, LongWait, Restart };
struct Weighted {
  Act act;
  double weight;
};

// The move the screen asks for: the hint the workout, the stage and the pose games show ("LEFT:
// TAP", "RIGHT: SWIPE UP"), else the first move tile still showing its move (a tile whose move
// is hidden, "MoveLeftQ", names only its half).
struct Hint {
  ScriptSide side;
  std::optional<ScriptDirection> swipe;  // none: a tap
  // When false, `swipe` is empty although the move is not a tap, so this must be tested before
  // `swipe`.
  bool directionKnown = true;
};

// Hint texts write directions in capitals and tile sprites in mixed case; both end up here.
std::optional<ScriptDirection> DirectionNamed(const std::string& d) {
  if (d == "UP" || d == "Up") return ScriptDirection::Up;
  if (d == "DOWN" || d == "Down") return ScriptDirection::Down;
  if (d == "LEFT" || d == "Left") return ScriptDirection::Left;
  if (d == "RIGHT" || d == "Right") return ScriptDirection::Right;
  return std::nullopt;
}

// "LEFT: TAP", "RIGHT: SWIPE UP": the hint text of the move asked for.
std::optional<Hint> HintOfText(std::string_view text) {
  // "RIGHT: SWIPE UP" loses 7 characters, leaving "SWIPE UP", then 6 more, leaving "UP".
  Hint h{ScriptSide::Left, std::nullopt};
  if (text.starts_with("LEFT: ")) {
    text.remove_prefix(6);
  } else if (text.starts_with("RIGHT: ")) {
    h.side = ScriptSide::Right;
    text.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  if (text == "TAP") return h;
  if (!text.starts_with("SWIPE ")) return std::nullopt;
  text.remove_prefix(6);
  // DirectionNamed would also take "Up", so the capitals are checked here first.
  if (text != "UP" && text != "DOWN" && text != "LEFT" && text != "RIGHT") return std::nullopt;
  h.swipe = DirectionNamed(std::string(text));
  return h;
}

// A move tile's sprite ".../Moves/MoveLeftUp"; "Q" hides the direction.
std::optional<Hint> HintOfTile(std::string_view sprite) {
  constexpr std::string_view kTile = "Moves/Move";
  // The last match counts, in case a folder earlier in the path has the same words.
  // ".../Moves/MoveLeftUp" leaves "LeftUp", then "Up".
  const size_t at = sprite.rfind(kTile);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = sprite.substr(at + kTile.size());
  Hint h{ScriptSide::Left, std::nullopt};
  if (rest.starts_with("Left")) {
    rest.remove_prefix(4);
  } else if (rest.starts_with("Right")) {
    h.side = ScriptSide::Right;
    rest.remove_prefix(5);
  } else {
    return std::nullopt;
  }
  if (rest == "Q") {
    h.directionKnown = false;
    return h;
  }
  if (rest == "Tap") return h;
  h.swipe = DirectionNamed(std::string(rest));
  // An unknown ending gives no hint at all; returning `h` with an empty swipe would mean a tap.
  return h.swipe ? std::optional<Hint>(h) : std::nullopt;
}

// A hint text wins over a tile even when it comes later in the list, so a tile is only remembered
// until the loop ends. Among tiles the first readable one stays.
std::optional<Hint> HintOf(const ScreenModel& model) {
  std::optional<Hint> tile;
  for (const ScreenItem* item : model.Items()) {
    if (!item->visible) continue;
    if (item->kind == ScreenItemKind::Text)
      if (std::optional<Hint> h = HintOfText(item->text)) return h;
    if (!tile && item->kind == ScreenItemKind::Image) tile = HintOfTile(item->sprite);
  }
  return tile;
}

// Pieces of what a careless or hostile player types: words, quotes, backslashes, control
// characters, NUL, right-to-left marks, emoji and bytes that are not UTF-8.
const std::vector<std::string>& TypingPieces() {
  // The NUL piece is built by count and character, because a "\0" literal would be converted to an
  // empty string.
  static const std::vector<std::string> pieces = {
      "a", "Zoli", "Ádám", " ", "\"", "'", "\\", "\\u0000", "%s", "{\"Name\":", "]}", "\t", "\x01", "\x1b[2J",
      "\x7f", std::string(1, '\0'), "\n", "\b", "\xE2\x80\xAE", "\xE2\x80\x8F", "\xF0\x9F\x92\xAA", "\xFF",
      "\xC0\x80", "\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "0", "-1", "9999999999"};
  return pieces;
}

std::string Quoted(std::string_view label) { return platform::Format::ControlsEscaped("\"" + std::string(label) + "\""); }

class Player {
 public:
  explicit Player(const RandomPlayOptions& o) : o_(o), rng_(o.seed), game_(o.dataDir, o.startUtcTicks) {
    report_.options = o;
  }

  RandomPlayReport Run() {
    std::error_code ec;
    std::filesystem::create_directories(o_.dataDir, ec);
    {
      platform::Settings settings(o_.dataDir / "settings.db");
      StorePreparedSave(settings, o_.save);
    }
    platform::Random::Seed(o_.seed);
    StartGame();
    for (int i = 1; i <= o_.actions && !report_.fault; ++i) {
      try {
        ActOnce();
      } catch (const std::exception& e) {
        Fail(i, std::string("an exception reached the player: ") + e.what());
        break;
      }
      report_.actions = i;
      if (auto fault = watch_->Check(*engine_)) Fail(i, *fault);
      else if (quietSeconds_ > kStuckSeconds)
        Fail(i, "stuck: nothing to press and no move asked for in " + platform::Format::General(quietSeconds_) + " s");
    }
    StopGame();
    if (!report_.fault) {
      // What a later start would read: the file itself.
      platform::Settings reopened(o_.dataDir / "settings.db");
      if (std::string stored = StoredDataFault(reopened); !stored.empty()) Fail(report_.actions, stored + " (reopened)");
    }
    report_.simulatedSeconds = game_.Elapsed();
    return report_;
  }

 private:
  void StartGame() {
    watch_ = std::make_unique<FaultWatch>();
    game_.Start();
    engine_ = &game_.engine();
    scene_ = engine_->ActiveScene();
    quietSeconds_ = 0;
  }
  void StopGame() {
    game_.Stop();
    engine_ = nullptr;
  }

  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  // `n` must be at least 1: with 0, n - 1 wraps round to the largest size_t. Callers check for
  // empty lists first.
  size_t Index(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }

  void Note(std::string line) {
    trail_.push_back(std::move(line));
    if (trail_.size() > kTrailLength) trail_.pop_front();
  }
  // Keeps the first fault only. The check of the reopened file runs without an engine, so the
  // scene is then the last one seen and the screen text stays empty.
  void Fail(int action, std::string what) {
    if (report_.fault) return;
    RandomPlayFault f;
    f.action = action;
    f.scene = engine_ ? engine_->ActiveScene() : scene_;
    f.what = std::move(what);
    f.lastActions.assign(trail_.begin(), trail_.end());
    if (engine_) f.screen = ScreenText(*engine_);
    report_.fault = std::move(f);
  }

  // Advances the clock and keeps the stuck watch: time passes quietly while the screen offers
  // nothing to press and asks for no move. The screen is looked at after every second.
  void Pass(double seconds) {
    constexpr double kLook = 1;
    // A wait of 2.5 s is looked at after 1, 1 and 0.5 s.
    while (seconds > 0) {
      const double step = std::min(seconds, kLook);
      engine_->Advance(step, kFrame);
      seconds -= step;
      const ScreenModel model = platform::DescribeScreen(*engine_);
      // A change of scene since the last look counts as activity, even if the new scene offers
      // nothing yet.
      bool quiet = !HintOf(model) && engine_->ActiveScene() == scene_;
      for (const ScreenItem* c : model.Controls()) quiet = quiet && !c->pressable;
      scene_ = engine_->ActiveScene();
      // One look that finds something to do clears the whole count. A 300 s wait on a dead screen
      // brings it to at least 300, over the limit of 240, and Run reports it after the action.
      quietSeconds_ = quiet ? quietSeconds_ + step : 0;
    }
  }

  void ActOnce() {
    // The item pointers collected below come from this model, so it has to live until the action
    // is done.
    const ScreenModel model = platform::DescribeScreen(*engine_);
    std::vector<const ScreenItem*> pressable, closers, onward;
    for (const ScreenItem* c : model.Controls()) {
      if (!c->pressable) continue;
      pressable.push_back(c);
      (PlayerText::CloseRank(c->label) >= 0 ? closers : onward).push_back(c);
    }
    const std::optional<Hint> hint = HintOf(model);
    const bool typing = platform::Input::Of(*engine_).FocusedField() != nullptr;
    ++report_.actionsPerScene[engine_->ActiveScene()];

    // Restart weighs 0 because its chance is drawn separately below. These base weights add up to
    // 33; with only a pressable control added the total is 88, so Press gets 55 of 88, or 62.5%.
    std::vector<Weighted> acts = {{Act::Swipe, 8}, {Act::TouchHalf, 5}, {Act::TapAnywhere, 4},
                                  {Act::Wait, 15}, {Act::LongWait, 1}, {Act::Restart, 0}};
    if (typing) acts.push_back({Act::Type, 60});
    if (hint) acts.push_back({Act::FollowHint, 70});
    if (!pressable.empty()) acts.push_back({Act::Press, 55});
    if (!closers.empty()) acts.push_back({Act::Back, 6});
    double total = 0;
    for (const Weighted& w : acts) total += w.weight;
    // A restart is rare and the same per action wherever the player is.
    Act act = Act::Restart;
    if (!Chance(o_.restartChance)) {
      // Each weight is taken off until the pick falls below zero. A pick of 20 goes to 12, 7 and 3
      // and then to -12 at Wait, which is chosen.
      double pick = Uniform(0, total);
      for (const Weighted& w : acts) {
        act = w.act;
        if ((pick -= w.weight) < 0) break;
      }
    }

    switch (act) {
      case Act::Press:
        // Curious more often than not: what leads on before what closes (Back closes too).
        if (!onward.empty() && Chance(0.8)) Press(*onward[Index(onward.size())]);
        else Press(*pressable[Index(pressable.size())]);
        break;
      case Act::Back: {
        const ScreenItem* best = closers.front();
        // The comparison is strict, so of two equal ranks the earlier control stays.
        for (const ScreenItem* c : closers)
          if (PlayerText::CloseRank(c->label) < PlayerText::CloseRank(best->label)) best = c;
        Press(*best);
        break;
      }
      case Act::Type: {
        std::string text;
        const auto& pieces = TypingPieces();
        // One time in twenty the text has 3000 pieces, to try very long input; otherwise it has 1
        // to 12.
        const size_t count = Chance(0.05) ? 3000 : 1 + Index(12);
        for (size_t i = 0; i < count; ++i) text += pieces[Index(pieces.size())];
        // The trail shows the first 80 bytes only; a replay builds the full text again from the
        // seed.
        Note("type " + platform::Format::ControlsEscaped(text.substr(0, 80)) + (text.size() > 80 ? "..." : ""));
        TypeIntoField(*engine_, text);
        break;
      }
      case Act::FollowHint:
        // A hidden move is a guess on the right half: any of its five gestures.
        if (!hint->directionKnown) {
          // A tap gets 0.2 and the four swipes share 0.8, so each gesture has one chance in five.
          if (Chance(0.2)) Touch(hint->side);
          else Swipe(hint->side, static_cast<ScriptDirection>(Index(4)));
        } else if (hint->swipe) Swipe(hint->side, *hint->swipe);
        else Touch(hint->side);
        break;
      case Act::Swipe:
        // The cast relies on the four directions having the values 0 to 3.
        Swipe(Chance(0.5) ? ScriptSide::Left : ScriptSide::Right, static_cast<ScriptDirection>(Index(4)));
        break;
      case Act::TouchHalf: Touch(Chance(0.5) ? ScriptSide::Left : ScriptSide::Right); break;
      case Act::TapAnywhere: {
        // Drawn in separate initialisers, x comes before y. As arguments of one call their order
        // would be unspecified, and a replay could differ between compilers.
        const float x = static_cast<float>(Uniform(0, 1920)), y = static_cast<float>(Uniform(0, 1080));
        Note("tapat " + platform::Format::General(x) + " " + platform::Format::General(y));
        PressAt(*engine_, x, y);
        break;
      }
      case Act::Wait: {
        const double s = Uniform(0.1, kMaxShortWait);
        Note("wait " + platform::Format::General(s));
        Pass(s);
        // The wait has already let time pass, so the closing pause is skipped.
        return;
      }
      case Act::LongWait: {
        const double s = Uniform(kMinLongWait, kMaxLongWait);
        Note("wait " + platform::Format::General(s));
        Pass(s);
        return;
      }
      case Act::Restart:
        Note("# quit, then start the game again on the same data folder");
        // StopGame must come first: it adds the session's seconds that StartGame needs to set the
        // wall clock.
        StopGame();
        ++report_.restarts;
        StartGame();
        return;
    }
    // The short pause gives the game frames in which to react before Run checks for faults.
    Pass(Uniform(kMinPause, kMaxPause));
  }

  void Press(const ScreenItem& c) {
    // Counted before the tap, so a refused press is included.
    ++report_.pressesPerLabel[c.label];
    // With the left edge at 100, a width of 400 and a draw of 0.25, the touch lands at x 200. Down
    // and up come at the same point with no frame between them.
    if (c.kind == ScreenItemKind::Slider) {
      // A person drags a slider to some place along it.
      const platform::Vector2 at{c.rect.x + static_cast<float>(Uniform(0, 1)) * c.rect.width, c.center.y};
      Note("# slide " + Quoted(c.TapName()) + " to x " + platform::Format::General(at.x));
      platform::Input& input = platform::Input::Of(*engine_);
      input.TouchDown(kSliderTouchId, at);
      input.TouchUp(kSliderTouchId, at);
      return;
    }
    Note("tap " + Quoted(c.TapName()));
    const HandResult r = PressLabel(*engine_, c.TapName());
    // `report_.actions` still holds the previous action's number at this point, hence the + 1.
    if (!r.ok) Fail(report_.actions + 1, "a control described as pressable refused the tap: " + r.why);
  }
  void Swipe(ScriptSide side, ScriptDirection d) {
    Note(std::string("swipe ") + ScriptSideName(side) + " " + ScriptDirectionName(d));
    SwipeHalf(*engine_, side, d);
  }
  void Touch(ScriptSide side) {
    Note(std::string("touch ") + ScriptSideName(side));
    TapHalf(*engine_, side);
  }

  RandomPlayOptions o_;
  std::mt19937_64 rng_;
  RandomPlayReport report_;
  HeadlessGame game_;
  platform::Engine* engine_ = nullptr;  // the running game's, while it runs
  std::unique_ptr<FaultWatch> watch_;
  std::deque<std::string> trail_;
  std::string scene_;
  double quietSeconds_ = 0;
};
}  // namespace

std::string RandomPlayReport::Summary() const {
  std::ostringstream s;
  s << "random player: seed " << options.seed << ", save " << PreparedSaveName(options.save) << ", " << actions
    << " of " << options.actions << " actions, " << restarts << " restarts, "
    << platform::Format::General(static_cast<float>(simulatedSeconds)) << " s simulated; scenes:";
  for (const auto& [scene, n] : actionsPerScene) s << ' ' << scene << ' ' << n;
  s << "; " << pressesPerLabel.size() << " different controls pressed\n";
  if (fault) {
    // The replay line gives the fault's action number as the limit, so the replay ends where the
    // fault showed.
    s << "FAULT after action " << fault->action << " in scene " << fault->scene << ": " << fault->what << '\n'
      << "replay: --seed " << options.seed << " --save " << PreparedSaveName(options.save) << " --actions "
      << fault->action << "\nlast actions:\n";
    for (const std::string& a : fault->lastActions) s << "  " << a << '\n';
    s << "the screen shows:\n" << fault->screen;
  }
  return s.str();
}

RandomPlayReport PlayRandomly(const RandomPlayOptions& options) {
  // Switched on before the game starts, so that messages from its first start are captured too.
  platform::Log::SetCapture(true);
  return Player(options).Run();
}

}  // namespace app
