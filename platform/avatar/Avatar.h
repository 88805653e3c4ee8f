#pragma once
// A runtime-built customisable avatar on a race's base (the male base "G8M"): wardrobe slots
// holding recipes by name, named colours, named shape values, a skeleton of named bones, a body
// mesh with blendshapes, and the recipe text of its whole look.
//
// Builds, exactly:
//  - The first build runs on the avatar's first Update (after Start). Scene code may set slots,
//    colours, shape values or a recipe before it; they all go into that first build.
//  - Build requests (BuildCharacter, ForceUpdate, loading a recipe, SetRace, SetColor with a
//    texture update, a bake flag with rebuild) only mark a build as wanted; every request made
//    before the avatar's next Update merges into ONE build run there.
//  - Each build raises CharacterBegun, then CharacterDnaUpdated, then (first build only)
//    CharacterCreated, then CharacterUpdated. Handlers may ask for another build: it runs on the
//    next frame's Update, never inside the same one.
//  - With autoRebuild off, the implicit requests (loading a recipe, SetRace, SetColor with a
//    texture update) wait until autoRebuild is on again or an explicit BuildCharacter/ForceUpdate
//    comes; the two merge into one build.
//  - SetSlot, ClearSlot, SetColor and shape values change the look at once (GetCurrentRecipe shows
//    them) but are applied to the body only by the next build. MarkChanged(true, ...) alone applies
//    the shape values to the body on the next Update without a build (CharacterDnaUpdated only).
//  - A build never destroys the skeleton: bones, and whatever the game hung on them, survive.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/avatar/AvatarRace.h"
#include "platform/scene/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform {

class Avatar;
class AvatarData;
class SkinnedMeshRenderer;
class GameObject;

// One shape value's setter and getter by name; safe to keep across frames (it holds a handle).
class ShapeSetter {
 public:
  ShapeSetter() = default;
  ShapeSetter(Avatar* avatar, std::string name);
  const std::string& Name() const { return name_; }
  // Sets the value; false (with a log line) when the avatar is gone or the value is not finite.
  bool Set(float value) const;
  // The present value; 0 when the avatar is gone.
  float Get() const;
  bool IsValid() const;

 private:
  Handle<Avatar> avatar_;
  std::string name_;
};

class Avatar : public Component {
 public:
  static constexpr const char* kDefaultRace = "G8M";

  // Hidden avatars keep building but their renderers stay off.
  bool hide = false;
  bool autoRebuild = true;

  Event<Avatar&> CharacterBegun;
  Event<Avatar&> CharacterCreated;
  Event<Avatar&> CharacterUpdated;
  Event<Avatar&> CharacterDnaUpdated;

  Avatar();
  ~Avatar() override;

  void Awake() override;
  void Update() override;

  // Race.
  const std::string& RaceName() const { return race_; }
  std::shared_ptr<const AvatarRace> Race() const;
  // Switches race (keeping slots that the new race has, shape values it lists and every colour)
  // and asks for a build; an unknown race logs and changes nothing.
  bool SetRace(const std::string& raceName);

  // Wardrobe. An unknown recipe, a slot the race lacks, or a recipe for another slot or race
  // logs a line, returns false and changes nothing.
  bool SetSlot(const std::string& recipeName);  // into the recipe's own slot
  bool SetSlot(const std::string& slot, const std::string& recipeName);
  void ClearSlot(const std::string& slot);
  void ClearSlots();
  // The recipe name in the slot; "" when the slot is empty or unknown.
  std::string GetWardrobeItemName(const std::string& slot) const;
  // Worn items as (slot, recipe), in the race's slot order.
  std::vector<std::pair<std::string, std::string>> WornItems() const;

  // Colours by name ("Skin", "Hair", "Eyes", ...). Any name may be set; updateTexture asks for a
  // build so the body shows it.
  void SetColor(const std::string& colorName, Color color, bool updateTexture = false);
  std::optional<Color> GetColor(const std::string& colorName) const;

  // Shape values by name. An unknown name returns false / nullopt and changes nothing.
  bool SetShapeValue(const std::string& shapeName, float value);
  std::optional<float> GetShapeValue(const std::string& shapeName) const;
  std::vector<std::string> ShapeNames() const;
  std::map<std::string, ShapeSetter> GetShapeSetters();

  // Builds.
  void MarkChanged(bool shapeValues, bool textures, bool meshes);
  // Asks for a build; keepShapeValues false resets every shape value to the race's default at it.
  void BuildCharacter(bool keepShapeValues = true);
  void ForceUpdate(bool shapeValues, bool textures, bool meshes);
  bool BuildPending() const { return explicitBuild_ || (autoBuild_ && autoRebuild); }
  bool IsBuilt() const { return buildCount_ > 0; }
  int BuildCount() const { return buildCount_; }

  // The whole look as text (format in AvatarRace.h); shows every change at once.
  std::string GetCurrentRecipe() const;
  // Replaces the whole look (race, wardrobe, colours, shape values; what the text leaves out
  // takes the race's defaults) and asks for a build. Text that is not a recipe logs, returns
  // false and keeps the look; a recipe or shape name the package does not know is skipped.
  bool LoadFromRecipeString(std::string_view text);

  // Skeleton (built at the first build, never destroyed by later ones).
  GameObject* FindBone(std::string_view boneName) const;
  // The race's own bone for a human bone name ("Head"); none when unlisted or absent.
  GameObject* FindHumanBone(std::string_view humanBone) const;
  bool HasSkeleton() const { return !bones_.empty(); }

  // The build data handed to the game (bake flags); on the same object, made at Awake.
  AvatarData* data() const;
  // The body's skinned mesh renderer; none before the first build.
  SkinnedMeshRenderer* BodyRenderer() const;

 private:
  friend class AvatarData;
  friend class ShapeSetter;
  struct ShapeValue {
    std::string name;
    float value = 0.5f;
  };
  void EnsureLook() const;
  void ResetLook(const AvatarRace& race) const;
  void RequestBuild(bool explicitRequest);
  void RunBuild();
  void AddBones(const std::vector<AvatarBoneData>& bones, const std::string& owner);
  void BuildBody(const AvatarRace& race);
  void ApplyShapeValues(bool inBuild);
  void ApplyColors();
  void ApplyHide();
  ShapeValue* FindShapeValue(std::string_view name) const;
  bool LookIs(const AvatarRecipe& recipe) const;

  std::string race_ = kDefaultRace;
  mutable std::shared_ptr<const AvatarRace> raceData_;  // the data of raceDataFor_ (none: missing)
  mutable std::string raceDataFor_;
  mutable bool raceLoaded_ = false;
  mutable bool lookReady_ = false;
  mutable std::vector<std::pair<std::string, std::string>> slots_;  // (slot, recipe), race order
  mutable std::vector<NamedColor> colors_;
  mutable std::vector<ShapeValue> shapes_;
  mutable AvatarRecipe recipe_;  // the look recipeText_ was last written for
  mutable std::string recipeText_;
  mutable bool recipeWritten_ = false;

  bool explicitBuild_ = false;
  bool autoBuild_ = false;
  bool resetShapes_ = false;
  bool shapesDirty_ = false;
  bool texturesDirty_ = false;
  bool meshesDirty_ = false;
  bool building_ = false;
  int buildCount_ = 0;
  bool lastHide_ = false;

  std::vector<std::pair<std::string, Handle<GameObject>>> bones_;
  Handle<GameObject> body_;
  Handle<SkinnedMeshRenderer> bodyRenderer_;
  Handle<AvatarData> data_;
};

}  // namespace platform
