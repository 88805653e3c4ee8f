#pragma once
// A generated rival on an opponent's avatar. When the avatar has been built for the first time the
// component generates him for the carrier's weight class and category: eleven muscle levels whose
// mass falls inside the class's band, his body weight (muscle + 60 kg, no share of fat), body fat,
// two symmetries, the shape values, a random look, the category's trunks and a random name. The
// stat card and the scoring read the record; nothing of it is stored.
//
// Scene data: put it on the opponent's avatar object with a NameGenerator, set PantsRecipes (one
// per category) and Randomizers, and bind the avatar with ListenTo.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarRandomizer.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progress/MuscleData.h"

namespace platform {
class Text;
}

namespace torvaline {

class NameGenerator;

class Opponent : public platform::Component {
 public:
  int category = 0;  // read by no step
  platform::Handle<NameGenerator> nameGenerator;
  std::string name;
  float weight = 0;      // kg of muscle found by the level fitting
  float bodyWeight = 0;  // weight + 60
  float UpperBodyMuscleLevel = 0;
  float UpperBodySimmetry = 0, FullBodySimmetry = 0;  // whole numbers 80 to 99
  float bodyFatPercent = 0;                           // a whole number 0 to 14
  platform::Handle<platform::Text> NameText;          // written by no step
  std::vector<std::string> PantsRecipes;              // the trunks of categories 0, 1, 2
  platform::Handle<platform::Avatar> Avatar;
  std::map<std::string, platform::ShapeSetter> AllDNAs;
  std::vector<std::shared_ptr<const platform::AvatarRandomizer>> Randomizers;
  std::vector<MuscleData> Muscles;
  static constexpr float egyIzomSulyKg = 6;  // kg one muscle adds per 100 levels above level 1
  float oneMuscleLevelAvg = 0;
  int proba = 0;
  bool filledMuscles = false;
  // The muscle-mass limits of the weight classes: class w spans [w - 1] to [w] kg.
  static constexpr std::array<int, 7> muscleWeightArray = {0, 5, 10, 20, 30, 40, 60};
  std::array<int, kMuscleCount> muscleLevels{};

  static constexpr float kBaseWeightKg = 60;
  static constexpr float kKgPerLevel = 0.06f;
  static constexpr int kMaxFat = 14;
  static constexpr int kMinSymmetry = 80, kMaxSymmetry = 99;

  // Raised once, by the build that shows the generated body, look and trunks: the opponent is
  // ready for the stadium (every earlier or later build notice is not counted).
  platform::Event<Opponent&> Generated;

  // Binds the avatar: its first build generates the opponent, the build after that raises Generated.
  void ListenTo(platform::Avatar& avatar);
  bool IsGenerated() const { return generated_; }

  void GetAllDNA(platform::Avatar& built);
  // Generates the whole opponent; a class outside 1 to 6 is taken as the nearest of them.
  void CreateOpponent(int _weightClass);
  float CountIzomtomeg(int _weightClass);
  void AddToRandomMuscle(int _addedNum);
  void AddPant();
  void Randomize(platform::Avatar& avatar);
  // Walks the options, drawing a fresh number below the total of the chances for each; the first
  // whose chance is above it wins, else the last one (so options with no chance at all take the last).
  const platform::WardrobeOption* GetRandomWardrobe(const std::vector<platform::WardrobeOption>& options);
  void AddRandomSlot(const std::string& slot, const platform::WardrobeOption& option);
  void GetRandomColor(const platform::RandomColor& color);
  void SetMusclesDNAs();
  void SetFatMuscleTones();
  bool SetDNA(const std::string& DNAName, float DNAValue);
  float CountUpperbodySymmetry();
  float CountFullbodySymmetry();
  int GetFullBodyLevel();

 private:
  bool awaitingBuild_ = false;  // generated, waiting for the build that shows it
  bool buildBegun_ = false;
  bool generated_ = false;
};

}  // namespace torvaline
