#include "platform/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/AssetLoad.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Lookups.h"

namespace platform {

namespace {
const std::string kNoState;
const std::vector<AnimationClipInfo> kNoClips;
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  reported_.clear();
  state_ = -1;
  time_ = 0;
  entered_ = true;
  changed_ = 0;
  if (const AnimatorGraph* g = Graph()) {
    for (const auto& p : g->params) values_.push_back(p.defaultValue);
    if (IsActiveAndEnabled()) Enter(g->defaultState, 0);
  }
}

void Animator::LoadController(std::string_view path) { SetController(Assets::Load<AnimatorController>(path)); }

int Animator::Param(std::string_view name, Types types) const {
  CountLookup("Animator parameter by name");
  const AnimatorGraph* g = Graph();
  const int i = g ? g->FindParam(name) : -1;
  return Fits(i, types) ? i : Refuse(i, name);
}

int Animator::Param(AnimatorId id, Types types) const {
  const AnimatorGraph* g = Graph();
  const int i = g ? g->ParamOf(id) : -1;
  return Fits(i, types) ? i : Refuse(i, id.name());  // the id's name is fetched only to be told
}

bool Animator::Fits(int i, Types types) const {
  return i >= 0 && std::find(types.begin(), types.end(), Graph()->params[i].type) != types.end();
}

int Animator::Refuse(int i, std::string_view name) const {
  if (!reported_.contains(name)) {
    reported_.emplace(name);
    std::string what = i < 0 ? "has no parameter '" : "has no parameter of that type named '";
    Debug::LogError("Animator on '" + gameObject().name + "': the controller " + what + std::string(name) + "'");
  }
  return -1;
}

void Animator::SetAt(int i, double value) {
  if (i >= 0 && values_[i] != value) {
    values_[i] = value;
    changed_ |= AnimatorGraph::ReadBit(i);
  }
}

namespace {
constexpr std::initializer_list<AnimatorParameterType> kInt = {AnimatorParameterType::Int};
constexpr std::initializer_list<AnimatorParameterType> kFloat = {AnimatorParameterType::Float};
constexpr std::initializer_list<AnimatorParameterType> kBool = {AnimatorParameterType::Bool};
constexpr std::initializer_list<AnimatorParameterType> kTrigger = {AnimatorParameterType::Trigger};
constexpr std::initializer_list<AnimatorParameterType> kFlag = {AnimatorParameterType::Bool,
                                                                 AnimatorParameterType::Trigger};
}  // namespace

void Animator::SetInteger(std::string_view name, int value) { SetAt(Param(name, kInt), value); }
void Animator::SetFloat(std::string_view name, float value) { SetAt(Param(name, kFloat), value); }
void Animator::SetBool(std::string_view name, bool value) { SetAt(Param(name, kBool), value ? 1 : 0); }
void Animator::SetTrigger(std::string_view name) { SetAt(Param(name, kTrigger), 1); }
void Animator::ResetTrigger(std::string_view name) { SetAt(Param(name, kTrigger), 0); }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(At(Param(name, kInt))); }
float Animator::GetFloat(std::string_view name) const { return static_cast<float>(At(Param(name, kFloat))); }
bool Animator::GetBool(std::string_view name) const { return At(Param(name, kFlag)) != 0; }

void Animator::SetInteger(AnimatorId id, int value) { SetAt(Param(id, kInt), value); }
void Animator::SetFloat(AnimatorId id, float value) { SetAt(Param(id, kFloat), value); }
void Animator::SetBool(AnimatorId id, bool value) { SetAt(Param(id, kBool), value ? 1 : 0); }
void Animator::SetTrigger(AnimatorId id) { SetAt(Param(id, kTrigger), 1); }
void Animator::ResetTrigger(AnimatorId id) { SetAt(Param(id, kTrigger), 0); }
int Animator::GetInteger(AnimatorId id) const { return static_cast<int>(At(Param(id, kInt))); }
float Animator::GetFloat(AnimatorId id) const { return static_cast<float>(At(Param(id, kFloat))); }
bool Animator::GetBool(AnimatorId id) const { return At(Param(id, kFlag)) != 0; }
bool Animator::HasParameter(std::string_view name) const {
  CountLookup("Animator parameter by name");
  const AnimatorGraph* g = Graph();
  return g && g->FindParam(name) >= 0;
}

