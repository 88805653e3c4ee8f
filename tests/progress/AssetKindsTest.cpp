// The table of asset kinds: each member it requires is one the kind's reader reads, every asset
// the code names is shipped, and the asset reader names what a file lacks.
#include "progress/AssetKinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "TempDir.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/avatar/AvatarRandomizer.h"
#include "platform/avatar/ColorTable.h"
#include "platform/avatar/RecipeLibrary.h"
#include "platform/core/AssetLoad.h"
#include "platform/core/Assets.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/media/AnimatorController.h"
#include "platform/media/Audio.h"
#include "platform/ui/Sprite.h"
#include "progress/Catalogue.h"
#include "progress/CompetitionMedia.h"
#include "progress/Inventory.h"
#include "progress/TalkData.h"

namespace torvaline {

namespace {

// The member names a record's reader reads.
struct MemberNames {
  std::set<std::string> names;
  template <class F>
  void operator()(const char* name, F&) {
    names.insert(name);
  }
};

template <class T>
std::set<std::string> NamesOf() {
  T record{};
  MemberNames v;
  record.Visit(v);
  return v.names;
}

// Every member the table requires of `path` (and of its items) is one that `Record` (and `Item`)
// reads: a renamed member cannot leave the table asking for a name nobody reads.
template <class Record, class Item = void>
void ExpectReadersRead(const std::string& path) {
  SCOPED_TRACE(path);
  const AssetKind* kind = KindOf(path);
  ASSERT_NE(kind, nullptr);
  const std::set<std::string> names = NamesOf<Record>();
  for (const RequiredMember& m : kind->members) EXPECT_TRUE(names.count(m.name)) << kind->name << ": " << m.name;
  if constexpr (!std::is_void_v<Item>) {
    const std::set<std::string> itemNames = NamesOf<Item>();
    EXPECT_FALSE(kind->itemMembers.empty()) << kind->name;
    for (const RequiredMember& m : kind->itemMembers) EXPECT_TRUE(itemNames.count(m.name)) << kind->name << ": " << m.name;
  } else {
    EXPECT_TRUE(kind->itemMembers.empty()) << kind->name;
  }
}

// Switches the asset root for one test and always puts the old one back.
class AssetRoot {
 public:
  explicit AssetRoot(const std::filesystem::path& root) : old_(platform::Assets::Root()) { platform::Assets::SetRoot(root); }
  ~AssetRoot() {
    platform::Assets::SetReadCheck(nullptr);
    platform::Assets::SetRoot(old_);
  }

