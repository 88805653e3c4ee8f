// The content check's second half: the avatar package's data (race, recipe library, colour
// tables, the default look and the opponents' randomizer), the animator controllers, the sprite
// records and the sound clips.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "platform/media/Audio.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarRandomizer.h"
#include "platform/avatar/ColorTable.h"
#include "platform/ui/Sprite.h"
#include "progress/ContentCheckParts.h"
#include "progress/ItemObject.h"
#include "progress/MuscleData.h"

namespace torvaline {

namespace content_check {

using std::string;
using std::to_string;

// These lookups work on whatever CheckRace and CheckRecipes could read. After a failed read the
// record holds no usable names, so callers test haveRace or haveRecipes first; without that, one
// missing file would be reported again for each name that refers to it.
const platform::WardrobeRecipe* LookData::Recipe(const string& name) const { return recipes.Find(name); }
bool LookData::HasColor(const string& name) const { return race.FindColor(name) != nullptr; }
bool LookData::HasSlot(const string& name) const { return race.HasSlot(name); }

// The result carries no extension, as asset paths do here; messages add ".json" themselves.
// "GFX/HUD/bar_coin" becomes "Sprites/GFX/HUD/bar_coin".
string SpritePath(const string& name) { return "Sprites/" + name; }

// The empty name is ruled out first, so the bare path "Sprites/" is never asked for.
bool SpriteExists(const string& name) { return !name.empty() && platform::Assets::Exists(SpritePath(name)); }

// Adds at most one line. SpriteExists is false for an empty name too, so the else keeps that case
// from being reported a second time as a missing record.
void CheckSprite(Report& r, const string& path, const string& where, const string& member, const string& name) {
  if (name.empty()) r.Add(path, where, member + ": names no sprite");
  else if (!SpriteExists(name)) r.Add(path, where, member + ": sprite \"" + name + "\" has no record " + SpritePath(name) + ".json");
}

// Used for the recipes named in code, the default look and the randomizer's options. `slot` is
// where the caller puts the recipe on. A recipe that is found can draw two lines, since the slot
// and the race are tested independently.
void CheckRecipe(Report& r, const LookData& look, const string& path, const string& where, const string& member,
                 const string& recipe, const string& slot) {
  // CheckRecipes has already reported an unreadable library, so it must run before any caller of
  // this function.
  if (!look.haveRecipes) return;
  const auto* rec = look.Recipe(recipe);
  if (!rec) {
    r.Add(path, where, member + ": recipe \"" + recipe + "\" is not in the recipe library");
    return;
  }
  // The slot comes from the library's record: a recipe dressed as "Hair" whose record says "Face"
  // is reported even though its name resolves.
  if (rec->slot != slot)
    r.Add(path, where, member + ": recipe \"" + recipe + "\" goes to the slot \"" + rec->slot + "\", not \"" + slot + "\"");
  if (std::find(rec->races.begin(), rec->races.end(), platform::Avatar::kDefaultRace) == rec->races.end())
    r.Add(path, where, member + ": recipe \"" + recipe + "\" does not fit the race G8M");
}

// Gives the target of the first matching transition in list order. The transition's start state
// and its other conditions are not looked at, so a result shows that some transition asks for this
// number, not that it can be taken from every state.
string StateForAnimNum(const platform::AnimatorController& c, int animNum, const string& parameter) {
  // The threshold is rounded before it is compared with the whole number, so a stored 2.9999 still
  // counts as 3. Conditions with a mode other than "Equals" are passed over.
  for (const auto& t : c.transitions)
    for (const auto& cond : t.conditions)
      if (cond.parameter == parameter && cond.mode == "Equals" && std::lround(cond.threshold) == animNum) return t.to;
  return "";
}

// Compares whole names, case included. CheckGraph uses it to resolve the clip of each state.
bool HasClip(const platform::AnimatorController& c, const string& clip) {
  for (const auto& k : c.clips)
    if (k.name == clip) return true;
  return false;
}

bool HasState(const platform::AnimatorController& c, const string& state) {
  for (const auto& s : c.states)
    if (s.name == state) return true;
  return false;
}

namespace {

constexpr const char* kPlayerAnimator = "Animation/PlayerController";
constexpr const char* kStageAnimator = "Animation/StageController";
constexpr const char* kStagePanelAnimator = "Animation/StagePanelController";

// Both ends count as inside. NaN fails both comparisons and is therefore reported as out of range.
bool InUnit(float v) { return v >= 0 && v <= 1; }

// One line covers all four components, whichever is out of range. A value of 1 passes, while one
// written on a 0 to 255 scale, such as 128, is reported.
void CheckColor(Report& r, const string& path, const string& where, const platform::NamedColor& c) {
  if (c.name.empty()) r.Add(path, where, "name: is empty");
  if (!InUnit(c.r) || !InUnit(c.g) || !InUnit(c.b) || !InUnit(c.a)) r.Add(path, where, "r, g, b, a: components run 0 to 1");
}

// Fills look.race, against which the later checks resolve slots, colours, shapes and bones, so it
// runs first. haveRace also becomes true when some members had the wrong type: ReadAsset reports
// those but still returns true.
void CheckRace(Report& r, LookData& look) {
  const string path = platform::AvatarRace::PathFor(platform::Avatar::kDefaultRace);
  look.haveRace = ReadAsset(r, path, look.race);
  if (!look.haveRace) return;
  const auto& race = look.race;
  if (race.name != platform::Avatar::kDefaultRace) r.Add(path, "file", "name: is \"" + race.name + "\", not G8M");
  std::set<string> bones;
  // Requires parents before children. `bones` holds just the names seen so far, so with "hips" at
  // 0 and "spine" under it at 1 both pass; swapped, "spine" at 0 is reported. An empty parent
  // marks a root.
  for (size_t i = 0; i < race.bones.size(); ++i) {
    const auto& b = race.bones[i];
    string at = "bones[" + to_string(i) + "]";
    if (!b.parent.empty() && !bones.count(b.parent))
      r.Add(path, at, "parent: \"" + b.parent + "\" is not a bone listed before \"" + b.name + "\"");
    // The insertion comes after the parent test, so a bone that names itself as parent is caught.
    // A repeated name is reported at its later position.
    if (!bones.insert(b.name).second) r.Add(path, at, "name: \"" + b.name + "\" is listed twice");
  }
  if (!bones.count("head")) r.Add(path, "bones", "no bone \"head\" (the head camera hangs on it)");
  std::set<string> humans;
  // The human name is collected even when its bone is unknown. That mapping then gets one line
  // here and not a second one from the list of required human bones below.
  for (size_t i = 0; i < race.humanBones.size(); ++i) {
    humans.insert(race.humanBones[i].human);
    if (!bones.count(race.humanBones[i].bone))
      r.Add(path, "humanBones[" + to_string(i) + "]", "bone: \"" + race.humanBones[i].bone + "\" is not a bone of the race");
  }
  // The human bones the workout cameras can look at.
  for (const char* h : {"Head", "Chest", "Spine", "Hips", "LeftFoot", "LeftHand", "LeftLowerArm", "LeftLowerLeg",
                        "LeftShoulder", "LeftUpperArm", "LeftUpperLeg", "RightFoot", "RightHand", "RightLowerArm",
                        "RightLowerLeg", "RightShoulder", "RightUpperArm", "RightUpperLeg"})
    if (!humans.count(h)) r.Add(path, "humanBones", string("the human bone \"") + h + "\" has no bone of the race");
  std::vector<string> slots = {"Hair", "HairTexture", "Face", "Pant", "Shoe", "Underwear", "Sock", "Watch"};
  // Adds one slot for each tattoo type by counting through the enum from 0. This relies on the
  // values being contiguous and on RChestTattoo being the last; the bound has to move if a type is
  // added after it.
  for (int t = 0; t <= static_cast<int>(TattooType::RChestTattoo); ++t) slots.push_back(TattooTypeName(static_cast<TattooType>(t)));
  for (const auto& s : slots)
    if (!look.HasSlot(s)) r.Add(path, "slots", "no wardrobe slot \"" + s + "\"");
  for (size_t i = 0; i < race.colors.size(); ++i) CheckColor(r, path, "colors[" + to_string(i) + "]", race.colors[i]);
  for (const char* c : {"Skin", "Hair", "Eyes", "Pant"})
    if (!look.HasColor(c)) r.Add(path, "colors", string("no colour \"") + c + "\"");
  // The set serves twice: being smaller than the list reveals a repeated name, without telling
  // which, and the shapes below are looked up in it.
  std::set<string> blend(race.body.blendshapes.begin(), race.body.blendshapes.end());
  if (blend.size() != race.body.blendshapes.size()) r.Add(path, "body", "blendshapes: a name is listed twice");
  std::map<string, string> shapes;
  for (size_t i = 0; i < race.shapes.size(); ++i) {
    const auto& s = race.shapes[i];
    string at = "shapes[" + to_string(i) + "]";
    // emplace keeps the first entry of a repeated name, so the muscle test further down compares
    // against the first blendshape.
    if (!shapes.emplace(s.name, s.blendshape).second) r.Add(path, at, "name: \"" + s.name + "\" is listed twice");
    // A shape value may drive no blendshape at all; just a name that is given has to exist on the
    // body mesh.
    if (!s.blendshape.empty() && !blend.count(s.blendshape))
      r.Add(path, at, "blendshape: \"" + s.blendshape + "\" is not a blendshape of the body mesh");
  }
  std::vector<string> needed = {"X_Brian", "X_Christopher", "X_Damien", "X_David", "X_Jin",   "X_Matt",
                                "X_Mike",  "X_Raj",         "X_Ray",    "X_Ryu",   "X_Trey",  "X_Tyler",
                                "SWOLE",   "Fat",           "MuscleTones", "MuscleTonesLegs"};
  for (const auto& n : needed)
    if (!shapes.count(n)) r.Add(path, "shapes", "no shape value \"" + n + "\"");
  // Each muscle shows through its shape value, which drives the muscle's own blendshape.
  for (const auto& m : DefaultMuscles()) {
    // This is stricter than the test above: a shape value without a blendshape passes there, but
    // is reported here when the muscle's description names one.
    auto it = shapes.find(m.dnaName);
    if (it == shapes.end()) r.Add(path, "shapes", "no shape value \"" + m.dnaName + "\" for the muscle " + m.name);
    else if (it->second != m.description)
      r.Add(path, "shapes", "\"" + m.dnaName + "\" drives \"" + it->second + "\", the muscle's blendshape is \"" + m.description + "\"");
  }
}

// Fills look.recipes and sets haveRecipes, which CheckRecipe depends on. An entry's tests don't
// stop at the first problem, so one recipe can draw several lines.
void CheckRecipes(Report& r, LookData& look) {
  const string path = platform::RecipeLibrary::kPath;
  look.haveRecipes = ReadAsset(r, path, look.recipes);
  if (!look.haveRecipes) return;
  std::set<string> names;
  std::set<string> raceBones;
  for (const auto& b : look.race.bones) raceBones.insert(b.name);
  for (size_t i = 0; i < look.recipes.recipes.size(); ++i) {
    const auto& rec = look.recipes.recipes[i];
    // The label holds index and name together, so two entries with the same name can be told
    // apart.
    string at = "recipes[" + to_string(i) + "] (" + rec.name + ")";
    if (!names.insert(rec.name).second) r.Add(path, at, "name: is listed twice");
    if (look.haveRace && !look.HasSlot(rec.slot)) r.Add(path, at, "slot: \"" + rec.slot + "\" is not a wardrobe slot of the race");
    if (std::find(rec.races.begin(), rec.races.end(), platform::Avatar::kDefaultRace) == rec.races.end())
      r.Add(path, at, "races: does not list G8M");
    CheckSprite(r, path, at, "thumbnail", rec.thumbnail);
    // An item's bone may hang on a bone of the race or on an earlier bone of the same item. The
    // set starts empty for each recipe, so bones of another item don't count, and a bone is added
    // after its own test, so it can't be its own parent.
    std::set<string> own;
    for (const auto& b : rec.bones) {
      if (!raceBones.count(b.parent) && !own.count(b.parent))
        r.Add(path, at, "bones: the parent \"" + b.parent + "\" of \"" + b.name + "\" is no bone of the race or of this item");
      own.insert(b.name);
    }
  }
  // The recipes the game's code puts on by name.
  const std::array<std::pair<const char*, const char*>, 12> kNamed = {{
      {"G8M_Hair_Texture", "HairTexture"}, {"G8M_Hair_Jake_Recipe", "Hair"}, {"G8M_Hair_Drifter_Recipe", "Hair"},
      {"G8M_Hair_Afro_Recipe", "Hair"}, {"G8M_FacialHair_Bajusz", "Face"}, {"G8M_FacialHair_Szakal", "Face"},
      {"G8M_FacialHair_Szakal2", "Face"}, {"G8M_FacialHair_Szakal3", "Face"}, {"G8M_Tanga_Recipe", "Pant"},
      {"G8M_SwimShort_Recipe", "Pant"}, {"G8M_MensPhysique", "Pant"}, {"G8M_SwimShort_Ananas_Recipe", "Pant"}}};
  // The slot is paired with each name because the code dresses it there: "G8M_Hair_Afro_Recipe"
  // must exist, go to "Hair" and list the default race.
  for (const auto& [name, slot] : kNamed) CheckRecipe(r, look, path, "recipes", "the code's recipe", name, slot);
  for (const char* name : {"G8M_SwimShort_Dots_Recipe", "G8M_SwimShort_Military_Recipe"})
    CheckRecipe(r, look, path, "recipes", "the code's recipe", name, "Pant");
}

void CheckColorTables(Report& r) {
  // The creator's presets reach skin colour 8, hair colour 9 and eye colour 4.
  const std::array<std::pair<const char*, size_t>, 4> kTables = {{{"Skin", 9}, {"Hair", 10}, {"Eyes", 5}, {"Cloth", 1}}};
  // Presets count from 0, so the least size is the highest preset plus one: skin 8 needs 9
  // colours, hair 9 needs 10, eyes 4 needs 5. Raise these numbers together with the presets.
  for (const auto& [name, least] : kTables) {
    string path = platform::ColorTable::PathFor(name);
    platform::ColorTable table;
    // ReadAsset has reported the unreadable table; the remaining tables are still checked.
    if (!ReadAsset(r, path, table)) continue;
    if (table.colors.size() < least)
      r.Add(path, "colors", to_string(table.colors.size()) + " colours, at least " + to_string(least) + " are needed");
    for (size_t i = 0; i < table.colors.size(); ++i) CheckColor(r, path, "colors[" + to_string(i) + "]", table.colors[i]);
  }
}

void CheckShapeName(Report& r, const LookData& look, const string& path, const string& at, const string& name) {
  if (look.haveRace && !look.race.FindShape(name)) r.Add(path, at, "name: \"" + name + "\" is not a shape value of the race");
}

// Resolves names in the race and the recipe library, so it runs after both are loaded. The look
// itself is read into a local and not kept for other checks.
void CheckDefaultLook(Report& r, const LookData& look) {
  const string path = "Avatar/G8M/DefaultLook";
  platform::AvatarRecipe l;
  if (!ReadAsset(r, path, l)) return;
  if (l.race != platform::Avatar::kDefaultRace) r.Add(path, "file", "race: is \"" + l.race + "\", not G8M");
  bool trunks = false;
  for (size_t i = 0; i < l.slots.size(); ++i) {
    string at = "slots[" + to_string(i) + "]";
    if (look.haveRace && !look.HasSlot(l.slots[i].slot)) r.Add(path, at, "slot: \"" + l.slots[i].slot + "\" is not a wardrobe slot");
    CheckRecipe(r, look, path, at, "recipe", l.slots[i].recipe, l.slots[i].slot);
    // Counts the slot entry, not its recipe. An entry for "Pant" with an unknown recipe draws the
    // line from CheckRecipe and not the one about missing trunks as well.
    trunks = trunks || l.slots[i].slot == "Pant";
  }
  if (!trunks) r.Add(path, "slots", "the athlete starts without trunks (slot \"Pant\"), so no competition would let him in");
  for (size_t i = 0; i < l.colors.size(); ++i) {
    string at = "colors[" + to_string(i) + "]";
    CheckColor(r, path, at, l.colors[i]);
    if (look.haveRace && !look.HasColor(l.colors[i].name)) r.Add(path, at, "name: \"" + l.colors[i].name + "\" is not a colour of the race");
  }
  for (size_t i = 0; i < l.shapes.size(); ++i) CheckShapeName(r, look, path, "shapes[" + to_string(i) + "]", l.shapes[i].name);
}

// Walks each description down to its options, and the label grows on the way: a colour of an
// option is reported at "descriptions[0].slots[2].options[1].colors[0]".
void CheckRandomizer(Report& r, const LookData& look) {
  const string path = platform::AvatarRandomizer::kPath;
  platform::AvatarRandomizer rz;
  if (!ReadAsset(r, path, rz)) return;
  if (rz.descriptions.empty()) r.Add(path, "descriptions", "no description: opponents would keep the scene's look");
  // A colour may name no table. Just the existence of a named one is tested here; contents are
  // tested in CheckColorTables, for the tables it lists.
  auto table = [&](const string& at, const platform::RandomColor& c) {
    if (!c.colorTable.empty() && !platform::Assets::Exists(platform::ColorTable::PathFor(c.colorTable)))
      r.Add(path, at, "colorTable: \"" + c.colorTable + "\" has no table " + platform::ColorTable::PathFor(c.colorTable) + ".json");
  };
  for (size_t d = 0; d < rz.descriptions.size(); ++d) {
    const auto& desc = rz.descriptions[d];
    string at = "descriptions[" + to_string(d) + "]";
    if (desc.race != platform::Avatar::kDefaultRace) r.Add(path, at, "race: is \"" + desc.race + "\", not G8M");
    for (size_t c = 0; c < desc.sharedColors.size(); ++c) table(at + ".sharedColors[" + to_string(c) + "]", desc.sharedColors[c]);
    for (size_t s = 0; s < desc.slots.size(); ++s) {
      const auto& slot = desc.slots[s];
      string sat = at + ".slots[" + to_string(s) + "]";
      // The trunks go on before the look is drawn; a drawn "Pant" would replace them.
      if (slot.slot == "Pant") r.Add(path, sat, "slot: the randomizer must not dress \"Pant\"");
      if (look.haveRace && !look.HasSlot(slot.slot)) r.Add(path, sat, "slot: \"" + slot.slot + "\" is not a wardrobe slot");
      for (size_t o = 0; o < slot.options.size(); ++o) {
        const auto& opt = slot.options[o];
        string oat = sat + ".options[" + to_string(o) + "]";
        // An option without a recipe is accepted; its chance and colours are still tested.
        if (!opt.recipe.empty()) CheckRecipe(r, look, path, oat, "recipe", opt.recipe, slot.slot);
        // A chance of 0 is allowed.
        if (opt.chance < 0) r.Add(path, oat, "chance: is below 0");
        for (size_t c = 0; c < opt.colors.size(); ++c) table(oat + ".colors[" + to_string(c) + "]", opt.colors[c]);
      }
    }
    for (size_t s = 0; s < desc.shapes.size(); ++s) {
      string sat = at + ".shapes[" + to_string(s) + "]";
      CheckShapeName(r, look, path, sat, desc.shapes[s].name);
      // Equal bounds pass, so 0.5 to 0.5 is a valid fixed value, while 0.6 to 0.5 is reported.
      if (desc.shapes[s].min > desc.shapes[s].max) r.Add(path, sat, "min: is above max");
    }
  }
}

// Every state's clip is a clip of the controller and every transition names its states.
void CheckGraph(Report& r, const string& path, const platform::AnimatorController& c) {
  // A state may have no clip; it is then left out of the lookup.
  for (size_t i = 0; i < c.states.size(); ++i)
    if (!c.states[i].clip.empty() && !HasClip(c, c.states[i].clip))
      r.Add(path, "states[" + to_string(i) + "]", "clip: \"" + c.states[i].clip + "\" is not a clip of the controller");
  for (size_t i = 0; i < c.transitions.size(); ++i) {
    const auto& t = c.transitions[i];
    string at = "transitions[" + to_string(i) + "]";
    // "*" stands for no single state and is accepted as a start. The target has no such exception
    // and must be a listed state.
    if (t.from != "*" && !HasState(c, t.from)) r.Add(path, at, "from: \"" + t.from + "\" is not a state");
    if (!HasState(c, t.to)) r.Add(path, at, "to: \"" + t.to + "\" is not a state");
  }
}

// `have` and `c` are the caller's LookData members. CheckTalk later tests that flag before it
// looks up a step's AnimNumber in the controller, so both must be set together.
void CheckAnimator(Report& r, const string& path, platform::AnimatorController& c, bool& have) {
  have = ReadAsset(r, path, c);
  if (!have) return;
  CheckGraph(r, path, c);
  for (const char* p : {"AnimNum", "Speed", "PoseSpeed", "inMenu", "NormalizedTime", "StartAnimSkip"}) {
    bool found = false;
    for (const auto& def : c.parameters) found = found || def.name == p;
    if (!found) r.Add(path, "parameters", string("no parameter \"") + p + "\"");
  }
  // The barber's stance and the three placings.
  for (int num : {10, 701, 702, 703})
    if (StateForAnimNum(c, num).empty()) r.Add(path, "transitions", "\"AnimNum\" " + to_string(num) + " leads to no state");
}

// The intro stage's avatars stand (1), wait for the show-down (2) and strike the closing pose
// (3); its transition panels open with "Panel Open".
void CheckStageAnimators(Report& r) {
  // The two controllers are read independently, so a missing one does not hide problems in the
  // other. They go through CheckGraph alone, since the parameter list in CheckAnimator is required
  // of the player's controller.
  platform::AnimatorController stage;
  if (ReadAsset(r, kStageAnimator, stage)) {
    CheckGraph(r, kStageAnimator, stage);
    for (int num : {1, 2, 3})
      if (StateForAnimNum(stage, num).empty()) r.Add(kStageAnimator, "transitions", "\"AnimNum\" " + to_string(num) + " leads to no state");
  }
  platform::AnimatorController panel;
  if (ReadAsset(r, kStagePanelAnimator, panel)) {
    CheckGraph(r, kStagePanelAnimator, panel);
    if (!HasState(panel, "Panel Open")) r.Add(kStagePanelAnimator, "states", "no state \"Panel Open\"");
  }
}

}  // namespace

// The race and then the recipes are loaded first because the later checks resolve names in them. A
// failed read ends just its own check, so one run reports as much as possible. CheckTalks needs
// the player's controller loaded here.
void CheckLook(Report& r, LookData& look) {
  CheckRace(r, look);
  CheckRecipes(r, look);
  CheckColorTables(r);
  CheckDefaultLook(r, look);
  CheckRandomizer(r, look);
  CheckAnimator(r, kPlayerAnimator, look.playerAnimator, look.havePlayerAnimator);
  CheckStageAnimators(r);
}

// Needs nothing from LookData, so its place relative to CheckLook doesn't matter. The fixed names
// are tested for existence alone; the walk over the folder then reads the contents of the records.
void CheckMedia(Report& r) {
  const string ui = "the interface's sprites";
  std::vector<string> fixed;
  for (const char* n : {"HeadIconFood", "HeadIconSupplement", "HeadIconStreetWorkout", "HeadIconHair",
                        "HeadIconOutsideGym", "HeadIconTattoo", "HeadIconClothes", "HeadIconInsideGym"})
    fixed.push_back(string("GFX/Menu/HeadIcons/") + n);
  for (const char* n : {"bar_coin", "bar_diamond", "bar_energy"}) fixed.push_back(string("GFX/HUD/") + n);
  fixed.push_back("GFX/Nutritions/NutrittionBlank");
  for (const char* n : {"MoveItemLeftSide", "MoveItemRightSide", "MoveItemBackground", "MoveItemGlow", "MoveLeftTap",
                        "MoveLeftUp", "MoveLeftDown", "MoveLeftRight", "MoveRightTap", "MoveRightUp", "MoveRightDown",
                        "MoveRightLeft", "MoveLeftQ", "MoveRightQ"})
    fixed.push_back(string("Minigame/GFX/Moves/") + n);
  for (const char* n : {"CountdownGreen", "CountdownBlue", "CountdownRed"}) fixed.push_back(string("Minigame/GFX/") + n);
  for (const auto& name : fixed)
    if (!SpriteExists(name)) r.Add(SpritePath(name), "file", "is missing (" + ui + ")");

  // Every sprite record: its name is its path, and it has a size.
  std::error_code ec;
  auto root = platform::Assets::Root() / "Sprites";
  // With an error code a missing folder gives false instead of an exception. The walk is then
  // skipped, and the fixed sprites above have already been reported as missing.
  if (std::filesystem::is_directory(root, ec)) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
      if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no defined order; sorting keeps the report's lines in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      // Turns the file back into a sprite name: "Sprites/GFX/HUD/bar_coin.json" under the root
      // gives "GFX/HUD/bar_coin". generic_string writes forward slashes on Windows too, so the
      // comparison with the record's name holds there.
      string name = std::filesystem::relative(f, root, ec).replace_extension().generic_string();
      platform::Sprite s;
      if (!ReadAsset(r, SpritePath(name), s)) continue;
      if (s.name != name) r.Add(SpritePath(name), "file", "name: is \"" + s.name + "\", the file makes it \"" + name + "\"");
      if (s.width <= 0 || s.height <= 0) r.Add(SpritePath(name), "file", "width, height: a sprite has a size");
      // Lengths 7 and 9 are "#" plus six or eight digits, and the search starts at 1 to skip the
      // "#". "#FF8000" passes, "#FF80" fails on length and "#GG0000" on its first digit. An empty
      // colour is accepted below.
      bool hex = (s.color.size() == 7 || s.color.size() == 9) && s.color[0] == '#' &&
                 s.color.find_first_not_of("0123456789abcdefABCDEF", 1) == string::npos;
      if (!s.color.empty() && !hex) r.Add(SpritePath(name), "file", "color: \"" + s.color + "\" is not #RRGGBB or #RRGGBBAA");
    }
  }

  auto clip = [&](const string& path) {
    platform::AudioClip c;
    if (!ReadAsset(r, path, c)) return;
    // Written as a negated comparison so that NaN is reported along with zero and negative
    // lengths.
    if (!(c.length > 0)) r.Add(path, "file", "length: a clip lasts more than 0 s");
  };
  for (const char* n : {"Blank", "MenuClick", "BackClick", "PopUpOpen", "PopUpError", "HeadClick", "Coin", "CoinMinus",
                        "Select", "Swish", "Unlock"})
    clip(string("SFX/Effects/") + n);
  clip("SFX/Minigame/RepMove");  // the mini-game's right move
  // The listed entries are asset paths that ReadAsset takes as they are, so a clip added to the
  // folder is checked without a change here.
  auto music = platform::Assets::List("SFX/Music");
  if (music.empty()) r.Add("SFX/Music", "folder", "holds no clip: the hub's playlist needs at least one");
  for (const auto& m : music) clip(m);
}

}  // namespace content_check

}  // namespace torvaline
