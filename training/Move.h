#pragma once
// The move vocabulary every move game shares (the workout, the pose practice, the stadium's posing
// rounds): a move is "Move" + the screen half ("Left", "Right") + the gesture ("Tap", "Up", "Down",
// "Left", "Right"). A move's position in the vocabulary is its move index everywhere: in a row of
// expected moves, in a pose's `Huzasok` and in the hint set.
//
//   index  0 MoveLeftTap   1 MoveLeftUp   2 MoveLeftDown   3 MoveLeftRight     (left half)
//          4 MoveRightTap  5 MoveRightUp  6 MoveRightDown  7 MoveRightLeft     (right half)
//          8 MoveLeftQ     9 MoveRightQ   display entries that hide a move's direction
//
// Each half offers a tap, a swipe up, a swipe down and the swipe towards the middle; a swipe away
// from the middle (MoveLeftLeft, MoveRightRight) is reported too and matches no move. No handler
// ever reports entries 8 or 9: a hidden tile still expects its true move.
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Sprite;
}

namespace torvaline {

struct Move {
  std::string moveName;
  std::shared_ptr<const platform::Sprite> moveSideSprite;  // the screen-half marker of the tile
  std::shared_ptr<const platform::Sprite> moveSprite;      // the gesture icon of the tile

  Move(std::string newMoveName, std::shared_ptr<const platform::Sprite> newMoveSideSprite,
       std::shared_ptr<const platform::Sprite> newMoveSprite)
      : moveName(std::move(newMoveName)),
        moveSideSprite(std::move(newMoveSideSprite)),
        moveSprite(std::move(newMoveSprite)) {}
};

namespace MoveVocabulary {

// The moves a player can make (indices 0 to 7), and the vocabulary with the two hidden-direction
// display entries (indices 0 to 9).
constexpr int kPlayableMoves = 8;
constexpr int kWithHidden = 10;
constexpr int kHiddenLeft = 8;
constexpr int kHiddenRight = 9;
// Moves 0 to 3 are on the left half, 4 to 7 on the right.
constexpr int kFirstRightMove = 4;

// Every sprite of the vocabulary sits under this resource folder.
constexpr const char* kSpriteFolder = "Minigame/GFX/Moves";
// The tile backgrounds: a tile still to do, and a tile done.
constexpr const char* kBackground = "/MoveItemBackground";
constexpr const char* kGlow = "/MoveItemGlow";

// The move names by index (kWithHidden entries).
const std::vector<std::string>& Names();
// The vocabulary as a game builds it when it initialises its moves: the playable eight, or all ten.
std::vector<Move> Build(bool withHiddenEntries);
// The sprite under kSpriteFolder with this suffix ("/MoveLeftUp").
std::shared_ptr<const platform::Sprite> SpriteFor(const char* suffix);
// The display entry that hides the direction of move `moveIndex`: 8 on the left half, 9 on the right.
inline int HiddenDisplayIndex(int moveIndex) { return kHiddenLeft + (moveIndex >= kFirstRightMove ? 1 : 0); }
// The index of a move name, or -1 for a name no move has (MoveLeftLeft, MoveRightRight, ...).
int IndexOf(const std::string& moveName);

}  // namespace MoveVocabulary

}  // namespace torvaline
