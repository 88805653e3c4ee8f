// The content check on the shipped assets, and on a small broken copy whose every fault must be
// named with its file, item and member.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/media/Animator.h"
#include "platform/core/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "progress/ContentCheck.h"

namespace torvaline {

namespace {

// Runs CheckContent, which returns one text per problem, first on the asset root in force and then
// on a fixture folder with planted faults. AssetRoot swaps the root that all asset loading shares,
// and only for the block that needs it, so the tests around it keep the shipped assets. The last
// test loads the player's animator controller and drives it through its two parameters, reading
// the state name after each change. Joined() only formats the problem list for failure messages.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "\n  " + l;
  return out;
}

// Switches the asset root for one test and always puts the old one back.
class AssetRoot {
 public:
  // The old root is read in the initialiser, before the body replaces it. The other order would
  // save the new root, and the destructor would then restore nothing.
  explicit AssetRoot(const std::filesystem::path& root) : old_(platform::Assets::Root()) { platform::Assets::SetRoot(root); }
  ~AssetRoot() { platform::Assets::SetRoot(old_); }

 private:
  // Held as a path of its own, so it keeps the previous root whatever SetRoot does to the stored
  // one.
  std::filesystem::path old_;
};

}  // namespace

TEST(ContentCheck, ShippedContentIsSound) {
  auto problems = CheckContent();
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):" << Joined(problems);
}

TEST(ContentCheck, BrokenContentIsNamedByFileItemAndMember) {
  std::vector<std::string> problems;
  {
    AssetRoot root(std::filesystem::path(TORVALINE_TEST_DIR) / "progress/fixtures/broken_content");
    problems = CheckContent();
  }
  const std::string poses = "Menu/Inventory/Items/Poses/PoseDatabase.json: ";
  const std::string comps = "Menu/Inventory/Items/Competition/CompetitionDatabase.json: ";
  const std::string beach = "Menu/Inventory/Items/Workout/StreetWorkoutDatabase.json: ";
  const std::string cloth = "Menu/Inventory/Items/Cloth/ClothDatabase.json: ";
  const std::string supps = "Menu/Inventory/Items/Supplement/DatabaseSupplement.json: ";
  const std::string hair = "Menu/Inventory/Items/Barber/HairDatabase.json: ";
  const std::string food = "Menu/Inventory/Items/Food/FoodDatabase.json: ";
  const std::string talks = "Talks/StreetWorkoutTrainer.json: ";
  const std::string media = "Menu/Inventory/Items/Competition/CompetitionMedia.json: ";
  const std::string cook = "Talks/FoodTruckCook.json: ";
  const std::vector<std::string> expected = {
      poses + "item 1: Huzasok[2]: move 8 is not one of 0 to 7",
      poses + "item 2: Huzasok: 10 moves, the moves panel has 9 tiles",
      poses + "item 0: animName: \"Pose_Missing\" is not a clip of the player's animator",
      poses + "item 3: Huzasok: the pose has no moves",
      poses + "item 3: animSpeed: is 0.0, must be above 0",
      poses + "item 4: Huzasok[1]: move -1 is not one of 0 to 7",
      poses + "item 4: animSpeed: is -1.0, must be above 0",
      comps + "item 0: Rounds[0].Poses[1]: pose 42 is not in the pose catalogue (5 poses)",
      comps + "item 1: Rounds: 4 rounds, a competition has 1 to 3",
      comps + "item 0: CountryName: is empty",
      comps + "item 1: member 'LightColor2' is missing",
      media + "pins: holds 1 map pins for 2 competitions",
      media + "competitions[1]: trophy: sprite \"GFX/Stadium/Nowhere\" has no record Sprites/GFX/Stadium/Nowhere.json",
      media + "file: mapMusic: \"SFX/Competition/MapMusic\" is no clip (SFX/Competition/MapMusic.json is missing or not JSON)",
      "Animation/CompetitionBackground.json: file: is missing",
      beach + "item 0: NehezsegActivate: 6 difficulties, a workout has 7 (EASY to MR OLYMPIA)",
      beach + "item 1: workedMuscles[1]: muscle 11 is not one of 0 to 10",
      beach + "item 1: type: is 4 (OutsideGymWorkout), this catalogue holds StreetWorkout (2)",
      beach + "item 2: szorzo: 4 x 3 muscles = 12 moves a row, the moves panel has 9 tiles",
      beach + "item 3: workoutName: \"SQUATS\" is not the PULL workout the old save layout migrates into this position",
      cloth + "item 1: recipe: recipe \"G8M_Sombrero_Recipe\" is not in the recipe library",
      cloth + "item 2: recipe: recipe \"G8M_SwimShort_Recipe\" goes to the slot \"Pant\", not \"Shoe\"",
      cloth + "Items: the trunks \"G8M_Tanga_Recipe\" of competition category 2 are not sold",
      cloth + "item 1: prise: unknown member",
      supps + "item 0: supplementName: is \"Creatine\", nutrition index 0 is Protein",
      hair + "item 0: RecipeName: recipe \"G8M_Hair_Jake_Recipe\" goes to the slot \"Hair\", not \"Face\"",
      food + "item 0: type: is 3 (Hair), this catalogue holds Food (0)",
      food + "item 0: FoodImagePrefab: sprite \"GFX/Food/Nowhere\" has no record Sprites/GFX/Food/Nowhere.json",
      talks + "Talkings[1]: duma[1].EventsEnd: a bubble step after the first never fires its events",
      talks + "Talkings[1]: duma: no step fires an event, so the talk would end with the HUD hidden and no screen open",
      talks + "Talkings[2]: duma[0].text: is empty, the step shows it in a bubble",
      talks + "Talkings[2]: duma[0].AnimNumber: 999 leads to no state of the animator",
      talks + "Talkings[2]: duma[1].EventsEnd[0]: \"ShowSelector\" is no talk operation",
      talks + "Talkings[2]: duma[2]: comes after the step that ends the talk and is never shown",
      talks + "Talkings[3]: duma[0].EventsEnd[0]: opens \"ShowPosing\", not \"ShowStreetWorkoutSelector\"",
      talks + "PoseTalking: duma[1].EventsEnd[0]: opens \"ShowStreetWorkoutSelector\", not \"ShowPosing\"",
      talks + "file: PoseTalking.duma[0].colour: unknown member",
      talks + "Talkings: 4 talks, the place has 5 workouts: talk 0 greets and talk i + 1 introduces workout i",
      cook + "Talkings[1]: duma[1].EventsEnd[0]: opens \"ShowStreetWorkoutSelector\", not \"ShowEatMenu\"",
      cook + "Talkings: 2 talks, the catalogue has 1 foods: talk i introduces item i",
      "Animation/StageController.json: transitions: \"AnimNum\" 3 leads to no state",
      "Animation/StageController.json: states[3]: clip: \"Pose_Missing\" is not a clip of the controller",
  };
  for (const auto& e : expected) EXPECT_THAT(problems, ::testing::Contains(e)) << "found:" << Joined(problems);
  // Faults that were not planted stay silent: the valid first pose raises nothing but its clip.
  for (const auto& p : problems) EXPECT_THAT(p, ::testing::Not(::testing::HasSubstr("PoseDatabase.json: item 0: Huzasok")));
  for (const auto& p : problems) EXPECT_THAT(p, ::testing::Not(::testing::HasSubstr("Talkings[0]"))) << "a sound talk";
  // Its second competition needs 2 stars after the first's 5: the map opens each by its own number.
  for (const auto& p : problems) EXPECT_THAT(p, ::testing::Not(::testing::HasSubstr("csillagNeeded")));
}

