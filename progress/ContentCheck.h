#pragma once
// The content check: reads every shipped data asset the game's code names (catalogues, inventory
// assets, the avatar race, recipe library, colour tables, looks and randomizer, the animator
// controllers, sprites and sound clips, the characters' talks) and checks that every reference
// between them resolves, and that each holds the members its kind needs (progress/AssetKinds.h).
// The game runs it at start-up and refuses to start on any problem.
//
// Each problem is one line naming the file, the item and the member, e.g.
//   "Menu/Inventory/Items/Poses/PoseDatabase.json: item 4: Huzasok[2]: move 8 is not one of 0 to 7"
// An empty list means the content is sound. It reads the files under the present asset root
// (platform::Assets::SetRoot), never the shared asset cache, and changes nothing.
#include <string>
#include <vector>

namespace torvaline {

// The moves panel's tiles: the most that fit the 1920-pixel reference screen at 200 pixels each
// plus the panel's 100-pixel margin. No workout row and no pose may have more moves.
constexpr int kMoveTiles = 9;
// The food truck shows its refill card and at most this many foods on one screen.
constexpr int kFoodTruckFoods = 11;
// Muscle indices run 0..kMuscleCount-1, move indices 0..kWorkoutMoves-1.
constexpr int kWorkoutMoves = 8;
constexpr int kDifficulties = 7;
constexpr int kMaxCompetitionRounds = 3;

std::vector<std::string> CheckContent();

}  // namespace torvaline
