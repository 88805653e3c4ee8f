// The workout selector as a player uses it: the level unlocks it stores, the trainer's talk that
// opens it and his demonstration with the weights, the early unlock for diamonds, the energy
// check at each place, and the three supplement slots with their picker.
#include <gtest/gtest.h>

#include "appearance/AVMountObject.h"
#include "appearance/Weight.h"
#include "hub/Character.h"
#include "platform/avatar/Avatar.h"
#include "platform/media/Animator.h"
#include "platform/media/VirtualCamera.h"
#include "platform/ui/Text.h"
#include "training/NutritionSelector.h"
#include "training/WorkoutPlaces.h"
#include "training/WorkoutFixture.h"

using platform::GameObject;

namespace torvaline {

namespace {

// Adds shortcuts to the shared workout fixture. Some read the live hub and others parse the stored
// text, so a test can tell a change held in memory from one that was saved.
class SelectorTest : public WorkoutFixture {
 protected:
  Character& Trainer(int where) { return *hub().Trainers.at(static_cast<size_t>(where)); }
  // Parses what was written to the preferences, not the live inventory. Text that can't be parsed
  // fails the test with its key, yet the call still returns, so a caller checks that Container
  // isn't empty before indexing it.
  WorkoutInventoryObject StoredWorkouts(const char* key) {
    WorkoutInventoryObject stored;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString(key), stored)) << key;
    return stored;
  }
  // Pieces of each supplement in the stored inventory, by catalogue ID.
  std::vector<int> StoredPieces() {
    NutritionInventoryObject stored;
    platform::FromJsonText(prefs().GetString("NutritionInventory"), stored);
    std::vector<int> pieces(kNutritionKinds, 0);
    // A supplement with no stored slot keeps its 0, an ID outside the catalogue is skipped, and if
    // an ID were stored twice the later slot would win.
    for (const auto& slot : stored.Container)
      if (slot.ID >= 0 && slot.ID < kNutritionKinds) pieces[static_cast<size_t>(slot.ID)] = slot.activeLevel;
    return pieces;
  }
  // Moves the stock one piece at a time until each count matches, then stores it, so the test
  // begins with live and stored counts equal. The list needs an entry for each of the
  // kNutritionKinds supplements, as it is indexed without a check.
  void SetPieces(std::vector<int> pieces) {
    for (int n = 0; n < kNutritionKinds; ++n) {
      while (SupplementStock::PiecesHeld(n) < pieces[static_cast<size_t>(n)]) SupplementStock::ReturnPiece(n);
      while (SupplementStock::PiecesHeld(n) > pieces[static_cast<size_t>(n)]) SupplementStock::TakePiece(n);
    }
    SupplementStock::Store();
  }
  bool ScreenHas(const std::string& fragment) { return Screen().find(fragment) != std::string::npos; }
  const NutritionWorkoutSeletor& SlotAt(int i) { return Selector()->NutritionsInWorkoutSeletor.at(static_cast<size_t>(i)); }
  // Two taps make one choice: the slot's label opens the picker, and the row fills the slot. The
  // 0.1 s after each lets the screen follow before the next label is looked up.
  void Pick(const std::string& slotLabel, const std::string& row) {
    Tap(slotLabel, 0.1);
    Tap(row, 0.1);
  }
};

TEST_F(SelectorTest, LevelUnlocksAreStoredAndTheHighestOpenDifficultyShowsFirst) {
  StoreRecord(XpForLevel(12), 250, 3, 100);
  EnterHub();
  // The thresholds are replaced before the selector opens, because opening it is what works out
  // and stores the unlocks. Level 12 passes 1, 5 and 10, at indices 0 to 2, so the stored
  // activeLevel must be 2.
  EditWorkout(0, 0, [](WorkoutObject& w) {
    const int levels[] = {1, 5, 10, 15};
    w.NehezsegActivate.resize(4);
    for (int n = 0; n < 4; ++n) w.NehezsegActivate[static_cast<size_t>(n)].Level = levels[n];
  });
  OpenSelector();
  const WorkoutInventoryObject stored = StoredWorkouts("StreetWorkoutInventory");
  ASSERT_FALSE(stored.Container.empty());
  EXPECT_EQ(stored.Container[0].activeLevel, 2) << "levels 1, 5 and 10 are reached, 15 is not";
  EXPECT_TRUE(stored.Container[0].owned);
  EXPECT_TRUE(Shows("NORMAL")) << Screen();
  EXPECT_TRUE(CanTap("START"));
  // One step from index 2 leads to index 3, whose threshold of 15 is above level 12, so UNLOCK
  // takes the place of START.
  Tap("HARDER", 0.1);
  EXPECT_TRUE(Shows("HARD"));
  EXPECT_TRUE(Shows("LEVEL 15"));
  EXPECT_FALSE(CanTap("START"));
  EXPECT_TRUE(CanTap("UNLOCK"));
}

