/*
 * Builds the title screen: a canvas with the title texts and one object that carries both the
 * avatar and the component waiting for it. Build only wires things up; what follows is left to the
 * components.
 */
#include "scenes/SplashScene.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/avatar/Avatar.h"
#include "progress/startup/Splash.h"
#include "progress/startup/Version.h"

using platform::Avatar;
using platform::Color;
using platform::Engine;
using platform::GameObject;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace SplashScene {

void Build(Engine& engine) {
  GameObject* canvas = Widgets::AddCanvas(engine, "SplashCanvas");
  Widgets::FullScreenImage(*canvas, "Background", Color::Black(), false);
  Widgets::AddText(*canvas, "TextTitle", "TORVALINE", {0, 120}, {1200, 200}, 120)->SetGradientPreset("Gold");
  Widgets::AddText(*canvas, "TextSubtitle", "Be the champion", {0, -20}, {900, 80}, 44);
  Widgets::AddText(*canvas, "Version", "", {820, -500}, {240, 60}, 28)->gameObject().AddComponent<Version>();

  GameObject* character = engine.CreateObject("SplashCharacter");
  Avatar* avatar = character->AddComponent<Avatar>();
  // Listening is set up before Build returns, on the same object as the avatar it waits for.
  character->AddComponent<Splash>()->ListenTo(*avatar);
}

}  // namespace SplashScene

}  // namespace torvaline
