#pragma once
// A mini-game on a bare canvas, as a scene places it (the same builder as the hub and the intro
// stage), with the scene's gesture component on and a hint set: no hub, no avatar, no save. Moves
// are played as a player makes them, through the screen halves' gestures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Widgets.h"
#include "progress/ContentCheck.h"
#include "training/MiniGame.h"
#include "training/MoveElement.h"
#include "training/TutorialSwipesClass.h"

namespace torvaline {

class MiniGameScene {
 public:
  explicit MiniGameScene(bool showDown = false, int tiles = kMoveTiles) {
    engine.RegisterScene("Gym", [this, showDown, tiles](platform::Engine& e) {
      canvas = platform::Widgets::AddCanvas(e, "MainCanvas");
      canvas->AddComponent<platform::GestureManager>();
      game = MiniGame::Create(*canvas, *canvas, showDown, tiles);
      hints = e.Instantiate(TutorialSwipesClass::MakeTemplate(), canvas.get())->GetComponent<TutorialSwipesClass>();
    });
    engine.LoadSceneNow("Gym");
    engine.Step(kFrame);
  }

  static constexpr float kFrame = 1.0f / 60.0f;

  platform::Engine engine;
  platform::Handle<platform::GameObject> canvas;
  platform::Handle<MiniGame> game;
  platform::Handle<TutorialSwipesClass> hints;

  MiniGame& g() { return *game; }

  // A workout record of `moves` moves a row (szorzo x one muscle), its lift and game time.
  static std::shared_ptr<WorkoutObject> Workout(int szorzo, int muscles, float gameTime = 25, float animTime = 2) {
    auto w = std::make_shared<WorkoutObject>();
    w->workoutName = "TEST";
    w->szorzo = szorzo;
    for (int i = 0; i < muscles; ++i) w->workedMuscles.push_back(i);
    w->gameTime = gameTime;
    w->animTime = animTime;
    return w;
  }
  void Start(std::shared_ptr<WorkoutObject> w, int weight = 0, std::vector<NutritionWorkoutSeletor> slots = {}) {
    g().workoutObject = std::move(w);
    if (slots.empty()) slots.resize(3);
    g().StartTraining(1, 0, weight, std::move(slots));
  }

  // Runs frames until `done` holds (false when `seconds` pass first).
  bool AdvanceUntil(const std::function<bool()>& done, double seconds = 60) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      engine.Step(kFrame);
    }
    return done();
  }
  // Until the present row takes moves (its countdown has started).
  bool UntilRowTakesMoves(double seconds = 60) {
    return AdvanceUntil([this] { return g().repTimerIsRun; }, seconds);
  }

  // The gesture of move `index` (0 to 7) on its half, as a player makes it. A tap lasts three
  // frames, a swipe 0.1 s.
  void DoMove(int index) {
    using platform::ScreenSide;
    using platform::SwipeDirection;
    ScreenSide side = index < 4 ? ScreenSide::Left : ScreenSide::Right;
    switch (index % 4) {
      case 0: platform::SimulateTap(engine, side); break;
      case 1: platform::SimulateSwipe(engine, side, SwipeDirection::Up); break;
      case 2: platform::SimulateSwipe(engine, side, SwipeDirection::Down); break;
      case 3: platform::SimulateSwipe(engine, side, index < 4 ? SwipeDirection::Right : SwipeDirection::Left); break;
    }
  }
  static double MoveSeconds(int index) { return index % 4 == 0 ? 3.0 / 60.0 : 0.1; }
  // The move the row expects next.
  int Expected() { return g().Row.ExpectedMove(); }
  // Every move of the present row, one after the other.
  void PlayRow() {
    while (g().repTimerIsRun && Expected() >= 0) DoMove(Expected());
  }
  // The tiles of the present row as plain tiles (no bonus), keeping their moves.
  void ClearBonuses() {
    for (int k = 0; k < g().Row.Count(); ++k) SetTile(k, 0, 1);
  }
  // Tile k of the present row carries this bonus (as the row's draw could have made it).
  void SetTile(int k, int addTime, int multiplier) {
    MoveRow& row = g().Row;
    const Move& m = row.vocabulary[static_cast<size_t>(row.expected[static_cast<size_t>(k)])];
    row.Tile(k)->SetMove(row.DefaultBackgroundSprite, m.moveSideSprite, m.moveSprite, addTime, multiplier);
    row.SetActive(k, k == row.active);
  }
};

}  // namespace torvaline
