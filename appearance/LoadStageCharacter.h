#pragma once
// The player's avatar on the intro stage. When it has been created it reads the stored record
// itself (name and look only; nothing is ever saved here), shows the name and puts the saved look
// on. 1 s after its second update (the saved look built) it puts on the contest look: the contest
// trunks and the fourteen body and muscle values at full, "Fat" and the face kept as loaded; the
// third update (that look built) makes it shine and count as ready on the loading bar.
//
// A record that is missing or unreadable leaves the default look and an empty name, and a shape
// value the avatar lacks is logged and skipped: the stage goes on either way.
#include <array>
#include <map>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "progress/SaveData.h"

namespace platform {
class Avatar;
class ShapeSetter;
class Text;
}  // namespace platform

namespace torvaline {

class LoadStageCharacter : public platform::Component {
 public:
  static constexpr const char* kContestTrunks = "G8M_Tanga_Recipe";
  static constexpr float kContestLookDelay = 1;
  // Set to 1 for the contest, in this order.
  static constexpr std::array<const char*, 14> kContestValues{
      "SWOLE", "MuscleTones", "MuscleTonesLegs", "Abs",     "Biceps", "Forearm", "Chest",
      "Shoulder", "Back",    "Triceps",         "Neck",    "Thigh",  "Calf",    "Gluteus"};

  SaveData saveData;  // only Name and recipe are used
  platform::Handle<platform::Avatar> avatar;
  std::map<std::string, platform::ShapeSetter> AllDNAs;
  platform::Handle<platform::Text> TextPlayerName;
  bool characterLoaded = false;
  int characterUpdated = 0;

  // Binds "created" to LoadAfterAvatarCreated and "updated" to OnCharacterUpdated.
  void ListenTo(platform::Avatar& av);

  void LoadAfterAvatarCreated();
  // Only the first time.
  void LoadData();
  void OnCharacterUpdated();
  void GetAllDNA();
  void SetAllMusclesTo1();
};

}  // namespace torvaline
