/*
 * Builds the shared list of moves and translates between move names and indices. The name table is
 * the base: Build takes its order as the index of each move and derives the sprite paths from the
 * names, and IndexOf searches the same table.
 */
#include "training/Move.h"

#include "platform/ui/Sprite.h"

using platform::Sprite;

namespace torvaline {

namespace MoveVocabulary {

namespace {
constexpr const char* kLeftSide = "/MoveItemLeftSide";
constexpr const char* kRightSide = "/MoveItemRightSide";
}  // namespace

// The order is a contract with the constants in the header: left moves come before
// kFirstRightMove, and the hidden entries sit at 8 and 9. The table is built on the first call and
// then shared.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {"MoveLeftTap",   "MoveLeftUp",    "MoveLeftDown", "MoveLeftRight",
                                                 "MoveRightTap",  "MoveRightUp",   "MoveRightDown", "MoveRightLeft",
                                                 "MoveLeftQ",     "MoveRightQ"};
  return names;
}

std::shared_ptr<const Sprite> SpriteFor(const char* suffix) { return Sprite::Named(std::string(kSpriteFolder) + suffix); }

std::vector<Move> Build(bool withHiddenEntries) {
  const int count = withHiddenEntries ? kWithHidden : kPlayableMoves;
  std::vector<Move> moves;
  moves.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string& name = Names()[static_cast<size_t>(i)];
    // Entry 8 lies past kFirstRightMove but belongs to the left half, so it is named separately; 9
    // falls through to the right.
    bool left = i < kFirstRightMove || i == kHiddenLeft;
    moves.emplace_back(name, SpriteFor(left ? kLeftSide : kRightSide), Sprite::Named(std::string(kSpriteFolder) + "/" + name));
  }
  return moves;
}

int IndexOf(const std::string& moveName) {
  // The search stops before the hidden entries, so "MoveLeftQ" gives -1 although it is in the
  // table.
  for (int i = 0; i < kPlayableMoves; ++i)
    if (Names()[static_cast<size_t>(i)] == moveName) return i;
  return -1;
}

}  // namespace MoveVocabulary

}  // namespace torvaline
