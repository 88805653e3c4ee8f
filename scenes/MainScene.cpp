#include "scenes/MainScene.h"

#include "appearance/AllDNA.h"
#include "hub/Sounds.h"
#include "platform/ui/Widgets.h"
#include "platform/media/Audio.h"
#include "platform/avatar/Avatar.h"
#include "platform/ui/Canvas.h"
#include "progress/LoadSave.h"

using platform::AudioSource;
using platform::Avatar;
using platform::Button;
using platform::Canvas;
using platform::Engine;
using platform::GameObject;
using platform::RectTransform;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace MainScene {

void Build(Engine& engine) {
  GameObject* sounds = engine.CreateObject("Sounds");
  sounds->AddComponent<AudioSource>();
  sounds->AddComponent<Sounds>()->LoadDefaultClips();

  GameObject* character = engine.CreateObject("CreatorCharacter");
  Avatar* avatar = character->AddComponent<Avatar>();
  character->AddComponent<LoadSave>()->ListenTo(*avatar);
  character->AddComponent<AllDNA>()->ListenTo(*avatar);

  GameObject* canvas = engine.CreateObject("MainCanvas");
  canvas->AddComponent<Canvas>();
  RectTransform::Of(*canvas).SetStretch();
  Widgets::AddText(*canvas, "TextTitle", "NEW ATHLETE", {0, 300}, {1200, 160}, 96)->SetGradientPreset("Gold");
  Widgets::AddText(*canvas, "TextPlaceholder", "The character creator is coming soon.", {0, 140}, {1400, 80}, 44);
  Button* next = Widgets::AddButton(*canvas, "ButtonContinue", "CONTINUE", {0, -300}, {360, 110});
  next->onClick.AddListener(next, [next] {
    Sounds::Play(SoundType::MenuClick);
    next->engine().LoadScene("Sziget");
  });
}

}  // namespace MainScene

}  // namespace torvaline
