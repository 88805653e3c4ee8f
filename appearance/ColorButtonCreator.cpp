/*
 * Links a row of colour toggles to the creator by position: toggle i is painted with colour i and,
 * when switched on, sends i as the colour number. The order of Toggles must therefore match the
 * table.
 */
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
  // The number is copied into the listener, since the loop variable is gone by the time a toggle
  // changes.
  for (size_t i = 0; i < Toggles.size(); ++i)
    if (Toggle* toggle = Toggles[i].get())
      toggle->onValueChanged.AddListener(this, [this, n = static_cast<int>(i)](bool on) {
        // Switching from toggle 1 to toggle 3 can report both changes; acting on "on" alone
        // applies just colour 3.
        if (on) SetColorCreator(n);
      });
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
