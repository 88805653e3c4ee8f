// A workout in the hub as a player walks it: the selector, START and its energy check, the start
// transition's 1 s and 3 s marks, rows played with gestures, the end transition to the results,
// the start animation, the weights on the player's hands, and an inside-gym workout to the end.
#include <algorithm>

#include "app/PlayerText.h"
#include "app/RunningPlay.h"
#include "appearance/AVMountObject.h"
#include "appearance/Weight.h"
#include "hub/AtmenetPanel.h"
#include "platform/core/Json.h"
#include "platform/media/Animator.h"
#include "platform/media/Audio.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransitionPanel.h"
#include "training/MiniGame.h"
#include "training/MiniGameStartAnim.h"
#include "training/TutorialSwipesClass.h"
#include "training/WorkoutFixture.h"
#include "training/WorkoutSelector.h"

using platform::GameObject;
using platform::GestureManager;
namespace Log = platform::Log;

namespace torvaline {

namespace {

using WorkoutWalk = WorkoutFixture;

TEST_F(WorkoutWalk, FromTheMainScreenThroughTheTransitionsToTheResultsWithTheEnergyNotStored) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  OpenSelectorOn("SIT UPS");
  EXPECT_TRUE(Shows("-5"));
  EXPECT_TRUE(Shows("+6")) << "2 moves x 3 XP";
  EXPECT_FALSE(app::RunningPlay(engine())) << "the terminal's q quits at once at the selector";
  Tap("START", 0);
  EXPECT_EQ(save().saveData.Energy, 95);
  EXPECT_TRUE(Panel()->ActiveSelf());
  EXPECT_FALSE(CanTap("BACK")) << "the panel covers the HUD";
  engine().Advance(0.95);
  ASSERT_TRUE(Selector()) << "the switch comes at 1 s";
  EXPECT_FALSE(hub().MiniGameObject->ActiveSelf());
  EXPECT_FALSE(GesturesOn());
  engine().Advance(0.1);
  EXPECT_FALSE(Selector());
  EXPECT_TRUE(hub().MiniGameObject->ActiveSelf());
  EXPECT_EQ(Game().workoutObject->workoutName, "SIT UPS");
  EXPECT_TRUE(GesturesOn());
  EXPECT_TRUE(hub().TutorialSwipes);
  EXPECT_FALSE(hub().HUD->ActiveSelf());
  engine().Advance(1.85);
  EXPECT_TRUE(Panel()->ActiveSelf());
  engine().Advance(0.1);
  EXPECT_FALSE(Panel()->ActiveSelf()) << "hidden at 3 s";

