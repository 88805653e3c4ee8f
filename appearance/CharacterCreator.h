#pragma once
// The new-game character creator, the controller of the scene "Main": twelve face presets,
// hairstyles and facial hair, skin, hair, eye and trunk colours, face sliders, body types, the
// name field and the save. Every operation is called by a control of the scene; all look changes
// go to the creator's avatar (the one carrying `Character`), and nothing is stored until the
// player confirms the save, which writes the name and the look and loads "Stage".
//
// Numbers from the controls are checked: a preset, hair, facial-hair, colour or body-type number
// the creator does not have plays the control's sound and changes nothing.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Avatar;
class InputField;
struct ColorTable;
}  // namespace platform

namespace torvaline {

class AllDNA;
class DNASetter;
class LoadSave;
class PopUp;

// One row of the preset table: the face shape value set to 1 ("" none), the hair and facial-hair
// numbers, and the skin, hair and eye colour numbers.
struct CreatorPreset {
  const char* faceDNAname;
  int hair, facialHair, skinColor, hairColor, eyeColor;
};

class CharacterCreator : public platform::Component {
 public:
  static constexpr int kPresetCount = 12;
  static constexpr const char* kHairTexture = "G8M_Hair_Texture";
  static constexpr const char* kHeader = "CHARACTER CREATOR";
  static constexpr const char* kNoName = "Please fill out your character name!";
  static constexpr const char* kConfirm = "Are you sure to save your character?";
  static constexpr const char* kNextScene = "Stage";

  platform::Handle<AllDNA> Character;
  std::shared_ptr<const platform::ColorTable> SkinColors, HairColors, EyeColors, ClothColors;
  std::vector<std::string> FaceDNANames;     // the twelve face shape values
  std::vector<std::string> HairNames;        // by hair number: "" none, the painted-on hair, three styles
  std::vector<std::string> FacialHairNames;  // by facial-hair number: "" none, four recipes
  platform::Handle<platform::InputField> TextPlayerName;
  platform::Handle<LoadSave> LoadSaveCharacter;
  platform::TemplateRef PopUpPrefab;
  platform::Handle<platform::GameObject> MainCanvas;
  // The avatar took colour `number` of a channel ("Skin", "Hair", "Eyes", "Pant"), by a swatch or
  // a preset: the colour rows show it.
  platform::Event<const char*, int> ColorSet;

  static const std::array<CreatorPreset, kPresetCount>& Presets();

  // Fills the three name lists.
  void Awake() override;

  void SetBasicCharacter(int _basicCharacterNumber);
  void SetDefaultCharacter(const std::string& _faceDNAname, int _HairNumber, int _FacialHairNumber, int _SkinColorNum,
                           int _HairColorNum, int _EyeColorNum);
  void ResetFaceDNAs();
  // These change only the slots; the avatar shows them at its next rebuild.
  void SetHair(int _HairNumber);
  void SetHairTexture();
  void SetFacialHair(int _FacialHairNumber);
  // Each asks the avatar to update its textures at once.
  void SetSkinColor(int _SkinColorNum);
  void SetHairColor(int _HairColorNum);
  void SetEyeColor(int _EyeColorNum);
  void SetPantColor(int _PantColorNum);
  void SetBlendshapeWithSlider(DNASetter& _DNASetter);
  // 0 slim, 1 toned ("MuscleTones"), 2 bulky ("SWOLE"), 3 both; then a rebuild.
  void SetBodyType(int _BodyType);
  void BuildCharacter();

  // The save button: the OK dialog when the name is empty, else the confirmation whose yes saves.
  void SaveCharacter();
  // Stores the name exactly as typed with the present look, then loads "Stage"; runs once.
  void SaveCharacterAndSetScene();
  void SetScene();
  bool Saved() const { return saved_; }

  // The creator's own dialogs (the scene has no hub); both play PopUpOpen.
  PopUp* ShowPopUp(const std::string& _headerText, const std::string& _descriptionText, std::function<void()> method);
  PopUp* ShowPopUpOk(const std::string& _headerText, const std::string& _descriptionText);

 private:
  platform::Avatar* CreatorAvatar(const char* forWhat) const;
  void SetChannelColor(const platform::ColorTable* table, const char* colorName, int number);
  bool saved_ = false;
};

}  // namespace torvaline
