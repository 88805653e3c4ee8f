#pragma once
// A hub scene on the simulated clock, entered from a stored record, driven through the screen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "TempDir.h"
#include "scenes/Scenes.h"
#include "hub/HUDScript.h"
#include "hub/HubScreen.h"
#include "hub/MenuController.h"
#include "platform/ui/Image.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/ScreenModel.h"
#include "platform/store/Settings.h"
#include "progress/LoadSave.h"
#include "progress/XpTable.h"

namespace torvaline {

class HubFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Random::Seed(1234);
    platform::Log::ClearCaptured();
    dir_.emplace("torvaline-hub");  // a fresh folder each time: some tests set up again inside
    engine_ = std::make_unique<platform::Engine>(platform::EngineConfig{dir_->path(), false});
    torvaline::RegisterScenes(*engine_);
  }
  void TearDown() override {
    engine_.reset();
    dir_.reset();
  }

  platform::Engine& engine() { return *engine_; }
  platform::Settings& prefs() { return engine_->settings(); }

  // A stored record whose eleven muscles each hold `xpPerMuscle`.
  void StoreRecord(int xpPerMuscle, int money = 250, int diamond = 3, int energy = 85) {
    SaveData d;
    d.Name = "Tester";
    d.Money = money;
    d.Diamond = diamond;
    d.Energy = energy;
    d.basicWeightKg = 60;
    for (const auto& m : DefaultMuscles()) {
      MuscleData copy = m;
      copy.xp = xpPerMuscle;
      d.Muscles.push_back(copy);
    }
    prefs().SetString("GameData", platform::ToJsonText(d));
  }
  // XP per muscle that puts the player exactly at the start of `level`.
  static int XpForLevel(int level) { return level <= 1 ? 0 : MakeXpTable()[static_cast<size_t>(level - 1)]; }

  // Loads the hub and walks through its loading screen as a player does: the avatars are built,
  // the cover fades, the start button is tapped, the camera blends to the main screen.
  void EnterHub() {
    engine_->LoadSceneNow("Sziget");
    FinishLoading();
  }
  void FinishLoading() {
    for (int i = 0; i < 400 && !CanTap("TAP TO START") && !MainScreenOpen(); ++i) engine_->Advance(0.05);
    if (CanTap("TAP TO START")) {
      Tap("TAP TO START", 3.2);
    }
    ASSERT_TRUE(LoadSave::instance) << "the player rig has no progress owner";
    ASSERT_TRUE(MainScreenOpen()) << Screen();
    engine_->Advance(1.1);  // the HUD counters
  }
  bool MainScreenOpen() { return MenuController::instance && MenuController::instance->menuMain; }

  MenuController& hub() { return *MenuController::instance; }

  // The shops come with their own screens; a stand-in shows that a switch reached its screen.
  static platform::TemplateRef StandInScreen(const std::string& title) {
    return platform::MakeTemplate(title, [title](platform::GameObject& root) {
      struct StandIn : HubScreen {
        std::string title;
        void Show() override {
          MenuController* hub = MenuController::Live();
          if (platform::Image* overlay = hub->ImageMenuDarkBackground.get()) platform::Destroy(&overlay->gameObject());
          if (HUDScript* hud = hub->HudScriptObject.get()) hud->ShowHUD(title, true);
        }
      };
      root.AddComponent<StandIn>()->title = title;
    });
  }
  LoadSave& save() { return *LoadSave::instance; }

  std::string Screen() { return platform::ScreenModelToText(platform::DescribeScreen(*engine_)); }
  bool Shows(const std::string& text) { return platform::DescribeScreen(*engine_).ShowsText(text); }

  // Taps like a person; the test fails with the reason when the control cannot be pressed.
  void Tap(const std::string& label, double settle = 0.5) {
    std::string why;
    ASSERT_TRUE(platform::TapLabel(*engine_, label, &why)) << label << ": " << why << "\n" << Screen();
    engine_->Advance(settle);
  }
  bool CanTap(const std::string& label) {
    auto model = platform::DescribeScreen(*engine_);
    const platform::ScreenItem* c = model.FindControl(label);
    return c && c->pressable;
  }

 private:
  std::optional<TempDir> dir_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace torvaline
