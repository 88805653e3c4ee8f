#include "progress/ContentCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "platform/media/Audio.h"
#include "progress/Catalogue.h"
#include "progress/CompetitionCategories.h"
#include "progress/CompetitionMedia.h"
#include "progress/ContentCheckParts.h"
#include "progress/Inventory.h"
#include "progress/MuscleData.h"

namespace torvaline {

namespace content_check {

void Report::Add(const std::string& path, const std::string& where, const std::string& what) {
  lines.push_back(path + ".json: " + (where.empty() ? what : where + ": " + what));
}

// Counts from 0 by position in "Items", which is also the index the order rules below use.
std::string ItemLabel(size_t index) { return "item " + std::to_string(index); }

// Turns a member path into the same labels the other checks use. "Items[3].price" is filed under
// "item 3" with the text "price: " before the message, "Items[3]" alone under "item 3" with the
// bare message, and a path outside "Items" under "file" with the whole member name kept.
void detail::AddMember(Report& r, const std::string& path, const std::string& member, const std::string& what) {
  const std::string items = "Items[";
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  if (member.rfind(items, 0) == 0) {
    size_t close = member.find(']');
    if (close != std::string::npos) {
      std::string rest = member.substr(close + 1);
      // Only a dot is dropped. In "Items[3][1]" the rest stays "[1]".
      if (!rest.empty() && rest[0] == '.') rest.erase(0, 1);
      r.Add(path, "item " + member.substr(items.size(), close - items.size()), (rest.empty() ? "" : rest + ": ") + what);
      return;
    }
  }
  r.Add(path, "file", member + ": " + what);
}

namespace {

using std::string;
using std::to_string;

// The table is indexed by the enum's number, so its order has to follow ItemType. A negative
// number becomes a huge index when cast and gets the fallback text as well, which lets raw numbers
// from a file be passed in.
const char* TypeName(ItemType t) {
  static constexpr std::array<const char*, 13> kNames = {
      "Food", "Supplement", "StreetWorkout", "Hair", "OutsideGymWorkout", "Equipment", "Default",
      "FreeGift", "Tattoo", "Cloth", "InsideGymWorkout", "Pose", "Competition"};
  auto i = static_cast<size_t>(t);
  return i < kNames.size() ? kNames[i] : "not an item type";
}

// The raw "type" of each entry as the file holds it: the kinds that fix their own type overwrite
// it while reading, so a wrong value would pass unseen.
std::vector<int> RawTypes(const string& path) {
  std::vector<int> out;
  auto j = platform::Assets::ReadJson(path);
  // An unreadable or oddly shaped file gives an empty list, and the type comparison in
  // ReadCatalogue then has nothing to go through.
  if (!j || !j->is_object() || !j->contains("Items") || !(*j)["Items"].is_array()) return out;
  // An entry without a whole-number type still takes a place as -1, so position i here stays entry
  // i of the file.
  for (const auto& e : (*j)["Items"])
    out.push_back(e.is_object() && e.contains("type") && e["type"].is_number_integer() ? e["type"].get<int>() : -1);
  return out;
}

template <class Db>
bool ReadCatalogue(Report& r, const string& path, Db& db, ItemType expected) {
  // False only when the asset cannot be read. Wrong types and an empty list are reported but still
  // return true, so the caller goes on to check the entries.
  if (!ReadAsset(r, path, db)) return false;
  auto raw = RawTypes(path);
  for (size_t i = 0; i < raw.size(); ++i)
    if (raw[i] != -1 && raw[i] != static_cast<int>(expected))
      r.Add(path, ItemLabel(i),
            "type: is " + to_string(raw[i]) + " (" + TypeName(static_cast<ItemType>(raw[i])) + "), this catalogue holds " +
                TypeName(expected) + " (" + to_string(static_cast<int>(expected)) + ")");
  if (db.Items.empty()) r.Add(path, "Items", "the catalogue is empty");
  return true;
}

// The minimum itself passes: with min 1, a value of 1 is accepted and 0 is reported.
void AtLeast(Report& r, const string& path, const string& where, const string& member, long value, long min) {
  if (value < min) r.Add(path, where, member + ": is " + to_string(value) + ", must be " + to_string(min) + " or more");
}

void NotEmpty(Report& r, const string& path, const string& where, const string& member, const string& text) {
  if (text.empty()) r.Add(path, where, member + ": is empty");
}

// Zero is accepted in either currency; only negative prices are reported.
void CheckPrices(Report& r, const string& path, const string& where, int coins, int diamonds) {
  AtLeast(r, path, where, "price", coins, 0);
  AtLeast(r, path, where, "diamondPrice", diamonds, 0);
}

// The base members every item shares.
void CheckBase(Report& r, const string& path, const string& where, const ItemObject& item, bool announced) {
  // Poses and competitions pass announced as false, so their headIconString may be empty. The
  // other catalogues need one on each item.
  AtLeast(r, path, where, "levelToActivate", item.levelToActivate, 0);
  if (announced) NotEmpty(r, path, where, "headIconString", item.headIconString);
}

// Reads a catalogue and runs `check(item, label, index)` on each entry after the shared members.
template <class Db, class F>
bool EachItem(Report& r, const string& path, ItemType type, bool announced, Db& db, F&& check) {
  // The database belongs to the caller, which can still count or compare its entries after the
  // loop. The result tells whether it was read, and callers test it before rules on the whole
  // catalogue, which would otherwise report the contents of an unread file as missing.
  if (!ReadCatalogue(r, path, db, type)) return false;
  for (size_t i = 0; i < db.Items.size(); ++i) {
    string at = ItemLabel(i);
    CheckBase(r, path, at, *db.Items[i], announced);
    // A return inside the lambda ends the check of this entry only; the loop goes on with the next
    // one.
    check(*db.Items[i], at, i);
  }
  return true;
}

void CheckMuscleList(Report& r, const string& path, const string& where, const string& member,
                     const std::vector<int>& muscles) {
  // An empty list passes here. CheckWorkout tests for that case itself, while a pose may name no
  // muscles.
  for (size_t k = 0; k < muscles.size(); ++k)
    if (muscles[k] < 0 || muscles[k] >= kMuscleCount)
      r.Add(path, where,
            member + "[" + to_string(k) + "]: muscle " + to_string(muscles[k]) + " is not one of 0 to " +
                to_string(kMuscleCount - 1));
}

void CheckFoods(Report& r) {
  const string path = FoodDatabaseObject::kResourcePath;
  FoodDatabaseObject db;
  bool read = EachItem(r, path, ItemType::Food, true, db, [&](const FoodObject& f, const string& at, size_t) {
    NotEmpty(r, path, at, "foodName", f.foodName);
    CheckSprite(r, path, at, "FoodImagePrefab", f.FoodImagePrefab);
    CheckPrices(r, path, at, f.price, f.diamondPrice);
    // A food has to give at least 1 energy, but it may add no fat.
    AtLeast(r, path, at, "energyPlus", f.energyPlus, 1);
    AtLeast(r, path, at, "fatPlus", f.fatPlus, 0);
  });
  // Only too many foods is a fault; a shorter list passes. Exactly kFoodTruckFoods entries still
  // fit.
  if (read && db.Count() > kFoodTruckFoods)
    r.Add(path, "Items", to_string(db.Count()) + " foods, the food truck shows " + to_string(kFoodTruckFoods));
}

void CheckSupplements(Report& r) {
  const string path = NutritionDatabaseObject::kResourcePath;
  NutritionDatabaseObject db;
  // The catalogue order is the nutrition index the workout slots, the shop and the results use.
  static constexpr std::array<const char*, 4> kOrder = {"Protein", "Creatine", "FatBurner", "Energy"};
  bool read = EachItem(r, path, ItemType::Supplement, true, db, [&](const SupplementObject& s, const string& at, size_t i) {
    // Only positions 0 to 3 have a fixed name, so new supplements can be added from position 4 on.
    // "Creatine" at position 0 is reported, because nutrition index 0 is Protein.
    if (i < kOrder.size() && s.supplementName != kOrder[i])
      r.Add(path, at,
            "supplementName: is \"" + s.supplementName + "\", nutrition index " + to_string(i) + " is " + kOrder[i]);
    CheckPrices(r, path, at, s.price, s.diamondPrice);
    // The icon path is built from the name, so renaming a supplement also changes the picture it
    // needs: "Protein" looks for "GFX/Nutritions/Nutrition_Protein".
    CheckSprite(r, path, at, "supplementName (its slot icon)", string("GFX/Nutritions/Nutrition_") + s.supplementName);
  });
  // The loop above cannot notice entries that are absent, so a list shorter than the four fixed
  // names is reported here.
  if (read && db.Items.size() < kOrder.size())
    r.Add(path, "Items", "holds " + to_string(db.Items.size()) + " supplements, the game needs the four of the nutrition index");
}

void CheckHair(Report& r, const LookData& look) {
  const string path = HairDatabaseObject::kResourcePath;
  HairDatabaseObject db;
  EachItem(r, path, ItemType::Hair, true, db, [&](const HairObject& h, const string& at, size_t) {
    NotEmpty(r, path, at, "HairName", h.HairName);
    CheckSprite(r, path, at, "HairImagePrefab", h.HairImagePrefab);
    CheckPrices(r, path, at, h.price, h.diamondPrice);
    if (h.RecipeName.empty()) return;  // none: the slot is emptied
    // The facial flag decides first. Of the rest, one recipe name belongs to the texture slot and
    // all others to the hair slot, so the recipe is checked against the slot it is worn in.
    string slot = h.isFacialHair ? "Face" : (h.RecipeName == "G8M_Hair_Texture" ? "HairTexture" : "Hair");
    CheckRecipe(r, look, path, at, "RecipeName", h.RecipeName, slot);
  });
}

void CheckTattoos(Report& r, const LookData& look) {
  const string path = TattooDatabaseObject::kResourcePath;
  TattooDatabaseObject db;
  // One flag for each body place 0 to 10, set as the tattoos are read.
  std::array<bool, 11> placed{};
  bool read = EachItem(r, path, ItemType::Tattoo, true, db, [&](const TattooObject& t, const string& at, size_t) {
    NotEmpty(r, path, at, "TattooName", t.TattooName);
    CheckSprite(r, path, at, "TattooImagePrefab", t.TattooImagePrefab);
    CheckPrices(r, path, at, t.price, t.diamondPrice);
    string slot = TattooTypeName(t.tattooType);
    // An empty slot name marks a type outside the known places. Leaving here also keeps that
    // number from being used as an index into placed.
    if (slot.empty()) {
      r.Add(path, at, "tattooType: " + to_string(static_cast<int>(t.tattooType)) + " is not a body place (0 to 10)");
      return;
    }
    placed[static_cast<size_t>(t.tattooType)] = true;
    CheckRecipe(r, look, path, at, "RecipeName", t.RecipeName, slot);
  });
  // Without the catalogue no flag is set, and all eleven places would be reported as lacking a
  // tattoo.
  if (!read) return;
  for (size_t p = 0; p < placed.size(); ++p)
    if (!placed[p]) r.Add(path, "Items", string("no tattoo for the place ") + TattooTypeName(static_cast<TattooType>(p)));
}

void CheckClothes(Report& r, const LookData& look) {
  const string path = ClothDatabaseObject::kResourcePath;
  ClothDatabaseObject db;
  // Both counters are indexed by the clothing kind's number, 0 to 4.
  std::array<int, 5> perType{};
  std::array<int, 5> freePerType{};
  // Maps each recipe to the first entry that sells it; the duplicate test and the competition
  // trunks test below both use it.
  std::map<string, size_t> byRecipe;
  bool read = EachItem(r, path, ItemType::Cloth, true, db, [&](const ClothObject& c, const string& at, size_t i) {
    NotEmpty(r, path, at, "ClothName", c.ClothName);
    AtLeast(r, path, at, "diamondPrice", c.diamondPrice, 0);
    string slot = ClothTypeName(c.clothType);
    // Returning before the counters are touched keeps an unknown kind from indexing outside them.
    // Such an entry is not recorded as selling its recipe either.
    if (slot.empty()) {
      r.Add(path, at, "clothType: " + to_string(static_cast<int>(c.clothType)) + " is not a clothing kind (0 to 4)");
      return;
    }
    ++perType[static_cast<size_t>(c.clothType)];
    if (c.price <= 0) ++freePerType[static_cast<size_t>(c.clothType)];
    // A failed emplace leaves the first seller in the map, so the message can name it. If entries
    // 2 and 5 share a recipe, the line is filed under item 5 and points to item 2.
    if (!byRecipe.emplace(c.recipe, i).second)
      r.Add(path, at, "recipe: \"" + c.recipe + "\" is already sold as " + ItemLabel(byRecipe[c.recipe]));
    CheckRecipe(r, look, path, at, "recipe", c.recipe, slot);
    // The thumbnail comes from the recipe's record, so it can be checked only when the recipe is
    // found.
    if (const auto* rec = look.Recipe(c.recipe)) CheckSprite(r, path, at, "recipe (its thumbnail)", rec->thumbnail);
    for (size_t k = 0; k < c.ClothColors.size(); ++k) {
      const ClothColor& col = c.ClothColors[k];
      string m = "ClothColors[" + to_string(k) + "]";
      NotEmpty(r, path, at, m + ".colorName", col.colorName);
      // Colour names are compared only when the race was read; otherwise each colour would be
      // reported as unknown.
      if (look.haveRace && !look.HasColor(col.colorWardrobeName))
        r.Add(path, at, m + ".colorWardrobeName: \"" + col.colorWardrobeName + "\" is not a colour of the race");
    }
  });
  if (!read) return;
  for (size_t t = 0; t < perType.size(); ++t) {
    string kind = ClothTypeName(static_cast<ClothType>(t));
    if (perType[t] == 0) r.Add(path, "Items", "no clothing of the kind " + kind);
  }
  // Kind 0 is the trunks. Having some on sale is not enough: at least one must cost nothing.
  if (freePerType[0] == 0) r.Add(path, "Items", "no free trunks (price 0): a new athlete would own none");
  // The competition categories' trunks must be on sale.
  for (size_t cat = 0; cat < kCategoryTrunks.size(); ++cat) {
    // Collects the category's own trunks and its variants, leaving out the null entries. Category
    // 0 gives four names and the other two give one each, and each name must be sold, not just one
    // per category.
    std::vector<const char*> names{kCategoryTrunks[cat].trunks};
    for (const char* v : kCategoryTrunks[cat].variants)
      if (v) names.push_back(v);
    for (const char* name : names)
      if (!byRecipe.count(name))
        r.Add(path, "Items", "the trunks \"" + string(name) + "\" of competition category " + to_string(cat) + " are not sold");
  }
}

// The animation number must lead somewhere in the controller, and the clip must exist.
void CheckAnim(Report& r, const platform::AnimatorController& c, const string& path, const string& at, int animNum) {
  if (StateForAnimNum(c, animNum).empty())
    r.Add(path, at, "animNum: " + to_string(animNum) + " leads to no state of the player's animator");
}

void CheckPoses(Report& r, const LookData& look, int& poseCount) {
  const string path = PoseDatabaseObject::kResourcePath;
  PoseDatabaseObject db;
  // Poses are read with announced false, so they need no head icon.
  bool read = EachItem(r, path, ItemType::Pose, false, db, [&](const PoseObject& p, const string& at, size_t) {
    NotEmpty(r, path, at, "PoseNameText", p.PoseNameText);
    AtLeast(r, path, at, "diamondPrice", p.diamondPrice, 0);
    // Written as a negated comparison so that a value that is not a number fails too; the plain
    // test for 0 or below would let it through.
    if (!(p.animSpeed > 0)) r.Add(path, at, "animSpeed: is " + platform::ToJsonText(p.animSpeed) + ", must be above 0");
    if (p.Huzasok.empty()) r.Add(path, at, "Huzasok: the pose has no moves");
    // The number of moves may equal the number of tiles; one more is reported.
    if (static_cast<int>(p.Huzasok.size()) > kMoveTiles)
      r.Add(path, at,
            "Huzasok: " + to_string(p.Huzasok.size()) + " moves, the moves panel has " + to_string(kMoveTiles) + " tiles");
    for (size_t k = 0; k < p.Huzasok.size(); ++k)
      if (p.Huzasok[k] < 0 || p.Huzasok[k] >= kWorkoutMoves)
        r.Add(path, at,
              "Huzasok[" + to_string(k) + "]: move " + to_string(p.Huzasok[k]) + " is not one of 0 to " +
                  to_string(kWorkoutMoves - 1));
    CheckMuscleList(r, path, at, "PoseMuscles", p.PoseMuscles);
    // When the player's animator could not be read, its clips and states are unknown, so these two
    // tests are skipped rather than failing for each pose.
    if (look.havePlayerAnimator) {
      if (!HasClip(look.playerAnimator, p.animName))
        r.Add(path, at, "animName: \"" + p.animName + "\" is not a clip of the player's animator");
      CheckAnim(r, look.playerAnimator, path, at, p.animNum);
    }
  });
  // After a failed read the count keeps the caller's -1, which tells CheckCompetitions to leave
  // out its pose number test.
  if (read) poseCount = db.Count();
}

// The item type of each workout place, by place index (0 beach, 1 outside gym, 2 inside gym).
constexpr std::array<ItemType, 3> kPlaceTypes = {ItemType::StreetWorkout, ItemType::OutsideGymWorkout,
                                                 ItemType::InsideGymWorkout};

void CheckWorkout(Report& r, const LookData& look, const string& path, const string& at, const WorkoutObject& w) {
  NotEmpty(r, path, at, "workoutName", w.workoutName);
  NotEmpty(r, path, at, "workoutPositionPrefab", w.workoutPositionPrefab);
  if (w.NehezsegActivate.size() != kDifficulties)
    r.Add(path, at,
          "NehezsegActivate: " + to_string(w.NehezsegActivate.size()) + " difficulties, a workout has " +
              to_string(kDifficulties) + " (EASY to MR OLYMPIA)");
  // Runs over the difficulties the file holds, not the expected number, so a list of the wrong
  // length still has its entries checked.
  for (size_t d = 0; d < w.NehezsegActivate.size(); ++d) {
    const auto& n = w.NehezsegActivate[d];
    string m = "NehezsegActivate[" + to_string(d) + "]";
    NotEmpty(r, path, at, m + ".HeadIconString", n.HeadIconString);
    AtLeast(r, path, at, m + ".Level", n.Level, 1);
    AtLeast(r, path, at, m + ".Diamond", n.Diamond, 0);
    // Equal levels pass. Levels 1, 3, 3 are accepted, while 1, 3, 2 gives a line for difficulty 2,
    // which is compared with the 3 before it.
    if (d > 0 && n.Level < w.NehezsegActivate[d - 1].Level)
      r.Add(path, at, m + ".Level: " + to_string(n.Level) + " is below the easier difficulty's " +
                          to_string(w.NehezsegActivate[d - 1].Level));
  }
  if (w.workedMuscles.empty()) r.Add(path, at, "workedMuscles: a workout trains at least one muscle");
  CheckMuscleList(r, path, at, "workedMuscles", w.workedMuscles);
  // Insertion fails for a muscle already seen, so each repeat gives its own line: a muscle listed
  // three times is reported twice.
  std::set<int> seen;
  for (int m : w.workedMuscles)
    if (!seen.insert(m).second) r.Add(path, at, "workedMuscles: muscle " + to_string(m) + " is listed twice");
  AtLeast(r, path, at, "szorzo", w.szorzo, 1);
  // A row holds szorzo moves for each worked muscle, so the two limit each other: szorzo 3 with 4
  // muscles makes 12 moves. Raising either one can overfill the panel.
  long moves = static_cast<long>(w.szorzo) * static_cast<long>(w.workedMuscles.size());
  if (moves > kMoveTiles)
    r.Add(path, at,
          "szorzo: " + to_string(w.szorzo) + " x " + to_string(w.workedMuscles.size()) + " muscles = " + to_string(moves) +
              " moves a row, the moves panel has " + to_string(kMoveTiles) + " tiles");
  // As with a pose's animSpeed, the negated form also catches a value that is not a number.
  if (!(w.gameTime > 0)) r.Add(path, at, "gameTime: must be above 0");
  if (!(w.animTime > 0)) r.Add(path, at, "animTime: must be above 0");
  AtLeast(r, path, at, "HandleNumber", w.HandleNumber, 0);
  for (size_t k = 0; k < w.sulyzoNumber.size(); ++k) AtLeast(r, path, at, "sulyzoNumber[" + to_string(k) + "]", w.sulyzoNumber[k], 0);
  if (look.havePlayerAnimator) {
    CheckAnim(r, look.playerAnimator, path, at, w.animNum);
    // The start state is needed only by workouts that ask for a start animation.
    if (w.HaveStartAnimation && !HasState(look.playerAnimator, "StartAnim"))
      r.Add(path, at, "HaveStartAnimation: the player's animator has no state \"StartAnim\"");
  }
}

void CheckWorkouts(Report& r, const LookData& look) {
  for (size_t place = 0; place < kPlaceTypes.size(); ++place) {
    // The inventory asset names the place's catalogue; its own faults are CheckInventories'.
    WorkoutInventoryObject inv;
    // What goes wrong while reading the inventory asset lands in this throwaway report, so the
    // same fault is not listed twice. The place is then skipped, since its catalogue's path is not
    // known.
    Report ignored;
    if (!ReadAsset(ignored, WorkoutInventoryObject::kAssetPaths[place], inv) || inv.databaseName.empty()) continue;
    const string path = inv.DatabasePath();
    WorkoutDatabaseObject db;
    bool read = EachItem(r, path, kPlaceTypes[place], true, db,
                         [&](const WorkoutObject& w, const string& at, size_t) { CheckWorkout(r, look, path, at, w); });
    // The rest concerns the beach alone, which is place 0.
    if (!read || place != 0) continue;
    // The old save layout's five workouts move into the beach's items 0 to 4, in this order.
    static constexpr std::array<const char*, 5> kMigrated = {"SIT", "PUSH", "DIP", "PULL", "KETTLEBELL"};
    for (size_t i = 0; i < kMigrated.size(); ++i) {
      // Stops at the first absent position, so a beach with three workouts gives one line and not
      // two.
      if (i >= db.Items.size()) {
        r.Add(path, "Items", "the beach needs at least five workouts (the old layout's sit-ups, push-ups, dips, pull-ups, kettlebell)");
        break;
      }
      // The name only has to contain the word, in capitals: "SIT UPS" passes at position 0 and
      // "Sit ups" does not.
      if (db.Items[i]->workoutName.find(kMigrated[i]) == string::npos)
        r.Add(path, ItemLabel(i),
              "workoutName: \"" + db.Items[i]->workoutName + "\" is not the " + kMigrated[i] +
                  " workout the old save layout migrates into this position");
    }
  }
}

// The pictures, textures, trophies, music and map pins of the competitions, one entry (and one pin)
// for each catalogue competition; and the background animation of each on the competition screen.
void CheckCompetitionMedia(Report& r, int competitionCount) {
  const string path = CompetitionMedia::kResourcePath;
  CompetitionMedia media;
  if (!ReadAsset(r, path, media)) return;
  if (static_cast<int>(media.awardSprites.size()) != CompetitionMedia::kAwardSprites)
    r.Add(path, "awardSprites", "holds " + to_string(media.awardSprites.size()) + " sprites, the prize needs 2 (coins, diamonds)");
  for (size_t i = 0; i < media.awardSprites.size(); ++i)
    CheckSprite(r, path, "awardSprites", "[" + to_string(i) + "]", media.awardSprites[i]);
  for (const auto& [member, clip] : {std::pair<const char*, const string&>{"mapMusic", media.mapMusic},
                                     {"stadiumMusic", media.stadiumMusic}, {"stadiumSound", media.stadiumSound}}) {
    platform::AudioClip c;
    Report missing;
    if (clip.empty() || !ReadAsset(missing, clip, c))
      r.Add(path, "file", string(member) + ": \"" + clip + "\" is no clip (" + clip + ".json is missing or not JSON)");
    else if (!(c.length > 0)) r.Add(path, "file", string(member) + ": \"" + clip + "\" lasts 0 s (" + clip + ".json)");
  }
  if (competitionCount < 0) return;
  if (static_cast<int>(media.competitions.size()) < competitionCount)
    r.Add(path, "competitions", "holds " + to_string(media.competitions.size()) + " entries for " +
                                    to_string(competitionCount) + " competitions");
  if (static_cast<int>(media.pins.size()) < competitionCount)
    r.Add(path, "pins", "holds " + to_string(media.pins.size()) + " map pins for " + to_string(competitionCount) +
                            " competitions");
  for (size_t i = 0; i < media.competitions.size(); ++i) {
    const CompetitionPictures& p = media.competitions[i];
    const string at = "competitions[" + to_string(i) + "]";
    CheckSprite(r, path, at, "icon", p.icon);
    CheckSprite(r, path, at, "background", p.background);
    CheckSprite(r, path, at, "backdrop", p.backdrop);
    CheckSprite(r, path, at, "logo", p.logo);
    CheckSprite(r, path, at, "trophy", p.trophy);
  }
  platform::AnimatorController background;
  if (!ReadAsset(r, media.backgroundAnimator, background)) return;
  for (int n = 0; n < competitionCount; ++n)
    if (StateForAnimNum(background, n, "BackgroundAnimNum").empty())
      r.Add(media.backgroundAnimator, "transitions", "\"BackgroundAnimNum\" " + to_string(n) + " leads to no state");
}

void CheckCompetitions(Report& r, int poseCount, int& competitionCount) {
  const string path = CompetitionDatabaseObject::kResourcePath;
  CompetitionDatabaseObject db;
  auto colour = [&](const string& at, const char* member, const ColorValue& c) {
    for (float v : {c.r, c.g, c.b, c.a})
      if (v < 0 || v > 1) {
        r.Add(path, at, string(member) + ": components run 0 to 1");
        return;
      }
  };
  EachItem(r, path, ItemType::Competition, false, db, [&](const CompetitionObject& c, const string& at, size_t) {
    NotEmpty(r, path, at, "CityName", c.CityName);
    NotEmpty(r, path, at, "CountryName", c.CountryName);
    NotEmpty(r, path, at, "CompetitionName", c.CompetitionName);
    // Stars needed may fall along the map: the map opens each competition by its own number.
    AtLeast(r, path, at, "csillagNeeded", c.csillagNeeded, 0);
    if (c.winnerPriceCoin < 1 && c.winnerPriceDiamond < 1)
      r.Add(path, at, "winnerPriceCoin, winnerPriceDiamond: a first win pays nothing");
    if (c.Rounds.empty() || static_cast<int>(c.Rounds.size()) > kMaxCompetitionRounds)
      r.Add(path, at, "Rounds: " + to_string(c.Rounds.size()) + " rounds, a competition has 1 to " + to_string(kMaxCompetitionRounds));
    for (size_t k = 0; k < c.Rounds.size(); ++k) {
      const auto& poses = c.Rounds[k].Poses;
      string m = "Rounds[" + to_string(k) + "].Poses";
      if (poses.empty()) r.Add(path, at, m + ": the round has no pose");
      for (size_t p = 0; p < poses.size(); ++p)
        if (poseCount >= 0 && (poses[p] < 0 || poses[p] >= poseCount))
          r.Add(path, at, m + "[" + to_string(p) + "]: pose " + to_string(poses[p]) + " is not in the pose catalogue (" +
                              to_string(poseCount) + " poses)");
    }
    colour(at, "matColor", c.matColor);
    colour(at, "LightColor1", c.LightColor1);
    colour(at, "LightColor2", c.LightColor2);
  });
  competitionCount = db.Count();
}

// Inventory assets: their keys are the stored settings, so each must be set and unique; initial
// slots must point into their catalogue.
template <class Inv>
void CheckInventory(Report& r, const string& path, std::map<string, string>& keys) {
  Inv inv;
  if (!ReadAsset(r, path, inv)) return;
  // The emptiness test comes first, so an empty name is never entered as a key. The map is shared
  // by all inventories, and the earlier holder of a repeated key is the one named.
  if (inv.inventoryName.empty()) r.Add(path, "file", "inventoryName: is empty");
  else if (!keys.emplace(inv.inventoryName, path).second)
    r.Add(path, "file", "inventoryName: \"" + inv.inventoryName + "\" is already the key of " + keys[inv.inventoryName]);
  // Some inventory types have no databaseName member, and this block is compiled only for those
  // that do. An empty name ends the check, since there is no catalogue to look up.
  if constexpr (requires { inv.databaseName; }) {
    if (inv.databaseName.empty()) {
      r.Add(path, "file", "databaseName: is empty");
      return;
    }
  }
  string db = inv.DatabasePath();
  // Tested before the slots, so an absent catalogue gives one line instead of one for each slot.
  if (!platform::Assets::Exists(db)) {
    r.Add(path, "file", "its catalogue " + db + " is missing");
    return;
  }
  typename Inv::DatabaseType catalogue;
  Report ignored;  // the catalogue's own problems are reported with it
  ReadAsset(ignored, db, catalogue);
  // Slots refer to items by ID, so each ID is looked up in the catalogue. An empty container
  // passes.
  for (size_t s = 0; s < inv.Container.size(); ++s)
    if (!catalogue.GetItem(inv.Container[s].ID))
      r.Add(path, "Container[" + to_string(s) + "]", "ID: " + to_string(inv.Container[s].ID) + " is not in " + db);
}

// One key map spans all the calls, so two inventories of different kinds cannot share a key
// either. A new inventory type has to be added here to be covered.
void CheckInventories(Report& r) {
  std::map<string, string> keys;
  CheckInventory<FoodInventoryObject>(r, FoodInventoryObject::kAssetPath, keys);
  CheckInventory<NutritionInventoryObject>(r, NutritionInventoryObject::kAssetPath, keys);
  CheckInventory<HairInventoryObject>(r, HairInventoryObject::kAssetPath, keys);
  CheckInventory<TattooInventoryObject>(r, TattooInventoryObject::kAssetPath, keys);
  CheckInventory<ClothInventoryObject>(r, ClothInventoryObject::kAssetPath, keys);
  CheckInventory<PoseInventoryObject>(r, PoseInventoryObject::kAssetPath, keys);
  CheckInventory<CompetitionInventoryObject>(r, CompetitionInventoryObject::kAssetPath, keys);
  // Workouts have one inventory asset per place, all of the same type, so they are checked by
  // path.
  for (const char* path : WorkoutInventoryObject::kAssetPaths) CheckInventory<WorkoutInventoryObject>(r, path, keys);
}

}  // namespace

void CheckNamedAssets(Report& r) {
  for (const string& path : NamedAssets()) {
    if (!platform::Assets::Exists(path)) {
      r.Add(path, "file", "is missing");
      continue;
    }
    auto j = platform::Assets::ReadJson(path);
    if (!j) r.Add(path, "file", "is not valid JSON");
    else if (!j->is_object()) r.Add(path, "file", "is not a JSON object");
    else
      for (const string& missing : MissingMembers(path, *j)) r.Add(path, "", missing);
  }
}

namespace {

std::vector<std::string> CheckAll() {
  Report r;
  LookData look;
  CheckLook(r, look);
  CheckMedia(r);
  CheckFoods(r);
  CheckSupplements(r);
  CheckHair(r, look);
  CheckTattoos(r, look);
  CheckClothes(r, look);
  int poseCount = -1;
  CheckPoses(r, look, poseCount);
  CheckWorkouts(r, look);
  int competitionCount = -1;
  CheckCompetitions(r, poseCount, competitionCount);
  CheckCompetitionMedia(r, competitionCount);
  CheckInventories(r);
  CheckTalks(r, look);
  CheckNamedAssets(r);
  // A file read by two parts of the check has its faults once.
  std::vector<std::string> once;
  std::set<std::string> seen;
  for (std::string& line : r.lines)
    if (seen.insert(line).second) once.push_back(std::move(line));
  return once;
}

}  // namespace
}  // namespace content_check

// Each call starts with a fresh report and reads the assets anew; nothing is kept between calls.
// An empty result means that none of the rules found a fault.
std::vector<std::string> CheckContent() { return content_check::CheckAll(); }

}  // namespace torvaline
