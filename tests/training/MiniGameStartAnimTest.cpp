// The workout start animation: the watch on the avatar's "StartAnim" state, the fade at 0.9, and
// a first row that always comes, whatever the animator does.
#include "MiniGameFixture.h"
#include "platform/core/AssetLoad.h"
#include "platform/media/Animator.h"
#include "platform/media/AnimatorController.h"
#include "training/MiniGameStartAnim.h"

using platform::Animator;
using platform::AnimatorController;
using platform::GameObject;

namespace torvaline {

namespace {

struct StartAnimScene : MiniGameScene {
  Animator* animator = nullptr;
  GameObject* headCamera = nullptr;
  MiniGameStartAnim& start() { return *g().miniGameStartAnimObject; }

  StartAnimScene() {
    GameObject* avatar = engine.CreateObject("Avatar");
    animator = avatar->AddComponent<Animator>();
    animator->SetController(platform::Assets::Load<AnimatorController>("Animation/PlayerController"));
    headCamera = engine.CreateObject("HeadCamera");
    headCamera->SetActive(false);
    start().anim = animator;
    start().HeadCamera = headCamera;
    engine.Step(kFrame);
  }
  // A workout whose animation number leads the avatar into "StartAnim" (the kettlebell's 5), as
  // the mini-game's start sets it on the player.
  void StartWithStartAnimation(int animNum = 5) {
    auto w = Workout(2, 1);
    w->HaveStartAnimation = true;
    animator->SetInteger("AnimNum", animNum);
    animator->SetBool("StartAnimSkip", false);
    Start(w);
  }
  bool RowDrawn() { return g().MovesPanel->ActiveSelf(); }
};

TEST(MiniGameStartAnim, TheFadeBeginsAt09AndTheFirstRowComesBehindIt) {
  StartAnimScene s;
  s.StartWithStartAnimation();
  EXPECT_TRUE(s.headCamera->ActiveSelf());
  EXPECT_FALSE(s.RowDrawn());
  ASSERT_TRUE(s.AdvanceUntil([&] { return s.animator->IsInState("StartAnim"); }, 0.2));
  // The state lasts 4 s: 0.9 of it is 3.6 s.
  s.engine.Advance(3.5);
  EXPECT_TRUE(s.start().darkBackgroundCreate);
  ASSERT_TRUE(s.AdvanceUntil([&] { return !s.start().darkBackgroundCreate; }, 0.2));
  EXPECT_GE(s.animator->GetCurrentStateNormalizedTime(), MiniGameStartAnim::kFadeAt);
  EXPECT_FALSE(s.RowDrawn()) << "the row waits for the black";
  s.engine.Advance(MiniGameStartAnim::kFadeSeconds + 0.02);
  EXPECT_TRUE(s.RowDrawn());
  EXPECT_FALSE(s.headCamera->ActiveSelf());
  ASSERT_TRUE(s.UntilRowTakesMoves(2));
  EXPECT_FALSE(s.start().isStartAnim) << "the watch ends once the state is left";
}

TEST(MiniGameStartAnim, ExactlyNinetyPercentStartsTheFadeAndOnlyOnce) {
  StartAnimScene s;
  s.StartWithStartAnimation();
  s.engine.RunFrames(3);
  platform::Log::ClearCaptured();
  s.animator->Play("StartAnim", 0.8999f);
  s.start().Update();
  EXPECT_TRUE(s.start().darkBackgroundCreate);
  s.animator->Play("StartAnim", 0.9f);
  s.start().Update();
  EXPECT_FALSE(s.start().darkBackgroundCreate);
  s.animator->Play("StartAnim", 0.95f);
  s.start().Update();  // still watching, past 0.9: no second fade
  EXPECT_TRUE(s.start().isStartAnim);
  s.engine.Advance(1.0);
  EXPECT_TRUE(s.RowDrawn());
  EXPECT_EQ(platform::Log::CountCaptured("MiniGameStartAnim: the first row"), 1);
}

TEST(MiniGameStartAnim, AStateNeverEnteredOrLeftEarlyStillLeadsToTheFirstRow) {
  {
    StartAnimScene s;
    s.StartWithStartAnimation(1);  // a workout state, not the start animation
    s.engine.RunFrames(MiniGameStartAnim::kEnterGraceFrames + 1);
    EXPECT_FALSE(s.start().isStartAnim);
    EXPECT_FALSE(s.headCamera->ActiveSelf());
    EXPECT_TRUE(s.RowDrawn());
    EXPECT_TRUE(s.UntilRowTakesMoves(2));
  }
  {
    StartAnimScene s;
    s.StartWithStartAnimation();
    s.engine.Advance(1.0);
    ASSERT_TRUE(s.animator->IsInState("StartAnim"));
    s.animator->SetInteger("AnimNum", 1);  // something else takes the avatar out of it
    s.animator->Play("SitUps");
    s.engine.RunFrames(2);
    EXPECT_FALSE(s.start().isStartAnim);
    EXPECT_FALSE(s.headCamera->ActiveSelf());
    EXPECT_TRUE(s.RowDrawn());
    EXPECT_TRUE(s.UntilRowTakesMoves(2));
  }
}

}  // namespace

}  // namespace torvaline
