#include "platform/avatar/Avatar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/avatar/AvatarBoneCleaner.h"
#include "platform/avatar/AvatarData.h"
#include "platform/scene/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/avatar/RecipeLibrary.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace platform {

// ---------------------------------------------------------------- shape setters

ShapeSetter::ShapeSetter(Avatar* avatar, std::string name) : avatar_(avatar), name_(std::move(name)) {}

// Looks the name up on every call, so a setter stops being valid when a race change drops its
// value and is valid again if a later race brings it back.
bool ShapeSetter::IsValid() const { return avatar_ && avatar_->GetShapeValue(name_).has_value(); }

bool ShapeSetter::Set(float value) const {
  if (!avatar_) {
    Debug::LogWarning("shape value '" + name_ + "': its avatar is gone");
    return false;
  }
  return avatar_->SetShapeValue(name_, value);
}

// A missing avatar and an unknown name both read as 0, the same as a real value of 0; IsValid
// tells them apart.
float ShapeSetter::Get() const { return avatar_ ? avatar_->GetShapeValue(name_).value_or(0.0f) : 0.0f; }

// ---------------------------------------------------------------- look

Avatar::Avatar() = default;
Avatar::~Avatar() = default;

// Caches the race data by name. A failed load is cached too, as null, so a missing race is not
// loaded again until race_ changes.
std::shared_ptr<const AvatarRace> Avatar::Race() const {
  if (!raceLoaded_ || raceDataFor_ != race_) {
    raceData_ = AvatarRace::Load(race_);
    raceDataFor_ = race_;
    raceLoaded_ = true;
  }
  return raceData_;
}

// Replaces slots, colours and shape values with the race's defaults. It leaves race_ alone, so
// callers set that themselves. Slots keep the race's order, which is also the order in which
// builds add recipe bones.
void Avatar::ResetLook(const AvatarRace& race) const {
  slots_.clear();
  for (auto& s : race.slots) slots_.emplace_back(s, std::string());
  colors_ = race.colors;
  shapes_.clear();
  for (auto& s : race.shapes) shapes_.push_back({s.name, s.defaultValue});
}

void Avatar::EnsureLook() const {
  if (lookReady_) return;
  // Set before the race is loaded, so with a missing race the look stays empty and later calls do
  // not try again.
  lookReady_ = true;
  if (auto race = Race()) ResetLook(*race);
}

void Avatar::Awake() {
  EnsureLook();
  AvatarData* d = gameObject().GetComponent<AvatarData>();
  if (!d) d = gameObject().AddComponent<AvatarData>();
  // Links the two components both ways; ApplyShapeValues later asks the data component which
  // blendshapes are baked.
  d->avatar_.Reset(this);
  data_.Reset(d);
}

AvatarData* Avatar::data() const { return data_.get(); }
SkinnedMeshRenderer* Avatar::BodyRenderer() const { return bodyRenderer_.get(); }

bool Avatar::SetRace(const std::string& raceName) {
  // Needed even though the look is replaced below: it marks the look as ready, so a later
  // EnsureLook cannot put defaults over the values carried across.
  EnsureLook();
  if (raceName == race_) return true;
  // Loaded before anything is moved out, so a failed switch leaves the present look whole.
  auto race = AvatarRace::Load(raceName);
  if (!race) {
    Debug::LogError("Avatar '" + gameObject().name + "': cannot switch to race '" + raceName + "'");
    return false;
  }
  auto oldSlots = std::move(slots_);
  auto oldColors = std::move(colors_);
  auto oldShapes = std::move(shapes_);
  race_ = raceName;
  ResetLook(*race);
  // Recipes move over by slot name. With old slots A and B and new slots B and C, B keeps its
  // recipe, C starts empty and A's recipe is dropped.
  for (auto& [slot, recipe] : oldSlots)
    for (auto& s : slots_)
      if (s.first == slot) s.second = recipe;
  // The old colour wins over the new race's default, and a colour the new race does not list is
  // appended. Shape values differ: those the new race lacks are dropped.
  for (auto& c : oldColors) {
    bool found = false;
    for (auto& mine : colors_)
      if (mine.name == c.name) mine = c, found = true;
    if (!found) colors_.push_back(c);
  }
  for (auto& old : oldShapes)
    if (ShapeValue* s = FindShapeValue(old.name)) s->value = old.value;
  RequestBuild(false);
  return true;
}

