/*
 * Places a dialog on a canvas, fills in its texts and shows either a yes/no row or a single OK
 * row, depending on whether an action was passed. Open does this on an instance of the template
 * that MakeTemplate lays out, then calls Show for the fade and the growth. Each button ends in
 * Close, which destroys the whole dialog object.
 */
#include "hub/PopUp.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

using platform::Button;
using platform::Color;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
using platform::Vector3;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr float kFadeSeconds = 0.2f;
constexpr float kBackgroundAlpha = 0.996f;
// The box grows from the first frame while the background darkens, so its buttons are seen, and
// can be tapped, from the moment the dialog exists; it is whole when the opening ends.
constexpr float kGrowSeconds = 0.4f;
}  // namespace

// Both start values are set at once, before the new tweens are made, so a repeated call begins
// again from a box of no size and a clear background.
void PopUp::Show() {
  GameObject* box = CanvasGroupObject.get();
  if (box) box->localScale = {0, 0, 0};
  colorBackground.a = 0;
  if (Image* bg = ImageBackground.get()) bg->color = colorBackground;
  engine()
      .tweens()
      .To(0.0f, kBackgroundAlpha, kFadeSeconds,
          [this](float a) {
            colorBackground.a = a;
            if (Image* bg = ImageBackground.get()) bg->color = colorBackground;
          })
      .SetLink(this);
  // box is captured as a plain pointer: it sits below the dialog in the template, and the link
  // ends the tween with the dialog.
  if (box)
    engine()
        .tweens()
        .To([box] { return box->localScale; }, [box](Vector3 s) { box->localScale = s; }, Vector3::One(), kGrowSeconds)
        .SetLink(this);
}

void PopUp::Close() { Destroy(&gameObject()); }

PopUp* PopUp::Open(const TemplateRef& prefab, GameObject* canvas, const std::string& header, const std::string& text,
                   std::function<void()> yesAction, SoundType sound) {
  // Requested before the checks, so the sound does not depend on whether a dialog can be placed;
  // null is returned when it cannot.
  Sounds::Play(sound);
  if (!prefab || !canvas) {
    Debug::LogError("PopUp: no dialog template or canvas for \"" + header + "\"");
    return nullptr;
  }
  GameObject* g = Engine::Get().Instantiate(*prefab, canvas, prefab->startsActive);
  PopUp* dialog = g->GetComponent<PopUp>();
  if (!dialog) return nullptr;
  if (Text* t = dialog->TextHeader.get()) t->text = header;
  if (Text* t = dialog->TextDescription.get()) t->text = text;
  // Read before the move below, since a moved-from function can no longer tell whether there was
  // an action.
  bool yesNo = static_cast<bool>(yesAction);
  if (yesNo)
    if (Button* yes = dialog->ButtonYes.get()) {
      yes->onClick.AddListener(dialog, std::move(yesAction));
      // Added after the action, so the dialog is still there while the action runs.
      yes->onClick.AddListener(dialog, [dialog] { dialog->Close(); });
    }
  if (GameObject* row = dialog->YesNoContainer.get()) row->SetActive(yesNo);
  if (GameObject* row = dialog->OkContainer.get()) row->SetActive(!yesNo);
  dialog->Show();
  return dialog;
}

TemplateRef PopUp::MakeTemplate() {
  return platform::MakeTemplate("PopUp", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    PopUp* p = root.AddComponent<PopUp>();
    p->ImageBackground = Widgets::FullScreenImage(root, "Background", Color::Black());
    GameObject* box = Widgets::Panel(root, "Box", {0, 0}, {1000, 560});
    box->AddComponent<Image>()->color = Color{0.12f, 0.12f, 0.16f};
    p->CanvasGroupObject = box;
    p->TextHeader = Widgets::AddText(*box, "Header", "", {0, 190}, {900, 90}, 56);
    p->TextDescription = Widgets::AddText(*box, "Description", "", {0, 40}, {900, 200}, 36);
    GameObject* yesNo = Widgets::Panel(*box, "YesNo", {0, -180}, {900, 120});
    p->YesNoContainer = yesNo;
    Button* yes = Widgets::AddButton(*yesNo, "ButtonYes", "YES", {-200, 0});
    Button* no = Widgets::AddButton(*yesNo, "ButtonNo", "NO", {200, 0});
    p->ButtonYes = yes;
    p->ButtonNo = no;
    // No only closes, so it is wired here once; yes depends on the caller and gets its listeners
    // in Open.
    no->onClick.AddListener(p, [p] { p->Close(); });
    GameObject* ok = Widgets::Panel(*box, "Ok", {0, -180}, {900, 120});
    p->OkContainer = ok;
    Button* okButton = Widgets::AddButton(*ok, "ButtonOk", "OK", {0, 0});
    okButton->onClick.AddListener(p, [p] { p->Close(); });
  });
}

}  // namespace torvaline
