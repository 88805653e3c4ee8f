#include "platform/ui/Input.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"

namespace platform {

Input& Input::Of(Engine& engine) {
  Input& in = engine.System<Input>();
  in.engine_ = &engine;
  return in;
}

// Reached through engine.System<Input>() alone, the system has not met its engine yet.
Engine* Input::engine() const { return engine_ ? engine_ : Engine::TryGet(); }

double Input::Now() const { return engine() ? engine()->time().time : 0.0; }

Touch* Input::Find(int id) {
  for (Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

Graphic* Input::TopmostTarget(Vector2 p) const {
  return engine() ? TopmostTarget(Canvas::DrawOrder(*engine()), p) : nullptr;
}

Graphic* Input::TopmostTarget(const std::vector<Canvas::Layer>& layers, Vector2 p) {
  // Layers, objects and the graphics on one object are all walked from last to first, the reverse
  // of drawing.
  for (auto l = layers.rbegin(); l != layers.rend(); ++l)
    for (auto o = l->objects.rbegin(); o != l->objects.rend(); ++o) {
      auto graphics = (*o)->GetComponents<Graphic>();
      for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
        if ((*g)->TakesTapAt(p)) return *g;
    }
  return nullptr;
}

Selectable* Input::ControlFor(const Graphic* target) { return target ? ControlOf(target->gameObject()) : nullptr; }

Selectable* Input::ControlOf(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->Parent())
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
      Component* c = o->ComponentAt(i);
      if (Selectable* s = c->IsAlive() ? ComponentCast<Selectable>(c) : nullptr; s && s->IsActiveAndEnabled()) return s;
    }
  return nullptr;
}

void Input::TouchDown(int id, Vector2 position, double time) {
  Engine::CallbackScope scope(engine());
  if (Find(id)) {
    Debug::LogWarning("Input: touch " + std::to_string(id) + " went down twice; the first is canceled");
    Touch old = *Find(id);
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    old.phase = TouchPhase::Cancel;
    if (Selectable* c = old.control.get()) c->OnTouchUp(old, false);
    touchListeners_.Invoke(old);
  }
  Touch t;
  t.id = id;
  t.phase = TouchPhase::Down;
  t.position = t.startPosition = position;
  t.time = t.startTime = time;
  Graphic* top = TopmostTarget(position);
  t.target = top;
  Selectable* control = ControlFor(top);
  if (control && control->IsInteractable() && control->IsSeen()) t.control = control;
  touches_.push_back(t);
  // A touch anywhere but on the field being edited ends that edit.
  if (InputField* f = FocusedField(); f && f != control) f->DeactivateInputField();
  if (Selectable* c = t.control.get()) c->OnTouchDown(t);
  touchListeners_.Invoke(t);
}

void Input::TouchMove(int id, Vector2 position, double time) {
  Engine::CallbackScope scope(engine());
  Touch* p = Find(id);
  if (!p) return;
  p->phase = TouchPhase::Move;
  p->position = position;
  p->time = time;
  // A copy, since the callbacks may add or remove touches and leave p dangling.
  Touch t = *p;
  if (Selectable* c = t.control.get()) c->OnTouchMove(t);
  touchListeners_.Invoke(t);
}

void Input::TouchUp(int id, Vector2 position, double time) {
  Engine::CallbackScope scope(engine());
  Touch* p = Find(id);
  if (!p) return;
  Touch t = *p;
  std::erase_if(touches_, [id](const Touch& x) { return x.id == id; });
  t.phase = TouchPhase::Up;
  t.position = position;
  t.time = time;
  // The release point is hit-tested afresh and compared by control, not by graphic: pressing a
  // button's label and releasing on its image still counts as over it.
  if (Selectable* c = t.control.get()) c->OnTouchUp(t, ControlFor(TopmostTarget(position)) == c);
  touchListeners_.Invoke(t);
}

void Input::CancelAllTouches() {
  Engine::CallbackScope scope(engine());
  std::vector<Touch> all;
  // Emptying the list first means a nested cancel finds nothing to end twice, and a touch started
  // by a callback is not caught in this loop.
  all.swap(touches_);
  for (Touch& t : all) {
    t.phase = TouchPhase::Cancel;
    t.time = Now();
    if (Selectable* c = t.control.get()) c->OnTouchUp(t, false);
    touchListeners_.Invoke(t);
  }
}

void Input::Tap(Vector2 position) {
  int id = nextTapId_++;
  double now = Now();
  TouchDown(id, position, now);
  TouchUp(id, position, now);
}

InputField* Input::FocusedField() const {
  InputField* f = focused_.get();
  return f && f->IsActiveAndEnabled() ? f : nullptr;
}

void Input::SetFocusedField(InputField* field) { focused_.Reset(field); }

void Input::TypeText(std::string_view utf8) {
  Engine::CallbackScope scope(engine());
  size_t start = 0;
  // The extra pass at the end of the text sends the last run. For "ab\ncd", "ab" is typed, the
  // edit is submitted, and "cd" goes to whichever field has focus by then. Cutting at these
  // characters cannot split a multi-byte UTF-8 character, whose bytes are all 0x80 or above.
  for (size_t i = 0; i <= utf8.size(); ++i) {
    bool end = i == utf8.size();
    char ch = end ? '\0' : utf8[i];
    if (!end && ch != '\n' && ch != '\r' && ch != '\b' && ch != 0x7F) continue;
    if (InputField* f = FocusedField(); f && i > start) f->Type(utf8.substr(start, i - start));
    start = i + 1;
    if (ch == '\n' || ch == '\r') SubmitText();
    if (ch == '\b' || ch == 0x7F) Backspace();
  }
}

void Input::Backspace() {
  Engine::CallbackScope scope(engine());
  if (InputField* f = FocusedField()) f->Backspace();
}

void Input::SubmitText() {
  Engine::CallbackScope scope(engine());
  if (InputField* f = FocusedField()) f->DeactivateInputField();
}

void Input::OnSceneLoaded(const std::string&) { CancelAllTouches(); }

}  // namespace platform
