#pragma once
// Gym weights and cable handles mounted on an avatar's hand bones. The component carries the
// avatar's mount table (scene data): which prop template goes onto which bone, with its local
// pose; a mount's index in the table is its number everywhere (a workout's `sulyzoNumber`).
//
// MountObjectWeight places a fresh copy of a mount, shapes its mesh to the carrier's muscle tone
// and fat (blendshape 2 from "MuscleTones", 104 from "Fat": (value - 0.5) x 200), shows the weight
// of the difficulty, and ties a cable handle to its gym machine. The workout selector mounts on its
// trainer (onPlayerCharacter false: the trainer's own shape values, if any) and the hub's workout
// start on the player (true: the player's shape values, wherever this component sits):
//   for (int entry : workout.sulyzoNumber)
//     mounts->MountObjectWeight(entry, difficulty, false, workout.HandleNumber);
//   ...
//   mounts->UnMountAll();  // when the demonstration or the workout ends
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Avatar;
}

namespace torvaline {

class AVMountObject : public platform::Component {
 public:
  struct mountInfo {
    platform::TemplateRef objPrefab;  // its name names the placed copy under the bone
    std::string boneName;
    platform::Vector3 position;
    platform::Vector3 rotation;  // Euler degrees
    platform::Vector3 scale = platform::Vector3::One();
  };
  // The blendshapes of a weight's mesh that follow the carrier's body.
  static constexpr int kToneBlendshape = 2;
  static constexpr int kFatBlendshape = 104;

  std::vector<mountInfo> mountInfos;
  std::map<std::string, int> nameMap;  // template name -> mount index, filled when enabled

  void OnEnable() override;

  // Places a fresh copy of mount `index` on its bone (replacing a copy already there), shapes it
  // to the carrier, shows weight `weightNumber` (-1, nothing unlocked, counts as 0), and with
  // `_handleNumber` > 0 ties its cable line to gym machine `_handleNumber` - 1 and loads that
  // machine's stack. An index outside the table, a missing bone or a carrier not built yet skip it.
  void MountObjectWeight(int index, int weightNumber, bool onPlayerCharacter, int _handleNumber);
  // Hides the placed copy of mount `index` (it stays under its bone).
  void UnMountObject(int index);
  // Shows the placed copy of mount `index`, or places a new one without shaping or weight choice.
  void MountObject(int index);
  void MountObject(const std::string& name);
  void UnMountObject(const std::string& name);
  // Every mount of the table taken off.
  void UnMountAll();
  // The avatar is known and the table holds at least one mount.
  bool IsValid();
  // The placed copy of mount `index` under its bone, or none.
  platform::GameObject* MountedCopy(int index);

 private:
  const mountInfo* Info(int index, const char* what);
  int IndexOf(const std::string& name) const;  // -1 (logged) for a name the table lacks
  platform::GameObject* Bone(const mountInfo& info);
  platform::GameObject* Place(const mountInfo& info, platform::GameObject& bone);
  platform::Handle<platform::Avatar> avatar_;  // the carrier's build data, looked up once
};

}  // namespace torvaline