bool Avatar::SetSlot(const std::string& recipeName) {
  auto lib = RecipeLibrary::Get();
  const WardrobeRecipe* r = lib->Find(recipeName);
  if (!r) {
    Debug::LogError("Avatar '" + gameObject().name + "': no wardrobe recipe named '" + recipeName + "'");
    return false;
  }
  // The other overload looks the recipe up again and adds the checks for the slot and the race.
  return SetSlot(r->slot, recipeName);
}

// Changes the data and nothing else: no build is requested, so the caller asks for one when its
// edits are done. Every check comes before the write, so a refused recipe leaves the slot as it
// was. An empty recipe name clears the slot and counts as success.
bool Avatar::SetSlot(const std::string& slot, const std::string& recipeName) {
  EnsureLook();
  const std::string who = "Avatar '" + gameObject().name + "': ";
  auto it = std::find_if(slots_.begin(), slots_.end(), [&](auto& s) { return s.first == slot; });
  if (it == slots_.end()) {
    Debug::LogError(who + "race '" + race_ + "' has no wardrobe slot '" + slot + "'");
    return false;
  }
  if (recipeName.empty()) {
    it->second.clear();
    return true;
  }
  auto lib = RecipeLibrary::Get();
  const WardrobeRecipe* r = lib->Find(recipeName);
  if (!r) {
    Debug::LogError(who + "no wardrobe recipe named '" + recipeName + "'");
    return false;
  }
  if (r->slot != slot) {
    Debug::LogError(who + "recipe '" + recipeName + "' belongs in slot '" + r->slot + "', not '" + slot + "'");
    return false;
  }
  if (!r->FitsRace(race_)) {
    Debug::LogError(who + "recipe '" + recipeName + "' does not fit race '" + race_ + "'");
    return false;
  }
  it->second = recipeName;
  return true;
}

void Avatar::ClearSlot(const std::string& slot) {
  EnsureLook();
  for (auto& s : slots_)
    if (s.first == slot) {
      s.second.clear();
      return;
    }
  Debug::LogError("Avatar '" + gameObject().name + "': race '" + race_ + "' has no wardrobe slot '" + slot + "' to clear");
}

void Avatar::ClearSlots() {
  EnsureLook();
  for (auto& s : slots_) s.second.clear();
}

// An empty slot and a slot the race lacks both give an empty string.
std::string Avatar::GetWardrobeItemName(const std::string& slot) const {
  EnsureLook();
  for (auto& s : slots_)
    if (s.first == slot) return s.second;
  return {};
}

std::vector<std::pair<std::string, std::string>> Avatar::WornItems() const {
  EnsureLook();
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& s : slots_)
    if (!s.second.empty()) out.push_back(s);
  return out;
}

// A name the race does not list is added rather than refused. Without updateTexture the colour
// waits in the data and reaches the material with the next build, whatever causes it.
void Avatar::SetColor(const std::string& colorName, Color color, bool updateTexture) {
  EnsureLook();
  bool found = false;
  for (auto& c : colors_)
    if (c.name == colorName) {
      c = NamedColor::Of(colorName, color);
      found = true;
    }
  if (!found) colors_.push_back(NamedColor::Of(colorName, color));
  if (updateTexture) {
    texturesDirty_ = true;
    RequestBuild(false);
  }
}

std::optional<Color> Avatar::GetColor(const std::string& colorName) const {
  EnsureLook();
  for (auto& c : colors_)
    if (c.name == colorName) return c.color();
  return std::nullopt;
}

// The pointer goes straight into shapes_, so use it at once: ResetLook clears that list and leaves
// older pointers dangling.
Avatar::ShapeValue* Avatar::FindShapeValue(std::string_view name) const {
  EnsureLook();
  for (auto& s : shapes_)
    if (s.name == name) return &s;
  return nullptr;
}

// Stores the value unclamped and marks nothing as changed. It reaches the mesh after MarkChanged
// or ForceUpdate with shapeValues set, or with the next build.
bool Avatar::SetShapeValue(const std::string& shapeName, float value) {
  ShapeValue* s = FindShapeValue(shapeName);
  if (!s) {
    // A warning, not an error: callers report the failure in their own words.
    Debug::LogWarning("Avatar '" + gameObject().name + "': no shape value named '" + shapeName + "'");
    return false;
  }
  // NaN or infinity would otherwise go on into the blendshape weight and the saved recipe text.
  if (!std::isfinite(value)) {
    Debug::LogWarning("Avatar '" + gameObject().name + "': shape value '" + shapeName + "' not set to a non-number");
    return false;
  }
  s->value = value;
  return true;
}