// The shipped animator as the workouts, the trainers and the poses drive it.
TEST(ContentCheck, ThePlayersAnimatorFollowsWorkoutsAndPoses) {
  platform::Engine engine;
  // Messages captured by earlier tests would otherwise count towards the error check below, which
  // is meant for this controller's loading and first step.
  platform::Log::ClearCaptured();
  auto* anim = engine.CreateObject("Player")->AddComponent<platform::Animator>();
  anim->LoadController("Animation/PlayerController");
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  EXPECT_EQ(platform::Log::CountCaptured("error"), 0);

  // The rows run on one animator, so each starts in the state the row before it left. Row two
  // reaches the swings only because row one stopped in StartAnim, and row three shows that
  // clearing the skip flag does not send the animator back. Later rows go from push-ups straight
  // into a start animation, and from there back to Idle. Reordering rows changes what they test.
  struct Step {
    int animNum;
    bool skip;
    const char* state;
  };
  // Kettlebell swings (5) have a start animation, push-ups (2) none; 101 is the first pose.
  for (Step s : {Step{5, false, "StartAnim"}, {5, true, "KettlebellSwings"}, {5, false, "KettlebellSwings"},
                 {0, false, "Idle"}, {2, false, "PushUps"}, {5, false, "StartAnim"}, {0, false, "Idle"},
                 {101, false, "FrontDoubleBiceps"}, {701, false, "Place1st"}, {10, false, "Barber"}}) {
    // Both parameters are set before time advances, so the animator sees the number and the skip
    // flag of a row together.
    anim->SetInteger("AnimNum", s.animNum);
    anim->SetBool("StartAnimSkip", s.skip);
    // Long enough for the change of state to finish, yet short enough that a start animation is
    // still playing when its name is read.
    engine.Advance(0.1);
    EXPECT_EQ(anim->GetCurrentStateName(), s.state) << "AnimNum " << s.animNum << (s.skip ? " skipped" : "");
  }
  // A start animation that nobody skips ends in its workout's lift.
  anim->SetInteger("AnimNum", 0);
  // The table ended in Barber with the skip flag false. Going through 0 brings the animator back
  // towards Idle, and the flag stays false for the bench press.
  engine.Advance(0.1);
  anim->SetInteger("AnimNum", 21);  // bench press
  engine.Advance(0.1);
  EXPECT_EQ(anim->GetCurrentStateName(), "StartAnim");
  // With the 0.1 already spent, the start animation has had 4.6 seconds and must have given way to
  // the lift without any parameter changing.
  engine.Advance(4.5);
  EXPECT_EQ(anim->GetCurrentStateName(), "BenchPress");
}

}  // namespace torvaline
