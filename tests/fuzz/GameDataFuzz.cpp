// "GameData" as the game reads it: the player rig's progress owner loads the stored text (a record
// replaces the one in play and its look goes on the avatar; anything else is backed up and a new
// game starts), the avatar is built, the levels, the body model and the symmetry are computed. The
// record in play must then save back as text that reads to the same record, and what is stored
// must be a record.
#include "FuzzSupport.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "progress/LoadSave.h"
#include "scenes/PlayerRig.h"

using torvaline::LoadSave;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  platform::Engine& engine = fuzz::Engine();
  static LoadSave* save = [&engine] {
    platform::GameObject* dca = torvaline::PlayerRig::Create(engine);
    engine.Step(1.0f / 60);  // the first build reads the (empty) record: a new game
    return dca->GetComponent<LoadSave>();
  }();
  engine.settings().DeleteAll();
  engine.settings().SetString(LoadSave::kGameDataKey, text);
  save->LoadData();
  engine.Step(1.0f / 60);  // the loaded look is built; the body model runs on the built avatar
  save->GetFullBodyLevel();
  save->SetCharacterWeight();
  save->CountUpperbodySymmetry();
  save->CountFullbodySymmetry();
  save->SaveGame();

  fuzz::CheckRoundTrip(save->saveData, -1, "GameData");
  torvaline::SaveData stored;
  fuzz::Check(platform::FromJsonText(engine.settings().GetString(LoadSave::kGameDataKey), stored),
              "the stored record does not read");
  fuzz::Check(stored.Muscles.size() == save->saveData.Muscles.size(), "the stored record lost muscles");
  return 0;
}
