#pragma once
// Catalogue item records: everything the player can buy, unlock, learn or win. Each record lists
// its members once in Visit, base members first, in declaration order; that is also the order of
// the members in the catalogue assets (see progress/Catalogue.h for the file layout).
//
// Enumerations are stored as their integer value. Templates, sprites, recipes and clips are
// referenced by name (a text), resolved by the screen that shows the item.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace torvaline {

enum class ItemType {
  Food = 0,
  Supplement = 1,
  StreetWorkout = 2,
  Hair = 3,
  OutsideGymWorkout = 4,
  Equipment = 5,
  Default = 6,
  FreeGift = 7,
  Tattoo = 8,
  Cloth = 9,
  InsideGymWorkout = 10,
  Pose = 11,
  Competition = 12,
};

enum class ClothType { Pant = 0, Shoe = 1, Underwear = 2, Sock = 3, Watch = 4 };

// The body place of a tattoo; each name is also the wardrobe slot the tattoo goes to.
enum class TattooType {
  LArmTattoo = 0,
  RArmTattoo = 1,
  LForeArmTattoo = 2,
  RForeArmTattoo = 3,
  LThighTattoo = 4,
  RThighTattoo = 5,
  LCalfTattoo = 6,
  RCalfTattoo = 7,
  BackTattoo = 8,
  LChestTattoo = 9,
  RChestTattoo = 10,
};
// "LArmTattoo", ...; "" for a value outside the enumeration.
const char* TattooTypeName(TattooType t);
// "Pant", "Shoe", "Underwear", "Sock", "Watch"; "" outside the enumeration.
const char* ClothTypeName(ClothType t);

// A colour as stored in assets: {"r":1,"g":1,"b":1,"a":1}; white unless given.
struct ColorValue {
  float r = 1, g = 1, b = 1, a = 1;
  platform::Color ToColor() const { return {r, g, b, a}; }
  template <class V>
  void Visit(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

// The base of every catalogue item.
struct ItemObject {
  ItemType type = ItemType::Food;
  int levelToActivate = 0;   // player level from which the item is available
  std::string descrpition;   // multi-line description
  std::string headIconString;  // text of the head-icon notice announcing the item

  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("levelToActivate", levelToActivate);
    v("descrpition", descrpition);
    v("headIconString", headIconString);
  }

 protected:
  // Kinds that fix their own type put it back after every read, whatever "type" the asset holds.
  void KeepType(ItemType t) {
    if (type != t) type = t;
  }
};

struct FoodObject : ItemObject {
  std::string foodName;
  std::string FoodImagePrefab;  // name of the picture shown in the food menu
  int price = 0;                // coins, each time it is bought and eaten
  int diamondPrice = 0;         // diamonds to unlock it before levelToActivate
  int energyPlus = 0;
  int fatPlus = 0;              // body fat percent added when eaten

  FoodObject() { type = ItemType::Food; }
  template <class V>
  void Visit(V& v) {
    ItemObject::Visit(v);
    v("foodName", foodName);
    v("FoodImagePrefab", FoodImagePrefab);
    v("price", price);
    v("diamondPrice", diamondPrice);
    v("energyPlus", energyPlus);
    v("fatPlus", fatPlus);
    KeepType(ItemType::Food);
  }
};

// Catalogue order is the nutrition index: 0 Protein, 1 Creatine, 2 FatBurner, 3 Energy.
struct SupplementObject : ItemObject {
  std::string supplementName;
  int price = 0;
  int diamondPrice = 0;  // diamonds to unlock early

  SupplementObject() { type = ItemType::Supplement; }
  template <class V>
  void Visit(V& v) {
    ItemObject::Visit(v);
    v("supplementName", supplementName);
    v("price", price);
    v("diamondPrice", diamondPrice);
    KeepType(ItemType::Supplement);
  }
};

struct HairObject : ItemObject {
  std::string HairImagePrefab;
  std::string HairName;
  // The wardrobe recipe put on; "G8M_Hair_Texture" is the painted-on short hair, "" none.
  std::string RecipeName;
  bool isFacialHair = false;  // true: wardrobe slot "Face", otherwise "Hair"
  int price = 0;
  int diamondPrice = 0;

  HairObject() { type = ItemType::Hair; }
  template <class V>
  void Visit(V& v) {
    ItemObject::Visit(v);
    v("HairImagePrefab", HairImagePrefab);
    v("HairName", HairName);
    v("RecipeName", RecipeName);
    v("isFacialHair", isFacialHair);
    v("price", price);
    v("diamondPrice", diamondPrice);
    KeepType(ItemType::Hair);
  }
};

struct TattooObject : ItemObject {
  TattooType tattooType = TattooType::LArmTattoo;
  std::string TattooImagePrefab;
  std::string TattooName;
  std::string RecipeName;
  int price = 0;
  int diamondPrice = 0;

  TattooObject() { type = ItemType::Tattoo; }
  template <class V>
  void Visit(V& v) {
    ItemObject::Visit(v);
    v("tattooType", tattooType);
    v("TattooImagePrefab", TattooImagePrefab);
    v("TattooName", TattooName);
    v("RecipeName", RecipeName);
    v("price", price);
    v("diamondPrice", diamondPrice);
    KeepType(ItemType::Tattoo);
  }
};

struct ClothColor {
  std::string colorName;          // shown to the player
  std::string colorWardrobeName;  // the avatar colour name it is set on
  template <class V>
  void Visit(V& v) {
    v("colorName", colorName);
    v("colorWardrobeName", colorWardrobeName);
  }
};

struct ClothObject : ItemObject {
  ClothType clothType = ClothType::Pant;
  std::string recipe;  // wardrobe recipe name; its own slot and its "G8M" thumbnail come from it
  std::vector<ClothColor> ClothColors;
  std::string ClothName;
  int price = 0;
  int diamondPrice = 0;

