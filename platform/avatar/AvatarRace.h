#pragma once
// The data record of one avatar race: its skeleton, wardrobe slots, named colours, shape values
// and body mesh. One file per race, resource path "Avatar/<race>/Race" (the male base is "G8M").
//
// Avatar data formats (all JSON; unknown members are ignored, missing ones keep the defaults):
//
// Race, "Avatar/G8M/Race":
//   { "name": "G8M", "humanoid": true,
//     "bones": [ {"name": "Root", "parent": "", "position": [0, 0, 0], "rotation": [0, 0, 0]},
//                {"name": "hip", "parent": "Root", "position": [0, 1.05, 0]}, ... ],
//        parents come before their children; "" hangs the bone on the avatar's object;
//        position in metres, rotation as Euler angles in degrees (both optional)
//     "humanBones": [ {"human": "Head", "bone": "head"}, ... ],   the T-pose table
//     "slots": ["Hair", "HairTexture", "Face", "Pant", ...],       wardrobe slots, recipe order
//     "colors": [ {"name": "Skin", "r": 0.8, "g": 0.6, "b": 0.5, "a": 1}, ... ],   defaults
//     "shapes": [ {"name": "SWOLE", "default": 0.5, "blendshape": "SWOLE"}, ... ],
//        a shape value runs 0..1 (values outside are kept as given); when it names a body
//        blendshape, that blendshape's weight is value x 100 after each build
//     "body": { "object": "Body", "mesh": "G8M_Body", "material": "G8M_Skin", "shader": "Lit",
//               "boundsCenter": [0, 0.9, 0], "boundsSize": [0.8, 1.9, 0.4],
//               "blendshapes": ["Abs", "Biceps", ...] } }     mesh order
//
// Recipe library, "Avatar/Recipes" (see RecipeLibrary.h):
//   { "recipes": [ {"name": "G8M_Hair_Jake_Recipe", "slot": "Hair", "races": ["G8M"],
//                   "thumbnail": "Hair_Jake",
//                   "bones": [ {"name": "HairSway", "parent": "head", "position": [0, 0.1, 0]} ]} ] }
//        "bones" (optional): extra bones the item brings, created when it is first built on
//
// Colour table, "Avatar/Colors/<name>" (see ColorTable.h):
//   { "colors": [ {"name": "Pale", "r": 0.96, "g": 0.84, "b": 0.76, "a": 1}, ... ] }
//
// Randomizer, "Avatar/Randomizer" (see AvatarRandomizer.h):
//   { "descriptions": [ { "race": "G8M",
//       "sharedColors": [ {"name": "Skin", "colorTable": "Skin"} ],
//       "slots": [ {"slot": "Hair", "options": [ {"recipe": "G8M_Hair_Jake_Recipe", "chance": 50,
//                    "colors": [ {"name": "Hair", "colorTable": "Hair"} ]}, {"recipe": "", "chance": 10} ]} ],
//       "shapes": [ {"name": "X_Brian", "min": 0, "max": 1} ] } ] }
//        an option with the recipe "" empties the slot
//
// Recipe text of a whole look (Avatar::GetCurrentRecipe), compact JSON:
//   {"race":"G8M","slots":[{"slot":"Hair","recipe":"G8M_Hair_Jake_Recipe"}],
//    "colors":[{"name":"Skin","r":0.8,"g":0.6,"b":0.5,"a":1.0}],"shapes":[{"name":"SWOLE","value":0.5}]}
//   slots, colours and shape values in race order (colours the race does not list follow, in the
//   order they were first set); floats are the shortest text that reads back the same float.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/avatar/ColorTable.h"
#include "platform/core/Math.h"
#include "platform/media/Mesh.h"

namespace platform {

struct AvatarBoneData {
  std::string name;
  std::string parent;
  std::vector<float> position;  // 3 numbers, or empty for the origin
  std::vector<float> rotation;  // Euler degrees, 3 numbers, or empty
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("parent", parent);
    v("position", position);
    v("rotation", rotation);
  }
  Vector3 LocalPosition() const;
  Quaternion LocalRotation() const;
};

struct HumanBoneEntry {
  std::string human;
  std::string bone;
  template <class V>
  void Visit(V& v) {
    v("human", human);
    v("bone", bone);
  }
};

struct ShapeValueData {
  std::string name;
  float defaultValue = 0.5f;
  std::string blendshape;  // "" when the value drives no body blendshape
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("default", defaultValue);
    v("blendshape", blendshape);
  }
};

struct AvatarBodyData {
  std::string object = "Body";
  std::string mesh = "Body";
  std::string material = "Skin";
  std::string shader = "Lit";
  std::vector<float> boundsCenter;
  std::vector<float> boundsSize;
  std::vector<std::string> blendshapes;
  template <class V>
  void Visit(V& v) {
    v("object", object);
    v("mesh", mesh);
    v("material", material);
    v("shader", shader);
    v("boundsCenter", boundsCenter);
    v("boundsSize", boundsSize);
    v("blendshapes", blendshapes);
  }
  Bounds MeshBounds() const;
};

struct AvatarRace {
  std::string name;
  bool humanoid = true;
  std::vector<AvatarBoneData> bones;
  std::vector<HumanBoneEntry> humanBones;
  std::vector<std::string> slots;
  std::vector<NamedColor> colors;
  std::vector<ShapeValueData> shapes;
  AvatarBodyData body;

  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("humanoid", humanoid);
    v("bones", bones);
    v("humanBones", humanBones);
    v("slots", slots);
    v("colors", colors);
    v("shapes", shapes);
    v("body", body);
  }

  // The race at "Avatar/<name>/Race"; none (with a log line) when there is no such file.
  static std::shared_ptr<const AvatarRace> Load(std::string_view raceName);
  static std::string PathFor(std::string_view raceName);

  bool HasSlot(std::string_view slot) const;
  const ShapeValueData* FindShape(std::string_view shape) const;
  const AvatarBoneData* FindBone(std::string_view bone) const;
  // The race's own bone name for a human bone name ("Head" -> "head"); "" when not listed.
  std::string BoneForHuman(std::string_view humanBone) const;
  const NamedColor* FindColor(std::string_view color) const;
};

// The recipe text of a whole look, as a record (format above).
struct RecipeSlot {
  std::string slot;
  std::string recipe;
  template <class V>
  void Visit(V& v) {
    v("slot", slot);
    v("recipe", recipe);
  }
};

struct RecipeShape {
  std::string name;
  float value = 0;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("value", value);
  }
};

struct AvatarRecipe {
  std::string race;
  std::vector<RecipeSlot> slots;
  std::vector<NamedColor> colors;
  std::vector<RecipeShape> shapes;
  template <class V>
  void Visit(V& v) {
    v("race", race);
    v("slots", slots);
    v("colors", colors);
    v("shapes", shapes);
  }
};

}  // namespace platform
