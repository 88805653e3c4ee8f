#pragma once
// Runs an animation controller (AnimatorController.h) on the engine's clock: named parameters,
// the base layer's current state and its normalised time, and transitions between states.
//
// - Each update first advances the current state's normalised time by the elapsed clock time x
//   speed x the state's speed (x its speed parameter) / its clip length, then tries the
//   transitions: any-state ones first, then the state's own, in asset order. The first whose
//   conditions all hold (and whose exit time, when it has one, has been reached) moves to its
//   target state at normalised time 0. At most one transition per update. Only the transitions
//   that can fire from the current state are tried, and none at all while no parameter has
//   changed since the last try and none of them waits on an exit time.
// - Normalised time counts on past 1 (the whole part is the passes played), looping or not.
// - A trigger stays set until a transition that tests it is taken, which clears it.
// - Switching the animator (or its object) on starts the default state at 0; parameters keep
//   their values. Time while off does not count.
// - A parameter name the controller lacks, or one of another type, is logged once per name and
//   ignored; getters then return 0 / false.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/AnimatorController.h"
#include "platform/scene/Component.h"

namespace platform {

class Animator final : public Component {
 public:
  float speed = 1;  // multiplies every state's speed

  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Loads the controller asset at `path` (a missing one logs and leaves an empty controller).
  void LoadController(std::string_view path);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;  // bools and triggers
  bool HasParameter(std::string_view name) const;

  // The base layer's state now: "" and 0 without a controller or states.
  const std::string& GetCurrentStateName() const;
  float GetCurrentStateNormalizedTime() const;
  // Seconds of one pass of the current state at speed 1 (0 without a state).
  float GetCurrentStateLength() const;
  bool IsInState(std::string_view stateName) const;
  // Jumps to a state; an unknown name is logged and changes nothing.
  void Play(std::string_view stateName, float normalizedTime = 0);

  // The controller's clips (name and length), in its order; empty without a controller.
  const std::vector<AnimationClipInfo>& Clips() const;

  void OnEnable() override;
  void Update() override;

 private:
  const AnimatorGraph* Graph() const { return controller_ ? &controller_->Graph() : nullptr; }
  // The parameter's index when it exists with one of the given types; otherwise logs once.
  int Param(std::string_view name, std::initializer_list<AnimatorParameterType> types) const;
  void Set(std::string_view name, std::initializer_list<AnimatorParameterType> types, double value);
  double Get(std::string_view name, std::initializer_list<AnimatorParameterType> types) const;
  void Enter(int state, double normalizedTime);
  double StateTime() const;
  bool Holds(const AnimatorGraph::Transition& t) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;
  int state_ = -1;
  double time_ = 0;  // normalised, since the state was entered
  double clock_ = 0;  // engine time the state time was last brought up to
  mutable std::set<std::string, std::less<>> reported_;
  bool changed_ = true;  // a parameter or the state changed since the transitions were last tried
};

}  // namespace platform