std::optional<float> Avatar::GetShapeValue(const std::string& shapeName) const {
  if (ShapeValue* s = FindShapeValue(shapeName)) return s->value;
  return std::nullopt;
}

std::vector<std::string> Avatar::ShapeNames() const {
  EnsureLook();
  std::vector<std::string> out;
  for (auto& s : shapes_) out.push_back(s.name);
  return out;
}

// The map is sorted by name, while ShapeNames keeps the race's order. Each setter holds the avatar
// and a name, not a pointer to the value, so it can outlast a race change.
std::map<std::string, ShapeSetter> Avatar::GetShapeSetters() {
  EnsureLook();
  std::map<std::string, ShapeSetter> out;
  for (auto& s : shapes_) out.emplace(s.name, ShapeSetter(this, s.name));
  return out;
}

// ---------------------------------------------------------------- recipe text

namespace {
// Bit for bit: -0 and 0 write differently.
bool SameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
}  // namespace

bool Avatar::LookIs(const AvatarRecipe& r) const {
  if (r.race != race_ || r.colors.size() != colors_.size() || r.shapes.size() != shapes_.size()) return false;
  size_t worn = 0;
  for (auto& [slot, recipe] : slots_) {
    if (recipe.empty()) continue;
    if (worn >= r.slots.size() || r.slots[worn].slot != slot || r.slots[worn].recipe != recipe) return false;
    ++worn;
  }
  if (worn != r.slots.size()) return false;
  for (size_t i = 0; i < colors_.size(); ++i) {
    const NamedColor &a = colors_[i], &b = r.colors[i];
    if (a.name != b.name || !SameFloat(a.r, b.r) || !SameFloat(a.g, b.g) || !SameFloat(a.b, b.b) ||
        !SameFloat(a.a, b.a))
      return false;
  }
  for (size_t i = 0; i < shapes_.size(); ++i)
    if (shapes_[i].name != r.shapes[i].name || !SameFloat(shapes_[i].value, r.shapes[i].value)) return false;
  return true;
}

std::string Avatar::GetCurrentRecipe() const {
  EnsureLook();
  // Every save asks for it, mostly of an unchanged look: the text is written again only when the
  // look differs from the one it was written for.
  if (recipeWritten_ && LookIs(recipe_)) return recipeText_;
  AvatarRecipe r;
  r.race = race_;
  for (auto& [slot, recipe] : slots_)
    if (!recipe.empty()) r.slots.push_back({slot, recipe});
  r.colors = colors_;
  for (auto& s : shapes_) r.shapes.push_back({s.name, s.value});
  recipeText_ = ToJsonText(r);
  recipe_ = std::move(r);
  recipeWritten_ = true;
  return recipeText_;
}

bool Avatar::LoadFromRecipeString(std::string_view text) {
  const std::string who = "Avatar '" + gameObject().name + "': ";
  AvatarRecipe r;
  std::string err;
  if (!FromJsonText(text, r, &err)) {
    Debug::LogError(who + "recipe text not loaded (" + err + "); the look is kept");
    return false;
  }
  if (r.race.empty()) {
    Debug::LogError(who + "recipe text names no race; the look is kept");
    return false;
  }
  // The last check that can refuse the text. Nothing of the look has been touched up to here,
  // which is what lets the messages say it is kept.
  auto race = AvatarRace::Load(r.race);
  if (!race) {
    Debug::LogError(who + "recipe text's race '" + r.race + "' is unknown; the look is kept");
    return false;
  }
  // Marks the look as ready before it is replaced; otherwise the first EnsureLook inside SetSlot
  // would reset it to defaults again.
  EnsureLook();
  race_ = r.race;
  ResetLook(*race);
  // From here on a bad entry is logged and skipped while the rest still loads, and the result is
  // still true.
  for (auto& s : r.slots)
    if (!SetSlot(s.slot, s.recipe)) Debug::LogError(who + "recipe text: slot '" + s.slot + "' left empty");
  for (auto& c : r.colors) SetColor(c.name, c.color());
  for (auto& s : r.shapes)
    if (ShapeValue* mine = FindShapeValue(s.name); mine && std::isfinite(s.value))
      mine->value = s.value;
    else
      Debug::LogError(who + "recipe text: shape value '" + s.name + "' skipped");
  shapesDirty_ = texturesDirty_ = meshesDirty_ = true;
  RequestBuild(false);
  return true;
}