TEST_F(SelectorTest, TheTrainerIntroducesTheNewlyOpenedWorkoutThenGreetsAndFallsBackToTheGreeting) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  Tap("WORKOUT");
  // A workout's talk sits one above its index, since talk 0 is the greeting: workout 0 gives talk
  // 1.
  EXPECT_EQ(Selector()->talkingNum, 1) << "the first visit opens sit ups, workout 0";
  EXPECT_TRUE(ScreenHas("Welcome to the beach")) << Screen();
  EXPECT_FALSE(ViewShown()) << "the view waits for the talk";
  EXPECT_TRUE(save().avatar->hide) << "the player steps aside";
  // The limit of eight taps makes a talk that never ends fail at the assertion below instead of
  // looping forever.
  for (int i = 0; i < 8 && !ViewShown(); ++i) Tap("NEXT", 0.6);
  ASSERT_TRUE(ViewShown());
  EXPECT_TRUE(hub().HUD->ActiveSelf());
  EXPECT_TRUE(Shows("SIT UPS"));

  hub().SetMenu("Main");
  engine().Advance(0.6);
  EXPECT_FALSE(save().avatar->hide) << "leaving shows the player again";
  EXPECT_TRUE(Trainer(0).DCA->GetComponent<platform::Avatar>()->hide) << "and hides the trainer";
  Tap("WORKOUT");
  EXPECT_EQ(Selector()->talkingNum, 0) << "nothing new: the greeting";
  EXPECT_TRUE(ScreenHas("Back on the sand!")) << Screen();

  // A talk number the trainer lacks falls back to the greeting.
  hub().SetMenu("Main");
  engine().Advance(0.6);
  // Only talk 0, the greeting, is left, so the talk for newly opened dips is out of range.
  Trainer(0).Talkings.resize(1);
  // Every muscle is raised, so the whole body reaches level 3. GetFullBodyLevel is called for its
  // effect alone, its result being dropped, before the selector opens again.
  for (MuscleData& m : save().saveData.Muscles) m.xp = XpForLevel(3);
  save().GetFullBodyLevel();
  Tap("WORKOUT");
  EXPECT_EQ(Selector()->talkingNum, 0) << "dips (talk 3) were new, but the trainer has one talk";
  EXPECT_TRUE(ScreenHas("Back on the sand!")) << Screen();
}

TEST_F(SelectorTest, TheTrainerDemonstratesEachWorkoutAtItsMachineWithTheDifficultysWeights) {
  StoreRecord(XpForLevel(9), 250, 3, 100);
  EnterHub();
  OpenSelectorOn("SQUATS");
  Character& marco = Trainer(0);
  GameObject* dca = marco.DCA.get();
  // The camera swings to the next machine; a tap while it moves is not taken.
  Tap("PREV", 0);
  // No time passes between the two taps, so this one falls inside the camera move. Had it counted,
  // the selector would be one workout beyond KETTLEBELL SWINGS, the one just before SQUATS.
  Tap("PREV", 0);
  auto w = Selector()->Workout();
  ASSERT_EQ(w->workoutName, "KETTLEBELL SWINGS");
  GameObject* marker = FindWorkoutPlace(engine(), w->workoutPositionPrefab);
  ASSERT_TRUE(marker);
  // The angle is checked before the clock moves on, while the positions are checked only after
  // kCameraMoveSeconds: the turn is set at once and the travel takes time.
  EXPECT_NEAR(hub().EdzesCameraKozepObject->localRotation.EulerAngles().y, w->Camerarotation, 0.01f);
  engine().Advance(WorkoutSelector::kCameraMoveSeconds);
  EXPECT_NEAR((dca->Position() - marker->Position()).Length(), 0, 1e-4) << "the trainer stands at the machine";
  EXPECT_NEAR((hub().EdzesCameraKozepObject->Position() - marker->Position()).Length(), 0, 1e-4);
  EXPECT_EQ(dca->GetComponent<platform::Animator>()->GetInteger("AnimNum"), w->animNum);
  auto* look = hub().ShotVcamEdzesSelector->GetComponent<platform::VirtualCamera>()->lookAt.get();
  EXPECT_EQ(look, dca->GetComponent<platform::Avatar>()->FindHumanBone("Chest"));

  AVMountObject* mounts = dca->GetComponent<AVMountObject>();
  GameObject* bell = mounts->MountedCopy(w->sulyzoNumber.at(0));
  ASSERT_TRUE(bell && bell->ActiveSelf()) << "the kettlebell in his hand";
  // Gives the index of the first visible part of the mounted weight, which follows the
  // difficulty's index, or -1 when none shows. It looks the copy up again on each call, so it
  // reads the state after the latest tap.
  auto shownWeight = [&] {
    auto& parts = mounts->MountedCopy(w->sulyzoNumber.at(0))->GetComponent<Weight>()->Weights;
    for (size_t d = 0; d < parts.size(); ++d)
      if (parts[d].WeightObject->ActiveSelf()) return static_cast<int>(d);
    return -1;
  };
  EXPECT_EQ(shownWeight(), 1) << "MEDIUM, the highest open at level 9";
  Tap("HARDER", 0.1);
  EXPECT_EQ(shownWeight(), 2);
  // The pointer w still holds the kettlebell workout after the selector moves on, so the next
  // check asks about the weight that should have been put away.
  Tap("NEXT", WorkoutSelector::kCameraMoveSeconds);
  EXPECT_FALSE(mounts->MountedCopy(w->sulyzoNumber.at(0))->ActiveSelf()) << "squats take no weights";

  hub().SetMenu("Main");
  engine().Advance(0.6);
  EXPECT_TRUE(dca->GetComponent<platform::Avatar>()->hide);
}

