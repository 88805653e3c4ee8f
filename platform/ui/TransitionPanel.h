#pragma once
// The transition-panel manager: an ordered list of full-screen panels that cover the screen while
// the scene is rearranged behind them. Playing panel n switches its object on and runs its entry
// animation (entryLength seconds, a record of time only); the panel stays on until the caller
// switches it off. Panels take taps like any image they carry, so a playing panel blocks the
// interface under it.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {

class TransitionPanel : public Component {
 public:
  // The panels in order; when left empty, the manager's child objects in sibling order.
  std::vector<Handle<GameObject>> panels;
  float entryLength = 1;

  int PanelCount() const;
  // Panel n's object; none (with a log line) for an index outside the list.
  GameObject* PanelObject(int n) const;
  bool PlayPanel(int n);

  int PlayingPanel() const { return playing_; }  // -1 before the first play
  bool IsAnimating() const { return animating_; }
  float AnimationTime() const { return time_; }

  void Update() override;

 private:
  int playing_ = -1;
  bool animating_ = false;
  float time_ = 0;
};

}  // namespace platform
