/*
 * Builds the captions for the swipe moves and shows one at a time. MakeTemplate creates them
 * hidden, in move order, so that a move index is also the position in SwipeGesturesTutorial, which
 * ShowHint relies on.
 */
#include "training/TutorialSwipesClass.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "training/Move.h"

namespace Debug = platform::Debug;
using platform::GameObject;
using platform::RectTransform;
using platform::TemplateRef;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
// What each hint says, by move index, and where it sits: the middle of its half, low down.
constexpr const char* kHintTexts[MoveVocabulary::kPlayableMoves] = {
    "LEFT: TAP", "LEFT: SWIPE UP", "LEFT: SWIPE DOWN", "LEFT: SWIPE RIGHT",
    "RIGHT: TAP", "RIGHT: SWIPE UP", "RIGHT: SWIPE DOWN", "RIGHT: SWIPE LEFT"};
// Offset from the canvas centre, negated for the left half.
constexpr float kHalfCentreX = 480;
constexpr float kHintY = -300;
}  // namespace

void TutorialSwipesClass::HideHints() {
  // Handles whose object is gone are passed over.
  for (const auto& h : SwipeGesturesTutorial)
    if (GameObject* g = h.get()) g->SetActive(false);
}

void TutorialSwipesClass::ShowHint(int moveIndex) {
  // Hiding comes before the lookup, so a bad index also clears the hint shown before.
  HideHints();
  GameObject* hint = moveIndex >= 0 && moveIndex < static_cast<int>(SwipeGesturesTutorial.size())
                         ? SwipeGesturesTutorial[static_cast<size_t>(moveIndex)].get()
                         : nullptr;
  if (!hint) {
    Debug::LogError("TutorialSwipesClass: no hint for move " + std::to_string(moveIndex));
    return;
  }
  hint->SetActive(true);
}

TemplateRef TutorialSwipesClass::MakeTemplate() {
  return platform::MakeTemplate("TutorialSwipes", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    auto* set = root.AddComponent<TutorialSwipesClass>();
    // The order of this loop fixes the indexes; adding hints in another order would show the wrong
    // gesture for a move.
    for (int k = 0; k < MoveVocabulary::kPlayableMoves; ++k) {
      // Moves below kFirstRightMove belong to the left hand and go to -480, the others to 480.
      float x = k < MoveVocabulary::kFirstRightMove ? -kHalfCentreX : kHalfCentreX;
      platform::Text* t = Widgets::AddText(root, "Hint" + MoveVocabulary::Names()[static_cast<size_t>(k)],
                                           kHintTexts[k], {x, kHintY}, {700, 90}, 44);
      t->gameObject().SetActive(false);
      set->SwipeGesturesTutorial.push_back(&t->gameObject());
    }
  });
}

}  // namespace torvaline
