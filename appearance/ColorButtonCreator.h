#pragma once
// One colour row of the character creator: its toggles show the colours of ColorsTable in table
// order, and choosing toggle n gives the creator's avatar colour n of the creator's own table for
// the row's channel ("Skin", "Hair", "Eyes" or "Pant"), then rebuilds it. The scene gives the
// row and the creator the same table.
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
  // Binds each toggle's switching on to SetColorCreator with its number.
  void ListenToToggles();
  // By whatColor sets that channel's colour (any other channel sets none), then always rebuilds.
  void SetColorCreator(int _ColorNum);
};

}  // namespace torvaline
