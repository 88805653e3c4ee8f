#include "progress/LoadSave.h"

#include <limits>

#include <cstdint>

#include <algorithm>
#include <cctype>

#include "platform/scene/Engine.h"
#include "platform/core/Application.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace torvaline {

using platform::Debug::Log;
using platform::Debug::LogError;

namespace {
// Null when no engine runs, so the result must be checked before use.
platform::Settings* StoredSettings() {
  auto* engine = platform::Engine::TryGet();
  return engine ? &engine->settings() : nullptr;
}

bool IsBlank(const std::string& s) {
  // An empty string counts as blank, since all_of holds for an empty range. The unsigned char
  // parameter keeps isspace defined for bytes above 127.
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// How many distinct unreadable records are kept before the last backup key is reused.
constexpr int kBackupKeys = 9;
}  // namespace

void LoadSave::Awake() {
  instance = this;
  // Until this runs the table holds only zeros, so levels must not be computed before Awake.
  MaxXpArray = MakeXpTable(basicXP, plusXP, kXpTableSize);
  for (int k = 0; k < kXpTableSize; ++k)
    Log("MaxXpArray[" + std::to_string(k) + "] :" + std::to_string(MaxXpArray[static_cast<size_t>(k)]));
}

void LoadSave::ListenTo(platform::Avatar& av, bool setHideOnUpdate) {
  av.CharacterCreated.AddListener(this, [this](platform::Avatar&) { LoadAfterAvatarCreated(); });
  if (setHideOnUpdate) av.CharacterUpdated.AddListener(this, [this](platform::Avatar&) { SetHide(); });
}

void LoadSave::LoadAfterAvatarCreated() {
  avatar = GetComponent<platform::Avatar>();
  if (!avatar) LogError("LoadSave on '" + gameObject().name + "': no avatar on its object; the look is not loaded");
  LoadData();
  if (contestLookWaits_) {
    contestLookWaits_ = false;
    SetPlayerToCompetition();
  }
}

void LoadSave::LoadData() {
  platform::Settings* settings = StoredSettings();
  const std::string text = settings ? settings->GetString(kGameDataKey) : std::string();
  characterSettedToCompetition = false;

  if (!text.empty()) {
    Log("Van mentés");
    // Parsed into a separate record, so a text that fails halfway leaves nothing of itself in
    // saveData.
    SaveData fresh;
    std::string error;
    if (platform::FromJsonText(text, fresh, &error)) {
      saveData = std::move(fresh);
      NormaliseMuscles(saveData.Muscles);
      if (platform::Avatar* av = LiveAvatar("load the stored look")) {
        av->ClearSlots();
        if (!saveData.recipe.empty()) av->LoadFromRecipeString(saveData.recipe);
        BuildCharacter();
      }
      // A readable record must leave here, because the code below replaces it with a new game and
      // stores that.
      return;
    }
    // Has to come before SaveGame, which overwrites the setting this text was read from.
    BackUpUnreadable(text, error);
  }

  SetDefaultDatas();
  SaveGame();
  Log("Nincs mentés");
}

void LoadSave::BackUpUnreadable(const std::string& text, const std::string& error) {
  platform::Settings* settings = StoredSettings();
  if (!settings || IsBlank(text)) {
    LogError("\"GameData\" holds no record (" + error + "); starting a new game");
    return;
  }
  std::string key;
  for (int i = 1; i <= kBackupKeys; ++i) {
    key = i == 1 ? std::string(kBackupKey) : std::string(kBackupKey) + "." + std::to_string(i);
    std::string held = settings->GetString(key);
    if (held.empty() || held == text) break;
  }
  settings->SetString(key, text);
  LogError("\"GameData\" is not a readable record (" + error + "); its text is kept under \"" + key +
           "\" and a new game starts");
  platform::Application::TellPlayer("the saved game could not be read: a new game starts; its text is kept under \"" +
                                    key + "\" in " + settings->File().string());
}

void LoadSave::SaveGame() {
  if (platform::Avatar* av = avatar.get())
    saveData.recipe = av->GetCurrentRecipe();
  else
    Log("SaveGame: no avatar yet; the stored look is kept");
  WriteRecord();
}

void LoadSave::SaveGameWithoutCharacter() { WriteRecord(); }

void LoadSave::SaveGameCharacterCreator(const std::string& _playerName) {
  // Without an avatar the name is still stored, beside the recipe the record already had.
  if (platform::Avatar* av = LiveAvatar("take the creator's look"))
    saveData.recipe = av->GetCurrentRecipe();
  saveData.Name = _playerName;
  WriteRecord();
}

void LoadSave::WriteRecord() {
  platform::Settings* settings = StoredSettings();
  if (!settings) {
    LogError("LoadSave: no engine runs; the record is not stored");
    return;
  }
  settings->SetString(kGameDataKey, platform::ToJsonText(saveData));
}

void LoadSave::BuildCharacter() {
  if (platform::Avatar* av = LiveAvatar("rebuild")) {
    av->MarkChanged(true, false, false);
    av->BuildCharacter(true);
  }
}

void LoadSave::SetPlayerToCompetition() {
  if (characterSettedToCompetition) return;
  if (!avatar && GetComponent<platform::Avatar>()) {
    contestLookWaits_ = true;  // not built yet: the stored look would replace the contest look
    return;
  }
  platform::Avatar* av = LiveAvatar("put on the contest look");
  if (!av) return;
  for (const char* slot : {"Shoe", "Watch", "Underwear", "Sock"}) av->ClearSlot(slot);
  characterSettedToCompetition = true;
  BuildCharacter();
}

void LoadSave::SetHide() {
  ++isSetted;
  // Compares for equality, so the first call and those from the third on change nothing.
  if (isSetted != 2) return;
  // Falls back to the object's own component when the created notice has not yet filled the
  // handle.
  platform::Avatar* av = avatar ? avatar.get() : GetComponent<platform::Avatar>();
  if (av && av->hide) av->hide = false;
}

void LoadSave::SetDefaultDatas() {
  saveData.Diamond = 1;
  saveData.Money = 100;
  saveData.Energy = 100;
  saveData.NutritionProtein = 1;
  saveData.NutritionFatBurner = 1;
  saveData.NutritionCreatine = 1;
  saveData.NutritionEnergy = 1;
  saveData.faceNum = 0;
  // Within LoadData the SaveGame that follows fills this again from the avatar, if there is one.
  saveData.recipe.clear();
  saveData.basicWeightKg = 60;
  saveData.bodyFatPercent = 0;
  SetDefaultMuscles();
}

void LoadSave::SetDefaultMuscles() {
  for (MuscleData& m : DefaultMuscles()) saveData.Muscles.push_back(std::move(m));
  // The scene's record is expected to come without muscles; one that had some still ends with
  // the eleven of the fixed order.
  NormaliseMuscles(saveData.Muscles);
}

platform::Avatar* LoadSave::LiveAvatar(const char* forWhat) {
  platform::Avatar* av = avatar.get();
  if (!av) LogError(std::string("LoadSave: no avatar to ") + forWhat);
  return av;
}

// ---------------------------------------------------------------- coins, diamonds, energy

namespace {
int& PurseOf(SaveData& record, LoadSave::Purse purse) {
  switch (purse) {
    case LoadSave::Purse::Money: return record.Money;
    case LoadSave::Purse::Diamond: return record.Diamond;
    case LoadSave::Purse::Energy: break;
  }
  return record.Energy;
}
const char* NameOf(LoadSave::Purse purse) {
  switch (purse) {
    case LoadSave::Purse::Money: return "Money";
    case LoadSave::Purse::Diamond: return "Diamond";
    case LoadSave::Purse::Energy: break;
  }
  return "Energy";
}
}  // namespace

int LoadSave::Held(Purse purse) const { return PurseOf(const_cast<SaveData&>(saveData), purse); }

void LoadSave::Add(Purse purse, int amount, const std::string& why, Then then) {
  const int64_t sum = static_cast<int64_t>(Held(purse)) + amount;
  Set(purse,
      static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())),
      why, then);
}

void LoadSave::Set(Purse purse, int value, const std::string& why, Then then) {
  int& field = PurseOf(saveData, purse);
  if (purse == Purse::Energy && value > field) value = std::min(value, kMaxEnergy);
  platform::Debug::Log(std::string(NameOf(purse)) + " " + std::to_string(field) + " -> " + std::to_string(value) +
                       " (" + why + ")");
  field = value;
  switch (then) {
    case Then::kSaveGame: SaveGame(); break;
    case Then::kSaveWithoutCharacter: SaveGameWithoutCharacter(); break;
    case Then::kCallerSaves: break;
  }
}

}  // namespace torvaline