 private:
  std::filesystem::path old_;
};

}  // namespace

TEST(AssetKinds, EveryRequiredMemberIsOneItsReaderReads) {
  ExpectReadersRead<FoodDatabaseObject, FoodObject>(FoodDatabaseObject::kResourcePath);
  ExpectReadersRead<NutritionDatabaseObject, SupplementObject>(NutritionDatabaseObject::kResourcePath);
  ExpectReadersRead<HairDatabaseObject, HairObject>(HairDatabaseObject::kResourcePath);
  ExpectReadersRead<TattooDatabaseObject, TattooObject>(TattooDatabaseObject::kResourcePath);
  ExpectReadersRead<ClothDatabaseObject, ClothObject>(ClothDatabaseObject::kResourcePath);
  ExpectReadersRead<PoseDatabaseObject, PoseObject>(PoseDatabaseObject::kResourcePath);
  ExpectReadersRead<CompetitionDatabaseObject, CompetitionObject>(CompetitionDatabaseObject::kResourcePath);
  ExpectReadersRead<WorkoutDatabaseObject, WorkoutObject>(std::string(WorkoutDatabaseObject::kResourceFolder) +
                                                          "StreetWorkoutDatabase");
  ExpectReadersRead<FoodInventoryObject>(FoodInventoryObject::kAssetPath);
  ExpectReadersRead<CompetitionInventoryObject>(CompetitionInventoryObject::kAssetPath);
  for (const char* path : WorkoutInventoryObject::kAssetPaths) ExpectReadersRead<WorkoutInventoryObject>(path);
  ExpectReadersRead<CompetitionMedia>(CompetitionMedia::kResourcePath);
  ExpectReadersRead<platform::AvatarRace>(platform::AvatarRace::PathFor("G8M"));
  ExpectReadersRead<platform::AvatarRecipe>("Avatar/G8M/DefaultLook");
  ExpectReadersRead<platform::RecipeLibrary>(platform::RecipeLibrary::kPath);
  ExpectReadersRead<platform::AvatarRandomizer>(platform::AvatarRandomizer::kPath);
  ExpectReadersRead<platform::ColorTable>(platform::ColorTable::PathFor("Skin"));
  ExpectReadersRead<platform::AnimatorController>("Animation/PlayerController");
  ExpectReadersRead<CharacterTalksData>(kFoodTruckCookTalks);
  ExpectReadersRead<platform::AudioClip>("SFX/Effects/Coin");
  ExpectReadersRead<platform::Sprite>("Sprites/GFX/Map/Star");
}

TEST(AssetKinds, EveryAssetTheCodeNamesIsShippedWithItsKindsMembers) {
  ASSERT_FALSE(NamedAssets().empty());
  for (const std::string& path : NamedAssets()) {
    EXPECT_NE(KindOf(path), nullptr) << path;
    ASSERT_TRUE(platform::Assets::Exists(path)) << path;
    auto j = platform::Assets::ReadJson(path);
    ASSERT_TRUE(j) << path;
    EXPECT_EQ(MissingMembers(path, *j), std::vector<std::string>{}) << path;
  }
  EXPECT_EQ(KindOf("Saves/Nothing"), nullptr);
}

TEST(AssetKinds, MissingMembersNameTheMemberAndTheItem) {
  struct Case {
    std::string path;
    std::string json;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {FoodInventoryObject::kAssetPath, "{}", {"member 'inventoryName' is missing", "member 'Container' is missing"}},
      {FoodInventoryObject::kAssetPath, R"({"inventoryName": 3, "Container": {}})",
       {"member 'inventoryName' is not a text", "member 'Container' is not a list"}},
      {FoodDatabaseObject::kResourcePath, R"({"Items": [{"foodName": "Oats", "FoodImagePrefab": "GFX/Food/Oatmeal",
         "price": 5, "energyPlus": 10}, {"foodName": "Egg", "price": "free", "energyPlus": 3}, 7]})",
       {"item 1: member 'FoodImagePrefab' is missing", "item 1: member 'price' is not a number", "item 2: is not an object"}},
      {CompetitionDatabaseObject::kResourcePath, "[]", {"is not a JSON object"}},
      {"Sprites/GFX/Food/Banana", R"({"name": "GFX/Food/Banana", "width": 8, "height": 8})", {}},
      {"Saves/Nothing", "{}", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MissingMembers(c.path, nlohmann::ordered_json::parse(c.json)), c.problems) << c.path << " " << c.json;
}

// The game's reader consults the same table: an asset read without a member it needs is logged
// by file and member.
TEST(AssetKinds, TheAssetReaderNamesWhatTheTableMisses) {
  TempDir content("torvaline-kinds");
  const std::string path = FoodInventoryObject::kAssetPath;
  std::filesystem::create_directories((content / (path + ".json")).parent_path());
  std::ofstream(content / (path + ".json")) << R"({"inventoryName": "FoodInventory"})";
  AssetRoot root(content.path());
  platform::Assets::SetReadCheck(&MissingMembers);
  platform::Log::SetCapture(true);
  platform::Log::ClearCaptured();
  auto inventory = platform::Assets::Load<FoodInventoryObject>(path);
  ASSERT_TRUE(inventory);
  EXPECT_EQ(inventory->inventoryName, "FoodInventory");
  EXPECT_EQ(platform::Log::CountCaptured("error: asset '" + path + "': member 'Container' is missing"), 1);
}

}  // namespace torvaline
