#pragma once
// The workout selector of a training place (the beach, the outside gym, the inside gym): the hub
// places it for "WorkoutSelector". It unlocks the difficulties the player level has reached and
// stores that, then the place's trainer talks; the talk's last step ("ShowStreetWorkoutSelector",
// bound by the hub scene) opens the view: the workout's name and description, a difficulty with
// its badge, its energy cost and the XP of one excellent repetition, three supplement slots, and
// START, or a lock with the level and the diamond price that open it early (UNLOCK).
//
// While the player browses, the camera pivot swings to each workout's machine and the trainer
// demonstrates it there, holding the weights of the shown difficulty. START checks the energy
// ("NOT ENOUGH ENERGY"), takes it from the record (stored only when the results are accepted),
// and hands over to the hub's start transition, which reads this selector's choice and then
// destroys it. From the first paying START the selector takes no more input.
//
// Workouts and supplements are found by catalogue ID: `workoutNumber` is the index in the place's
// catalogue and its inventory slot is the one holding that item, never a position in the inventory.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hub/HubScreen.h"
#include "platform/core/Math.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"
#include "training/NutritionWorkoutSeletor.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace torvaline {

class Character;

class WorkoutSelector : public HubScreen {
 public:
  enum class targetOpts {
    Head, Chest, Spine, Hips, LeftFoot, LeftHand, LeftLowerArm, LeftLowerLeg, LeftShoulder, LeftUpperArm,
    LeftUpperLeg, RightFoot, RightHand, RightLowerArm, RightLowerLeg, RightShoulder, RightUpperArm, RightUpperLeg
  };
  static constexpr std::array<const char*, 18> targetStrings = {
      "Head",         "Chest",        "Spine",       "Hips",          "LeftFoot",      "LeftHand",
      "LeftLowerArm", "LeftLowerLeg", "LeftShoulder", "LeftUpperArm", "LeftUpperLeg",  "RightFoot",
      "RightHand",    "RightLowerArm", "RightLowerLeg", "RightShoulder", "RightUpperArm", "RightUpperLeg"};
  // Energy cost per worked muscle by place (beach, outside gym, inside gym).
  static constexpr std::array<int, 3> kEnergyPerMuscle = {5, 10, 15};
  static constexpr int kSlots = 3;
  // The camera flight to a machine, and the trainer-placing tween that runs beside it.
  static constexpr float kCameraMoveSeconds = 1;
  static constexpr float kBalanceSeconds = 0.7f;
  static constexpr float kPlaceTrainerAt = 0.45f;
  // The workout cameras' pose under the camera pivot, where each opening puts them back (the
  // muscle panels fly the outside one away after a workout).
  static constexpr platform::Vector3 kCameraOffset{0.8f, 0.3f, -3.6f};

  std::vector<NutritionWorkoutSeletor> NutritionsInWorkoutSeletor = std::vector<NutritionWorkoutSeletor>(kSlots);
  int workoutNumber = 0;  // index in the place's catalogue
  int weight = 0;         // the shown difficulty index
  platform::Handle<platform::GameObject> target;  // the camera's fallback look-at target
  targetOpts TargetBone = targetOpts::Chest;
  platform::Handle<platform::Text> WorkoutName, WorkoutDescription;
  platform::Handle<platform::Image> ImageNehezseg;
  platform::Handle<platform::Text> TextNehezseg;
  platform::Handle<platform::GameObject> ButtonPrevWeight, ButtonNextWeight;
  platform::Handle<platform::Text> TextEnergyMinus, TextXPplus;
  platform::Handle<platform::GameObject> WorkoutSelectorObject;  // the view
  int addNutritionPlace = 0;  // the supplement slot being filled
  platform::Handle<platform::GameObject> ImageLocked;
  platform::Handle<platform::Text> TextDiamond, TextLevel;
  platform::Handle<platform::GameObject> ButtonStart, ButtonUnlock;
  int where = 0;
  platform::Handle<Character> Trainer;
  int talkingNum = 0;  // the trainer's talk: 0 the greeting, i + 1 introduces workout i
  std::shared_ptr<WorkoutInventoryObject> inventory;
  std::shared_ptr<WorkoutDatabaseObject> database;
  bool isMiniGameStarted = false;  // set by the hub just before it destroys the selector to play
  int energyMinus = 0;
  bool CameraSetted = true;
  float balance = 0;
  bool EdzoPosSetted = false;

  void SetWhere(int _where) override { where = _where; }
  // Unlocks, stores, and starts the trainer's talk (the view waits for its end).
  void Show() override;
  // The view, at the end of the trainer's talk.
  void ShowWorkoutSelector();
  void SetCameraToTraining();
  void Next();
  void Prev();
  void NextWeight();
  void PrevWeight();
  void StartMiniGame();
  // Buys the shown difficulty (and every easier one) for its diamonds.
  void Unlock();
  // A tap on supplement slot `addNutritionPlace`: an empty slot opens the picker, a filled one
  // gives its piece back (none for a free piece) and empties.
  void AddNutrtition(int _addNutritionPlace);
  // Fills the slot being filled with supplement `nutritionNumber` without taking a piece.
  void NutritionSelected(int nutritionNumber);
  // Fills slot `place` from the picker; `free` when no piece was taken for it.
  void FillSlot(int place, int nutritionNumber, bool free);
  void CloseWorkoutSelector();
  void SetWeight();
  void SetNehezseg();
  // The bone of `dstTarget`'s avatar that the workout camera looks at, or `dstTarget` (or `target`).
  platform::GameObject* GetTarget(platform::GameObject* dstTarget);
  void SetLookAt(platform::GameObject* look);

  // The shown workout and its inventory slot (found by catalogue ID), or none.
  std::shared_ptr<const WorkoutObject> Workout() const;
  WorkoutInventorySlot* Slot() const;
  // Whether the shown difficulty is unlocked.
  bool Unlocked() const;
  // Whether START has paid: from then on the selector takes no more input.
  bool Started() const { return started_; }

  void OnDestroy() override;

  static platform::TemplateRef MakeTemplate();

 private:
  void UnlockReachedLevels();
  void ShowTrainer();
  void PlaceTrainer();
  void StepWorkout(int direction);
  platform::GameObject* WorkoutCamera() const;
  platform::GameObject* TrainerObject() const;
  void GiveSlotsBack();
  int DifficultyCount() const;
  bool started_ = false;
  int paidEnergy_ = 0;
  platform::Tween balanceTween_;
};

}  // namespace torvaline
