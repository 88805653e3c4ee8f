/*
 * Builds the hub's full-screen covers from one table, as children of a single TransitionPanel
 * object. The table order is the panel order, so kWorkoutPanel must keep naming the last entry.
 */
#include "hub/AtmenetPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransitionPanel.h"
#include "platform/ui/Widgets.h"

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::TemplateRef;
using platform::TransitionPanel;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace AtmenetPanel {

namespace {
// The pack's covers in order; the hub uses the last for its workouts.
struct Cover {
  const char* name;
  Color color;
  const char* title;
};
constexpr Cover kCovers[] = {{"PanelFade", {0, 0, 0, 1}, ""},
                             {"PanelSlideLeft", {0.1f, 0.1f, 0.1f, 1}, ""},
                             {"PanelSlideRight", {0.1f, 0.1f, 0.1f, 1}, ""},
                             {"PanelCircle", {0.05f, 0.05f, 0.2f, 1}, ""},
                             {"PanelWorkout", {0.05f, 0.1f, 0.25f, 1}, kWorkoutTitle}};
// Five entries against 4 + 1: adding or removing a cover without moving kWorkoutPanel fails to
// compile.
static_assert(sizeof(kCovers) / sizeof(kCovers[0]) == kWorkoutPanel + 1);
constexpr float kEntrySeconds = 1;
}  // namespace

TemplateRef MakeTemplate() {
  return platform::MakeTemplate("AtmenetManager", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    TransitionPanel* manager = root.AddComponent<TransitionPanel>();
    manager->entryLength = kEntrySeconds;
    for (const Cover& c : kCovers) {
      platform::Image* cover = Widgets::FullScreenImage(root, c.name, c.color);
      // The test reads the title's first character, so a cover with an empty title gets no text
      // object.
      if (*c.title) Widgets::AddText(cover->gameObject(), "Title", c.title, {0, 0}, {1200, 200}, 110);
      // Each cover starts switched off, which leaves the scene visible until a panel is shown.
      cover->gameObject().SetActive(false);
    }
  });
}

}  // namespace AtmenetPanel

}  // namespace torvaline
