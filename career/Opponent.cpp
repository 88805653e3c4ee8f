/*
 * Generates a rival when his avatar is first created: muscle levels and weight, then look, trunks,
 * shape values and name. The listeners form a small state machine: creation starts the run, its
 * end sets awaitingBuild_, the next begun build sets buildBegun_, and the update after that raises
 * Generated. muscleLevels is the shared core from which mass, shape values and full-body level are
 * worked out. Automatic rebuilding is held off during the run, so one explicit build shows the
 * whole result.
 */
#include "career/Opponent.h"

#include <numeric>

#include "career/CompetitionDontDestroy.h"
#include "career/NameGenerator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "progress/BodyModel.h"

using platform::AvatarRandomizer;
namespace Debug = platform::Debug;
using platform::Format::General;
namespace Mathf = platform::Mathf;
namespace Random = platform::Random;
using platform::RandomColor;
using platform::WardrobeOption;

namespace torvaline {

void Opponent::ListenTo(platform::Avatar& avatar) {
  Avatar = &avatar;
  avatar.CharacterCreated.AddListener(this, [this](platform::Avatar& a) { GetAllDNA(a); });
  avatar.CharacterBegun.AddListener(this, [this](platform::Avatar&) {
    if (awaitingBuild_) buildBegun_ = true;
  });
  avatar.CharacterUpdated.AddListener(this, [this](platform::Avatar&) {
    // An update counts only after a build that began once the generation was done. generated_ is
    // not reset, so Generated is raised at most once, even if CreateOpponent runs again.
    if (!buildBegun_ || generated_) return;
    awaitingBuild_ = false;
    generated_ = true;
    Generated.Invoke(*this);
  });
}

void Opponent::GetAllDNA(platform::Avatar& built) {
  Debug::Log("GetAllDNA");
  Avatar = &built;
  AllDNAs = built.GetShapeSetters();
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (!carrier) Debug::LogError("Opponent: no competition carrier; generating a Bantamweight");
  CreateOpponent(carrier ? carrier->weightCategoryNumber : kLightestClass);
}

void Opponent::CreateOpponent(int _weightClass) {
  const int w = Mathf::Clamp(_weightClass, kLightestClass, kHeaviestClass);
  if (w != _weightClass)
    Debug::LogError("Opponent: weight class " + std::to_string(_weightClass) + " is not one of 1 to 6; using " +
                    std::to_string(w));
  platform::Avatar* avatar = Avatar.get();
  if (avatar) avatar->autoRebuild = false;
  proba = 0;
  // Makes CountIzomtomeg draw new levels; left true, it would only adjust the old ones.
  filledMuscles = false;
  const int upper = muscleWeightArray[static_cast<size_t>(w)];
  const int lower = muscleWeightArray[static_cast<size_t>(w - 1)];
  // The target is the middle of the band, with integer halving: class 3 spans 10 to 20 kg, so 20 -
  // 5 = 15 kg, or 15 / 11 / 0.06, about 22.7 levels per muscle. It must be set before
  // CountIzomtomeg, which centres its draw on it.
  const float target = static_cast<float>(upper - (upper - lower) / 2);
  oneMuscleLevelAvg = target / 11.0f / kKgPerLevel;
  weight = CountIzomtomeg(w);
  bodyWeight = weight + kBaseWeightKg;
  // The look first, the trunks after: a look drawn later would replace the category's trunks.
  if (avatar) Randomize(*avatar);
  AddPant();
  SetMusclesDNAs();
  if (NameGenerator* names = nameGenerator.get()) name = names->GenerateNameString();
  else Debug::LogError("Opponent: no name generator");
  // Set last, so build notices arriving during the generation itself do not count toward
  // Generated.
  awaitingBuild_ = true;
}

// Draws the levels once, then moves one random muscle by one level per pass until the total mass
// lies in the band, limits included. proba counts the passes.
float Opponent::CountIzomtomeg(int _weightClass) {
  const int w = Mathf::Clamp(_weightClass, kLightestClass, kHeaviestClass);
  const float upper = static_cast<float>(muscleWeightArray[static_cast<size_t>(w)]);
  const float lower = static_cast<float>(muscleWeightArray[static_cast<size_t>(w - 1)]);
  // Each pass moves the mass 0.06 kg toward the band, which is far wider, so the loop ends.
  for (;;) {
    ++proba;
    if (!filledMuscles) {
      const int base = Mathf::RoundToInt(oneMuscleLevelAvg);
      for (int& level : muscleLevels) {
        const int a = Random::Range(0, 2);
        const int b = Random::Range(0, 10);
        // Range excludes its upper end, so seven draws in ten take half the average as spread. For
        // an average of 22.7 the base is 23 and the spread 11 or 23, giving levels 13 to 33 or 1
        // to 45. c stays below a spread no larger than the base, so a drawn level is at least 1.
        const int spread = Mathf::RoundToInt(b >= 3 ? oneMuscleLevelAvg * 0.5f : oneMuscleLevelAvg);
        const int c = Random::Range(0, spread);
        level = a == 1 ? base + c : base - c;
      }
      filledMuscles = true;
    }
    float sum = 0;
    for (int level : muscleLevels) sum += static_cast<float>(level) * kKgPerLevel;
    if (sum > upper) {
      AddToRandomMuscle(-1);
    } else if (sum < lower) {
      AddToRandomMuscle(+1);
    } else {
      Debug::Log("Opponent muscle mass " + General(sum) + " kg after " + std::to_string(proba) + " passes");
      return sum;
    }
  }
}

void Opponent::AddToRandomMuscle(int _addedNum) {
  muscleLevels[static_cast<size_t>(Random::Range(0, kMuscleCount))] += _addedNum;
}

// Trunks follow the competition category, not the weight class; category 0 is used when there is
// no carrier.
void Opponent::AddPant() {
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  const int c = carrier ? carrier->categoryNumber : 0;
  platform::Avatar* avatar = Avatar.get();
  if (!avatar || c < 0 || c >= static_cast<int>(PantsRecipes.size())) {
    Debug::LogError("Opponent: no trunks for category " + std::to_string(c));
    return;
  }
  avatar->SetSlot("Pant", PantsRecipes[static_cast<size_t>(c)]);
}

void Opponent::Randomize(platform::Avatar& avatar) {
  if (Randomizers.empty()) return;
  const AvatarRandomizer* randomizer =
      Randomizers.size() == 1 ? Randomizers[0].get()
                              : Randomizers[static_cast<size_t>(Random::Range(0, static_cast<int>(Randomizers.size())))].get();
  const platform::AvatarDescription* d = randomizer ? randomizer->Draw() : nullptr;
  if (!d) {
    Debug::LogError("Opponent: the randomizer has no avatar description; the look is kept");
    return;
  }
  if (!d->race.empty()) avatar.SetRace(d->race);
  for (const RandomColor& c : d->sharedColors) GetRandomColor(c);
  for (const auto& slot : d->slots)
    if (const WardrobeOption* o = GetRandomWardrobe(slot.options)) AddRandomSlot(slot.slot, *o);
}

// Each option gets its own draw, so the odds are not plain shares: chances 1, 1, 2 total 4, and
// the first wins 1/4, the second 3/4 of 1/4 = 3/16, the last the remaining 9/16. The result points
// into `options` and is valid only as long as that list.
const WardrobeOption* Opponent::GetRandomWardrobe(const std::vector<WardrobeOption>& options) {
  if (options.empty()) return nullptr;
  int total = 0;
  for (const WardrobeOption& o : options) total += std::max(o.chance, 0);
  for (const WardrobeOption& o : options)
    if (Random::Range(0, total) < o.chance) return &o;
  return &options.back();
}

void Opponent::AddRandomSlot(const std::string& slot, const WardrobeOption& option) {
  platform::Avatar* avatar = Avatar.get();
  if (!avatar) return;
  if (option.recipe.empty()) avatar->ClearSlot(slot);
  else avatar->SetSlot(slot, option.recipe);
  for (const RandomColor& c : option.colors) GetRandomColor(c);
}

void Opponent::GetRandomColor(const RandomColor& color) {
  if (platform::Avatar* avatar = Avatar.get()) AvatarRandomizer::ApplyColor(*avatar, color);
}

void Opponent::SetMusclesDNAs() {
  Muscles = DefaultMuscles();
  // Level 0 maps to 0.5, level 23 to 0.615 and level 100 to 1.0.
  for (size_t i = 0; i < Muscles.size() && i < muscleLevels.size(); ++i)
    SetDNA(Muscles[i].dnaName, 0.5f + 0.005f * static_cast<float>(muscleLevels[i]));
  SetFatMuscleTones();
  UpperBodySimmetry = static_cast<float>(Random::Range(kMinSymmetry, kMaxSymmetry + 1));
  FullBodySimmetry = static_cast<float>(Random::Range(kMinSymmetry, kMaxSymmetry + 1));
  if (platform::Avatar* avatar = Avatar.get()) {
    // Slots, colours and shape values must all be set by now, because this is the build meant to
    // show them.
    avatar->autoRebuild = true;
    avatar->BuildCharacter(true);
  }
}

void Opponent::SetFatMuscleTones() {
  bodyFatPercent = static_cast<float>(Random::Range(0, kMaxFat + 1));
  const BodyShape b = BodyShapeOfLevels(std::vector<int>(muscleLevels.begin(), muscleLevels.end()), bodyFatPercent);
  UpperBodyMuscleLevel = b.upperAvg;
  SetDNA("SWOLE", b.SWOLE);
  SetDNA("Fat", b.Fat);
  SetDNA("MuscleTones", b.MuscleTones);
  SetDNA("MuscleTonesLegs", b.MuscleTonesLegs);
}

bool Opponent::SetDNA(const std::string& DNAName, float DNAValue) {
  // An unknown name is logged and not added to the map, and the caller goes on with its other
  // values.
  auto it = AllDNAs.find(DNAName);
  if (it == AllDNAs.end()) {
    Debug::LogError("Opponent: the avatar has no shape value \"" + DNAName + "\"");
    return false;
  }
  return it->second.Set(DNAValue);
}

float Opponent::CountUpperbodySymmetry() { return static_cast<float>(Random::Range(kMinSymmetry, kMaxSymmetry + 1)); }
float Opponent::CountFullbodySymmetry() { return static_cast<float>(Random::Range(kMinSymmetry, kMaxSymmetry + 1)); }

int Opponent::GetFullBodyLevel() {
  const int sum = std::accumulate(muscleLevels.begin(), muscleLevels.end(), 0);
  // Dividing as double keeps the fraction for the rounding: a sum of 260 over 11 muscles is 23.6
  // and gives 24.
  return Mathf::RoundToInt(static_cast<double>(sum) / kMuscleCount);
}

}  // namespace torvaline
