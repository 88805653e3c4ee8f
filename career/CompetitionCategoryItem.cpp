/*
 * Resets one category's row to transparent, starts its fade and lights the first stars of the
 * list.
 */
#include "career/CompetitionCategoryItem.h"

#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

using platform::CanvasGroup;
using platform::GameObject;

namespace torvaline {

void CompetitionCategoryItem::SetCategoryItem(int _starsNumber) {
  alpha = 0;
  if (CanvasGroup* g = CanvasGroupCategoryItem.get()) g->alpha = 0;
  // The callback uses this, so the tween is linked to the component's lifetime.
  engine()
      .tweens()
      .To(0.0f, 1.0f, kFadeSeconds,
          [this](float a) {
            alpha = a;
            if (CanvasGroup* g = CanvasGroupCategoryItem.get()) g->alpha = a;
          })
      .SetLink(this);
  // Clearing first keeps old stars from lingering: going from 3 to 1 must leave one lit.
  HideStars();
  // Counts beyond the list stop at its size; zero or less lights none.
  for (int i = 0; i < _starsNumber && i < static_cast<int>(Stars.size()); ++i)
    if (GameObject* star = Stars[static_cast<size_t>(i)].get()) star->SetActive(true);
}

void CompetitionCategoryItem::HideStars() {
  for (const auto& s : Stars)
    if (GameObject* star = s.get()) star->SetActive(false);
}

int CompetitionCategoryItem::StarsShown() const {
  int n = 0;
  for (const auto& s : Stars)
    if (GameObject* star = s.get(); star && star->ActiveSelf()) ++n;
  return n;
}

}  // namespace torvaline
