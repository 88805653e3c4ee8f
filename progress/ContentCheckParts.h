#pragma once
// Pieces shared by the parts of the content check (ContentCheck.cpp: catalogues and inventories;
// ContentCheckLook.cpp: avatar data, animators, sprites and sounds; ContentCheckTalks.cpp: talks).
#include <set>
#include <string>
#include <vector>

#include "platform/media/AnimatorController.h"
#include "platform/core/Assets.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/core/Json.h"
#include "platform/avatar/RecipeLibrary.h"
#include "progress/AssetKinds.h"

namespace torvaline {

namespace content_check {

// The problems found so far, one line each: "<file>.json: <where>: <member>: <what>" (or
// "<file>.json: <what>" with no `where`).
class Report {
 public:
  void Add(const std::string& path, const std::string& where, const std::string& what);
  std::vector<std::string> lines;
};

// "item 3", the label of a catalogue entry.
std::string ItemLabel(size_t index);

namespace detail {
// Reports a fault of a member found while reading; a catalogue entry's member ("Items[3].price")
// is reported as "item 3: price".
void AddMember(Report& r, const std::string& path, const std::string& member, const std::string& what);

template <class F>
void ReadStrict(const platform::Json& j, F& field, const std::string& member, Report& r, const std::string& path);

// Visits a record's members: reads each present one strictly and remembers every name, so that
// members the record does not have can be reported as unknown (a misspelt member would otherwise
// be skipped without a word and its field keep the default).
struct StrictVisitor {
  const platform::Json& in;
  Report& report;
  const std::string& path;
  const std::string& prefix;
  std::set<std::string> names;
  template <class F>
  void operator()(const char* name, F& field) {
    names.insert(name);
    auto it = in.find(name);
    if (it == in.end()) return;
    ReadStrict(*it, field, prefix + name, report, path);
  }
};

template <class F>
void ReadStrict(const platform::Json& j, F& field, const std::string& member, Report& r, const std::string& path) {
  if constexpr (platform::JsonRecord<F>) {
    if (!j.is_object()) {
      AddMember(r, path, member, "is not an object");
      return;
    }
    StrictVisitor v{j, r, path, member.empty() ? member : member + ".", {}};
    field.Visit(v);
    for (const auto& [key, value] : j.items())
      if (!v.names.count(key)) AddMember(r, path, (member.empty() ? "" : member + ".") + key, "unknown member");
  } else if constexpr (requires { field.push_back(std::declval<typename F::value_type>()); } &&
                       !std::is_same_v<F, std::string>) {
    if (!j.is_array()) {
      AddMember(r, path, member, "is not a list");
      return;
    }
    F list;
    for (size_t i = 0; i < j.size(); ++i) {
      typename F::value_type e{};
      ReadStrict(j[i], e, member + "[" + std::to_string(i) + "]", r, path);
      list.push_back(std::move(e));
    }
    field = std::move(list);
  } else {
    if (!platform::FromJson(j, field)) AddMember(r, path, member, "has the wrong type (" + j.dump() + ")");
  }
}
}  // namespace detail

// Reads the asset at `path` into `out`, reporting a missing file, text that is not JSON, members
// of the wrong type and unknown members. False when there was nothing to read.
template <class T>
bool ReadAsset(Report& r, const std::string& path, T& out) {
  if (!platform::Assets::Exists(path)) {
    r.Add(path, "file", "is missing");
    return false;
  }
  auto j = platform::Assets::ReadJson(path);
  if (!j) {
    r.Add(path, "file", "is not valid JSON");
    return false;
  }
  if (!j->is_object()) {
    r.Add(path, "file", "is not a JSON object");
    return false;
  }
  for (const std::string& missing : MissingMembers(path, *j)) r.Add(path, "", missing);
  detail::ReadStrict(*j, out, "", r, path);
  return true;
}

// What the catalogue checks look references up in; filled by CheckLook.
struct LookData {
  bool haveRace = false;
  platform::AvatarRace race;
  bool haveRecipes = false;
  platform::RecipeLibrary recipes;
  bool havePlayerAnimator = false;
  platform::AnimatorController playerAnimator;  // the player's and the trainers' avatars share it

  const platform::WardrobeRecipe* Recipe(const std::string& name) const;
  bool HasColor(const std::string& name) const;
  bool HasSlot(const std::string& name) const;
};

// True when the sprite of that name has its record ("Sprites/<name>").
bool SpriteExists(const std::string& name);
std::string SpritePath(const std::string& name);
// Reports `member` when `name` is empty or names no sprite record.
void CheckSprite(Report& r, const std::string& path, const std::string& where, const std::string& member,
                 const std::string& name);
// Reports a recipe name that the library lacks, or whose own slot is not `slot`.
void CheckRecipe(Report& r, const LookData& look, const std::string& path, const std::string& where,
                 const std::string& member, const std::string& recipe, const std::string& slot);
// A state of the controller that `parameter` == animNum leads to; "" when none does.
std::string StateForAnimNum(const platform::AnimatorController& c, int animNum, const std::string& parameter = "AnimNum");
bool HasClip(const platform::AnimatorController& c, const std::string& clip);
bool HasState(const platform::AnimatorController& c, const std::string& state);

// Avatar race, recipe library, colour tables, default look, randomizer, the animator controller.
void CheckLook(Report& r, LookData& look);
// The interface's fixed sprites and every sprite record; the sound effects and the music.
void CheckMedia(Report& r);
// The talks of the hub's characters: each reaches the event that opens its screen.
void CheckTalks(Report& r, const LookData& look);
// Every asset the code names is there, is JSON and holds the members of its kind.
void CheckNamedAssets(Report& r);

}  // namespace content_check

}  // namespace torvaline