TEST_F(SelectorTest, UnlockingEarlyBuysTheDifficultyAndEveryEasierOneOrSaysNotEnoughDiamonds) {
  StoreRecord(XpForLevel(6), 250, 2, 100);
  EnterHub();
  OpenSelectorOn("SIT UPS");
  // Level 6 opens sit ups up to index 1, and three steps from there reach index 4, VERY HARD.
  for (int i = 0; i < 3; ++i) Tap("HARDER", 0.1);
  EXPECT_TRUE(Shows("VERY HARD"));
  EXPECT_TRUE(Shows("LEVEL 22"));
  EXPECT_TRUE(Shows("15")) << "its diamond price";
  Tap("UNLOCK");
  EXPECT_TRUE(Shows("NOT ENOUGH DIAMONDS")) << Screen();
  Tap("OK");
  // A refusal must change nothing: the 2 diamonds remain, and so does the stored index 1.
  EXPECT_EQ(save().saveData.Diamond, 2);
  EXPECT_EQ(StoredWorkouts("StreetWorkoutInventory").Container.at(0).activeLevel, 1);
  EXPECT_FALSE(CanTap("START"));

  save().saveData.Diamond = 15;  // exactly the price is enough
  Tap("UNLOCK");
  EXPECT_TRUE(Shows("Want to upgrade SIT UPS ?")) << Screen();
  Tap("YES", 1.1);
  // The inventory keeps a single highest index for a workout, so storing 4 opens 0 to 3 as well.
  EXPECT_EQ(StoredWorkouts("StreetWorkoutInventory").Container.at(0).activeLevel, 4);
  EXPECT_EQ(Stored().Diamond, 0) << "saved with the purchase";
  EXPECT_TRUE(CanTap("START"));
  // HARD is index 3, above the 1 that level 6 had opened, so START can be offered here only
  // because of the purchase.
  Tap("EASIER", 0.1);
  EXPECT_TRUE(Shows("HARD"));
  EXPECT_TRUE(CanTap("START")) << "every easier difficulty came with it";
}

TEST_F(SelectorTest, TheEnergyCostIsPerWorkedMuscleAndPlaceAndExactlyEnoughStarts) {
  StoreRecord(XpForLevel(12), 250, 3, 44);
  EnterHub();
  // Three worked muscles at 15 each cost 45, one more than the 44 energy in the record, which puts
  // the refusal right at the limit. The edit comes before the selector opens and shows the cost.
  EditWorkout(2, 0, [](WorkoutObject& w) { w.workedMuscles = {3, 4, 6}; });
  OpenSelectorAt(2);
  EXPECT_TRUE(Shows("CABLE CROSSOVER")) << Screen();
  EXPECT_TRUE(Shows("-45")) << "three muscles at 15 each";
  EXPECT_TRUE(hub().ShotVcamEdzesSelectorInside->ActiveSelf()) << "an inside-gym workout has its own camera";
  Tap("START");
  EXPECT_TRUE(Shows("NOT ENOUGH ENERGY"));
  Tap("OK");
  EXPECT_EQ(save().saveData.Energy, 44);
  save().saveData.Energy = 45;
  // The wait of 1.1 s passes the switch at 1 s, after which the mini game is active.
  Tap("START", 1.1);
  EXPECT_EQ(save().saveData.Energy, 0);
  EXPECT_TRUE(hub().MiniGameObject->ActiveSelf());
}

