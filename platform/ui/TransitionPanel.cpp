/*
 * Finds panels, either listed or taken from the children, and times the entry of the one played
 * last. Playing another panel restarts the clock and leaves the earlier one active.
 */
#include "platform/ui/TransitionPanel.h"

#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

namespace platform {

int TransitionPanel::PanelCount() const {
  return static_cast<int>(panels.empty() ? gameObject().ChildCount() : panels.size());
}

GameObject* TransitionPanel::PanelObject(int n) const {
  GameObject* g = nullptr;
  if (n >= 0 && n < PanelCount()) g = panels.empty() ? gameObject().Child(static_cast<size_t>(n)) : panels[n].get();
  // An index in range can still fail here, when a listed handle is empty or its object is gone.
  if (!g || !g->IsAlive()) {
    Debug::LogError("TransitionPanel '" + gameObject().name + "': no panel " + std::to_string(n) + " (it has " +
                    std::to_string(PanelCount()) + ")");
    return nullptr;
  }
  return g;
}

bool TransitionPanel::PlayPanel(int n) {
  GameObject* g = PanelObject(n);
  if (!g) return false;
  g->SetActive(true);
  playing_ = n;
  animating_ = true;
  time_ = 0;
  return true;
}

void TransitionPanel::Update() {
  if (!animating_) return;
  time_ += engine().time().deltaTime;
  // An entryLength of 0 ends the entry on the first Update.
  if (time_ + 1e-6f >= entryLength) animating_ = false;
}

}  // namespace platform