const std::string& Animator::GetCurrentStateName() const {
  const AnimatorGraph* g = Graph();
  return g && state_ >= 0 ? g->states[state_].name : kNoState;
}

float Animator::GetCurrentStateNormalizedTime() const { return static_cast<float>(StateTime()); }

float Animator::GetCurrentStateLength() const {
  const AnimatorGraph* g = Graph();
  return g && state_ >= 0 ? g->states[state_].length : 0;
}

bool Animator::IsInState(std::string_view stateName) const {
  CountLookup("Animator state by name");
  return state_ >= 0 && GetCurrentStateName() == stateName;
}

bool Animator::IsInState(AnimatorId state) const {
  const AnimatorGraph* g = Graph();
  return g && state_ >= 0 && g->StateOf(state) == state_;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  CountLookup("Animator state by name");
  const AnimatorGraph* g = Graph();
  int s = g ? g->FindState(stateName) : -1;
  if (s < 0) {
    Debug::LogError("Animator on '" + gameObject().name + "': Play of unknown state '" + std::string(stateName) + "'");
    return;
  }
  Enter(s, normalizedTime);
}

const std::vector<AnimationClipInfo>& Animator::Clips() const { return controller_ ? controller_->clips : kNoClips; }

void Animator::OnEnable() {
  if (const AnimatorGraph* g = Graph()) Enter(g->defaultState, 0);
}

void Animator::Enter(int state, double normalizedTime) {
  entered_ = true;
  state_ = state;
  time_ = normalizedTime;
  clock_ = engine().time().time;
}

double Animator::StateTime() const {
  const AnimatorGraph* g = Graph();
  if (!g || state_ < 0) return 0;
  const auto& st = g->states[state_];
  // A state with a time parameter takes its position from that value, so exit times follow the
  // parameter and not the clock.
  return st.timeParam >= 0 ? values_[st.timeParam] : time_;
}

bool Animator::Holds(const AnimatorGraph::Transition& t) const {
  if (t.from >= 0 && t.from != state_) return false;
  // A negative `from` matches any state. Without this test, a bool left true would re-enter the
  // same state again and again.
  if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
  // The small margin absorbs rounding in the summed time. Time is not wrapped at 1, so an exit
  // time of 0.9 still holds at 1.75.
  if (t.hasExitTime && StateTime() + 1e-6 < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    double v = values_[c.param];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v != 0; break;
      case AnimatorConditionMode::IfNot: ok = v == 0; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Update() {
  const AnimatorGraph* g = Graph();
  double now = engine().time().time;
  double dt = now - clock_;
  clock_ = now;
  if (!g || state_ < 0) return;
  const auto& st = g->states[state_];
  double rate = static_cast<double>(speed) * st.speed * (st.speedParam >= 0 ? values_[st.speedParam] : 1.0);
  time_ += dt * rate / st.length;
  if (time_ < 0) time_ = 0;

  // Conditions read only parameters: unchanged ones give the last answer, unless time counts.
  const bool all = entered_;
  const uint64_t changed = changed_;
  if (!all && (changed & g->reads[state_]) == 0 && !g->waitsOnTime[state_]) return;
  entered_ = false;
  changed_ = 0;
  for (int i : g->candidates[state_]) {
    const auto& t = g->transitions[i];
    if (!all && !t.hasExitTime && (t.reads & changed) == 0) continue;  // failed at the last try
    if (!Holds(t)) continue;
    for (const auto& c : t.conditions)
      if (g->params[c.param].type == AnimatorParameterType::Trigger) values_[c.param] = 0;
    Enter(t.to, 0);
    break;
  }
}

}  // namespace platform
