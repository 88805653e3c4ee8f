#include "appearance/LoadStageCharacter.h"

#include "appearance/StageCharacterShine.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"
#include "progress/LoadSave.h"

using platform::Avatar;
namespace Debug = platform::Debug;

namespace torvaline {

namespace {
// These are counts of update notices, so one more rebuild in between would make the later steps
// run too early.
constexpr int kSavedLookBuilt = 2;
constexpr int kContestLookBuilt = 3;
constexpr const char* kTrunksSlot = "Pant";
}  // namespace

void LoadStageCharacter::ListenTo(Avatar& av) {
  av.CharacterCreated.AddListener(this, [this](Avatar&) { LoadAfterAvatarCreated(); });
  av.CharacterUpdated.AddListener(this, [this](Avatar&) { OnCharacterUpdated(); });
}

void LoadStageCharacter::LoadAfterAvatarCreated() {
  avatar = GetComponent<Avatar>();
  LoadData();
}

void LoadStageCharacter::LoadData() {
  if (characterLoaded) return;
  Debug::Log("LoadData");
  characterLoaded = true;
  const std::string text = engine().settings().GetString(LoadSave::kGameDataKey);
  std::string error;
  if (text.empty()) {
    Debug::Log("LoadStageCharacter: no record yet (the stage started directly); the stage shows the default look");
    saveData = SaveData();
  } else if (!platform::FromJsonText(text, saveData, &error)) {
    Debug::LogError("LoadStageCharacter: \"GameData\" holds no readable record" +
                    (error.empty() ? std::string() : " (" + error + ")") + "; the stage shows the default look");
    saveData = SaveData();
  }
  if (platform::Text* t = TextPlayerName.get()) t->text = saveData.Name;
  Avatar* av = avatar.get();
  if (!av) {
    Debug::LogError("LoadStageCharacter on '" + gameObject().name + "': no avatar on its object");
    return;
  }
  if (!saveData.recipe.empty()) {
    av->ClearSlots();
    av->LoadFromRecipeString(saveData.recipe);
  }
  // The build that shows the saved look; asked for even when nothing loaded, so the avatar still
  // reaches its contest look.
  av->BuildCharacter();
}

void LoadStageCharacter::OnCharacterUpdated() {
  characterUpdated += 1;
  Debug::Log("characterUpdated: " + std::to_string(characterUpdated));
  // The tests are for exact counts, so the fourth and later updates just raise the number and
  // cannot restart the contest look.
  if (characterUpdated == kSavedLookBuilt) {
    Debug::Log("Contest look in 1 s, at " + platform::Format::General(engine().time().time));
    engine().After(this, kContestLookDelay, [this] {
      Debug::Log("Contest look at " + platform::Format::General(engine().time().time));
      SetAllMusclesTo1();
    });
  } else if (characterUpdated == kContestLookBuilt) {
    if (StageCharacterShine* shine = GetComponent<StageCharacterShine>())
      shine->OnCharacterCreated();
    else
      Debug::LogError("LoadStageCharacter on '" + gameObject().name + "': no StageCharacterShine; it never counts");
  }
}

void LoadStageCharacter::GetAllDNA() {
  Debug::Log("GetAllDNA");
  // Cleared first, so without an avatar the map is empty and holds no setters from an earlier
  // call.
  AllDNAs.clear();
  if (Avatar* av = avatar.get()) AllDNAs = av->GetShapeSetters();
}

void LoadStageCharacter::SetAllMusclesTo1() {
  GetAllDNA();
  Debug::Log("SetAllMusclesTo1 " + std::to_string(AllDNAs.size()));
  for (const char* name : kContestValues) {
    auto it = AllDNAs.find(name);
    // A missing name is caught before Set is tried. Either failure is logged and the loop carries
    // on with the remaining values.
    if (it == AllDNAs.end() || !it->second.Set(1))
      Debug::LogError(std::string("LoadStageCharacter: the avatar has no shape value \"") + name + "\"");
  }
  Avatar* av = avatar.get();
  if (!av) return;
  // Emptied first, so the saved trunks are not kept on if the contest pair does not fit.
  av->ClearSlot(kTrunksSlot);
  if (!av->SetSlot(kTrunksSlot, kContestTrunks)) Debug::LogError("LoadStageCharacter: the contest trunks do not fit");
  av->MarkChanged(true, true, false);
  // This build brings the third update, which OnCharacterUpdated needs before it starts the shine.
  av->BuildCharacter(true);
}

}  // namespace torvaline
