#pragma once
// The row of expected moves that every move game plays on its moves panel: the workout's
// repetition rows, the intro stage's show-down row, the pose practice's and the stadium's posing
// rows. It holds the panel's tiles, the vocabulary, the move indices expected (one per tile used),
// and the position of the move expected next; it draws workout tiles (with their bonus) and pose
// tiles (optionally hiding the direction with display entries 8 and 9), marks tiles done and
// moves the active tile.
//
//   row.InitMoves(false);           // the eight playable moves and the two tile backgrounds
//   row.Clear();
//   row.AddWorkoutMove(m, 0, 1);    // tile 0 expects move m
//   row.HideTilesFrom(row.Count());
//   if (row.IsExpected(moveName)) { row.MarkDone(); if (row.Done()) ...; }
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "training/Move.h"

namespace platform {
struct Sprite;
}

namespace torvaline {

class MoveElement;

class MoveRow {
 public:
  using SpriteRef = std::shared_ptr<const platform::Sprite>;

  std::vector<platform::Handle<MoveElement>> tiles;  // the moves panel's tiles, in order (scene data)
  std::vector<Move> vocabulary;                       // built by InitMoves
  std::vector<int> expected;                          // move indices of the present row, one per tile used
  int active = 0;                                     // position in the row of the move expected next
  SpriteRef DefaultBackgroundSprite, GlowBackgroundSprite;

  // Builds the vocabulary (the playable eight, or all ten with the hidden-direction entries) and
  // loads the two tile backgrounds.
  void InitMoves(bool withHiddenEntries);
  int TileCount() const { return static_cast<int>(tiles.size()); }

  // Starts a new row: nothing expected, the first position active.
  void Clear();
  // The next tile shows move `moveIndex` as a workout tile with its bonus and expects it. False
  // (logged, nothing added) for an index outside the playable moves or when no tile is left.
  bool AddWorkoutMove(int moveIndex, int addTime, int xpMultiplier);
  // The next tile shows move `moveIndex` as a pose tile, its direction hidden when asked (the true
  // move's side marker with the gesture of entry 8 or 9), and expects the true move.
  bool AddPoseMove(int moveIndex, bool hideDirection);
  // Hides every tile from position `count` on.
  void HideTilesFrom(int count);

  int Count() const { return static_cast<int>(expected.size()); }
  bool Done() const { return active >= Count(); }
  // The move index expected next; -1 once the row is done.
  int ExpectedMove() const;
  bool IsExpected(const std::string& moveName) const;
  // Marks the expected tile done (the glow background) and moves to the next position; returns
  // that tile, or none when the row was already done or the tile is gone.
  MoveElement* MarkDone();
  // The tile at a position, or none.
  MoveElement* Tile(int position) const;
  // Tile `position` at full opacity (true) or half (false).
  void SetActive(int position, bool on) const;

 private:
  MoveElement* NextTile(const char* what, int moveIndex);
};

}  // namespace torvaline
