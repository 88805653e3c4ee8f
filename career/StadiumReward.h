#pragma once
// The prize panel of a first win: "+" and the amount, in the coin or the diamond look.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace torvaline {

class StadiumReward : public platform::Component {
 public:
  platform::Handle<platform::Text> TextReward;
  platform::Handle<platform::Image> ImageReward;
  std::vector<std::shared_ptr<const platform::Sprite>> RewardSprites;  // 0 the coin, 1 the diamond
  std::string GradientCoin = "Coin", GradientDiamond = "Diamond";

  // Fills the panel and switches its object on.
  void ShowRewardScreen(bool isMoney, int price);
};

}  // namespace torvaline