  // A row as the terminal player sees it, played on the screen halves.
  ASSERT_TRUE(AdvanceUntil([&] { return Game().repTimerIsRun; }, 2));
  const std::string terminal = Terminal();
  const std::string first = MoveVocabulary::Names()[static_cast<size_t>(Game().Row.ExpectedMove())];
  EXPECT_NE(terminal.find("<" + app::PlayerText::Words(first) + ">"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("timer ["), std::string::npos) << terminal;
  // The time left and the XP say what they count, on the game's lines, not the title line.
  EXPECT_NE(terminal.find("XP 0   time "), std::string::npos) << terminal;
  EXPECT_EQ(terminal.substr(0, terminal.find('\n')), "Torvaline") << terminal;
  EXPECT_NE(terminal.find("<green>"), std::string::npos) << terminal;
  EXPECT_TRUE(app::RunningPlay(engine())) << "q asks first during the rows";
  while (Game().repTimerIsRun) DoMove(Game().Row.ExpectedMove());
  EXPECT_EQ(Game().reps, 1);
  EXPECT_TRUE(Shows("EXCELLENT")) << Screen();
  EXPECT_NE(Terminal().find("<done>"), std::string::npos) << "done tiles glow";

  // The game time runs out: the end transition switches to the results' place at 1 s.
  ASSERT_TRUE(AdvanceUntil([&] { return Panel()->ActiveSelf(); }, 30));
  EXPECT_TRUE(GesturesOn());
  engine().Advance(1.02);
  EXPECT_FALSE(GesturesOn());
  EXPECT_FALSE(hub().TutorialSwipes);
  EXPECT_FALSE(hub().MiniGameObject->ActiveSelf());
  EXPECT_FALSE(hub().ShotVcamEdzesSelector->ActiveSelf());
  EXPECT_EQ(save().avatar->GetComponent<platform::Animator>()->GetInteger("AnimNum"), 0);
  EXPECT_TRUE(ResultsShown()) << "the results open behind the panel";
  EXPECT_FALSE(hub().HUD->ActiveSelf());
  engine().Advance(2.1);
  EXPECT_FALSE(Panel()->ActiveSelf());
  EXPECT_EQ(save().saveData.Energy, 95);
  EXPECT_EQ(StoredEnergy(), 100) << "stored only when results are accepted";
  EXPECT_TRUE(app::RunningPlay(engine())) << "q asks first while the results are unpaid";
  ASSERT_TRUE(AdvanceUntil([&] { return CanTap("OK"); }, 20)) << Screen();
  Tap("OK", 0.1);
  EXPECT_FALSE(app::RunningPlay(engine())) << "paid: quitting loses nothing";
}

TEST_F(WorkoutWalk, TooLittleEnergyIsRefusedAndLeavesTheSelectorUsable) {
  // Sit ups cost 5, so 4 energy is one short.
  StoreRecord(0, 250, 3, 4);
  EnterHub();
  OpenSelectorOn("SIT UPS");
  Tap("START");
  EXPECT_TRUE(Shows("NOT ENOUGH ENERGY")) << Screen();
  Tap("OK");
  EXPECT_EQ(save().saveData.Energy, 4);
  // No panel means that the refusal came before the transition began, which is why the selector
  // can still be used.
  EXPECT_FALSE(Panel()->ActiveSelf());
  ASSERT_TRUE(CanTap("START"));
  save().saveData.Energy = 5;  // exactly the cost is enough
  Tap("START", 1.1);
  EXPECT_EQ(save().saveData.Energy, 0);
  EXPECT_TRUE(hub().MiniGameObject->ActiveSelf());
}

TEST_F(WorkoutWalk, TheSelectorTakesNoInputAfterAPayingStart) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  OpenSelectorOn("SIT UPS");
  WorkoutSelector* selector = Selector();
  Tap("START", 0);
  selector->StartMiniGame();  // a second press cannot come through the screen; none through code either
  selector->Next();
  // One charge of 5 leaves 95; a second start would have left 90.
  EXPECT_EQ(save().saveData.Energy, 95);
  EXPECT_EQ(selector->Workout()->workoutName, "SIT UPS");
}

TEST_F(WorkoutWalk, LeavingBeforeTheSwitchStartsNoWorkoutAndGivesTheEnergyBack) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  OpenSelectorOn("PUSH UPS");
  // The push ups cost 15, and 0.3 s is well before the switch. The 0.8 s after leaving brings the
  // total to 1.1 s, so the switch's moment passes with the selector already gone.
  Tap("START", 0.3);
  EXPECT_EQ(save().saveData.Energy, 85);
  hub().SetMenu("Main");  // the HUD's back, as if it could be reached through the panel
  engine().Advance(0.8);
  EXPECT_FALSE(hub().MiniGameObject->ActiveSelf());
  EXPECT_EQ(save().saveData.Energy, 100);
  // The message must appear exactly once, so the cancelled start is handled, and its energy
  // returned, a single time.
  EXPECT_EQ(Log::CountCaptured("closed before the switch"), 1);
  engine().Advance(2.0);
  EXPECT_FALSE(Panel()->ActiveSelf()) << "the panel still goes at 3 s";
  EXPECT_TRUE(MainScreenOpen());
}

TEST_F(WorkoutWalk, ReachedLevelsAreUnlockedAndStoredAndALockedDifficultyHidesStart) {
  StoreRecord(XpForLevel(12), 250, 3, 100);
  EnterHub();
  OpenSelector();
  WorkoutSelector* selector = Selector();
  ASSERT_TRUE(selector);
  // Sit ups open their difficulties at levels 1, 6, 11, ...: at level 12, NORMAL (2) is the highest.
  WorkoutInventoryObject stored;
  // Read from the preferences right after opening, with no other action, which shows that opening
  // the selector itself stores the unlocks.
  ASSERT_TRUE(platform::FromJsonText(prefs().GetString("StreetWorkoutInventory"), stored));
  ASSERT_FALSE(stored.Container.empty());
  EXPECT_EQ(stored.Container[0].activeLevel, 2);
  EXPECT_TRUE(stored.Container[0].owned);
  EXPECT_TRUE(Shows("NORMAL")) << "the highest unlocked first";
  Tap("HARDER", 0.1);
  EXPECT_TRUE(Shows("HARD"));
  EXPECT_TRUE(Shows("LEVEL 16"));
  EXPECT_FALSE(CanTap("START"));
  // From HARD at index 3, four steps lead through 4, 5 and 6 and back to 0, so the cycle has seven
  // difficulties.
  Tap("HARDER", 0.1);
  Tap("HARDER", 0.1);
  Tap("HARDER", 0.1);
  Tap("HARDER", 0.1);
  EXPECT_TRUE(Shows("EASY")) << "the difficulties wrap";
  EXPECT_TRUE(CanTap("START"));
  // The selector is on workout 0, so one step back must lead to the last workout. Its difficulty
  // is chosen afresh: at level 12 only EASY is open there.
  Tap("PREV", 0.1);
  EXPECT_EQ(selector->Workout()->workoutName, "HEADSTAND PUSH UPS") << "the workouts wrap";
  EXPECT_TRUE(Shows("EASY"));
  EXPECT_TRUE(CanTap("START"));
}

