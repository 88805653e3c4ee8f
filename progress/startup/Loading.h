#pragma once
// The hub's loading screen: counts the avatars the hub builds (the player's first, then the
// trainers, switched on one after another), moves the bar one step over a random 0.3 to 0.8 s for
// each, runs the first-run setup, the old-save migration and the catalogue sync, and then either
// shows the tap-to-start cover (the first hub entry of the run) or opens the main screen at once
// (a return from the world map).
//
// Each avatar is counted once: a second built notice of the player, or of a trainer already
// counted, is ignored, and the loading ends exactly once, when the count reaches the total.
//
// Scene data: SzigetStartedPrefab, StartGameObject (the start object that holds the cover, the bar
// and the start button), LoadingSlider, ButtonStart, TextStart, BackroundImage. The player's and the
// trainers' built notices reach PlayerCreated / OneCharacterLoaded through LoadedCharacter's
// events, which the scene builder binds.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/core/Math.h"
#include "progress/Inventory.h"

namespace platform {
class Slider;
class Button;
class Text;
class Image;
}  // namespace platform

namespace torvaline {

class StartGame;
class Character;

// The earlier layout's workout levels ("WorkoutsDatas"): each the highest unlocked difficulty of
// one old workout, -1 for none.
struct WorkoutSaveDatas {
  int PullUpData = -1;
  int PushUpData = 0;
  int DipsData = -1;
  int SitUpData = 0;
  int KettlebellData = -1;

  template <class V>
  void Visit(V& v) {
    v("PullUpData", PullUpData);
    v("PushUpData", PushUpData);
    v("DipsData", DipsData);
    v("SitUpData", SitUpData);
    v("KettlebellData", KettlebellData);
  }
};

class Loading : public platform::Component {
 public:
  static constexpr const char* kWorkoutsDatasKey = "WorkoutsDatas";
  static constexpr const char* kLoadedOnceKey = "loadedOnce";

  platform::TemplateRef SzigetStartedPrefab;
  platform::Handle<torvaline::StartGame> StartGameObject;
  platform::Handle<platform::Slider> LoadingSlider;
  // Set when the component is created and never cleared.
  static inline platform::Handle<Loading> instance;
  platform::Handle<platform::Button> ButtonStart;
  platform::Handle<platform::Text> TextStart;

 private:
  float LoadedCharacters = 0;
  float AllLoadingCharactersNumber = 3;
  platform::Color color0Alpha = platform::Color::Black();

 public:
  platform::Handle<platform::Image> BackroundImage;

 private:
  WorkoutSaveDatas workoutSaveDatas;
  int LoadedOnce = 0;

 public:
  void Awake() override;
  // Makes the run marker when none is alive.
  void Start() override;

  // The player's avatar has been built.
  void PlayerCreated();
  // A trainer's avatar has been built.
  void OneCharacterLoaded();
  // The first-entry ending.
  void StartGame();

  // First-run setup, old-save migration and catalogue sync (LoadOldWorkoutDatas.cpp).
  void LoadOldWorkoutDatas();
  void LoadOldVersionNutritionDatas();
  void CheckWorkoutDatas(const WorkoutDatabaseObject& _database, WorkoutInventoryObject& _inventory);
  void CheckTattooDatas(const TattooDatabaseObject& _database, TattooInventoryObject& _inventory);
  void CheckClothDatas(const ClothDatabaseObject& _database, ClothInventoryObject& _inventory);
  void CheckPoseDatas(const PoseDatabaseObject& _database, PoseInventoryObject& _inventory);

  // Counted so far / to count (3 below player level 10, else 4); whether the loading has ended.
  float Counted() const { return LoadedCharacters; }
  float Total() const { return AllLoadingCharactersNumber; }
  bool Ended() const { return ended_; }

  // The loading screen's template: the start object with its cover, bar, start button, start text
  // and version label. SetUp wires a placed copy into this component.
  static platform::TemplateRef MakeTemplate();
  void SetUp(platform::GameObject& screen);

 private:
  // Moves the bar to `value` over a random 0.3 to 0.8 s, then runs `then`.
  void MoveBar(float value, std::function<void()> then);
  void SwitchTrainerOn(int place);
  void AfterTrainerStep();
  int PlayerLevel();

  bool playerCounted_ = false;
  bool ended_ = false;
  std::vector<platform::Handle<Character>> switchedOn_;  // in the order they were switched on
  std::vector<platform::Handle<Character>> counted_;
};

}  // namespace torvaline