TEST_F(SelectorTest, SlotsTakePiecesFromTheInventoryAndGiveThemBackWhenEmptiedOrLeft) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  // The list runs by catalogue ID: one CREATINE, two FATBURNER and no ENERGY.
  SetPieces({0, 1, 2, 0});
  OpenSelectorOn("SIT UPS");
  Pick("ADD", "CREATINE");
  EXPECT_TRUE(CanTap("REMOVE"));
  EXPECT_EQ(SupplementStock::PiecesHeld(kCreatine), 0);
  Tap("REMOVE", 0.1);
  EXPECT_FALSE(CanTap("REMOVE"));
  Tap("ADD", 0.1);
  auto* picker = hub().menuNutritionSelector->GetComponent<NutritionSelector>();
  EXPECT_EQ(picker->Nutritions.at(kCreatine).TextNutrtitionPieces->text, "1") << "the piece is back";
  Tap("CLOSE", 0.1);

  // No Energy held: the slot fills with a free piece, which gives nothing back.
  Pick("ADD", "ENERGY");
  EXPECT_EQ(SupplementStock::PiecesHeld(kEnergy), 0);
  // If emptying the slot returned the free piece, the count would rise from 0 to 1 and the player
  // would gain stock from nothing.
  Tap("REMOVE", 0.1);
  EXPECT_EQ(SupplementStock::PiecesHeld(kEnergy), 0);

  // Two FatBurners in two slots, then the player leaves: both come back and are stored.
  Pick("ADD", "FATBURNER");
  Pick("ADD", "FATBURNER");
  EXPECT_EQ(SupplementStock::PiecesHeld(kFatBurner), 0);
  Pick("ADD", "FATBURNER");
  EXPECT_TRUE(SlotAt(0).isNutrtionAdded && SlotAt(1).isNutrtionAdded && SlotAt(2).isNutrtionAdded)
      << "the same supplement may fill all three, the third one free";
  Tap("BACK", 0.6);
  // Three slots were filled but only two pieces had been taken, so leaving must bring the count
  // back to 2, not 3. Reading the stored inventory also proves that leaving saves it.
  EXPECT_EQ(StoredPieces(), (std::vector<int>{0, 1, 2, 0}));
}

// A plain label is the first control of that label, as the screen numbers them: ADD fills the
// slots from the first on.
TEST_F(SelectorTest, APlainAddFillsTheFirstEmptySlot) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  SetPieces({3, 3, 3, 3});
  OpenSelectorOn("SIT UPS");
  const std::vector<const char*> picks = {"PROTEIN", "CREATINE", "ENERGY"};
  for (size_t filled = 0; filled < picks.size(); ++filled) {
    Pick("ADD", picks[filled]);
    for (int slot = 0; slot < 3; ++slot)
      EXPECT_EQ(SlotAt(slot).isNutrtionAdded, slot <= static_cast<int>(filled)) << "after " << picks[filled] << ", slot " << slot;
  }
}

TEST_F(SelectorTest, OnePickerAtATimeFillingItsOwnSlotAndAStartKeepsThePiecesTaken) {
  StoreRecord(0, 250, 3, 100);
  EnterHub();
  SetPieces({1, 0, 2, 1});
  OpenSelectorOn("SIT UPS");
  WorkoutSelector* selector = Selector();
  // Calling the selector directly lets the test ask for another slot while a picker is already
  // open.
  selector->AddNutrtition(0);
  GameObject* picker = hub().menuNutritionSelector.get();
  ASSERT_TRUE(picker);
  selector->AddNutrtition(1);
  EXPECT_EQ(hub().menuNutritionSelector.get(), picker) << "no second picker";
  // The refused call must not change the remembered slot either, or the coming choice would land
  // in slot 1.
  EXPECT_EQ(selector->addNutritionPlace, 0);
  Tap("FATBURNER", 0.1);
  EXPECT_TRUE(SlotAt(0).isNutrtionAdded);
  EXPECT_FALSE(SlotAt(1).isNutrtionAdded);
  selector->AddNutrtition(2);
  ASSERT_TRUE(hub().menuNutritionSelector);
  selector->StartMiniGame();
  EXPECT_FALSE(hub().menuNutritionSelector) << "the start closes the picker";
  selector->AddNutrtition(1);
  EXPECT_FALSE(hub().menuNutritionSelector) << "nor opens one after it";
  engine().Advance(1.1);
  // One of the two FatBurners was used, leaving 1. The selector closes at the switch here too, but
  // after a start it must not hand back its pieces as it does when the player leaves.
  EXPECT_EQ(StoredPieces(), (std::vector<int>{1, 0, 1, 1})) << "the FatBurner in play stays taken";
  EXPECT_EQ(Game().nutritionsInWorkoutSeletor.at(0).nutritionNumber, kFatBurner);
}

}  // namespace

}  // namespace torvaline
