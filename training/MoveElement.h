#pragma once
// One tile of a moves panel: its own image is the background, with the move's screen-half marker,
// its gesture icon and the workout's bonus label. A game uses the first tiles of its panel for a
// row and hides the rest; a tile keeps its last sprites, colour, label and opacity until a game
// sets it again.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace torvaline {

class MoveElement : public platform::Component {
 public:
  using SpriteRef = std::shared_ptr<const platform::Sprite>;

  // The label colours of the bonus tiles (0-255 components, fully opaque).
  static constexpr platform::Color kAddTimeColor{192 / 255.0f, 122 / 255.0f, 1.0f, 1.0f};
  static constexpr platform::Color kMultiplierColor{1.0f, 125 / 255.0f, 0.0f, 1.0f};

  platform::Handle<platform::Image> Background;  // the tile's own image
  platform::Handle<platform::Image> MoveSideImage;
  platform::Handle<platform::Image> MoveImage;
  platform::Handle<platform::Text> ExtraText;
  int XPMultiplier = 1;  // 1: no multiplier bonus
  int AddTime = 0;       // seconds of game time; 0: none

  // A workout tile: a time bonus reads "+4sec" and wins over a multiplier, which reads "x3"; a tile
  // without a bonus is white with its label hidden. The colour goes to the background, both
  // images and the label.
  void SetMove(SpriteRef _moveBackgroundSprite, SpriteRef _moveSideSprite, SpriteRef _moveSprite, int _addTime,
               int _XPMultiplier);
  // A pose tile: white, label hidden; AddTime and XPMultiplier are left as they are.
  void SetMovePose(SpriteRef _moveBackgroundSprite, SpriteRef _moveSideSprite, SpriteRef _moveSprite);
  // Marks the tile done: the background takes the sprite (the glow) and both move images go off.
  void SetMoveOk(SpriteRef _moveBackgroundSprite);
  void HideMove();
  // The background's present colour, at opacity 0.5 when inactive and 1 otherwise, on the
  // background and both images (never on the label).
  void SetAlpha(bool _inactive);

  // A hidden tile named `name` under `panel`, its centre at `center` of the panel.
  static MoveElement* Create(platform::GameObject& panel, const std::string& name, platform::Vector2 center);

  // A moves panel (the strip every move game shows its row on): an image with an opacity group,
  // `tiles` hidden tiles laid from its left edge one kStripTileWidth apart, so that they stay in
  // place when the strip's width follows a row's length (StripSize). The tiles are appended to
  // `out` in order.
  static constexpr float kStripTileWidth = 200;
  static constexpr float kStripMargin = 100;
  static constexpr float kStripHeight = 148.3f;
  static platform::Vector2 StripSize(int moves) {
    return {static_cast<float>(moves) * kStripTileWidth + kStripMargin, kStripHeight};
  }
  static platform::Image* CreateStrip(platform::GameObject& parent, const std::string& name, platform::Vector2 center,
                                      int tiles, platform::Color backdrop,
                                      std::vector<platform::Handle<MoveElement>>& out);

 private:
  void SetMoveColor(platform::Color _moveColor);
  void SetSprites(SpriteRef background, SpriteRef side, SpriteRef move);
};

}  // namespace torvaline
