#pragma once
// Shares a workout's XP among its worked muscles (whole shares; the remainder goes to no muscle),
// adds each share to the record and stores it (with whatever the results paid, in one write),
// then shows one muscle XP panel (MuscleDatas) after another under itself, each counting its share
// up. The last panel opens the main screen; a workout without a worked muscle does that at once.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class MiniGame;
class MuscleDatas;

class EdzesEndScreen : public platform::Component {
 public:
  int xp = 0;
  int muscleNumber = 0;  // position of the next muscle in the worked-muscle list
  int workoutNumber = 0;
  platform::TemplateRef muscleDataPrefab;
  platform::Handle<MuscleDatas> MuscleDataObject;
  std::vector<int> plusXpArray;
  std::vector<int> xpBeforeArray;  // each worked muscle's XP before its share

  void SetEdzesEndScreen(int _workoutNumber, int _xp);
  void ShowEdzesEndScreen();

 private:
  // The worked muscles of the workout that just ended (the hub's mini-game).
  const std::vector<int>* WorkedMuscles() const;
};

}  // namespace torvaline
