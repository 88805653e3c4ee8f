// The one fade-then-act step of the hub, the map and the weigh-in: a second start while a fade runs
// is ignored, and a scene this build lacks leaves the player where he was, with no overlay over it.
#include <gtest/gtest.h>

#include "hub/BlackOverlay.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widgets.h"

namespace torvaline {

namespace {
// The overlay handle lives on the component because the guard fills it through a pointer; the
// tests read the running fade's image from there.
struct Screen : platform::Component {
  platform::Handle<platform::Image> overlay;
  BlackOverlay::FadeGuard fade;
};

// Two scenes are registered, so "Nowhere" is a name the engine cannot load. The builder of "Here"
// captures this and fills canvas and screen, so a GuardScene must stay where it was constructed.
// Once "There" has loaded, both pointers refer to the replaced scene.
struct GuardScene {
  platform::Engine engine;
  platform::GameObject* canvas = nullptr;
  Screen* screen = nullptr;
  platform::TemplateRef prefab = BlackOverlay::MakeTemplate();
  GuardScene() {
    engine.RegisterScene("Here", [this](platform::Engine& e) {
      canvas = platform::Widgets::AddCanvas(e, "Canvas");
      screen = e.CreateObject("Screen")->AddComponent<Screen>();
    });
    engine.RegisterScene("There", [](platform::Engine& e) { e.CreateObject("There"); });
    engine.LoadSceneNow("Here");
  }
  // Neither scene adds an Image of its own, so each Image found is an overlay.
  int Overlays() { return static_cast<int>(engine.FindComponents<platform::Image>().size()); }
};
}  // namespace

TEST(FadeGuard, ASecondStepWhileOneFadesIsIgnoredAndTheActionRunsOnce) {
  GuardScene s;
  int runs = 0;
  EXPECT_TRUE(s.screen->fade.Run("first", s.screen, s.prefab, s.canvas, &s.screen->overlay, [&] { ++runs; }));
  // Clearing the log here limits the count below to what the second call writes.
  platform::Log::ClearCaptured();
  EXPECT_FALSE(s.screen->fade.Run("second", s.screen, s.prefab, s.canvas, &s.screen->overlay, [&] { ++runs; }));
  EXPECT_EQ(platform::Log::CountCaptured("second ignored: a fade is already running"), 1);
  EXPECT_EQ(s.Overlays(), 1) << "one overlay only";
  s.engine.Advance(0.35);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(s.screen->fade.Busy()) << "free again once the step has acted";
  // After a plain action the overlay stays opaque; removing it is left to whatever the action
  // opens.
  EXPECT_EQ(s.screen->overlay->color.a, 1);
}

TEST(FadeGuard, AStepEndingInASceneLoadHoldsTheGuardAndLoadsOnce) {
  GuardScene s;
  ASSERT_TRUE(s.screen->fade.FadeToScene("There", s.screen, s.prefab, s.canvas, &s.screen->overlay));
  s.engine.Advance(0.2);
  EXPECT_FALSE(s.screen->fade.FadeToScene("There", s.screen, s.prefab, s.canvas, &s.screen->overlay));
  platform::Log::ClearCaptured();
  // This makes 0.4 s in total, past the fade's end; the refused call at 0.2 s must not add a
  // second load.
  s.engine.Advance(0.2);
  EXPECT_EQ(s.engine.ActiveScene(), "There");
  EXPECT_EQ(platform::Log::CountCaptured("Scene loaded: There"), 1);
}

TEST(FadeGuard, ASceneThisBuildLacksLeavesThePlayerHereWithoutAnOverlay) {
  GuardScene s;
  platform::Log::ClearCaptured();
  // The start is still accepted: the lack of the scene only shows when the fade ends and the load
  // is tried.
  ASSERT_TRUE(s.screen->fade.FadeToScene("Nowhere", s.screen, s.prefab, s.canvas, &s.screen->overlay));
  s.engine.Advance(0.4);
  EXPECT_EQ(s.engine.ActiveScene(), "Here");
  EXPECT_EQ(s.Overlays(), 0);
  EXPECT_FALSE(s.screen->fade.Busy()) << "the player can try again";
  EXPECT_EQ(platform::Log::CountCaptured("this build has no scene \"Nowhere\""), 1);
}

}  // namespace torvaline
