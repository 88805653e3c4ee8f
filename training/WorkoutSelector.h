#pragma once
// The workout selector of a training place (the beach, the outside gym, the inside gym): the hub
// places it for "WorkoutSelector". It unlocks the difficulties the player level has reached and
// stores that, then shows the chosen workout: its name and description, a difficulty with its
// badge, its energy cost and the XP of one excellent repetition, and START, or a lock with the
// level that opens it. START checks the energy ("NOT ENOUGH ENERGY"), takes it from the record
// (stored only when the results are accepted), and hands over to the hub's start transition, which
// reads this selector's choice and then destroys it.
//
// This build has the choice, the energy check and the start. Still to come, each marked where it
// goes: the place's trainer, whose talk opens the view and who demonstrates each workout with its
// weights (SetWeight mounts them), the camera flight to each machine, the early unlock for
// diamonds, and the three supplement slots with their picker (NutritionsInWorkoutSeletor stays
// three empty slots here).
//
// Workouts are found by catalogue ID: `workoutNumber` is the index in the place's catalogue and
// its inventory slot is the one holding that item, never a position in the inventory.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hub/HubScreen.h"
#include "platform/scene/Fwd.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"
#include "training/NutritionWorkoutSeletor.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace torvaline {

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
  platform::Handle<platform::GameObject> ImageLocked;
  platform::Handle<platform::Text> TextDiamond, TextLevel;
  platform::Handle<platform::GameObject> ButtonStart;
  int where = 0;
  std::shared_ptr<WorkoutInventoryObject> inventory;
  std::shared_ptr<WorkoutDatabaseObject> database;
  bool isMiniGameStarted = false;  // set by the hub just before it destroys the selector to play
  int energyMinus = 0;
  bool CameraSetted = true;

  void SetWhere(int _where) override { where = _where; }
  void Show() override;
  // The view, once the trainer's talk has ended (at once in this build).
  void ShowWorkoutSelector();
  void SetCameraToTraining();
  void Next();
  void Prev();
  void NextWeight();
  void PrevWeight();
  void StartMiniGame();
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
  void StepWorkout(int direction);
  platform::GameObject* WorkoutCamera() const;
  int DifficultyCount() const;
  bool started_ = false;
  int paidEnergy_ = 0;
};

}  // namespace torvaline
