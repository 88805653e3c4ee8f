/*
 * Fills the prize panel first and switches its object on last; a missing text, image or sprite is
 * skipped, and the panel still appears with what it has.
 */
#include "career/StadiumReward.h"

#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace torvaline {

void StadiumReward::ShowRewardScreen(bool isMoney, int price) {
  if (platform::Text* t = TextReward.get()) {
    t->text = "+" + platform::Format::Int(price);
    t->SetGradientPreset(isMoney ? GradientCoin : GradientDiamond);
  }
  const size_t sprite = isMoney ? 0 : 1;
  if (platform::Image* i = ImageReward.get())
    if (sprite < RewardSprites.size()) i->SetSprite(RewardSprites[sprite]);
  gameObject().SetActive(true);
}

}  // namespace torvaline
