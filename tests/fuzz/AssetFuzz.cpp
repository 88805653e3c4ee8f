// Every kind of JSON asset as the game reads it. The run keeps a copy of the shipped content; each
// input replaces one asset of the copy (the first byte picks which), the shared instances are
// forgotten, and the asset's reader runs with what uses it next: a catalogue is walked by ID,
// an animator controller drives an animator for a few frames, the avatar's race, recipes, colour
// tables and default look build an avatar, the randomizer dresses one, talks, names, gradients,
// competition media, sounds and pictures are read. Nothing may crash, hang or throw.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "FuzzSupport.h"
#include "career/NameGenerator.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarRandomizer.h"
#include "platform/core/AssetLoad.h"
#include "platform/media/Animator.h"
#include "platform/media/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "progress/CompetitionMedia.h"
#include "progress/Inventory.h"
#include "progress/TalkData.h"
#include "services/AdSettings.h"

namespace {
namespace fs = std::filesystem;
using platform::Assets;

// One row of the table the entry point picks from. The path has no extension and is relative to
// the asset root; the entry point adds ".json".
struct Kind {
  const char* path;  // the asset replaced
  // May load another asset than the one replaced: a database row loads its inventory, and the
  // replaced file is reached through database().
  std::function<void()> use;
};

// Looks items up in both directions, ID to item and item to ID. The results are dropped, since
// only surviving the calls counts.
template <class Inventory>
void WalkInventory(const char* assetPath) {
  // Works on a copy, not on the instance Load returned. The dereference needs Load to return an
  // instance whatever text the asset holds.
  Inventory inventory = *Assets::Load<Inventory>(assetPath);
  const auto& db = inventory.database();
  // Goes one step past both ends of 0..Count()-1: a count of 3 asks for -1, 0, 1, 2 and 3, and an
  // empty database is still asked for -1 and 0.
  for (int id = -1; id <= db.Count(); ++id) db.GetItem(id);
  for (auto* slot : inventory.LinkedSlots()) db.GetId(slot->item);
}

// Shared by the avatar assets: whichever one was replaced, the same build reads it. Randomizing
// comes after the default look, so it changes an avatar that already has one.
void BuildAvatar(bool randomize) {
  platform::Engine& e = fuzz::Engine();
  platform::GameObject* g = e.CreateObject("FuzzAvatar");
  platform::Avatar* avatar = g->AddComponent<platform::Avatar>();
  // The recipe loader takes text, so the parsed look is dumped back to a string. When no look can
  // be read, the avatar runs without one.
  if (auto look = Assets::ReadJson("Avatar/G8M/DefaultLook")) avatar->LoadFromRecipeString(look->dump());
  if (randomize) platform::AvatarRandomizer::Load()->Randomize(*avatar);
  e.RunFrames(2);
  avatar->GetCurrentRecipe();
  platform::Destroy(g);
  // The extra frame lets removal work finish while this input's asset is still in place.
  e.RunFrames(1);
}

// A component of kind T on an object of its own, used, then destroyed.
template <class T>
void OnObject(const std::function<void(T&)>& use) {
  platform::Engine& e = fuzz::Engine();
  platform::GameObject* g = e.CreateObject("FuzzUser");
  use(*g->AddComponent<T>());
  platform::Destroy(g);
  e.RunFrames(1);
}

// One animator takes all the numbers in turn, so each starts from the state the previous one left:
// six rounds of three frames, then one more after the destroy.
void RunAnimator(const char* path) {
  platform::Engine& e = fuzz::Engine();
  platform::GameObject* g = e.CreateObject("FuzzAnimator");
  platform::Animator* animator = g->AddComponent<platform::Animator>();
  animator->LoadController(path);
  for (int n : {0, 1, 2, 3, 101, 701}) {
    animator->SetInteger("AnimNum", n);
    animator->SetTrigger("StartAnimSkip");
    e.RunFrames(3);
  }
  platform::Destroy(g);
  e.RunFrames(1);
}

// The order is part of the input format, as the first byte modulo the row count is the index. With
// these 24 rows, 'A' (65) gives 17, the randomizer. Adding, removing or moving rows makes saved
// inputs reach other assets.
const std::vector<Kind>& Kinds() {
  using torvaline::CharacterTalksData;
  using torvaline::ClothDatabaseObject;
  using torvaline::ClothInventoryObject;
  using torvaline::CompetitionDatabaseObject;
  using torvaline::CompetitionInventoryObject;
  using torvaline::CompetitionMedia;
  using torvaline::FoodDatabaseObject;
  using torvaline::FoodInventoryObject;
  using torvaline::HairDatabaseObject;
  using torvaline::HairInventoryObject;
  using torvaline::NameGenerator;
  using torvaline::NameTables;
  using torvaline::NutritionDatabaseObject;
  using torvaline::NutritionInventoryObject;
  using torvaline::PoseDatabaseObject;
  using torvaline::PoseInventoryObject;
  using torvaline::TattooDatabaseObject;
  using torvaline::TattooInventoryObject;
  using torvaline::WorkoutInventoryObject;
  static const std::vector<Kind> kinds = {
      {FoodInventoryObject::kAssetPath, [] { WalkInventory<FoodInventoryObject>(FoodInventoryObject::kAssetPath); }},
      {FoodDatabaseObject::kResourcePath, [] { WalkInventory<FoodInventoryObject>(FoodInventoryObject::kAssetPath); }},
      {NutritionDatabaseObject::kResourcePath,
       [] { WalkInventory<NutritionInventoryObject>(NutritionInventoryObject::kAssetPath); }},
      {HairDatabaseObject::kResourcePath, [] { WalkInventory<HairInventoryObject>(HairInventoryObject::kAssetPath); }},
      {TattooDatabaseObject::kResourcePath,
       [] { WalkInventory<TattooInventoryObject>(TattooInventoryObject::kAssetPath); }},
      {ClothDatabaseObject::kResourcePath, [] { WalkInventory<ClothInventoryObject>(ClothInventoryObject::kAssetPath); }},
      {PoseDatabaseObject::kResourcePath, [] { WalkInventory<PoseInventoryObject>(PoseInventoryObject::kAssetPath); }},
      {CompetitionDatabaseObject::kResourcePath,
       [] { WalkInventory<CompetitionInventoryObject>(CompetitionInventoryObject::kAssetPath); }},
      {"Menu/Inventory/Items/Workout/StreetWorkoutDatabase",
       [] { WalkInventory<WorkoutInventoryObject>(WorkoutInventoryObject::kAssetPaths[0]); }},
      {WorkoutInventoryObject::kAssetPaths[1],
       [] { WalkInventory<WorkoutInventoryObject>(WorkoutInventoryObject::kAssetPaths[1]); }},
      {CompetitionMedia::kResourcePath, [] { Assets::Load<CompetitionMedia>(CompetitionMedia::kResourcePath); }},
      {"Animation/PlayerController", [] { RunAnimator("Animation/PlayerController"); }},
      {"Animation/StageController", [] { RunAnimator("Animation/StageController"); }},
      {"Avatar/G8M/Race", [] { BuildAvatar(false); }},
      {"Avatar/Recipes", [] { BuildAvatar(false); }},
      {"Avatar/G8M/DefaultLook", [] { BuildAvatar(false); }},
      {"Avatar/Colors/Skin", [] { BuildAvatar(true); }},
      {"Avatar/Randomizer", [] { BuildAvatar(true); }},
      {"Talks/StreetWorkoutTrainer", [] { Assets::Load<CharacterTalksData>("Talks/StreetWorkoutTrainer"); }},
      {NameTables::kResourcePath, [] { OnObject<NameGenerator>([](NameGenerator& n) {
         n.LoadTables();
         n.GenerateNameString();
       }); }},
      {"UI/TextGradients", [] { OnObject<platform::Text>([](platform::Text& t) { t.SetGradientPreset("Gold"); }); }},
      {"SFX/Effects/Coin", [] { platform::LoadClip("SFX/Effects/Coin"); }},
      {"Sprites/GFX/HUD/bar_coin", [] { platform::Sprite::Named("GFX/HUD/bar_coin"); }},
      {torvaline::AdSettings::kResourcePath,
       [] { Assets::Load<torvaline::AdSettings>(torvaline::AdSettings::kResourcePath); }},
  };
  return kinds;
}

// The shipped content, copied once into a folder of the run's own.
const fs::path& Content() {
  // The copy must be taken before SetRoot, while Root() still names the shipped folder; afterwards
  // both the game's reads and this target's writes go to the copy. The process ID keeps parallel
  // runs apart, and remove_all clears what an earlier process with the same ID left.
  static const fs::path root = [] {
    fs::path dir = fs::temp_directory_path() / ("torvaline-fuzz-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(Assets::Root(), dir, fs::copy_options::recursive);
    Assets::SetRoot(dir);
    fuzz::RemoveAtExit(dir);
    return dir;
  }();
  return root;
}

// Binary mode keeps the bytes exact, so the asset can be put back as it was. A file that does not
// open gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

// An empty input picks the first row and replaces its asset with an empty file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::AsText(data, size);
  const Kind& kind = Kinds()[fuzz::Pick(text, Kinds().size())];
  // Started before Content() moves the asset root, so the engine is first created against the
  // shipped folder.
  fuzz::Engine();
  const fs::path file = Content() / (std::string(kind.path) + ".json");
  const std::string shipped = ReadFile(file);
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the reader opens it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  // Without this, an instance cached by an earlier input would be used and the new text never
  // read.
  Assets::Clear();
  kind.use();
  // Puts the asset back, so each input differs from the shipped content in one file and a finding
  // does not depend on the inputs before it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << shipped;
  // Drops what was read from the replaced text before the next input runs.
  Assets::Clear();
  return 0;
}
