#include "platform/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/AssetLoad.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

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
  if (const AnimatorGraph* g = Graph()) {
    for (const auto& p : g->params) values_.push_back(p.defaultValue);
    if (IsActiveAndEnabled()) Enter(g->defaultState, 0);
  }
}

void Animator::LoadController(std::string_view path) { SetController(Assets::Load<AnimatorController>(path)); }

int Animator::Param(std::string_view name, std::initializer_list<AnimatorParameterType> types) const {
  const AnimatorGraph* g = Graph();
  int i = g ? g->FindParam(name) : -1;
  if (i >= 0 && std::find(types.begin(), types.end(), g->params[i].type) != types.end()) return i;
  if (reported_.insert(std::string(name)).second) {
    std::string what = i < 0 ? "has no parameter '" : "has no parameter of that type named '";
    Debug::LogError("Animator on '" + gameObject().name + "': the controller " + what + std::string(name) + "'");
  }
  return -1;
}

void Animator::Set(std::string_view name, std::initializer_list<AnimatorParameterType> types, double value) {
  int i = Param(name, types);
  if (i >= 0 && values_[i] != value) {
    values_[i] = value;
    changed_ = true;
  }
}

double Animator::Get(std::string_view name, std::initializer_list<AnimatorParameterType> types) const {
  int i = Param(name, types);
  return i >= 0 ? values_[i] : 0;
}

void Animator::SetInteger(std::string_view name, int value) { Set(name, {AnimatorParameterType::Int}, value); }
void Animator::SetFloat(std::string_view name, float value) { Set(name, {AnimatorParameterType::Float}, value); }
void Animator::SetBool(std::string_view name, bool value) { Set(name, {AnimatorParameterType::Bool}, value ? 1 : 0); }
void Animator::SetTrigger(std::string_view name) { Set(name, {AnimatorParameterType::Trigger}, 1); }
void Animator::ResetTrigger(std::string_view name) { Set(name, {AnimatorParameterType::Trigger}, 0); }
int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(Get(name, {AnimatorParameterType::Int}));
}
float Animator::GetFloat(std::string_view name) const {
  return static_cast<float>(Get(name, {AnimatorParameterType::Float}));
}
bool Animator::GetBool(std::string_view name) const {
  return Get(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}) != 0;
}
bool Animator::HasParameter(std::string_view name) const {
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
  return state_ >= 0 && GetCurrentStateName() == stateName;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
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
  changed_ = true;
  state_ = state;
  time_ = normalizedTime;
  clock_ = engine().time().time;
}

double Animator::StateTime() const {
  const AnimatorGraph* g = Graph();
  if (!g || state_ < 0) return 0;
  const auto& st = g->states[state_];
  return st.timeParam >= 0 ? values_[st.timeParam] : time_;
}

bool Animator::Holds(const AnimatorGraph::Transition& t) const {
  if (t.from >= 0 && t.from != state_) return false;
  if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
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
  if (!changed_ && !g->waitsOnTime[state_]) return;
  changed_ = false;
  for (int i : g->candidates[state_]) {
    const auto& t = g->transitions[i];
    if (!Holds(t)) continue;
    for (const auto& c : t.conditions)
      if (g->params[c.param].type == AnimatorParameterType::Trigger) values_[c.param] = 0;
    Enter(t.to, 0);
    break;
  }
}

}  // namespace platform
