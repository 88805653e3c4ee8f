#pragma once
// One colour row of the character creator: its toggles show the colours of ColorsTable in table
// order, and choosing toggle n gives the creator's avatar colour n of the creator's own table for
// the row's channel ("Skin", "Hair", "Eyes" or "Pant"), then rebuilds it. The scene gives the
// row and the creator the same table. The swatch shown on is the channel's present colour, a
// preset's too, and a tap on it applies it again.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Toggle;
struct ColorTable;
}  // namespace platform

namespace torvaline {

class CharacterCreator;

class ColorButtonCreator : public platform::Component {
 public:
  platform::Handle<CharacterCreator> CharacterCreatorGO;
  std::string whatColor = "Skin";
  std::shared_ptr<const platform::ColorTable> ColorsTable;
  std::vector<platform::Handle<platform::Toggle>> Toggles;

  // Paints the image of toggle i with colour i of ColorsTable.
  void Awake() override;
  // Binds each toggle's tap to SetColorCreator with its number, and the creator's colour changes
  // of this row's channel to the swatch shown on. The toggles' group must allow switching off.
  void ListenToToggles();
  // Shows swatch n on and the others off, applying nothing (none on for a number it lacks).
  void ShowColor(int n);
  // By whatColor sets that channel's colour (any other channel sets none), then always rebuilds.
  void SetColorCreator(int _ColorNum);
};

}  // namespace torvaline
