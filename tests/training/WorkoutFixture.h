#pragma once
// The hub entered from a stored record, with the workout's screens at hand: the selector opened
// through its trainer's talk, the rows played with gestures, the results and the muscle panels.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TerminalLayout.h"
#include "hub/AtmenetPanel.h"
#include "hub/HubFixture.h"
#include "platform/core/Json.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/TransitionPanel.h"
#include "training/EdzesEndScreen.h"
#include "training/EdzesEndStatistics.h"
#include "training/MiniGame.h"
#include "training/MuscleDatas.h"
#include "training/WorkoutSelector.h"

namespace torvaline {

class WorkoutFixture : public HubFixture {
 protected:
  WorkoutSelector* Selector() {
    platform::GameObject* g = hub().menuWorkoutSelector.get();
    return g ? g->GetComponent<WorkoutSelector>() : nullptr;
  }
  MiniGame& Game() { return *hub().MiniGameObject->GetComponent<MiniGame>(); }
  EdzesEndStatistics& Results() { return *Game().EdzesEndStatisticsObject; }
  bool ResultsShown() { return Results().PanelObject->ActiveSelf(); }
  MuscleDatas* MusclePanel() { return Results().edzesEndScreen->MuscleDataObject.get(); }
  platform::GameObject* Panel() {
    return hub().AtmenetManager->GetComponent<platform::TransitionPanel>()->PanelObject(AtmenetPanel::kWorkoutPanel);
  }
  bool GesturesOn() { return hub().MainCanvas->GetComponent<platform::GestureManager>()->Reporting(); }
  SaveData Stored() {
    SaveData d;
    platform::FromJsonText(prefs().GetString("GameData"), d);
    return d;
  }
  int StoredEnergy() { return Stored().Energy; }
  bool ViewShown() { return Selector() && Selector()->WorkoutSelectorObject->ActiveSelf(); }

  // The selector as a player opens it: WORKOUT, the trainer's bubbles read with NEXT until the
  // view opens, then the camera's flight to the first machine.
  void OpenSelector() {
    Tap("WORKOUT");
    for (int i = 0; i < 8 && !ViewShown(); ++i) Tap("NEXT", 0.6);
    ASSERT_TRUE(ViewShown()) << Screen();
    engine().Advance(WorkoutSelector::kCameraMoveSeconds);
  }
  void OpenSelectorOn(const std::string& workout) {
    OpenSelector();
    for (int i = 0; i < 10 && !Shows(workout); ++i) Tap("NEXT", WorkoutSelector::kCameraMoveSeconds);
    ASSERT_TRUE(Shows(workout)) << Screen();
  }
  // Opens the selector of place `where` (0 beach, 1 outside gym, 2 inside gym) straight from the hub.
  void OpenSelectorAt(int where) {
    hub().where = where;
    hub().SetMenu("WorkoutSelector");
    engine().Advance(0.5);
    for (int i = 0; i < 8 && !ViewShown(); ++i) Tap("NEXT", 0.6);
    ASSERT_TRUE(ViewShown()) << Screen();
    engine().Advance(WorkoutSelector::kCameraMoveSeconds);
  }
  // Replaces catalogue workout `index` of place `where` with an edited copy, in the catalogue and
  // in the inventory slot that holds it. The loaded catalogue is shared by every test of the run,
  // so the original comes back at the end of the test.
  void EditWorkout(int where, int index, const std::function<void(WorkoutObject&)>& edit) {
    auto& db = *hub().databaseWorkout[static_cast<size_t>(where)];
    const ItemPtr<WorkoutObject> original = db.Items[static_cast<size_t>(index)];
    restores_.push_back([&db, index, original] { db.Items[static_cast<size_t>(index)] = original; });
    auto copy = std::make_shared<WorkoutObject>(*db.Items[static_cast<size_t>(index)]);
    edit(*copy);
    auto& inv = *hub().inventoryWorkout[static_cast<size_t>(where)];
    for (auto& slot : inv.Container)
      if (slot.item.get() == db.Items[static_cast<size_t>(index)].get()) slot.item = copy;
    db.Items[static_cast<size_t>(index)] = ItemPtr<WorkoutObject>(copy);
  }
  void TearDown() override {
    for (auto& restore : restores_) restore();
    restores_.clear();
    HubFixture::TearDown();
  }
  bool AdvanceUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (done()) return true;
      engine().Step(1.0f / 60);
    }
    return done();
  }
  void DoMove(int index) {
    using platform::ScreenSide;
    using platform::SwipeDirection;
    ScreenSide side = index < 4 ? ScreenSide::Left : ScreenSide::Right;
    switch (index % 4) {
      case 0: platform::SimulateTap(engine(), side); break;
      case 1: platform::SimulateSwipe(engine(), side, SwipeDirection::Up); break;
      case 2: platform::SimulateSwipe(engine(), side, SwipeDirection::Down); break;
      default: platform::SimulateSwipe(engine(), side, index < 4 ? SwipeDirection::Right : SwipeDirection::Left); break;
    }
  }
  // Plays rows as fast as a player can until `rows` are done or the game time runs out.
  void PlayRows(int rows) {
    for (int done = 0; done < rows && hub().MiniGameObject->ActiveSelf(); ++done) {
      if (!AdvanceUntil([&] { return Game().repTimerIsRun || !hub().MiniGameObject->ActiveSelf(); }, 5)) return;
      while (Game().repTimerIsRun) DoMove(Game().Row.ExpectedMove());
    }
  }
  std::string Terminal() {
    app::TerminalView view = app::BuildTerminalView(platform::DescribeScreen(engine()));
    app::TerminalUiState ui;
    return app::LinesToText(app::ComposeTerminal(view, ui, 160, 40));
  }

 private:
  std::vector<std::function<void()>> restores_;
};

}  // namespace torvaline