// ---------------------------------------------------------------- builds

void Avatar::MarkChanged(bool shapeValues, bool textures, bool meshes) {
  shapesDirty_ |= shapeValues;
  texturesDirty_ |= textures;
  meshesDirty_ |= meshes;
}

void Avatar::BuildCharacter(bool keepShapeValues) {
  // Stays set until a build uses it, so a BuildCharacter(true) later in the same frame does not
  // cancel the reset.
  if (!keepShapeValues) resetShapes_ = true;
  RequestBuild(true);
}

void Avatar::ForceUpdate(bool shapeValues, bool textures, bool meshes) {
  MarkChanged(shapeValues, textures, meshes);
  RequestBuild(true);
}

// Raises a flag and returns; the work waits for Update, so many requests before it cost one build.
void Avatar::RequestBuild(bool explicitRequest) {
  if (explicitRequest)
    explicitBuild_ = true;
  else
    autoBuild_ = true;
}

void Avatar::Update() {
  if (!IsBuilt() || BuildPending()) {
    RunBuild();
  } else if (shapesDirty_) {
    // Cleared before the handlers run, so a shape change marked by one of them is applied on the
    // next Update instead of being lost.
    shapesDirty_ = false;
    ApplyShapeValues(false);
    CharacterDnaUpdated.Invoke(*this);
  }
  if (IsAlive() && hide != lastHide_) ApplyHide();
}

void Avatar::RunBuild() {
  // Requests made from here on (in the handlers below) wait for the next Update.
  explicitBuild_ = autoBuild_ = false;
  // Copied because the flag is cleared before CharacterBegun; a handler that asks for another
  // reset then sets it for the following build.
  const bool reset = resetShapes_;
  resetShapes_ = shapesDirty_ = texturesDirty_ = meshesDirty_ = false;
  building_ = true;
  // Runs before the look is read, so what a handler changes in it is part of this build.
  CharacterBegun.Invoke(*this);
  if (!IsAlive()) return;

  EnsureLook();
  if (auto race = Race()) {
    if (reset)
      for (auto& s : shapes_)
        if (const ShapeValueData* d = race->FindShape(s.name)) s.value = d->defaultValue;
    BuildBody(*race);
    // Comes before the AddBones calls, so a bone it removes is made again if the race or a worn
    // recipe still lists it.
    if (auto* cleaner = GetComponent<AvatarBoneCleaner>()) cleaner->Clean(*this);
    // Race bones come first so that recipe bones can name them as parents.
    AddBones(race->bones, "race '" + race->name + "'");
    auto lib = RecipeLibrary::Get();
    for (auto& [slot, recipe] : slots_)
      if (const WardrobeRecipe* r = lib->Find(recipe)) AddBones(r->bones, "recipe '" + r->name + "'");
    ApplyShapeValues(true);
    ApplyColors();
  } else {
    Debug::LogError("Avatar '" + gameObject().name + "': built without a body (race '" + race_ + "' is missing)");
  }
  ApplyHide();
  building_ = false;
  // Raised before the handlers, and also for a build without a body. The value 1 marks the first
  // build, so CharacterCreated runs at most once, between the other two events.
  ++buildCount_;

  CharacterDnaUpdated.Invoke(*this);
  if (buildCount_ == 1 && IsAlive()) CharacterCreated.Invoke(*this);
  if (IsAlive()) CharacterUpdated.Invoke(*this);
}

