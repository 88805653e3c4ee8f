// The animator over a simulated clock, with the controller assets in fixtures/Animators.
#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/media/Animator.h"
#include "platform/core/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

using platform::Animator;
using platform::Engine;
using platform::GameObject;
namespace Log = platform::Log;

namespace {

constexpr float kTol = 0.02f;  // about one frame of a 1-2 s clip

struct AnimatorScene : ::testing::Test {
  MediaFixtureAssets assets;
  Engine engine;
  Animator* anim = nullptr;

  void SetUp() override {
    GameObject* avatar = engine.CreateObject("Player");
    anim = avatar->AddComponent<Animator>();
    anim->LoadController("Animators/Athlete");
  }
};

TEST_F(AnimatorScene, TheDefaultStateRunsOnTheClock) {
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateLength(), 2);
  engine.Advance(1);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.5f, kTol);
  engine.Advance(1.5);  // a looping state counts on past 1
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 1.25f, kTol);
  anim->speed = 2;
  engine.Advance(0.5);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 1.75f, kTol);
  EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorScene, AnIntegerConditionSwitchesOnTheNextUpdate) {
  engine.Advance(0.5);
  anim->SetInteger("AnimNum", 3);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");  // parameters act on the next update
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Curl");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0);
  engine.Advance(0.75);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.5f, kTol);
  // The state's speed parameter multiplies its speed.
  anim->SetFloat("Speed", 0.5f);
  engine.Advance(1.5);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 1.0f, kTol);
  // An any-state transition does not restart the state it leads to.
  EXPECT_EQ(anim->GetInteger("AnimNum"), 3);
  anim->SetInteger("AnimNum", 0);
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorScene, ATriggerIsConsumedByTheTransitionThatUsesItAndExitTimeReturns) {
  anim->SetTrigger("Flex");
  EXPECT_TRUE(anim->GetBool("Flex"));
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Flex");
  EXPECT_FALSE(anim->GetBool("Flex"));

  // No transition out of Flex tests the trigger: set now, it waits for the way back to Idle.
  anim->SetTrigger("Flex");
  // The last clip named "Flex" gives the state its length.
  EXPECT_FLOAT_EQ(anim->GetCurrentStateLength(), 1.25f);
  engine.Advance(1.2);
  EXPECT_EQ(anim->GetCurrentStateName(), "Flex");
  EXPECT_TRUE(anim->GetBool("Flex"));
  while (anim->IsInState("Flex")) engine.Step(1.0f / 60);
  // Exit time 1 reached (1.25 s after entering): back to Idle, whose transition takes the trigger.
  EXPECT_NEAR(engine.time().time, 1.0 / 60 + 1.25, 1.0 / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Flex");
  EXPECT_FALSE(anim->GetBool("Flex"));
  anim->SetTrigger("Flex");
  anim->ResetTrigger("Flex");
  EXPECT_FALSE(anim->GetBool("Flex"));
}

TEST_F(AnimatorScene, TheStartAnimationIsWatchedAndLeft) {
  // The workout's start animation: entered while the skip flag is off, left when it is set.
  anim->SetBool("StartAnimSkip", false);
  anim->SetInteger("AnimNum", 5);
  engine.Step(1.0f / 60);
  ASSERT_TRUE(anim->IsInState("StartAnim"));
  float seen = 0;
  while (anim->IsInState("StartAnim") && anim->GetCurrentStateNormalizedTime() < 0.9f) {
    engine.Step(1.0f / 60);
    seen = anim->GetCurrentStateNormalizedTime();
  }
  EXPECT_NEAR(engine.time().time, 0.9 * 4, 0.05);
  EXPECT_GE(seen, 0.9f);
  anim->SetBool("StartAnimSkip", true);
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Lift");
  // The lift's time is driven by its parameter, not by the clock.
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0.5f);
  anim->SetFloat("NormalizedTime", 0.8f);
  engine.Advance(1);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0.8f);
}

TEST_F(AnimatorScene, PlayJumpsToAStateAndSwitchingOnRestartsTheDefault) {
  anim->SetInteger("AnimNum", 3);  // keeps Curl from falling back to Idle
  anim->Play("Curl", 0.25f);
  EXPECT_EQ(anim->GetCurrentStateName(), "Curl");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0.25f);
  engine.Advance(0.75);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.75f, kTol);
  anim->SetInteger("AnimNum", 2);
  anim->Play("Empty");  // no clip: runs as a 1 s clip
  engine.Advance(0.5);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.5f, kTol);

  anim->Play("Nowhere");
  EXPECT_EQ(anim->GetCurrentStateName(), "Empty");
  EXPECT_EQ(Log::CountCaptured("Play of unknown state 'Nowhere'"), 1);

  anim->SetInteger("AnimNum", 7);
  anim->gameObject().SetActive(false);
  engine.Advance(5);
  anim->gameObject().SetActive(true);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0);
  EXPECT_EQ(anim->GetInteger("AnimNum"), 7);
  engine.Advance(0.5);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.25f, kTol);
}

TEST_F(AnimatorScene, UnknownParametersAreLoggedOnceAndIgnored) {
  for (int i = 0; i < 3; ++i) anim->SetInteger("Nope", 4);
  EXPECT_EQ(anim->GetInteger("Nope"), 0);
  EXPECT_EQ(Log::CountCaptured("no parameter 'Nope'"), 1);
  anim->SetFloat("AnimNum", 3);  // the wrong type
  anim->SetFloat("AnimNum", 3);
  EXPECT_EQ(anim->GetInteger("AnimNum"), 0);
  EXPECT_EQ(Log::CountCaptured("no parameter of that type named 'AnimNum'"), 1);
  EXPECT_TRUE(anim->HasParameter("PoseSpeed") == false && anim->HasParameter("Speed"));
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorScene, ClipsAreListedInTheControllersOrder) {
  std::vector<std::pair<std::string, float>> clips;
  for (const auto& c : anim->Clips()) clips.emplace_back(c.name, c.length);
  EXPECT_EQ(clips, (std::vector<std::pair<std::string, float>>{
                       {"Idle", 2}, {"Curl", 1.5f}, {"Flex", 1}, {"StartAnim", 4}, {"Lift", 3}, {"Flex", 1.25f}}));
}

TEST_F(AnimatorScene, ABrokenControllerKeepsWhatMakesSense) {
  anim->LoadController("Animators/Broken");
  for (const char* line : {"default state 'Nowhere' does not exist", "parameter 'Odd' of type 'Colour'",
                           "no clip named 'Missing'", "transition 'Idle' -> 'Dance': no such state",
                           "condition on 'AnimNum' with mode 'If' does not fit",
                           "transition 'Wave' -> 'Idle': neither conditions nor an exit time"})
    EXPECT_EQ(Log::CountCaptured(line), 1) << line;
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  anim->SetInteger("AnimNum", 1);
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");  // the Dance and If transitions were left out
  anim->SetInteger("AnimNum", 2);
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Wave");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateLength(), 1);

  // A missing asset, and no controller at all, are quiet no-ops after their log line.
  anim->LoadController("Animators/DoesNotExist");
  EXPECT_EQ(anim->GetCurrentStateName(), "");
  EXPECT_TRUE(anim->Clips().empty());
  anim->SetController(nullptr);
  anim->SetTrigger("Flex");
  engine.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0);
}

}  // namespace
