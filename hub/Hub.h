#pragma once
// The hub as the feature folders see it: its stage (hub/HubStage.h) and holdings
// (progress/Holdings.h), and the few things it does for them. The hub's controller
// (hub/MenuController.h) is the one hub; only hub/ and the scene builders include that.
//
//   if (Hub* hub = Hub::Live()) hub->Open(Screen::Main);
#include <functional>
#include <string>

#include "hub/HubStage.h"
#include "progress/Holdings.h"

namespace torvaline {

class Character;
class PopUp;

// The hub's screens that open behind the black overlay; SetMenu names them by text.
enum class Screen { Main, Food, Supplement, Barber, Tattoo, Clothes, WorkoutSelector, Share };
// How a screen opens: behind the black overlay's fade, or at once.
enum class Switch { kFade, kAtOnce };

class Hub : public HubStage, public Holdings {
 public:
  // The live hub, or none (outside the hub, or between two hub visits).
  static Hub* Live();
  // The camera brain's default blend time, read when the live camera next changes.
  static void SetBlendTime(float seconds);

  virtual void Open(Screen screen, Switch how = Switch::kFade) = 0;
  // A yes/no dialog (`method` runs on yes) and an OK dialog; each returns the dialog placed, or
  // none without a template or canvas; it closes itself.
  virtual PopUp* ShowPopUp(const std::string& _headerText, const std::string& _descriptionText,
                           std::function<void()> method) = 0;
  virtual PopUp* ShowPopUpOk(const std::string& _headerText, const std::string& _descriptionText) = 0;
  // The workout: the selector's start (after the payment), the mini-game's end, and closing each.
  virtual void StartMiniGame() = 0;
  virtual void EdzesEndStart() = 0;
  virtual void CloseMiniGame() = 0;
  virtual void CloseWorkoutSelector() = 0;
  // The supplement-slot picker over the workout selector; the barber's camera on the face.
  virtual void ShowNutritionSelectorMenu(int _addNutrtitionPlace) = 0;
  virtual void SetHairMenuToFace() = 0;
  // Whether a screen switch (or the hand-over to the map) is fading right now.
  virtual bool IsSwitching() const = 0;
  // Where the player is (kBeach, kOutsideGym or kInsideGym, hub/Places.h) and that place's trainer.
  virtual int Where() const = 0;
  virtual Character* TrainerAt(int place) const = 0;

 protected:
  ~Hub() = default;
};

}  // namespace torvaline
