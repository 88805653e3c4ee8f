#pragma once
// The progress owner of a scene: holds the save record, reads it (or makes and stores a new game)
// when the player's avatar reports that it has been created, puts the stored look on that avatar,
// and computes the levels, the body model and the symmetries from the record.
//
// Scene data: put it on the object that carries the player's (or the creator's) avatar, set
// hudScript and PlayerIndicatorTransform, and bind the avatar's notices, e.g. with ListenTo():
// "created" -> LoadAfterAvatarCreated; SetHide to whichever notice the scene chooses. The hub's
// player rig also sets playerShapeValues, where the body model writes its shape values.
// Other code reaches it as LoadSave::instance; coins, diamonds and energy change through Add and
// Set, everything else in saveData in place, then saves.
#include <array>
#include <string>
#include <vector>

#include "platform/avatar/Avatar.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Handle.h"
#include "progress/SaveData.h"
#include "progress/ShapeValueService.h"
#include "progress/XpTable.h"

namespace torvaline {

class HUDScript;

class LoadSave : public platform::Component {
 public:
  // The stored setting that holds the record, and where an unreadable one is kept.
  static constexpr const char* kGameDataKey = "GameData";
  // How a body-model step ends where no player's shape-value service is set (the creator).
  static constexpr const char* kNoPlayerShapeValues = "no shape-value service for the hub player";
  static constexpr const char* kBackupKey = "GameData.corrupt";

  int lastCharacterLevel = 0;  // acknowledged by the level-up banner; never stored
  int characterLevel = 0;      // 1 to 100 after GetFullBodyLevel; never stored
  // Set when the component is created and never cleared (reads as none once it is destroyed).
  static inline platform::Handle<LoadSave> instance;
  platform::Handle<HUDScript> hudScript;
  SaveData saveData;  // the only copy in play
  platform::Handle<platform::Avatar> avatar;
  platform::Handle<platform::GameObject> PlayerIndicatorTransform;
  // The hub player's shape-value service; none outside the player rig (the creator), where the
  // body model updates the record only and logs each step it cannot apply.
  platform::Handle<ShapeValueService> playerShapeValues;

 private:
  int basicXP = 100;
  int plusXP = 10;

 public:
  std::vector<int> MaxXpArray = std::vector<int>(kXpTableSize, 0);

 private:
  int isSetted = 0;
  bool contestLookWaits_ = false;

 public:
  bool characterSettedToCompetition = false;

  // instance := this; fills the XP table.
  void Awake() override;

  // Binds the avatar's "created" notice to LoadAfterAvatarCreated and, when asked, its "updated"
  // notice to SetHide; both listeners die with this component.
  void ListenTo(platform::Avatar& av, bool setHideOnUpdate = false);

  // avatar := the avatar on this object, then LoadData.
  void LoadAfterAvatarCreated();
  // Reads "GameData": empty starts a new game stored at once; a record replaces the whole
  // in-memory record and its look is put on the avatar. A text that is not a record is kept under
  // kBackupKey (never overwritten by a different one: see BackUpUnreadable) and a new game starts.
  void LoadData();
  // recipe := the avatar's present look (kept as it is while no avatar exists), then write.
  void SaveGame();
  // Writes the record exactly as held, without taking the avatar's look (contest look worn).
  void SaveGameWithoutCharacter();
  void SaveGameCharacterCreator(const std::string& _playerName);
  // The record's coins, diamonds and energy change only through Add and Set: a rise of energy
  // ends at kMaxEnergy at most, as eating always did (there is no lower bound); a sum never passes
  // an int's range; each change is logged with its reason, and the record is saved as `then` asks.
  enum class Purse { Money, Diamond, Energy };
  enum class Then {
    kSaveGame,              // SaveGame
    kSaveWithoutCharacter,  // SaveGameWithoutCharacter (a contest look is worn)
    kCallerSaves,           // the caller stores it together with what else it changed
  };
  static constexpr int kMaxEnergy = 100;
  int Held(Purse purse) const;
  void Add(Purse purse, int amount, const std::string& why, Then then);
  void Set(Purse purse, int value, const std::string& why, Then then);

  // Marks the shape values changed and rebuilds the avatar keeping them.
  void BuildCharacter();
  // Clears "Shoe", "Watch", "Underwear", "Sock" once per loaded record and rebuilds; nothing saved.
  // Asked before the avatar's first build (a scene started directly builds its own player), it
  // puts the look on once the stored look is loaded.
  void SetPlayerToCompetition();
  // Counts calls; the second one clears the avatar's hidden mark.
  void SetHide();
  void SetDefaultDatas();
  void SetDefaultMuscles();

  // Levels, body model and symmetry (LoadSaveBody.cpp).
  // {player level, total XP counted, lower total bound, upper total bound}; sets characterLevel
  // and, while it is 0, lastCharacterLevel.
  std::array<int, 4> GetFullBodyLevel();
  // Body fat += _addBodyFat, kept within 0..40, then SetCharacterWeight.
  void AddBodyFat(float _addBodyFat);
  // Recomputes the muscle mass and writes "SWOLE", "Fat", "MuscleTones", "MuscleTonesLegs" through
  // playerShapeValues in three guarded steps; a failed step logs "error" and the next one runs.
  void SetCharacterWeight();
  float CountUpperbodySymmetry();
  float CountFullbodySymmetry();

 private:
  void WriteRecord();
  void BackUpUnreadable(const std::string& text, const std::string& error);
  platform::Avatar* LiveAvatar(const char* forWhat);
};

}  // namespace torvaline
