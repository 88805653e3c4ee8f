/*
 * Keeps a row of expected moves in step with the tiles that show it. The add methods take the next
 * free tile from NextTile, draw the move on it and append its index to `expected`, so position k
 * in the row and tile k belong together. `active` then walks along the row: IsExpected compares a
 * reported name with the move there, and MarkDone steps past it. InitMoves must run first, because
 * an empty vocabulary makes every add fail.
 */
#include "training/MoveRow.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "training/MoveElement.h"

namespace Debug = platform::Debug;

namespace torvaline {

void MoveRow::InitMoves(bool withHiddenEntries) {
  vocabulary = MoveVocabulary::Build(withHiddenEntries);
  DefaultBackgroundSprite = MoveVocabulary::SpriteFor(MoveVocabulary::kBackground);
  GlowBackgroundSprite = MoveVocabulary::SpriteFor(MoveVocabulary::kGlow);
}

// Only the expectations are reset. The tiles keep showing the previous row until they are set
// again or hidden with HideTilesFrom.
void MoveRow::Clear() {
  expected.clear();
  active = 0;
}

MoveElement* MoveRow::NextTile(const char* what, int moveIndex) {
  // The first limit also rejects 8 and 9, which can be displayed but not expected; the second
  // catches a vocabulary that has not been built.
  if (moveIndex < 0 || moveIndex >= MoveVocabulary::kPlayableMoves ||
      moveIndex >= static_cast<int>(vocabulary.size())) {
    Debug::LogError(std::string("MoveRow: ") + what + " move " + std::to_string(moveIndex) + " is not one of 0 to " +
                    std::to_string(MoveVocabulary::kPlayableMoves - 1) + "; left out of the row");
    return nullptr;
  }
  // One index is appended for each tile used, so Count() is the position of the next free tile.
  // With three moves in the row, the next goes on tile 3.
  MoveElement* tile = Tile(Count());
  if (!tile) Debug::LogError(std::string("MoveRow: no tile ") + std::to_string(Count()) + " for a " + what + " move");
  return tile;
}

bool MoveRow::AddWorkoutMove(int moveIndex, int addTime, int xpMultiplier) {
  MoveElement* tile = NextTile("workout", moveIndex);
  if (!tile) return false;
  const Move& m = vocabulary[static_cast<size_t>(moveIndex)];
  tile->SetMove(DefaultBackgroundSprite, m.moveSideSprite, m.moveSprite, addTime, xpMultiplier);
  expected.push_back(moveIndex);
  return true;
}

bool MoveRow::AddPoseMove(int moveIndex, bool hideDirection) {
  MoveElement* tile = NextTile("pose", moveIndex);
  if (!tile) return false;
  const Move& m = vocabulary[static_cast<size_t>(moveIndex)];
  SpriteRef gesture = m.moveSprite;
  if (hideDirection) {
    // Move 5 is on the right half and gives 8 + 1 = 9. A vocabulary of only eight entries has no
    // element 9, so the sprite is then loaded by its name.
    int display = MoveVocabulary::HiddenDisplayIndex(moveIndex);
    gesture = display < static_cast<int>(vocabulary.size())
                  ? vocabulary[static_cast<size_t>(display)].moveSprite
                  : MoveVocabulary::SpriteFor(("/" + MoveVocabulary::Names()[static_cast<size_t>(display)]).c_str());
  }
  tile->SetMovePose(DefaultBackgroundSprite, m.moveSideSprite, gesture);
  // The true index is stored, not the display entry, so the player still has to make the real
  // move.
  expected.push_back(moveIndex);
  return true;
}

void MoveRow::HideTilesFrom(int count) {
  for (int k = std::max(count, 0); k < TileCount(); ++k)
    if (MoveElement* tile = Tile(k)) tile->HideMove();
}

// An empty row counts as done because 0 >= 0, so this gives -1 before the first move is added, and
// IsExpected then matches no name.
int MoveRow::ExpectedMove() const { return Done() ? -1 : expected[static_cast<size_t>(active)]; }

bool MoveRow::IsExpected(const std::string& moveName) const {
  int m = ExpectedMove();
  return m >= 0 && m < static_cast<int>(vocabulary.size()) && vocabulary[static_cast<size_t>(m)].moveName == moveName;
}

MoveElement* MoveRow::MarkDone() {
  if (Done()) return nullptr;
  // The tile is fetched before `active` moves on. The step happens even if the tile is gone, so a
  // destroyed tile can't hold up the row.
  MoveElement* tile = Tile(active);
  ++active;
  if (tile) tile->SetMoveOk(GlowBackgroundSprite);
  return tile;
}

MoveElement* MoveRow::Tile(int position) const {
  if (position < 0 || position >= TileCount()) return nullptr;
  return tiles[static_cast<size_t>(position)].get();
}

void MoveRow::SetActive(int position, bool on) const {
  // The meaning flips here: SetAlpha takes "inactive", so `on` is negated.
  if (MoveElement* tile = Tile(position)) tile->SetAlpha(!on);
}

}  // namespace torvaline
