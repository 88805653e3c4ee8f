#pragma once
// The supplement-slot picker: a small panel over the workout selector, opened by a tap on an
// empty slot (MenuController::ShowNutritionSelectorMenu). One row per supplement shows the pieces
// held; choosing a row takes one piece (or, with none left, fills the slot with a free piece) and
// fills the slot the picker was opened for, then the picker closes. CLOSE leaves the slot empty.
//
// Pieces move only in the supplement inventory in memory; the hub's start transition or the
// selector's closing stores it (SupplementStock::Store).
#include <array>
#include <vector>

#include "hub/HubScreen.h"
#include "platform/scene/Fwd.h"
#include "training/NutritionWorkoutSeletor.h"

namespace platform {
class Text;
}

namespace torvaline {

// One row of the picker: the pieces held when it opened and the text that shows them.
struct Nutrition {
  int NutritionPieces = 0;
  platform::Handle<platform::Text> TextNutrtitionPieces;
};

class NutritionSelector : public HubScreen {
 public:
  static constexpr std::array<const char*, kNutritionKinds> kRowNames = {"PROTEIN", "CREATINE", "FATBURNER",
                                                                          "ENERGY"};
  int nutritionNumber = kNoNutrition;  // the supplement chosen
  std::vector<Nutrition> Nutritions = std::vector<Nutrition>(kNutritionKinds);
  int nutrtionPlace = 0;  // the slot the picker was opened for

  void ShowForSlot(int _place) override { Show(_place); }
  using HubScreen::Show;
  void Show(int addNutritionPlace);
  void SelectNutrition(int _nutritionNumber);
  void Close();

  static platform::TemplateRef MakeTemplate();
};

// The supplement inventory of the hub, by nutrition index (its catalogue ID), never by position.
namespace SupplementStock {
// Pieces held of supplement `n`; 0 without a slot, a catalogue item or a hub.
int PiecesHeld(int n);
// Takes one piece of `n`; false, taking nothing, when none is held.
bool TakePiece(int n);
// Gives one piece of `n` back (a slot is made when the inventory has none yet); false for an
// index the catalogue lacks.
bool ReturnPiece(int n);
// Stores the supplement inventory as it stands in memory.
void Store();
}  // namespace SupplementStock

}  // namespace torvaline
