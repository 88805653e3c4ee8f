#include "progress/AssetKinds.h"

#include <array>

#include "platform/avatar/AvatarRace.h"
#include "platform/avatar/AvatarRandomizer.h"
#include "platform/avatar/ColorTable.h"
#include "platform/avatar/RecipeLibrary.h"
#include "platform/core/Json.h"
#include "progress/Catalogue.h"
#include "progress/CompetitionMedia.h"
#include "progress/Inventory.h"
#include "progress/TalkData.h"

namespace torvaline {

namespace {

using T = MemberType;

// Every catalogue holds its items; the item members are the ones a shop, a workout or a contest
// cannot do without.
const AssetKind kFoods{"food catalogue", {{"Items", T::List}},
                       {{"foodName", T::Text}, {"FoodImagePrefab", T::Text}, {"price", T::Number}, {"energyPlus", T::Number}}};
const AssetKind kSupplements{"supplement catalogue", {{"Items", T::List}},
                             {{"supplementName", T::Text}, {"price", T::Number}}};
const AssetKind kHair{"hair catalogue", {{"Items", T::List}},
                      {{"HairName", T::Text}, {"HairImagePrefab", T::Text}, {"RecipeName", T::Text}, {"price", T::Number}}};
const AssetKind kTattoos{"tattoo catalogue", {{"Items", T::List}},
                         {{"TattooName", T::Text}, {"tattooType", T::Number}, {"RecipeName", T::Text}, {"price", T::Number}}};
const AssetKind kClothes{"clothing catalogue", {{"Items", T::List}},
                         {{"ClothName", T::Text}, {"clothType", T::Number}, {"recipe", T::Text}, {"price", T::Number}}};
const AssetKind kPoses{"pose catalogue", {{"Items", T::List}},
                       {{"PoseName", T::Text}, {"animNum", T::Number}, {"animName", T::Text}, {"Huzasok", T::List}}};
// Colours left out would read as white: each competition names its own.
const AssetKind kCompetitions{"competition catalogue", {{"Items", T::List}},
                              {{"CompetitionName", T::Text}, {"csillagNeeded", T::Number}, {"Rounds", T::List},
                               {"matColor", T::Record}, {"LightColor1", T::Record}, {"LightColor2", T::Record}}};
const AssetKind kWorkouts{"workout catalogue", {{"Items", T::List}},
                          {{"workoutName", T::Text}, {"NehezsegActivate", T::List}, {"workedMuscles", T::List},
                           {"animNum", T::Number}, {"gameTime", T::Number}, {"szorzo", T::Number}}};
const AssetKind kInventory{"inventory", {{"inventoryName", T::Text}, {"Container", T::List}}, {}};
const AssetKind kWorkoutInventory{
    "workout inventory", {{"inventoryName", T::Text}, {"databaseName", T::Text}, {"Container", T::List}}, {}};
const AssetKind kCompetitionMedia{"competition media",
                                  {{"awardSprites", T::List}, {"mapMusic", T::Text}, {"stadiumMusic", T::Text},
                                   {"stadiumSound", T::Text}, {"backgroundAnimator", T::Text},
                                   {"competitions", T::List}, {"pins", T::List}},
                                  {}};
const AssetKind kRace{"avatar race", {{"name", T::Text}, {"bones", T::List}, {"slots", T::List}}, {}};
const AssetKind kLook{"avatar look", {{"race", T::Text}, {"slots", T::List}}, {}};
const AssetKind kRecipes{"recipe library", {{"recipes", T::List}}, {}};
const AssetKind kRandomizer{"avatar randomizer", {{"descriptions", T::List}}, {}};
const AssetKind kColors{"colour table", {{"colors", T::List}}, {}};
const AssetKind kAnimator{"animator controller", {{"defaultState", T::Text}, {"states", T::List}, {"transitions", T::List}}, {}};
const AssetKind kTalks{"talks", {{"Talkings", T::List}}, {}};
const AssetKind kAdSettings{"ad settings",
                            {{"appId", T::Text}, {"rewardedAdUnitId", T::Text}, {"interstitialAdUnitId", T::Text}}, {}};
const AssetKind kNames{"name tables", {{"FirstNames", T::List}, {"LastNames", T::List}}, {}};
const AssetKind kGradients{"text gradients", {{"presets", T::List}}, {}};
const AssetKind kClip{"sound clip", {{"name", T::Text}, {"length", T::Number}}, {}};
const AssetKind kSprite{"sprite", {{"name", T::Text}, {"width", T::Number}, {"height", T::Number}}, {}};

// Paths the game reads outside the folders below; the other game folders cannot be included here.
constexpr const char* kAdSettingsPath = "Config/AdSettings";
constexpr const char* kNamesPath = "Names/OpponentNames";
constexpr const char* kGradientsPath = "UI/TextGradients";
constexpr const char* kDefaultLookPath = "Avatar/G8M/DefaultLook";
constexpr const char* kBaseRace = "G8M";
constexpr const char* kWorkoutFolder = WorkoutDatabaseObject::kResourceFolder;

struct Exact {
  std::string path;
  const AssetKind* kind;
};

const std::vector<Exact>& ExactKinds() {
  static const std::vector<Exact> kinds = [] {
    std::vector<Exact> v = {
        {FoodDatabaseObject::kResourcePath, &kFoods},
        {NutritionDatabaseObject::kResourcePath, &kSupplements},
        {HairDatabaseObject::kResourcePath, &kHair},
        {TattooDatabaseObject::kResourcePath, &kTattoos},
        {ClothDatabaseObject::kResourcePath, &kClothes},
        {PoseDatabaseObject::kResourcePath, &kPoses},
        {CompetitionDatabaseObject::kResourcePath, &kCompetitions},
        {FoodInventoryObject::kAssetPath, &kInventory},
        {NutritionInventoryObject::kAssetPath, &kInventory},
        {HairInventoryObject::kAssetPath, &kInventory},
        {TattooInventoryObject::kAssetPath, &kInventory},
        {ClothInventoryObject::kAssetPath, &kInventory},
        {PoseInventoryObject::kAssetPath, &kInventory},
        {CompetitionInventoryObject::kAssetPath, &kInventory},
        {CompetitionMedia::kResourcePath, &kCompetitionMedia},
        {platform::AvatarRace::PathFor(kBaseRace), &kRace},
        {kDefaultLookPath, &kLook},
        {platform::RecipeLibrary::kPath, &kRecipes},
        {platform::AvatarRandomizer::kPath, &kRandomizer},
        {kAdSettingsPath, &kAdSettings},
        {kNamesPath, &kNames},
        {kGradientsPath, &kGradients},
    };
    for (const char* path : WorkoutInventoryObject::kAssetPaths) v.push_back({path, &kWorkoutInventory});
    return v;
  }();
  return kinds;
}

struct Folder {
  std::string_view prefix;
  const AssetKind* kind;
};

// Whole folders of one kind (a workout catalogue is named by its place's inventory).
constexpr std::array<Folder, 7> kFolders = {{
    {"Sprites/", &kSprite},
    {"SFX/", &kClip},
    {"Animation/", &kAnimator},
    {"Talks/", &kTalks},
    {"Avatar/Colors/", &kColors},
    {kWorkoutFolder, &kWorkouts},
    {"", nullptr},
}};

const char* TypeWord(MemberType t) {
  switch (t) {
    case T::Text: return "a text";
    case T::Number: return "a number";
    case T::Flag: return "true or false";
    case T::List: return "a list";
    case T::Record: return "an object";
  }
  return "?";
}

bool HasType(const platform::Json& j, MemberType t) {
  switch (t) {
    case T::Text: return j.is_string();
    case T::Number: return j.is_number();
    case T::Flag: return j.is_boolean();
    case T::List: return j.is_array();
    case T::Record: return j.is_object();
  }
  return false;
}

void CheckMembers(const platform::Json& j, const std::vector<RequiredMember>& members, const std::string& where,
                  std::vector<std::string>& out) {
  for (const RequiredMember& m : members) {
    auto it = j.find(m.name);
    if (it == j.end()) out.push_back(where + "member '" + m.name + "' is missing");
    else if (!HasType(*it, m.type)) out.push_back(where + "member '" + m.name + "' is not " + TypeWord(m.type));
  }
}

}  // namespace

const AssetKind* KindOf(std::string_view path) {
  for (const Exact& e : ExactKinds())
    if (e.path == path) return e.kind;
  for (const Folder& f : kFolders)
    if (f.kind && path.starts_with(f.prefix)) return f.kind;
  return nullptr;
}

const std::vector<std::string>& NamedAssets() {
  static const std::vector<std::string> named = [] {
    std::vector<std::string> v;
    for (const Exact& e : ExactKinds()) v.push_back(e.path);
    for (const char* n : {"PlayerController", "StageController", "StagePanelController", "CompetitionBackground"})
      v.push_back(std::string("Animation/") + n);
    for (const char* t : kTrainerTalks) v.push_back(t);
    v.push_back(kFoodTruckCookTalks);
    v.push_back(kSupplementShopkeeperTalks);
    for (const char* t : {"Cloth", "Eyes", "Hair", "Skin"}) v.push_back(platform::ColorTable::PathFor(t));
    // Pictures the scenes show by name.
    for (const char* s : {"GFX/Map/Globe", "GFX/Map/Laurel", "GFX/Map/Star", "GFX/Map/WorldMap", "GFX/Stadium/Indicator"})
      v.push_back(std::string("Sprites/") + s);
    v.push_back("SFX/Music/Track03_PumpItUp");  // the stage's music
    return v;
  }();
  return named;
}

std::vector<std::string> MissingMembers(std::string_view path, const platform::Json& asset) {
  std::vector<std::string> out;
  const AssetKind* kind = KindOf(path);
  if (!kind) return out;
  if (!asset.is_object()) {
    out.push_back("is not a JSON object");
    return out;
  }
  CheckMembers(asset, kind->members, "", out);
  if (kind->itemMembers.empty()) return out;
  auto items = asset.find("Items");
  if (items == asset.end() || !items->is_array()) return out;
  for (size_t i = 0; i < items->size(); ++i) {
    const std::string where = "item " + std::to_string(i) + ": ";
    if (!(*items)[i].is_object()) out.push_back(where + "is not an object");
    else CheckMembers((*items)[i], kind->itemMembers, where, out);
  }
  return out;
}

}  // namespace torvaline
