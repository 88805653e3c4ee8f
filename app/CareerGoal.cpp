#include "app/CareerGoal.h"

#include <algorithm>

namespace app {

namespace {
constexpr int kCategories = 3;
constexpr int kWinStars = 3;
}  // namespace

CareerCompetition* CareerGoal::Named(const std::string& city) {
  for (CareerCompetition& c : competitions_)
    if (c.city == city) return &c;
  return nullptr;
}

void CareerGoal::SeeCity(const std::string& city, bool open) {
  if (!Named(city)) {
    CareerCompetition fresh;
    fresh.city = city;
    competitions_.push_back(fresh);
  }
  if (open) open_.insert(city);
}

bool CareerGoal::Choose() {
  target_ = -1;
  for (size_t i = 0; i < competitions_.size(); ++i)
    if (!competitions_[i].Won() && open_.count(competitions_[i].city)) {
      target_ = static_cast<int>(i);
      category_ = 0;
      return true;
    }
  for (int category = 1; category < kCategories; ++category)
    for (size_t i = 0; i < competitions_.size(); ++i)
      if (open_.count(competitions_[i].city) && competitions_[i].stars[category] < kWinStars) {
        target_ = static_cast<int>(i);
        category_ = category;
        return true;
      }
  return false;
}

const CareerCompetition* CareerGoal::Target() const {
  return target_ >= 0 ? &competitions_[static_cast<size_t>(target_)] : nullptr;
}

void CareerGoal::ReadPoses(std::string_view rules) {
  if (target_ < 0) return;
  CareerCompetition& c = competitions_[static_cast<size_t>(target_)];
  c.poses.clear();
  constexpr std::string_view kDash = "- ";
  for (size_t at = rules.find(kDash); at != std::string_view::npos; at = rules.find(kDash)) {
    rules.remove_prefix(at + kDash.size());
    const size_t end = rules.find(" - ");
    std::string name(rules.substr(0, end));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty()) c.poses.push_back(name);
    if (end == std::string_view::npos) break;
  }
  posesKnown_ = true;
}

std::optional<std::string> CareerGoal::PoseToLearn() const {
  const CareerCompetition* c = Target();
  if (!c) return std::nullopt;
  for (const std::string& p : c->poses)
    if (!learned_.count(p)) return p;
  return std::nullopt;
}

const std::vector<ScriptCommand>* CareerGoal::MovesOf(const std::string& pose) const {
  auto it = moves_.find(pose);
  return it == moves_.end() ? nullptr : &it->second;
}

bool CareerGoal::Placed(int stars) {
  if (target_ < 0) return false;
  int& best = competitions_[static_cast<size_t>(target_)].stars[category_];
  best = std::max(best, stars);
  return stars == kWinStars;
}

int CareerGoal::WonCount() const {
  return static_cast<int>(
      std::count_if(competitions_.begin(), competitions_.end(), [](const CareerCompetition& c) { return c.Won(); }));
}

}  // namespace app