  ClothObject() { type = ItemType::Cloth; }
  template <class V>
  void Visit(V& v) {
    ItemObject::Visit(v);
    v("clothType", clothType);
    v("recipe", recipe);
    v("ClothColors", ClothColors);
    v("ClothName", ClothName);
    v("price", price);
    v("diamondPrice", diamondPrice);
    KeepType(ItemType::Cloth);
  }
};

struct PoseObject : ItemObject {
  std::string PoseName;
  std::string PoseNameText;  // shown in pose lists and a competition's needed poses
  int animNum = 0;
  std::string animName;  // the clip whose length sets the pose's time
  float animSpeed = 0;
  std::vector<int> PoseMuscles;
  std::vector<int> Huzasok;  // move indices, in order
  int price = 0;
  int diamondPrice = 0;  // diamonds to unlock the pose

  template <class V>
  void Visit(V& v) {
    ItemObject::Visit(v);
    v("PoseName", PoseName);
    v("PoseNameText", PoseNameText);
    v("animNum", animNum);
    v("animName", animName);
    v("animSpeed", animSpeed);
    v("PoseMuscles", PoseMuscles);
    v("Huzasok", Huzasok);
    v("price", price);
    v("diamondPrice", diamondPrice);
  }
};

// One difficulty of a workout.
struct WorkoutActivateLevelDiamond {
  std::string HeadIconString;
  int Level = 0;    // player level that unlocks it
  int Diamond = 0;  // price to unlock it early
  template <class V>
  void Visit(V& v) {
    v("HeadIconString", HeadIconString);
    v("Level", Level);
    v("Diamond", Diamond);
  }
};

struct WorkoutObject : ItemObject {
  std::string workoutName;
  std::string workoutPositionPrefab;       // name of the place the avatar works out at
  std::string workoutStartPositionPrefab;  // name of the place of the start animation
  std::vector<int> sulyzoNumber;           // mount entries (hands) that carry weights
  std::vector<WorkoutActivateLevelDiamond> NehezsegActivate;  // one per difficulty
  int ActiveNehezseg = 0;
  std::vector<int> workedMuscles;  // muscle indices sharing the XP
  int animNum = 0;
  float animTime = 2;
  float gameTime = 30;
  int szorzo = 1;
  bool HaveStartAnimation = false;
  int Camerarotation = 0;
  int HandleNumber = 0;

  template <class V>
  void Visit(V& v) {
    ItemObject::Visit(v);
    v("workoutName", workoutName);
    v("workoutPositionPrefab", workoutPositionPrefab);
    v("workoutStartPositionPrefab", workoutStartPositionPrefab);
    v("sulyzoNumber", sulyzoNumber);
    v("NehezsegActivate", NehezsegActivate);
    v("ActiveNehezseg", ActiveNehezseg);
    v("workedMuscles", workedMuscles);
    v("animNum", animNum);
    v("animTime", animTime);
    v("gameTime", gameTime);
    v("szorzo", szorzo);
    v("HaveStartAnimation", HaveStartAnimation);
    v("Camerarotation", Camerarotation);
    v("HandleNumber", HandleNumber);
  }
};

struct CompetitionRounds {
  std::vector<int> Poses;  // pose catalogue indices
  template <class V>
  void Visit(V& v) {
    v("Poses", Poses);
  }
};

struct CompetitionObject : ItemObject {
  std::string CityName;
  std::string CountryName;
  std::string CompetitionName;
  int csillagNeeded = 0;  // stars won in all competitions needed to unlock its pin
  int winnerPriceCoin = 0;
  int winnerPriceDiamond = 0;
  std::vector<CompetitionRounds> Rounds;  // one to three
  ColorValue matColor;
  ColorValue LightColor1;
  ColorValue LightColor2;

  template <class V>
  void Visit(V& v) {
    ItemObject::Visit(v);
    v("CityName", CityName);
    v("CountryName", CountryName);
    v("CompetitionName", CompetitionName);
    v("csillagNeeded", csillagNeeded);
    v("winnerPriceCoin", winnerPriceCoin);
    v("winnerPriceDiamond", winnerPriceDiamond);
    v("Rounds", Rounds);
    v("matColor", matColor);
    v("LightColor1", LightColor1);
    v("LightColor2", LightColor2);
  }
};

// A catalogue's entry: a shared item whose address is its identity. Inventory slots keep the same
// pointer, so "the same catalogue item" is a pointer comparison. Default-constructed entries hold
// a fresh item (that is how a catalogue asset's list is read).
template <class T>
class ItemPtr : public std::shared_ptr<T> {
 public:
  ItemPtr() : std::shared_ptr<T>(std::make_shared<T>()) {}
  explicit ItemPtr(std::shared_ptr<T> p) : std::shared_ptr<T>(std::move(p)) {}
  explicit ItemPtr(T value) : std::shared_ptr<T>(std::make_shared<T>(std::move(value))) {}
  template <class V>
  void Visit(V& v) {
    if (!*this) this->std::shared_ptr<T>::operator=(std::make_shared<T>());
    (*this)->Visit(v);
  }
};

}  // namespace torvaline
