/*
 * Builds the speech-bubble panel and passes its next control on to the talk that is running. The
 * panel keeps no place in the conversation: NextButton looks the talk up through the speaking
 * character on each press, and the talk decides what follows. SetTexts only writes the words into
 * the bubble.
 */
#include "hub/Communications.h"

#include "hub/Character.h"
#include "hub/Sounds.h"
#include "hub/Talking.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"

using platform::Button;
using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
namespace Widgets = platform::Widgets;

namespace torvaline {

void Communications::SetTexts(const std::string& header, const std::string& text) {
  if (Text* t = BubbleHeader.get()) t->text = header;
  if (Text* t = BubbleText.get()) t->text = text;
}

void Communications::NextButton() {
  Character* c = CommunicationCharacter.get();
  // The talk that is running, whichever of the character's talks it is: the panel's copies of
  // talkingNum and poseTalking could name another one when the data or the opener got them wrong.
  Talking* talk = c ? c->runningTalking.get() : nullptr;
  // Without a talk nothing could advance or close the bubble, so the panel removes itself rather
  // than stay on screen.
  if (!talk) {
    Debug::LogError("Communications: the bubble's talk is gone");
    platform::Destroy(&gameObject());
    return;
  }
  // Kept as the last statement, because the talk may end here and destroy this panel.
  talk->ShowConversation();
}

TemplateRef Communications::MakeTemplate() {
  return platform::MakeTemplate("Communications", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    Communications* c = root.AddComponent<Communications>();
    GameObject* box = Widgets::Panel(root, "Bubble", {0, -290}, {1500, 400});
    box->AddComponent<Image>()->color = Color{0.98f, 0.96f, 0.9f};
    c->Bubble = box;
    c->BubbleHeader = Widgets::AddText(*box, "BubbleHeader", "", {-120, 130}, {1160, 80}, 50);
    // The text spans x -700 to 460, which stops short of the next button's left edge at 470.
    c->BubbleText = Widgets::AddText(*box, "BubbleText", "", {-120, -20}, {1160, 200}, 38);
    for (const auto& t : {c->BubbleHeader, c->BubbleText})
      if (Text* text = t.get()) {
        text->color = Color{0.1f, 0.1f, 0.12f};
        // Keeps the words from catching taps.
        text->raycastTarget = false;
      }
    Button* next = Widgets::AddButton(*box, "ButtonNext", "NEXT", {590, -130}, {240, 90});
    next->onClick.AddListener(c, [c] {
      Sounds::Play(SoundType::MenuClick);
      c->NextButton();
    });
  });
}

}  // namespace torvaline
