#include "platform/media/AnimatorController.h"

#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Matching is exact and case-sensitive; nullopt makes AddParam leave the parameter out.
std::optional<AnimatorParameterType> ParseType(std::string_view s) {
  if (s == "Float") return AnimatorParameterType::Float;
  if (s == "Int") return AnimatorParameterType::Int;
  if (s == "Bool") return AnimatorParameterType::Bool;
  if (s == "Trigger") return AnimatorParameterType::Trigger;
  return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(std::string_view s) {
  if (s == "If") return AnimatorConditionMode::If;
  if (s == "IfNot") return AnimatorConditionMode::IfNot;
  if (s == "Greater") return AnimatorConditionMode::Greater;
  if (s == "Less") return AnimatorConditionMode::Less;
  if (s == "Equals") return AnimatorConditionMode::Equals;
  if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
  return std::nullopt;
}

// Every name an id was asked for, in the order first asked; a deque keeps the names in place.
struct IdTable {
  std::mutex mutex;
  std::deque<std::string> names;
  std::unordered_map<std::string_view, int> ids;
};

IdTable& Ids() {
  static IdTable table;
  return table;
}

// The index of each named entry at its name's id; -1 elsewhere.
template <class Entries>
std::vector<int> ById(const Entries& entries) {
  std::vector<int> byId;
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto id = static_cast<size_t>(AnimatorId(entries[i].name).value());
    if (byId.size() <= id) byId.resize(id + 1, -1);
    byId[id] = static_cast<int>(i);
  }
  return byId;
}

// Flags take only If and IfNot, numbers only the other four modes: Greater on a Bool is refused,
// and so is If on a Float.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  if (mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot) return flag;
  return !flag;
}

class GraphBuilder {
 public:
  explicit GraphBuilder(const AnimatorController& c) : c_(c) {
    std::string path = Assets::PathOf(&c);
    label_ = "animator controller '" + (path.empty() ? c.name : path) + "'";
  }

  AnimatorGraph Build() {
    AnimatorGraph g;
    for (const auto& p : c_.parameters) AddParam(g, p);
    for (const auto& s : c_.states) AddState(g, s);
    g.defaultState = c_.defaultState.empty() ? (g.states.empty() ? -1 : 0) : g.FindState(c_.defaultState);
    if (!c_.defaultState.empty() && g.defaultState < 0) {
      Error("default state '" + c_.defaultState + "' does not exist; using the first state");
      g.defaultState = g.states.empty() ? -1 : 0;
    }
    // Any-state transitions are tried before a state's own.
    for (bool any : {true, false})
      for (const auto& t : c_.transitions)
        if ((t.from == "*") == any) AddTransition(g, t);
    g.candidates.assign(g.states.size(), {});
    g.waitsOnTime.assign(g.states.size(), false);
    g.reads.assign(g.states.size(), 0);
    for (size_t state = 0; state < g.states.size(); ++state)
      for (size_t i = 0; i < g.transitions.size(); ++i) {
        const AnimatorGraph::Transition& t = g.transitions[i];
        if (t.from >= 0 && t.from != static_cast<int>(state)) continue;
        g.candidates[state].push_back(static_cast<int>(i));
        if (t.hasExitTime) g.waitsOnTime[state] = true;
        g.reads[state] |= t.reads;
      }
    g.paramById = ById(g.params);
    g.stateById = ById(g.states);
    return g;
  }

 private:
  void Error(const std::string& what) const { Debug::LogError(label_ + ": " + what); }

  void AddParam(AnimatorGraph& g, const AnimatorParameterDef& p) {
    auto type = ParseType(p.type);
    if (p.name.empty() || !type || g.FindParam(p.name) >= 0) {
      Error("parameter '" + p.name + "' of type '" + p.type + "' is unnamed, of an unknown type or repeated; left out");
      return;
    }
    double def = p.defaultValue;
    // Int defaults lose their fraction (2.7 becomes 2); flags become exactly 0 or 1 (0.5 becomes
    // 1).
    if (*type == AnimatorParameterType::Int) def = static_cast<int>(p.defaultValue);
    if (*type == AnimatorParameterType::Bool || *type == AnimatorParameterType::Trigger) def = def != 0 ? 1 : 0;
    g.params.push_back({p.name, *type, def});
  }

