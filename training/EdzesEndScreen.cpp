#include "training/EdzesEndScreen.h"

#include "hub/Hub.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "progress/LoadSave.h"
#include "training/MiniGame.h"
#include "training/MuscleDatas.h"

namespace Debug = platform::Debug;
using platform::GameObject;

namespace torvaline {

const std::vector<int>* EdzesEndScreen::WorkedMuscles() const {
  Hub* hub = Hub::Live();
  GameObject* g = hub ? hub->MiniGameObject.get() : nullptr;
  MiniGame* game = g ? g->GetComponent<MiniGame>() : nullptr;
  return game ? &game->workedMusclesArray : nullptr;
}

void EdzesEndScreen::SetEdzesEndScreen(int _workoutNumber, int _xp) {
  workoutNumber = _workoutNumber;
  xp = _xp;
  muscleNumber = 0;
  const std::vector<int>* muscles = WorkedMuscles();
  const int n = muscles ? static_cast<int>(muscles->size()) : 0;
  plusXpArray.assign(static_cast<size_t>(n), n > 0 ? xp / n : 0);
  xpBeforeArray.assign(static_cast<size_t>(n), 0);
  // The XP is the record's at once, stored with what the results paid: the panels only count.
  LoadSave* save = LoadSave::instance.get();
  for (int i = 0; save && i < n; ++i) {
    const int muscle = (*muscles)[static_cast<size_t>(i)];
    if (muscle < 0 || muscle >= static_cast<int>(save->saveData.Muscles.size())) continue;
    MuscleData& m = save->saveData.Muscles[static_cast<size_t>(muscle)];
    xpBeforeArray[static_cast<size_t>(i)] = m.xp;
    m.xp += plusXpArray[static_cast<size_t>(i)];
  }
  if (save) save->SaveGame();
  if (n == 0) {
    Debug::LogError("EdzesEndScreen: the workout has no worked muscle; back to the main screen");
    if (Hub* hub = Hub::Live()) hub->Open(Screen::Main);
    return;
  }
  ShowEdzesEndScreen();
}

void EdzesEndScreen::ShowEdzesEndScreen() {
  const std::vector<int>* muscles = WorkedMuscles();
  if (!muscles || muscleNumber >= static_cast<int>(plusXpArray.size()) ||
      muscleNumber >= static_cast<int>(muscles->size()) || !muscleDataPrefab) {
    Debug::LogError("EdzesEndScreen: no muscle panel to show; saving and back to the main screen");
    if (LoadSave* save = LoadSave::instance.get()) save->SaveGame();
    if (Hub* hub = Hub::Live()) hub->Open(Screen::Main);
    return;
  }
  GameObject* g = engine().Instantiate(*muscleDataPrefab, &gameObject());
  MuscleDatas* panel = g ? g->GetComponent<MuscleDatas>() : nullptr;
  if (!panel) return;
  MuscleDataObject = panel;
  if (muscleNumber + 1 == static_cast<int>(plusXpArray.size())) {
    Debug::Log("LastItem");
    panel->LastItem = true;
  }
  panel->plusXP = plusXpArray[static_cast<size_t>(muscleNumber)];
  panel->xpBefore = xpBeforeArray[static_cast<size_t>(muscleNumber)];
  const int muscle = (*muscles)[static_cast<size_t>(muscleNumber)];
  Debug::Log("ITT MI TORTENIK?");
  ++muscleNumber;
  panel->SetCamPosToMuscle(muscle);
}

}  // namespace torvaline
