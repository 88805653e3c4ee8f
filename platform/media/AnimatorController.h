#pragma once
// An animation controller asset: the parameters, clips, states and transitions an Animator runs.
// Stored as JSON, e.g. assets/Avatars/PlayerController.json:
//
//   { "name": "Player", "defaultState": "Idle",
//     "parameters": [ {"name": "AnimNum", "type": "Int"}, {"name": "Speed", "type": "Float", "default": 1},
//                     {"name": "Jump", "type": "Trigger"} ],
//     "clips": [ {"name": "Idle", "length": 2.0}, {"name": "Curl", "length": 1.5} ],
//     "states": [ {"name": "Idle", "clip": "Idle"},
//                 {"name": "Curl", "clip": "Curl", "speed": 1, "loop": true, "speedParameter": "Speed"} ],
//     "transitions": [ {"from": "*", "to": "Curl", "conditions": [{"parameter": "AnimNum", "mode": "Equals", "threshold": 3}]},
//                      {"from": "Curl", "to": "Idle", "hasExitTime": true, "exitTime": 0.9} ] }
//
// Parameter types: "Int", "Float", "Bool", "Trigger"; "default" is a number (a bool is on when
// it is not 0). Condition modes: "If", "IfNot" (bools and triggers), "Greater", "Less" (numbers),
// "Equals", "NotEqual" (ints and floats). "from": "*" is any state. A state's "speedParameter"
// names a float parameter that multiplies its speed; "timeParameter" names a float parameter
// that sets its normalised time instead of the clock. A state without a clip, or whose clip has
// no length, runs as if its clip lasted 1 s. Entries that name something missing are logged and
// left out; the rest of the controller still works.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnimationClipInfo {
  std::string name;
  float length = 0;  // seconds
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("length", length);
  }
};

struct AnimatorParameterDef {
  std::string name;
  std::string type = "Float";
  float defaultValue = 0;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("type", type);
    v("default", defaultValue);
  }
};

struct AnimatorStateDef {
  std::string name;
  std::string clip;
  float speed = 1;
  bool loop = true;  // whether the clip's pose wraps; the state's timing is the same either way
  std::string speedParameter;
  std::string timeParameter;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("clip", clip);
    v("speed", speed);
    v("loop", loop);
    v("speedParameter", speedParameter);
    v("timeParameter", timeParameter);
  }
};

struct AnimatorConditionDef {
  std::string parameter;
  std::string mode = "If";
  float threshold = 0;
  template <class V>
  void Visit(V& v) {
    v("parameter", parameter);
    v("mode", mode);
    v("threshold", threshold);
  }
};

struct AnimatorTransitionDef {
  std::string from;  // a state name, or "*" for any state
  std::string to;
  std::vector<AnimatorConditionDef> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  bool canTransitionToSelf = false;  // any-state transitions only
  template <class V>
  void Visit(V& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
    v("canTransitionToSelf", canTransitionToSelf);
  }
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter or state name resolved once, where the caller is set up: one number for the name
// in every animator and controller, so what runs every frame compares numbers, never names.
class AnimatorId {
 public:
  explicit AnimatorId(std::string_view name);
  int value() const { return value_; }
  const std::string& name() const;

 private:
  int value_;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// The controller checked and indexed, as the Animator runs it.
struct AnimatorGraph {
  struct Param {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double defaultValue = 0;
  };
  struct State {
    std::string name;
    float length = 1;  // seconds of one pass at speed 1
    float speed = 1;
    bool loop = true;
    int speedParam = -1;
    int timeParam = -1;
  };
  struct Condition {
    int param = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    double exitTime = 1;
    bool canTransitionToSelf = false;
    uint64_t reads = 0;  // the parameters its conditions read (ReadBit)
  };
  std::vector<Param> params;
  std::vector<State> states;
  std::vector<Transition> transitions;  // any-state ones first, each group in asset order
  // Per state, the transitions that can fire from it, in the order they are tried: the any-state
  // ones, then the state's own (indexes into `transitions`).
  std::vector<std::vector<int>> candidates;
  // Per state: whether one of its candidates has an exit time, so time alone may make it fire.
  std::vector<bool> waitsOnTime;
  // Per state: the parameters its candidates read, together.
  std::vector<uint64_t> reads;
  int defaultState = -1;

  // A parameter's bit in the masks above; parameters past the 63rd share the last bit.
  static uint64_t ReadBit(int param) { return uint64_t{1} << (param < 63 ? param : 63); }
  int FindParam(std::string_view name) const;
  int FindState(std::string_view name) const;
  // The same by id: an index, or -1 when the controller has no such name.
  int ParamOf(AnimatorId id) const { return Of(paramById, id); }
  int StateOf(AnimatorId id) const { return Of(stateById, id); }

  // Indexed by AnimatorId::value(): the parameter's or state's index, or -1.
  std::vector<int> paramById;
  std::vector<int> stateById;

 private:
  static int Of(const std::vector<int>& byId, AnimatorId id) {
    const auto i = static_cast<size_t>(id.value());
    return i < byId.size() ? byId[i] : -1;
  }
};

struct AnimatorController {
  std::string name;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimationClipInfo> clips;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransitionDef> transitions;

  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("defaultState", defaultState);
    v("parameters", parameters);
    v("clips", clips);
    v("states", states);
    v("transitions", transitions);
  }

  // Built on first use and kept; edit a controller made in code before handing it out.
  const AnimatorGraph& Graph() const;

 private:
  mutable std::shared_ptr<const AnimatorGraph> graph_;
};

}  // namespace platform