  // -1 means no parameter drives the state. An empty name gives it silently; a missing or
  // non-Float one is logged, and the state is still kept.
  int FloatParam(const AnimatorGraph& g, const std::string& name, const std::string& state) const {
    if (name.empty()) return -1;
    int i = g.FindParam(name);
    if (i < 0 || g.params[i].type != AnimatorParameterType::Float) {
      Error("state '" + state + "': '" + name + "' is not a float parameter; ignored");
      return -1;
    }
    return i;
  }

  void AddState(AnimatorGraph& g, const AnimatorStateDef& s) {
    if (s.name.empty() || g.FindState(s.name) >= 0) {
      Error("state '" + s.name + "' is unnamed or repeated; left out");
      return;
    }
    AnimatorGraph::State st;
    st.name = s.name;
    st.speed = s.speed;
    st.loop = s.loop;
    st.speedParam = FloatParam(g, s.speedParameter, s.name);
    st.timeParam = FloatParam(g, s.timeParameter, s.name);
    if (!s.clip.empty()) {
      const AnimationClipInfo* clip = nullptr;
      for (const auto& c : c_.clips)
        if (c.name == s.clip) clip = &c;  // the last of equal names, as clip lookups by name do
      if (!clip) Error("state '" + s.name + "': no clip named '" + s.clip + "'; it runs as a 1 s clip");
      // In all other cases length keeps its initial 1, so it is never zero or negative.
      if (clip && clip->length > 0) st.length = clip->length;
    }
    g.states.push_back(std::move(st));
  }

  void AddTransition(AnimatorGraph& g, const AnimatorTransitionDef& t) {
    std::string label = "transition '" + t.from + "' -> '" + t.to + "'";
    AnimatorGraph::Transition tr;
    tr.from = t.from == "*" ? -1 : g.FindState(t.from);
    tr.to = g.FindState(t.to);
    if ((t.from != "*" && tr.from < 0) || tr.to < 0) {
      Error(label + ": no such state; left out");
      return;
    }
    tr.hasExitTime = t.hasExitTime;
    tr.exitTime = t.exitTime;
    tr.canTransitionToSelf = t.canTransitionToSelf;
    for (const auto& c : t.conditions) {
      int p = g.FindParam(c.parameter);
      auto mode = ParseMode(c.mode);
      if (p < 0 || !mode || !ModeFits(*mode, g.params[p].type)) {
        Error(label + ": condition on '" + c.parameter + "' with mode '" + c.mode + "' does not fit; transition left out");
        return;
      }
      tr.conditions.push_back({p, *mode, c.threshold});
      tr.reads |= AnimatorGraph::ReadBit(p);
    }
    if (tr.conditions.empty() && !tr.hasExitTime) {
      Error(label + ": neither conditions nor an exit time; left out");
      return;
    }
    g.transitions.push_back(std::move(tr));
  }

  const AnimatorController& c_;
  std::string label_;
};

}  // namespace

AnimatorId::AnimatorId(std::string_view name) {
  IdTable& t = Ids();
  std::lock_guard lock(t.mutex);
  if (auto it = t.ids.find(name); it != t.ids.end()) {
    value_ = it->second;
    return;
  }
  value_ = static_cast<int>(t.names.size());
  t.ids.emplace(t.names.emplace_back(name), value_);
}

const std::string& AnimatorId::name() const {
  IdTable& t = Ids();
  std::lock_guard lock(t.mutex);
  return t.names[static_cast<size_t>(value_)];
}

int AnimatorGraph::FindParam(std::string_view name) const {
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorGraph::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

const AnimatorGraph& AnimatorController::Graph() const {
  // Build() logs its complaints here, on the first call only. The returned reference stays valid
  // while this controller lives.
  if (!graph_) graph_ = std::make_shared<const AnimatorGraph>(GraphBuilder(*this).Build());
  return *graph_;
}

}  // namespace platform
