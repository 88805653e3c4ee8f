/*
 * Fills the contestant card's text fields and turns its object on. The player's numbers are read
 * from the save here and an opponent's come from the header's template; both paths end in Reveal
 * and SetTexts.
 */
#include "progress/CharacterDatas.h"

#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "progress/LoadSave.h"

namespace torvaline {

void CharacterDatas::Awake() { gameObject().SetActive(false); }

void CharacterDatas::ShowPlayerDatas() {
  LoadSave* save = LoadSave::instance.get();
  if (!save) {
    platform::Debug::LogError("ShowPlayerDatas: no save component in play; the card stays hidden");
    return;
  }
  // Revealed only once the save is known to exist, so the error path leaves the object's state
  // alone.
  Reveal();
  const SaveData& d = save->saveData;
  SetTexts(d.Name, d.ShownWeight(), d.bodyFatPercent, save->CountUpperbodySymmetry(), save->CountFullbodySymmetry());
}

void CharacterDatas::Reveal() { gameObject().SetActive(true); }

void CharacterDatas::SetTexts(const std::string& name, float weight, float fat, float upper, float full) {
  auto set = [](const platform::Handle<platform::Text>& field, std::string text) {
    // A field with no text behind it is skipped, and the others are still filled.
    if (platform::Text* t = field.get()) t->text = std::move(text);
  };
  set(NameText, name);
  set(WeightText, platform::Format::F0(weight));
  set(FatPercentText, platform::Format::F0(fat));
  set(UpperBodySymmetryText, platform::Format::F0(upper));
  set(FullBodySymmetryText, platform::Format::F0(full));
}

}  // namespace torvaline
