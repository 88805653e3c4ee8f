#include "appearance/CharacterCreator.h"

#include "appearance/AllDNA.h"
#include "appearance/DNASetter.h"
#include "hub/PopUp.h"
#include "hub/Sounds.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/ColorTable.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "progress/LoadSave.h"

using platform::Avatar;
using platform::ColorTable;
namespace Debug = platform::Debug;

namespace torvaline {

namespace {
constexpr const char* kHairSlot = "Hair";
constexpr const char* kHairTextureSlot = "HairTexture";
constexpr const char* kFacialHairSlot = "Face";

// The sign is tested before the cast, because -1 as size_t would be a huge number. With five
// names, 0 to 4 pass and 5 fails.
bool InList(const std::vector<std::string>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}
}  // namespace

// Row 4, for example, is X_Mike with hair 3 (the Drifter recipe), no facial hair, skin 1, hair
// colour 7 and eyes 4. The rows do not follow the order of FaceDNANames, where index 4 is X_Jin,
// so an index into one must not be used for the other.
const std::array<CreatorPreset, CharacterCreator::kPresetCount>& CharacterCreator::Presets() {
  static constexpr std::array<CreatorPreset, kPresetCount> kPresets{{
      {"", 1, 0, 0, 8, 1},
      {"X_Brian", 2, 0, 1, 9, 1},
      {"X_Christopher", 2, 2, 2, 9, 4},
      {"X_Damien", 1, 1, 4, 8, 1},
      {"X_Mike", 3, 0, 1, 7, 4},
      {"X_Jin", 2, 2, 8, 8, 0},
      {"X_Matt", 0, 3, 0, 7, 1},
      {"X_Raj", 1, 0, 5, 8, 0},
      {"X_Ray", 0, 0, 6, 9, 0},
      {"X_Ryu", 1, 0, 8, 8, 1},
      {"X_Trey", 0, 1, 6, 9, 0},
      {"X_Tyler", 4, 0, 7, 8, 0},
  }};
  return kPresets;
}

void CharacterCreator::Awake() {
  // X_David has no preset row but belongs here, because ResetFaceDNAs clears exactly the names in
  // this list.
  FaceDNANames = {"X_Brian", "X_Christopher", "X_Damien", "X_David", "X_Jin",  "X_Matt",
                  "X_Mike",  "X_Raj",         "X_Ray",    "X_Ryu",   "X_Trey", "X_Tyler"};
  // A name's position is the number that presets and controls pass, so new styles go at the end;
  // inserting one earlier would shift the hair of existing presets.
  HairNames = {"", kHairTexture, "G8M_Hair_Jake_Recipe", "G8M_Hair_Drifter_Recipe", "G8M_Hair_Afro_Recipe"};
  FacialHairNames = {"", "G8M_FacialHair_Bajusz", "G8M_FacialHair_Szakal", "G8M_FacialHair_Szakal2",
                     "G8M_FacialHair_Szakal3"};
}

// Finds the avatar on the same object as Character. When either is absent it logs an error ending
// in forWhat and returns null, so callers must test the result.
Avatar* CharacterCreator::CreatorAvatar(const char* forWhat) const {
  AllDNA* dna = Character.get();
  Avatar* av = dna ? dna->GetComponent<Avatar>() : nullptr;
  if (!av) Debug::LogError(std::string("CharacterCreator: no avatar to ") + forWhat);
  return av;
}

void CharacterCreator::SetBasicCharacter(int _basicCharacterNumber) {
  Sounds::Play(SoundType::Select);
  if (_basicCharacterNumber < 0 || _basicCharacterNumber >= kPresetCount) {
    Debug::Log("CharacterCreator: no preset " + std::to_string(_basicCharacterNumber));
    return;
  }
  const CreatorPreset& p = Presets()[static_cast<size_t>(_basicCharacterNumber)];
  SetDefaultCharacter(p.faceDNAname, p.hair, p.facialHair, p.skinColor, p.hairColor, p.eyeColor);
}

void CharacterCreator::SetDefaultCharacter(const std::string& _faceDNAname, int _HairNumber, int _FacialHairNumber,
                                           int _SkinColorNum, int _HairColorNum, int _EyeColorNum) {
  // Zero the faces before setting the new one; otherwise going from X_Brian to X_Jin would leave
  // both at 1 and mix them.
  ResetFaceDNAs();
  // Emptying the slots first means that a hair number SetHair rejects leaves no hair on, not the
  // previous style.
  if (Avatar* av = CreatorAvatar("apply a preset"))
    for (const char* slot : {kHairTextureSlot, kHairSlot, kFacialHairSlot}) av->ClearSlot(slot);
  SetHair(_HairNumber);
  SetFacialHair(_FacialHairNumber);
  // The colours bypass SetSkinColor and its siblings, which would each play Select as well. The
  // trunk colour is not part of a preset and is not set here.
  SetChannelColor(SkinColors.get(), "Skin", _SkinColorNum);
  SetChannelColor(HairColors.get(), "Hair", _HairColorNum);
  SetChannelColor(EyeColors.get(), "Eyes", _EyeColorNum);
  if (!_faceDNAname.empty())
    if (AllDNA* dna = Character.get()) dna->SetDNA(_faceDNAname, 1);
  // The rebuild comes last so that slots, colours and face appear together.
  BuildCharacter();
}

// Leaves the rebuild to the caller. Body values such as "SWOLE" are not in the list, so a preset
// does not reset the body type.
void CharacterCreator::ResetFaceDNAs() {
  AllDNA* dna = Character.get();
  if (!dna) return;
  for (const std::string& name : FaceDNANames) dna->SetDNA(name, 0);
}

void CharacterCreator::SetHair(int _HairNumber) {
  Sounds::Play(SoundType::Select);
  if (!InList(HairNames, _HairNumber)) {
    Debug::Log("CharacterCreator: no hair " + std::to_string(_HairNumber));
    return;
  }
  Avatar* av = CreatorAvatar("change the hair");
  if (!av) return;
  const std::string& recipe = HairNames[static_cast<size_t>(_HairNumber)];
  // Painted-on hair and modelled hair sit in separate slots, so each case empties the slot it does
  // not fill; otherwise both could show at once. Number 0 clears both, 1 uses the texture slot,
  // and 2 to 4 use the "Hair" slot.
  if (recipe.empty()) {
    av->ClearSlot(kHairSlot);
    av->ClearSlot(kHairTextureSlot);
  } else if (recipe == kHairTexture) {
    av->ClearSlot(kHairSlot);
    SetHairTexture();
  } else {
    av->ClearSlot(kHairTextureSlot);
    av->SetSlot(kHairSlot, recipe);
  }
}

// Does not touch the "Hair" slot; SetHair empties it before calling here, and a direct caller has
// to do the same to remove a modelled style.
void CharacterCreator::SetHairTexture() {
  Sounds::Play(SoundType::Select);
  if (Avatar* av = CreatorAvatar("put on the painted-on hair")) av->SetSlot(kHairTextureSlot, kHairTexture);
}

void CharacterCreator::SetFacialHair(int _FacialHairNumber) {
  Sounds::Play(SoundType::Select);
  if (!InList(FacialHairNames, _FacialHairNumber)) {
    Debug::Log("CharacterCreator: no facial hair " + std::to_string(_FacialHairNumber));
    return;
  }
  Avatar* av = CreatorAvatar("change the facial hair");
  if (!av) return;
  const std::string& recipe = FacialHairNames[static_cast<size_t>(_FacialHairNumber)];
  // Number 0 is the empty name and means clean-shaven, so SetSlot is not asked for a nameless
  // recipe.
  if (recipe.empty())
    av->ClearSlot(kFacialHairSlot);
  else
    av->SetSlot(kFacialHairSlot, recipe);
}

void CharacterCreator::SetChannelColor(const ColorTable* table, const char* colorName, int number) {
  if (!table) {
    Debug::LogError(std::string("CharacterCreator: no colour table for \"") + colorName + "\"");
    return;
  }
  std::optional<platform::Color> c = table->At(number);  // logs a number outside the table
  if (!c) return;
  Avatar* av = CreatorAvatar("change a colour");
  if (!av) return;
  av->SetColor(colorName, *c, true);
  ColorSet.Invoke(colorName, number);
}

void CharacterCreator::SetSkinColor(int _SkinColorNum) {
  Sounds::Play(SoundType::Select);
  SetChannelColor(SkinColors.get(), "Skin", _SkinColorNum);
}

void CharacterCreator::SetHairColor(int _HairColorNum) {
  Sounds::Play(SoundType::Select);
  SetChannelColor(HairColors.get(), "Hair", _HairColorNum);
}

void CharacterCreator::SetEyeColor(int _EyeColorNum) {
  Sounds::Play(SoundType::Select);
  SetChannelColor(EyeColors.get(), "Eyes", _EyeColorNum);
}

void CharacterCreator::SetPantColor(int _PantColorNum) {
  Sounds::Play(SoundType::Select);
  SetChannelColor(ClothColors.get(), "Pant", _PantColorNum);
}

// Passes the slider's value on unchanged under the name held by the setter. It asks for no rebuild
// itself, and a missing slider or Character makes it a no-op.
void CharacterCreator::SetBlendshapeWithSlider(DNASetter& _DNASetter) {
  platform::Slider* slider = _DNASetter.DNASlider.get();
  AllDNA* dna = Character.get();
  if (slider && dna) dna->SetDNA(_DNASetter.DNAName, slider->value());
}

void CharacterCreator::SetBodyType(int _BodyType) {
  constexpr int kToned = 1, kBulky = 2, kBoth = 3;
  if (_BodyType < 0 || _BodyType > kBoth) {
    Debug::Log("CharacterCreator: no body type " + std::to_string(_BodyType));
    return;
  }
  AllDNA* dna = Character.get();
  if (!dna) return;
  // Both values drop to 0 first, so going from type 3 to type 1 removes "SWOLE". Type 3 then
  // passes both tests below and type 0 passes neither.
  dna->SetDNA("MuscleTones", 0);
  dna->SetDNA("SWOLE", 0);
  if (_BodyType == kToned || _BodyType == kBoth) dna->SetDNA("MuscleTones", 1);
  if (_BodyType == kBulky || _BodyType == kBoth) dna->SetDNA("SWOLE", 1);
  BuildCharacter();
}

void CharacterCreator::BuildCharacter() {
  if (Avatar* av = CreatorAvatar("rebuild")) {
    // All three change flags are raised, so callers need not say which kind of change they made.
    av->MarkChanged(true, true, true);
    av->BuildCharacter(true);
  }
}

void CharacterCreator::SaveCharacter() {
  if (saved_) return;  // the scene is already on its way to the stage
  platform::InputField* field = TextPlayerName.get();
  if (!field || field->text().empty()) {
    ShowPopUpOk(kHeader, kNoName);
    return;
  }
  // The callback holds a plain pointer to this creator, so the creator must still exist when the
  // player answers yes.
  ShowPopUp(kHeader, kConfirm, [this] { SaveCharacterAndSetScene(); });
}

void CharacterCreator::SaveCharacterAndSetScene() {
  if (saved_) {
    Debug::Log("CharacterCreator: the character is saved already");
    return;
  }
  LoadSave* save = LoadSaveCharacter.get();
  platform::InputField* field = TextPlayerName.get();
  if (!save || !field) {
    Debug::LogError("CharacterCreator: no save component or name field; nothing is saved");
    return;
  }
  // Set after both components are found, so an attempt that failed above can be repeated. The name
  // is read from the field at this point, not when the dialog opened.
  saved_ = true;
  // The save must precede the scene change, because the stage avatar reads its name and look from
  // the stored record.
  save->SaveGameCharacterCreator(field->text());
  SetScene();
}

void CharacterCreator::SetScene() { engine().LoadScene(kNextScene); }

PopUp* CharacterCreator::ShowPopUp(const std::string& _headerText, const std::string& _descriptionText,
                                   std::function<void()> method) {
  return PopUp::Open(PopUpPrefab, MainCanvas.get(), _headerText, _descriptionText, std::move(method),
                     SoundType::PopUpOpen);
}

PopUp* CharacterCreator::ShowPopUpOk(const std::string& _headerText, const std::string& _descriptionText) {
  // The null callback is what makes this a plain notice; ShowPopUp passes an action to run.
  return PopUp::Open(PopUpPrefab, MainCanvas.get(), _headerText, _descriptionText, nullptr, SoundType::PopUpOpen);
}

}  // namespace torvaline
