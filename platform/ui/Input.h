#pragma once
// Touches and taps. Front ends and tests feed touches in screen pixels (reference 1920x1080,
// origin lower-left) with the time they happened; each touch is first given to the interface,
// then to every touch listener (the gesture recognisers), in the order they were added.
//
// Interface rule: a touch goes down on the topmost tap target at its point over all canvases
// (see Canvas for the draw order). When that target is, or lies under, a control (button,
// toggle, slider, text field) that is interactable, the control is pressed and gets the touch's
// moves; releasing over the same control clicks it. Otherwise the touch is swallowed: a
// full-screen image that takes taps blocks everything under it.
//
// Touches are handled at once, inside or between frames; a listener may destroy anything,
// including the control it was called for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/core/Event.h"
#include "platform/ui/Gestures.h"  // TouchPhase
#include "platform/core/Math.h"
#include "platform/ui/Selectable.h"  // complete types for Touch's handles

namespace platform {

class InputField;

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Down;
  Vector2 position;
  Vector2 startPosition;
  double time = 0;       // seconds on the engine's clock
  double startTime = 0;
  // What the touch went down on: the topmost tap target and the control it pressed (either may
  // be none). Gestures may ignore touches that began on a control.
  Handle<Graphic> target;
  Handle<Selectable> control;
};

class Input : public EngineSystem {
 public:
  // The input system of this engine.
  static Input& Of(Engine& engine);
  static Input& Get() { return Of(Engine::Get()); }

  // Touch feed. Times default to the engine's clock. A down on an id that is already down ends
  // that touch first (canceled); a move or up on an id that is not down is ignored.
  void TouchDown(int id, Vector2 position, double time);
  void TouchMove(int id, Vector2 position, double time);
  void TouchUp(int id, Vector2 position, double time);
  void TouchDown(int id, Vector2 position) { TouchDown(id, position, Now()); }
  void TouchMove(int id, Vector2 position) { TouchMove(id, position, Now()); }
  void TouchUp(int id, Vector2 position) { TouchUp(id, position, Now()); }
  // Ends every touch without a click (the scene changed, the app lost focus).
  void CancelAllTouches();
  // A down and an up at one point with a touch id of its own.
  void Tap(Vector2 position);
  // Touches that are down now.
  const std::vector<Touch>& ActiveTouches() const { return touches_; }

  // Every touch, in every phase, after the interface had it; dropped when `owner` dies.
  void AddTouchListener(Object* owner, std::function<void(const Touch&)> fn) {
    touchListeners_.AddListener(owner, std::move(fn));
  }

  // Hit-testing: the topmost tap target at a screen point, and the control a tap there presses.
  Graphic* TopmostTarget(Vector2 screenPoint) const;
  // The same over a draw order already taken (Canvas::DrawOrder), for many points at once.
  static Graphic* TopmostTarget(const std::vector<Canvas::Layer>& layers, Vector2 screenPoint);
  // The control (enabled, at or above `target`) that owns a tap on `target`, interactable or not.
  static Selectable* ControlFor(const Graphic* target);
  // The enabled control at or above an object: the one that owns its texts and taps.
  static Selectable* ControlOf(const GameObject& g);

  // Typing goes to the focused text field (none: ignored). In TypeText a line break ends the
  // edit (as SubmitText) and a backspace or delete character erases one character.
  void TypeText(std::string_view utf8);
  void Backspace();
  void SubmitText();  // Enter: ends the edit
  InputField* FocusedField() const;
  void SetFocusedField(InputField* field);  // none: no field has focus

  void OnSceneLoaded(const std::string& sceneName) override;

 private:
  Engine* engine() const;
  double Now() const;
  Touch* Find(int id);
  void Dispatch(Touch& t);

  Engine* engine_ = nullptr;
  std::vector<Touch> touches_;
  Event<const Touch&> touchListeners_;
  Handle<InputField> focused_;
  int nextTapId_ = 1 << 20;
};

}  // namespace platform
