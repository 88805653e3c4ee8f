#pragma once
// The dialog box: a yes/no dialog that runs the caller's action on yes, or an OK dialog that only
// informs. The hub, the character creator and the world map all place the same template on their
// own canvases through Open. Its tweens are tied to the dialog and die with it.
#include <functional>
#include <string>

#include "hub/Sounds.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/core/Math.h"

namespace platform {
class Text;
class Image;
class Button;
}  // namespace platform

namespace torvaline {

class PopUp : public platform::Component {
 public:
  platform::Handle<platform::Text> TextHeader, TextDescription;
  platform::Handle<platform::Image> ImageBackground;
  platform::Handle<platform::GameObject> CanvasGroupObject;
  platform::Handle<platform::Button> ButtonYes, ButtonNo;
  platform::Handle<platform::GameObject> YesNoContainer, OkContainer;
  platform::Color colorBackground = platform::Color::Black();

  // The opening runs whenever the dialog is enabled: once on creation, once more when the caller
  // shows it after filling the texts; both start in the same frame and show as one.
  void OnEnable() override { Show(); }
  void Show();
  void Close();

  // Plays `sound`, places a dialog from `prefab` under `canvas` and fills it: with an action, a
  // yes/no dialog whose yes runs the action and then closes it; without, an OK dialog.
  static PopUp* Open(const platform::TemplateRef& prefab, platform::GameObject* canvas, const std::string& header,
                     const std::string& text, std::function<void()> yesAction, SoundType sound);
  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
