#pragma once
// An on/off switch. onValueChanged fires once per change of state, whether the change came from a
// tap or from code (SetIsOn); SetIsOnWithoutNotify changes it silently. The graphic (the check
// mark) is enabled exactly while the toggle is on.
//
// A ToggleGroup keeps at most one of its toggles on: switching one on switches the one that was
// on off first (its listeners hear false before the new one's hear true). Without
// allowSwitchOff, the toggle that is on cannot be switched off, by a tap or by code; a group
// never switches a toggle on by itself.
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Handle<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* g);

  void OnTouchUp(const Touch& t, bool releasedOver) override;
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the toggles that are on
  std::vector<Toggle*> Toggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void TurnOthersOff(Toggle* keep, bool notify);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace platform