void Avatar::AddBones(const std::vector<AvatarBoneData>& bones, const std::string& owner) {
  for (auto& b : bones) {
    if (b.name.empty()) {
      Debug::LogError("Avatar '" + gameObject().name + "': a bone of " + owner + " has no name; skipped");
      continue;
    }
    // The first bone of a name wins. Rebuilds therefore neither duplicate bones nor move them back
    // to their listed pose.
    if (FindBone(b.name)) continue;
    GameObject* parent = &gameObject();
    if (!b.parent.empty()) {
      // A parent must already exist, from an earlier entry or an earlier call. If a child is
      // listed before its parent, it is hung on the avatar and stays there when the parent is
      // made.
      parent = FindBone(b.parent);
      if (!parent) {
        Debug::LogError("Avatar '" + gameObject().name + "': bone '" + b.name + "' of " + owner + " names parent '" +
                        b.parent + "', which the skeleton lacks; hung on the avatar");
        parent = &gameObject();
      }
    }
    GameObject* bone = parent->CreateChild(b.name);
    bone->localPosition = b.LocalPosition();
    bone->localRotation = b.LocalRotation();
    // An entry of this name can remain after its object was destroyed, since FindBone then gives
    // null. Dropping it keeps one entry per name; otherwise FindBone would stop at the dead one.
    std::erase_if(bones_, [&](auto& e) { return e.first == b.name; });
    bones_.emplace_back(b.name, Handle<GameObject>(bone));
  }
}

void Avatar::BuildBody(const AvatarRace& race) {
  const AvatarBodyData& d = race.body;
  if (!body_) {
    GameObject* body = gameObject().CreateChild(d.object.empty() ? std::string("Body") : d.object);
    // The body comes first among the avatar's children, so a search for the first skinned mesh
    // finds it before any prop the game hangs on a bone.
    body->SetAsFirstSibling();
    body_.Reset(body);
    bodyRenderer_.Reset(body->AddComponent<SkinnedMeshRenderer>());
  }
  SkinnedMeshRenderer* r = bodyRenderer_.get();
  // The body object can outlive its renderer, in which case it gets a new one.
  if (!r) {
    r = body_->AddComponent<SkinnedMeshRenderer>();
    bodyRenderer_.Reset(r);
  }
  auto mesh = r->sharedMesh();
  // The mesh is replaced when its name or blendshape list differs from the race's, so a rebuild of
  // the same race keeps the one it has.
  if (!mesh || mesh->name != d.mesh || mesh->BlendShapeNames() != d.blendshapes) {
    auto m = std::make_shared<Mesh>(d.mesh, d.MeshBounds());
    for (auto& n : d.blendshapes) m->AddBlendShape(n);
    r->SetSharedMesh(m);
  }
  if (!r->sharedMaterial()) r->SetSharedMaterial(std::make_shared<Material>(d.material, Shader::Find(d.shader)));
}

void Avatar::ApplyShapeValues(bool inBuild) {
  SkinnedMeshRenderer* r = bodyRenderer_.get();
  auto race = Race();
  if (!r || !r->sharedMesh() || !race) return;
  const Mesh& mesh = *r->sharedMesh();
  AvatarData* d = data_.get();
  for (auto& s : shapes_) {
    const ShapeValueData* sd = race->FindShape(s.name);
    if (!sd || sd->blendshape.empty()) continue;
    int index = mesh.GetBlendShapeIndex(sd->blendshape);
    if (index < 0) continue;
    // Outside a build, baked blendshapes keep their weight. A build passes true and writes them as
    // well.
    if (!inBuild && d && d->IsBlendshapeBaked(sd->blendshape)) continue;
    // Shape values are fractions and weights are percentages: 0.25 becomes 25. Nothing is clamped,
    // so 1.5 becomes 150.
    r->SetBlendShapeWeight(index, s.value * 100.0f);
  }
}

void Avatar::ApplyColors() {
  SkinnedMeshRenderer* r = bodyRenderer_.get();
  if (!r) return;
  Material& m = r->material();
  for (auto& c : colors_) m.SetColor(c.name, c.color());
}

void Avatar::ApplyHide() {
  // Recorded even when there is no renderer yet. Each build that runs through calls this again, so
  // a renderer made later still gets the right state.
  lastHide_ = hide;
  if (SkinnedMeshRenderer* r = bodyRenderer_.get()) r->SetEnabled(!hide);
}

// ---------------------------------------------------------------- skeleton

GameObject* Avatar::FindBone(std::string_view boneName) const {
  // Null means either that no bone has this name or that its object has been destroyed.
  for (auto& [name, h] : bones_)
    if (name == boneName) return h.get();
  return nullptr;
}

// Translates the human bone name into the race's own name and searches for that. Gives null when
// the race is missing, has no such mapping, or the bone has not been built.
GameObject* Avatar::FindHumanBone(std::string_view humanBone) const {
  auto race = Race();
  if (!race) return nullptr;
  std::string own = race->BoneForHuman(humanBone);
  return own.empty() ? nullptr : FindBone(own);
}

}  // namespace platform
