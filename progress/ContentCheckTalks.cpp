// The content check's part for the talks of the hub's characters (progress/TalkData.h).
#include <set>

#include "progress/ContentCheckParts.h"
#include "progress/Inventory.h"
#include "progress/TalkData.h"

namespace torvaline {

namespace content_check {

namespace {

using std::string;
using std::to_string;

constexpr const char* kPoseScreen = "ShowPosing";

string Step(size_t i) { return "duma[" + to_string(i) + "]"; }

// One talk, walked as a player taps through it: it must end in a step that fires `opens`.
void CheckTalk(Report& r, const LookData& look, const string& path, const string& where, const TalkingData& talk,
               const string& opens) {
  if (talk.duma.empty()) {
    r.Add(path, where, "duma: the talk has no steps");
    return;
  }
  const int ending = EndingStep(talk);
  for (size_t i = 0; i < talk.duma.size(); ++i) {
    const DumaData& s = talk.duma[i];
    for (size_t k = 0; k < s.EventsEnd.size(); ++k)
      if (!IsTalkOperation(s.EventsEnd[k]))
        r.Add(path, where, Step(i) + ".EventsEnd[" + to_string(k) + "]: \"" + s.EventsEnd[k] + "\" is no talk operation");
    if (ending >= 0 && static_cast<int>(i) > ending) {
      r.Add(path, where, Step(i) + ": comes after the step that ends the talk and is never shown");
      continue;
    }
    if (s.EndsTalk()) continue;
    // A bubble, also on a step that asks for none but names no event.
    if (s.text.empty()) r.Add(path, where, Step(i) + ".text: is empty, the step shows it in a bubble");
    if (i > 0 && s.HasEvent()) r.Add(path, where, Step(i) + ".EventsEnd: a bubble step after the first never fires its events");
    if (look.havePlayerAnimator && StateForAnimNum(look.playerAnimator, s.AnimNumber).empty())
      r.Add(path, where, Step(i) + ".AnimNumber: " + to_string(s.AnimNumber) + " leads to no state of the animator");
  }
  if (ending < 0) {
    r.Add(path, where, "duma: no step fires an event, so the talk would end with the HUD hidden and no screen open");
    return;
  }
  const string& fired = talk.duma[static_cast<size_t>(ending)].EventsEnd.front();
  if (!opens.empty() && fired != opens)
    r.Add(path, where, Step(static_cast<size_t>(ending)) + ".EventsEnd[0]: opens \"" + fired + "\", not \"" + opens + "\"");
}

// The number of workouts of a place's catalogue, -1 when it cannot be read (reported elsewhere).
int WorkoutCount(size_t place) {
  Report ignored;
  WorkoutInventoryObject inv;
  if (!ReadAsset(ignored, WorkoutInventoryObject::kAssetPaths[place], inv) || inv.databaseName.empty()) return -1;
  WorkoutDatabaseObject db;
  if (!ReadAsset(ignored, inv.DatabasePath(), db)) return -1;
  return db.Count();
}

// The number of items of a catalogue, -1 when it cannot be read (reported elsewhere).
template <class Database>
int CatalogueCount() {
  Report ignored;
  Database db;
  return ReadAsset(ignored, Database::kResourcePath, db) ? db.Count() : -1;
}

// A keeper holds one talk per item of the catalogue whose new items it introduces.
void CheckKeeperTalks(Report& r, const string& path, const char* kind, int items) {
  CharacterTalksData data;
  Report ignored;  // the talks' own faults are reported with the character
  if (items < 0 || !ReadAsset(ignored, path, data)) return;
  if (static_cast<int>(data.Talkings.size()) != items)
    r.Add(path, "Talkings",
          to_string(data.Talkings.size()) + " talks, the catalogue has " + to_string(items) + " " + kind +
              ": talk i introduces item i");
}

void CheckCharacter(Report& r, const LookData& look, const string& path, int trainerPlace) {
  CharacterTalksData data;
  if (!ReadAsset(r, path, data)) return;
  if (data.screen.empty() || !IsTalkOperation(data.screen))
    r.Add(path, "file", "screen: \"" + data.screen + "\" is no talk operation that opens a screen");
  for (size_t t = 0; t < data.Talkings.size(); ++t)
    CheckTalk(r, look, path, "Talkings[" + to_string(t) + "]", data.Talkings[t], data.screen);
  if (!data.PoseTalking.duma.empty()) CheckTalk(r, look, path, "PoseTalking", data.PoseTalking, kPoseScreen);
  if (trainerPlace < 0) return;
  if (data.PoseTalking.duma.empty()) r.Add(path, "PoseTalking", "a trainer introduces the pose screen, this one has no steps");
  const int workouts = WorkoutCount(static_cast<size_t>(trainerPlace));
  if (workouts >= 0 && static_cast<int>(data.Talkings.size()) != workouts + 1)
    r.Add(path, "Talkings",
          to_string(data.Talkings.size()) + " talks, the place has " + to_string(workouts) +
              " workouts: talk 0 greets and talk i + 1 introduces workout i");
}

}  // namespace

void CheckTalks(Report& r, const LookData& look) {
  std::set<string> seen;
  for (size_t place = 0; place < kTrainerTalks.size(); ++place) {
    CheckCharacter(r, look, kTrainerTalks[place], static_cast<int>(place));
    seen.insert(kTrainerTalks[place]);
  }
  for (const string& path : platform::Assets::List(kTalksFolder))
    if (!seen.count(path)) CheckCharacter(r, look, path, -1);
  CheckKeeperTalks(r, kFoodTruckCookTalks, "foods", CatalogueCount<FoodDatabaseObject>());
  CheckKeeperTalks(r, kSupplementShopkeeperTalks, "supplements", CatalogueCount<NutritionDatabaseObject>());
}

}  // namespace content_check

}  // namespace torvaline
