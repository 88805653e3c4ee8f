// The athlete's figure during a workout: the trainer shows the lift at the selector, the player
// lifts through the reps, and stands again at the results.
#include "platform/avatar/Avatar.h"
#include "platform/avatar/FigureScene.h"
#include "platform/scene/GameObject.h"
#include "training/WorkoutFixture.h"

namespace torvaline {

namespace {

using WorkoutFigure = WorkoutFixture;

// The stance of the named avatar among the figures on screen; nothing when it is not shown.
std::optional<platform::FigureStance> StanceOf(platform::Engine& engine, const std::string& name) {
  for (const platform::ShownFigure& f : platform::FiguresOnScreen(engine))
    if (f.avatar && f.avatar->gameObject().name == name) return f.stance;
  return std::nullopt;
}

}  // namespace

TEST_F(WorkoutFigure, ThePlayerIsDrawnMidLiftThroughTheRepsAndStandingAtTheResults) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  EXPECT_EQ(StanceOf(engine(), "PlayerDCA"), platform::FigureStance::Standing);
  OpenSelectorOn("SIT UPS");
  EXPECT_EQ(StanceOf(engine(), "DCA"), platform::FigureStance::Lift) << "the trainer shows the workout";
  Tap("START", 4);
  ASSERT_TRUE(hub().MiniGameObject->ActiveSelf());
  EXPECT_EQ(StanceOf(engine(), "PlayerDCA"), platform::FigureStance::Lift);
  PlayRows(2);
  ASSERT_TRUE(AdvanceUntil([&] { return ResultsShown(); }, 30));
  engine().Advance(2);
  EXPECT_NE(StanceOf(engine(), "PlayerDCA"), platform::FigureStance::Lift);
}

}  // namespace torvaline
