#include "app/CareerContest.h"

#include <utility>

namespace app {

namespace {
using platform::ScreenItem;

constexpr double kRoundReplaySeconds = 8;  // a row of tiles that stays after its moves: again
// The categories as the map names them.
constexpr const char* kCategories[] = {"MEN'S PHYSIQUE", "CLASSIC PHYSIQUE", "BODYBUILDING"};

std::string TileKey(const CareerView& v) {
  std::string key;
  for (const ScreenItem* t : v.Tiles()) key += t->sprite + "|";
  return key;
}
}  // namespace

CareerContest::CareerContest(CareerHands& hands, CareerGoal& goal, CareerReport& report,
                             std::function<void(const std::string&)> milestone)
    : hands_(hands), goal_(goal), report_(report), milestone_(std::move(milestone)) {}

// ------------------------------------------------------------ the practice

void CareerContest::Practise(const std::string& pose) {
  practising_ = pose;
  playedKey_.clear();
}

bool CareerContest::PlayPractice(const CareerView& v) {
  if (!v.Shows("REPEAT THE MOVES")) return false;
  const auto tiles = v.Tiles();
  if (tiles.empty()) {
    hands_.Pass(kLookAgain);
    return true;
  }
  std::vector<ScriptCommand> shown;
  for (const ScreenItem* t : tiles)
    if (auto m = MoveOfTile(t->sprite)) shown.push_back(*m);
  if (shown.size() == tiles.size()) goal_.Remember(practising_, shown);
  const std::string key = TileKey(v);
  if (key == playedKey_ && hands_.Now() - playedAt_ < kRoundReplaySeconds) {
    hands_.Pass(kLookAgain);
    return true;
  }
  const std::vector<ScriptCommand>* known = goal_.MovesOf(practising_);
  if (!known) {
    hands_.Pass(kLookAgain);
    return true;
  }
  PlayFromMemory(*known);
  playedKey_ = key;
  playedAt_ = hands_.Now();
  return true;
}

void CareerContest::PlayFromMemory(const std::vector<ScriptCommand>& moves) {
  hands_.Pass(hands_.pace().react);
  for (const ScriptCommand& m : moves) hands_.Move(m);
}

// ------------------------------------------------------------ the map

void CareerContest::Map(const CareerView& v, bool dressed) {
  if (v.Shows("WEIGH-IN")) {
    if (hands_.TapIf(v, "START")) {
      ++report_.entries;
      milestone_("first competition entered");
    }
    return;
  }
  const auto ready = [&] { return goal_.Target() && goal_.PosesKnown() && !goal_.PoseToLearn() && dressed; };
  if (v.Shows("CHOOSE YOUR CATEGORY")) {
    if (ready()) {
      hands_.TapIf(v, kCategories[goal_.category()]);  // once the panel has opened
      return;
    }
    leaving_ = true;
    hands_.TapIf(v, "BACK");
    return;
  }
  if (const ScreenItem* poses = v.TextStarting("POSES:")) {
    goal_.ReadPoses(poses->label);  // the lines joined by spaces
    if (ready()) {
      hands_.TapIf(v, "NEXT");
      return;
    }
    leaving_ = true;
    hands_.TapIf(v, "BACK");
    return;
  }
  if (v.Shows("COMPETITION RULES")) {
    hands_.TapIf(v, leaving_ ? "BACK" : "NEXT");  // NEXT once the panel has opened
    return;
  }
  // The world: its region, unless the player is on the way home.
  if (v.model.FindControl("NORTH AMERICA")) {
    if (const ScreenItem* region = v.Pressable("NORTH AMERICA"); region && !leaving_) hands_.Tap(*region);
    else if (leaving_) hands_.TapIf(v, "BACK");
    return;
  }
  // The region's pins: the cities, playable ones interactable.
  bool cities = false, open = false;
  for (const ScreenItem* c : v.items) {
    if (!c->IsControl() || c->label == "BACK" || c->label.starts_with("Pin") || c->label == "NEXT") continue;
    if (!c->visible) continue;
    cities = true;
    goal_.SeeCity(c->label, c->pressable);
    open = open || c->pressable;
  }
  if (!cities || !open) return;  // the map still zooms in
  if (!leaving_) {
    if (goal_.Choose())
      if (const ScreenItem* pin = v.Pressable(goal_.Target()->city)) {
        hands_.Tap(*pin);
        return;
      }
    leaving_ = true;
  }
  hands_.TapIf(v, "BACK");
}

// ------------------------------------------------------------ the contest

void CareerContest::Stadium(const CareerView& v) {
  for (const char* place : {"1st Place", "2nd Place", "3rd Place", "4th Place"}) {
    if (!v.Shows(place)) continue;
    if (!v.Pressable("OK")) {
      hands_.Pass(kLookAgain);
      return;
    }
    const int stars = place[0] == '1' ? 3 : place[0] == '2' ? 2 : place[0] == '3' ? 1 : 0;
    if (goal_.Placed(stars)) milestone_("won " + goal_.Target()->city);
    leaving_ = true;
    hands_.TapIf(v, "OK");
    return;
  }
  const auto tiles = v.Tiles();
  const ScreenItem* count = v.TextStarting("POSE ");
  if (tiles.empty() || !count) {
    hands_.Pass(kLookAgain);
    return;
  }
  // The pose's name is the contest canvas's first text, above its count.
  std::string pose;
  for (const ScreenItem* i : v.Layer("ContestCanvas"))
    if (i->kind == platform::ScreenItemKind::Text) {
      pose = i->text;
      break;
    }
  // Each pose of each entry once (again if its tiles stay long after the moves).
  const std::string key = std::to_string(report_.entries) + " " + count->text + " " + pose;
  if (contestKey_ == key && hands_.Now() - playedAt_ < kRoundReplaySeconds) {
    hands_.Pass(kLookAgain);
    return;
  }
  contestKey_ = key;
  playedAt_ = hands_.Now();
  const std::vector<ScriptCommand>* known = goal_.MovesOf(pose);
  if (!known) {
    // Never practised: a guess on each tile's half.
    std::vector<ScriptCommand> guess;
    for (const ScreenItem* t : tiles) {
      ScriptCommand c;
      c.verb = ScriptVerb::Touch;
      c.side = t->sprite.find("Right") != std::string::npos ? ScriptSide::Right : ScriptSide::Left;
      guess.push_back(c);
    }
    PlayFromMemory(guess);
    return;
  }
  PlayFromMemory(*known);
}

}  // namespace app
