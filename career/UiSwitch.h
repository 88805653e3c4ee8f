#pragma once
// Null-safe switches for what scene data may leave unset or what may be gone already: an object
// or a component's object on or off, a text's string.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace torvaline::UiSwitch {

inline void SetOn(platform::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
inline void SetOn(platform::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
template <class T>
void SetOn(const platform::Handle<T>& h, bool on) {
  SetOn(h.get(), on);
}
inline void SetText(const platform::Handle<platform::Text>& t, const std::string& s) {
  if (platform::Text* text = t.get()) text->text = s;
}

}  // namespace torvaline::UiSwitch