TEST_F(WorkoutWalk, AWorkoutWithAStartAnimationAndAKettlebell) {
  StoreRecord(XpForLevel(4), 250, 3, 100);
  EnterHub();
  OpenSelectorOn("KETTLEBELL SWINGS");
  // At 1.05 s the switch has just happened, so the weights are mounted and the start animation's
  // camera is on.
  Tap("START", 1.05);
  AVMountObject* mounts = hub().PlayerDCA->GetComponent<AVMountObject>();
  GameObject* kettlebell = mounts->MountedCopy(3);
  ASSERT_TRUE(kettlebell) << "the workout's mount entry 3";
  EXPECT_TRUE(kettlebell->ActiveSelf());
  // At level 4 the selector starts on EASY, index 0, so the first part of the weight is the one
  // shown.
  EXPECT_TRUE(kettlebell->GetComponent<Weight>()->Weights[0].WeightObject->ActiveSelf());
  MiniGameStartAnim& start = *Game().miniGameStartAnimObject;
  GameObject* headCamera = start.HeadCamera.get();
  ASSERT_TRUE(headCamera);
  EXPECT_TRUE(headCamera->ActiveSelf());
  platform::Animator* animator = save().avatar->GetComponent<platform::Animator>();
  ASSERT_TRUE(AdvanceUntil([&] { return animator->IsInState("StartAnim"); }, 0.2));
  EXPECT_FALSE(Game().MovesPanel->ActiveSelf());
  // The log is emptied before the fade so that the count of DARKOUT below covers this fade alone.
  Log::ClearCaptured();
  // The flag turns false when the dark background is made, which gives the two waits below a fixed
  // starting point: the row is ready behind the black after 0.32 s, and the fade is over by 0.67
  // s.
  ASSERT_TRUE(AdvanceUntil([&] { return !start.darkBackgroundCreate; }, 4));
  EXPECT_TRUE(hub().ImageMenuDarkBackground) << "the fade to black";
  engine().Advance(0.32);
  EXPECT_TRUE(Game().MovesPanel->ActiveSelf()) << "the first row behind the black";
  EXPECT_FALSE(headCamera->ActiveSelf());
  engine().Advance(0.35);
  EXPECT_FALSE(hub().ImageMenuDarkBackground) << "faded back and gone";
  auto lines = Log::Captured();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "DARKOUT"), 1);
  ASSERT_TRUE(AdvanceUntil([&] { return Game().repTimerIsRun; }, 2));
  EXPECT_FALSE(start.isStartAnim);
  EXPECT_EQ(animator->GetCurrentStateName(), "KettlebellSwings");
  ASSERT_TRUE(AdvanceUntil([&] { return !hub().MiniGameObject->ActiveSelf(); }, 40));
  // The mounted copy is hidden and not destroyed, so the pointer taken at the start can still be
  // read here.
  EXPECT_FALSE(kettlebell->ActiveSelf()) << "the weights come off at the end";
}

TEST_F(WorkoutWalk, TheSupplementPickerOpensOverTheSelectorWithoutAFade) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  hub().NutritionSelectorPrefab = StandInScreen("PICKER");
  Tap("WORKOUT");
  const std::string menu = hub().menuName;
  // With the play log emptied, the last clip can only come from the call below.
  platform::AudioSource::ClearPlayLog();
  hub().ShowNutritionSelectorMenu(1);
  EXPECT_EQ(platform::AudioSource::LastPlayedClip(), "HeadClick");
  // An unchanged menu name, with the selector still alive, shows that the picker is an extra layer
  // and not a menu switch.
  EXPECT_EQ(hub().menuName, menu);
  EXPECT_TRUE(hub().menuNutritionSelector);
  EXPECT_TRUE(Selector());
  EXPECT_FALSE(hub().ImageMenuDarkBackground);
  hub().SetMenu("Main");
  engine().Advance(0.5);
  EXPECT_FALSE(hub().menuNutritionSelector) << "the next switch takes it away";
}

TEST_F(WorkoutWalk, AnInsideGymWorkoutFromTheSelectorToTheStoredMuscleXp) {
  StoreRecord(XpForLevel(12), 250, 3, 100);
  EnterHub();
  OpenSelectorAt(2);
  ASSERT_EQ(Selector()->Workout()->workoutName, "CABLE CROSSOVER");
  Tap("START", 1.1);
  PlayRows(3);
  ASSERT_TRUE(AdvanceUntil([&] { return CanTap("OK"); }, 45)) << Screen();
  const int xp = Results().allXp;
  EXPECT_GT(xp, 0);
  Tap("OK", 0);
  // The 100 energy less 2 x 15 leaves 70. The tap was made with no time passing, so accepting the
  // results stores them at once.
  EXPECT_EQ(StoredEnergy(), 70) << "two muscles at 15 each";
  ASSERT_TRUE(AdvanceUntil([&] { return MainScreenOpen(); }, 30));
  SaveData stored = Stored();
  // The XP is split evenly between the two worked muscles in whole numbers, so an odd total loses
  // one point: 25 would give 12 to each.
  for (int m : {3, 4}) EXPECT_EQ(stored.Muscles[static_cast<size_t>(m)].xp, XpForLevel(12) + xp / 2) << m;
  // Muscle 0 isn't worked by this exercise and must keep its XP.
  EXPECT_EQ(stored.Muscles[0].xp, XpForLevel(12));
  EXPECT_FALSE(hub().ShotVcamEdzesSelectorInside->ActiveSelf());
}

}  // namespace

}  // namespace torvaline
