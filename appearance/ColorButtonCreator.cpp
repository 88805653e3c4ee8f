#include "appearance/ColorButtonCreator.h"

#include "appearance/CharacterCreator.h"
#include "platform/avatar/ColorTable.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

using platform::Toggle;

namespace torvaline {

void ColorButtonCreator::Awake() {
  for (size_t i = 0; i < Toggles.size(); ++i) {
    Toggle* toggle = Toggles[i].get();
    if (!toggle) continue;
    // A target graphic that is not an Image gives null here, and that toggle keeps its own colour,
    // as does one beyond the end of the table.
    auto* image = dynamic_cast<platform::Image*>(toggle->targetGraphic.get());
    std::optional<platform::Color> c = ColorsTable ? ColorsTable->At(static_cast<int>(i)) : std::nullopt;
    if (image && c) image->color = *c;
  }
}

void ColorButtonCreator::ListenToToggles() {
  for (size_t i = 0; i < Toggles.size(); ++i)
    if (Toggle* toggle = Toggles[i].get())
      toggle->onValueChanged.AddListener(this, [this, toggle, n = static_cast<int>(i)](bool on) {
        // Off with none of the group on is a tap on the swatch that was on: it stays on and
        // applies again (the colour may have come from a preset, or be wanted once more).
        // Off because another swatch switched on is that swatch's business.
        if (!on) {
          platform::ToggleGroup* group = toggle->group();
          if (group && group->AnyTogglesOn()) return;
          toggle->SetIsOnWithoutNotify(true);
        }
        SetColorCreator(n);
      });
  if (CharacterCreator* creator = CharacterCreatorGO.get())
    creator->ColorSet.AddListener(this, [this](const char* channel, int number) {
      if (whatColor == channel) ShowColor(number);
    });
}

void ColorButtonCreator::ShowColor(int n) {
  if (n >= 0 && static_cast<size_t>(n) < Toggles.size())
    if (Toggle* toggle = Toggles[static_cast<size_t>(n)].get()) toggle->SetIsOnWithoutNotify(true);
  for (size_t i = 0; i < Toggles.size(); ++i)
    if (Toggle* toggle = Toggles[i].get(); toggle && static_cast<int>(i) != n) toggle->SetIsOnWithoutNotify(false);
}

void ColorButtonCreator::SetColorCreator(int _ColorNum) {
  CharacterCreator* creator = CharacterCreatorGO.get();
  if (!creator) {
    platform::Debug::LogError("ColorButtonCreator '" + gameObject().name + "': no creator");
    return;
  }
  if (whatColor == "Skin")
    creator->SetSkinColor(_ColorNum);
  else if (whatColor == "Hair")
    creator->SetHairColor(_ColorNum);
  else if (whatColor == "Eyes")
    creator->SetEyeColor(_ColorNum);
  else if (whatColor == "Pant")
    creator->SetPantColor(_ColorNum);
  else
    platform::Debug::Log("ColorButtonCreator: no colour channel \"" + whatColor + "\"");
  creator->BuildCharacter();
}

}  // namespace torvaline
