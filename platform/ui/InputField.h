#pragma once
// A one-line text field (the player's name). A tap focuses it; typed text (Input::TypeText) goes
// to the focused field, at most characterLimit characters (0: no limit), control characters
// (C0, DEL, C1) and whatever is not strict UTF-8 (Utf8.h) dropped. onValueChanged fires on every change of the text, from typing or from
// SetText; onEndEdit fires when the edit ends: Enter, a tap elsewhere, or DeactivateInputField.
// A field that is switched off or destroyed loses focus silently.
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

class InputField : public Selectable {
 public:
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Handle<Text> textComponent;  // shows the text
  Handle<Graphic> placeholder;   // shown while the text is empty

  const std::string& text() const { return text_; }
  void SetText(std::string_view s) { Set(s, true); }
  void SetTextWithoutNotify(std::string_view s) { Set(s, false); }

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();  // ends the edit (onEndEdit) when focused

  // Editing as the keyboard does it; ignored unless focused.
  void Type(std::string_view utf8);
  void Backspace();

  std::string Label() const override { return gameObject().name; }
  void OnTouchUp(const Touch& t, bool releasedOver) override;
  void OnDisable() override;

 private:
  void Set(std::string_view s, bool notify);
  void Show();
  std::string text_;
};

// The text cleaned for a field: whole UTF-8 characters only, no control characters, at most
// `limit` characters (0: any number).
std::string CleanFieldText(std::string_view utf8, int limit);

}  // namespace platform
