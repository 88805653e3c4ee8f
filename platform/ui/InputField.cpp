/*
 * Keeps a text field's string clean and its linked graphics in step with it. Each edit, typed,
 * erased or set by code, goes through Set, which cleans the whole new string, stores it, refreshes
 * the graphics and then notifies. Focus is not stored here: the engine's Input holds it, so Type
 * and Backspace do nothing until ActivateInputField has given this field the focus.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"

namespace platform {

std::string CleanFieldText(std::string_view s, int limit) {
  std::string out;
  int count = 0;
  for (size_t i = 0; i < s.size();) {
    char32_t c = 0;
    size_t n = Utf8::CharLength(s, i, &c);
    // A length of 0 means no character decodes here; skipping one byte lets the scan pick up the
    // next valid one.
    if (n == 0) {
      ++i;
      continue;
    }
    if (!Utf8::IsControl(c)) {
      // Counts characters kept, not bytes: with limit 2, "a\tbc" becomes "ab".
      if (limit > 0 && count >= limit) break;
      out.append(s.substr(i, n));
      ++count;
    }
    i += n;
  }
  return out;
}

void InputField::Set(std::string_view s, bool notify) {
  std::string clean = CleanFieldText(s, characterLimit);
  // Compares after cleaning, so typing into a full field fires no event.
  if (clean == text_) return;
  text_ = std::move(clean);
  Show();
  if (notify) onValueChanged.Invoke(std::string(text_));  // a listener may change the text
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

bool InputField::isFocused() const { return Input::Of(engine()).FocusedField() == this; }

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  Input::Of(engine()).SetFocusedField(this);
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  // Focus goes first, so a listener of onEndEdit that calls this again returns at once.
  Input::Of(engine()).SetFocusedField(nullptr);
  onEndEdit.Invoke(std::string(text_));
}

void InputField::Type(std::string_view utf8) {
  if (isFocused()) SetText(text_ + std::string(utf8));
}

void InputField::Backspace() {
  if (!isFocused() || text_.empty()) return;
  // Steps back over UTF-8 continuation bytes to the lead byte, so a whole character goes: in "aé"
  // (3 bytes) i moves from 2 to 1, leaving "a".
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) >> 6) == 0x2) --i;
  SetText(std::string_view(text_).substr(0, i));
}

void InputField::OnTouchUp(const Touch&, bool releasedOver) {
  if (releasedOver) ActivateInputField();
}

void InputField::OnDisable() {
  Input& in = Input::Of(engine());
  if (in.FocusedField() == this) in.SetFocusedField(nullptr);
}

}  // namespace platform
