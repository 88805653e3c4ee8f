#pragma once
// One category button's star row: the best stars won in that category, faded in when the
// category selector opens.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class CanvasGroup;
}

namespace torvaline {

class CompetitionCategoryItem : public platform::Component {
 public:
  std::vector<platform::Handle<platform::GameObject>> Stars;  // at least three
  platform::Handle<platform::CanvasGroup> CanvasGroupCategoryItem;
  float alpha = 0;

  static constexpr float kFadeSeconds = 1;

  // Fades the row in from 0 over 1 s and shows that many stars (at most the row's star count).
  void SetCategoryItem(int _starsNumber);
  void HideStars();
  // Stars shown now.
  int StarsShown() const;
};

}  // namespace torvaline
