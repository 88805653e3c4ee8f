#pragma once
// What the career player knows and wants: the competitions the map has shown (with the poses
// their rules ask for and the stars won in each category), which one it goes for next and in
// which category, the poses it has learned and their moves as it saw them in practice.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "app/ScriptParser.h"

namespace app {

struct CareerCompetition {
  std::string city;
  std::vector<std::string> poses;  // read from its rules; empty until then
  int stars[3] = {0, 0, 0};        // the best place so far in each category, as stars
  bool Won() const { return stars[0] == 3 || stars[1] == 3 || stars[2] == 3; }
};

class CareerGoal {
 public:
  // A city the map's region shows; `open` when a person can enter it now.
  void SeeCity(const std::string& city, bool open);
  // The next target: the first competition not yet won that is open, in the first category; else
  // stars from another category of an open one. False when there is none.
  bool Choose();
  const CareerCompetition* Target() const;
  int category() const { return category_; }
  // The rules' pose list of the target ("POSES: - FRONT DOUBLE BICEPS - FRONT RELAXED").
  void ReadPoses(std::string_view rules);
  bool PosesKnown() const { return posesKnown_; }
  void ForgetPoses() { posesKnown_ = false; }
  // The first pose the target asks for that is not learned yet.
  std::optional<std::string> PoseToLearn() const;
  void Learned(const std::string& pose) { learned_.insert(pose); }
  void Remember(const std::string& pose, std::vector<ScriptCommand> moves) { moves_[pose] = std::move(moves); }
  const std::vector<ScriptCommand>* MovesOf(const std::string& pose) const;
  // A place in the target: its stars kept when better; true at a win.
  bool Placed(int stars);

  int Count() const { return static_cast<int>(competitions_.size()); }
  int WonCount() const;
  bool AllWon() const { return !competitions_.empty() && WonCount() == Count(); }

 private:
  CareerCompetition* Named(const std::string& city);

  std::vector<CareerCompetition> competitions_;  // in the map's order
  std::set<std::string> open_, learned_;
  std::map<std::string, std::vector<ScriptCommand>> moves_;
  int target_ = -1, category_ = 0;
  bool posesKnown_ = false;
};

}  // namespace app
