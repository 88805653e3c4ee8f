/*
 * Switches toggles and keeps those of a group exclusive. Changes by tap or code meet in
 * Toggle::Set, which asks the group for permission, updates state and graphic, and has the group
 * switch the others off before its own event fires. Both sides refer to each other through
 * handles.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform {

void Toggle::SetGroup(ToggleGroup* g) {
  // Leaving first keeps a toggle that rejoins its own group from being listed twice.
  if (ToggleGroup* old = group_.get())
    std::erase_if(old->toggles_, [this](const Handle<Toggle>& h) { return !h || h.get() == this; });
  group_.Reset(g);
  if (g) {
    g->toggles_.push_back(Handle<Toggle>(this));
    // A toggle that joins while on wins over the present one, which goes off without an event.
    if (isOn_) g->TurnOthersOff(this, false);
  }
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  if (!on && isOn_ && g && !g->allowSwitchOff) {
    bool othersOn = false;
    for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
    if (!othersOn) return;
  }
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  // A listener run by TurnOthersOff may destroy this toggle, so the handle is tested before its
  // own event.
  Handle<Toggle> self(this);
  if (on && g) g->TurnOthersOff(this, notify);
  if (notify && self) onValueChanged.Invoke(isOn_);
}

void Toggle::OnTouchUp(const Touch&, bool releasedOver) {
  if (!releasedOver || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get()) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->isOn_) out.push_back(t);
  return out;
}

void ToggleGroup::TurnOthersOff(Toggle* keep, bool notify) {
  // Walks a copy, since listeners may change the group's membership during the loop.
  for (const Handle<Toggle>& h : std::vector<Handle<Toggle>>(toggles_)) {
    Toggle* t = h.get();
    if (!t || t == keep || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Without this, Set would refuse to switch off the last toggle that is on.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->Set(false, notify);
  allowSwitchOff = keep;
}

}  // namespace platform
