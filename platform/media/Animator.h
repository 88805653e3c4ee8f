#pragma once
// Runs an animation controller (AnimatorController.h) on the engine's clock: named parameters,
// the base layer's current state and its normalised time, and transitions between states.
//
// - Each update first advances the current state's normalised time by the elapsed clock time x
//   speed x the state's speed (x its speed parameter) / its clip length, then tries the
//   transitions: any-state ones first, then the state's own, in asset order. The first whose
//   conditions all hold (and whose exit time, when it has one, has been reached) moves to its
//   target state at normalised time 0. At most one transition per update. Only the transitions
//   that can fire from the current state are tried, and of those, until the state changes, only
//   the ones that read a parameter changed since the last try or wait on an exit time: the rest
//   failed then and would fail again.
// - Normalised time counts on past 1 (the whole part is the passes played), looping or not.
// - A trigger stays set until a transition that tests it is taken, which clears it.
// - Switching the animator (or its object) on starts the default state at 0; parameters keep
//   their values. Time while off does not count.
// - A parameter name the controller lacks, or one of another type, is logged once per name and
//   ignored; getters then return 0 / false.
// - Every operation by name has a twin by AnimatorId, the name resolved once by its caller: what a
//   frame sets or asks then looks up nothing.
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
  void SetInteger(AnimatorId id, int value);
  void SetFloat(AnimatorId id, float value);
  void SetBool(AnimatorId id, bool value);
  void SetTrigger(AnimatorId id);
  void ResetTrigger(AnimatorId id);
  int GetInteger(AnimatorId id) const;
  float GetFloat(AnimatorId id) const;
  bool GetBool(AnimatorId id) const;

  // The base layer's state now: "" and 0 without a controller or states.
  const std::string& GetCurrentStateName() const;
  float GetCurrentStateNormalizedTime() const;
  // Seconds of one pass of the current state at speed 1 (0 without a state).
  float GetCurrentStateLength() const;
  bool IsInState(std::string_view stateName) const;
  bool IsInState(AnimatorId state) const;
  // Jumps to a state; an unknown name is logged and changes nothing.
  void Play(std::string_view stateName, float normalizedTime = 0);

  // The controller's clips (name and length), in its order; empty without a controller.
  const std::vector<AnimationClipInfo>& Clips() const;

  void OnEnable() override;
  void Update() override;

 private:
  const AnimatorGraph* Graph() const { return controller_ ? &controller_->Graph() : nullptr; }
  using Types = std::initializer_list<AnimatorParameterType>;
  // The parameter's index when it exists with one of the given types; otherwise logs once.
  int Param(std::string_view name, Types types) const;
  int Param(AnimatorId id, Types types) const;
  bool Fits(int index, Types types) const;
  // Logs once per name that the controller lacks it (index -1) or has it of another type; -1.
  int Refuse(int index, std::string_view name) const;
  void SetAt(int index, double value);
  double At(int index) const { return index >= 0 ? values_[static_cast<size_t>(index)] : 0; }
  void Enter(int state, double normalizedTime);
  double StateTime() const;
  bool Holds(const AnimatorGraph::Transition& t) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;
  int state_ = -1;
  double time_ = 0;  // normalised, since the state was entered
  double clock_ = 0;  // engine time the state time was last brought up to
  mutable std::set<std::string, std::less<>> reported_;
  bool entered_ = true;  // the state changed since the transitions were last tried
  uint64_t changed_ = 0;  // the parameters changed since then (AnimatorGraph::ReadBit)
};

}  // namespace platform
