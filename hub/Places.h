#pragma once
// The hub's three places, numbered as MenuController::where numbers them (and with it the
// trainers, the workout catalogues and the workout inventories): what the screens call each place
// and the player level from which it opens.
#include <array>

namespace torvaline {

constexpr int kBeach = 0;
constexpr int kOutsideGym = 1;
constexpr int kInsideGym = 2;
constexpr int kPlaceCount = 3;

struct PlaceInfo {
  const char* title;   // the HUD title over the main screen
  const char* button;  // the location selector's button
  const char* header;  // the header of its dialogs
  const char* here;    // the dialog text when the player is already there
  int unlockLevel;     // the player level that opens it; 0 for none (the inside gym asks for the
                       // beach workouts instead: MenuController::EveryBeachWorkoutOwned)
};

inline constexpr std::array<PlaceInfo, kPlaceCount> kPlaces = {{
    {"The Beach", "BEACH", "THE BEACH", "You are on the beach!", 0},
    {"Outside gym", "OUTSIDE GYM", "OUTSIDE GYM", "You are in the outside gym", 10},
    {"Inside gym", "INSIDE GYM", "INSIDE GYM", "You are in the inside gym", 0},
}};

constexpr bool IsPlace(int where) { return where >= 0 && where < kPlaceCount; }
// The place's row; a number that is no place reads as the beach.
constexpr const PlaceInfo& PlaceAt(int where) { return kPlaces[static_cast<size_t>(IsPlace(where) ? where : kBeach)]; }
// Whether a player of `level` may go to the place.
constexpr bool LevelOpens(int where, int level) { return IsPlace(where) && level >= PlaceAt(where).unlockLevel; }

}  // namespace torvaline
