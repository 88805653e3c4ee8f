// The animation-parameter service acts on the present scene's player avatar only.
#include <gtest/gtest.h>

#include "platform/media/Animator.h"
#include "platform/media/AnimatorController.h"
#include "platform/avatar/Avatar.h"
#include "platform/scene/Engine.h"
#include "progress/LoadSave.h"
#include "training/SetAnimator.h"

using platform::Animator;
using platform::AnimatorController;
using platform::Avatar;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;

namespace torvaline {

namespace {
// Builds a scene with two animators on one controller, the player's and the carrier's, to show
// which of them the service drives. The service sits on the carrier but reaches the player's
// animator through the LoadSave and its avatar, so values are set through the service and read
// back from the player. Without that LoadSave the guarded setters do nothing.
struct SetAnimatorFixture : ::testing::Test {
  Engine engine;
  Animator* playerAnimator = nullptr;
  LoadSave* save = nullptr;
  SetAnimator* service = nullptr;
  void SetUp() override {
    auto controller = std::make_shared<AnimatorController>();
    for (const char* p : {"AnimNum"}) controller->parameters.push_back({p, "Int", 0});
    for (const char* p : {"Speed", "PoseSpeed", "NormalizedTime"}) controller->parameters.push_back({p, "Float", 0});
    for (const char* p : {"inMenu", "StartAnimSkip"}) controller->parameters.push_back({p, "Bool", 0});
    // Pose_A is listed twice with different lengths, so the test can tell which of the two a
    // lookup takes.
    controller->clips = {{"Pose_A", 4.0f}, {"Pose_B", 2.0f}, {"Pose_A", 3.0f}};
    GameObject* player = engine.CreateObject("Player");
    save = player->AddComponent<LoadSave>();
    save->avatar = player->AddComponent<Avatar>();
    playerAnimator = player->AddComponent<Animator>();
    playerAnimator->SetController(controller);
    // The carrier has an animator of its own, which must never be touched.
    GameObject* carrier = engine.CreateObject("Carrier");
    carrier->AddComponent<Animator>()->SetController(controller);
    service = carrier->AddComponent<SetAnimator>();
  }
};
}  // namespace

TEST_F(SetAnimatorFixture, SettersReachThePlayersAnimatorNotTheCarriers) {
  service->SetNumber(7);
  service->SetSpeed(0.5f);
  service->SetPoseSpeed(2);
  service->SetInMenu(true);
  service->SetNormalizedTime(0.5f);
  service->SetStartAnimSkip(true);
  EXPECT_EQ(playerAnimator->GetInteger("AnimNum"), 7);
  EXPECT_FLOAT_EQ(playerAnimator->GetFloat("Speed"), 0.5f);
  EXPECT_FLOAT_EQ(playerAnimator->GetFloat("PoseSpeed"), 2);
  EXPECT_TRUE(playerAnimator->GetBool("inMenu"));
  EXPECT_FLOAT_EQ(playerAnimator->GetFloat("NormalizedTime"), 0.5f);
  EXPECT_TRUE(playerAnimator->GetBool("StartAnimSkip"));
  // Both animators share the controller but keep their own values, so 0 here means the 7 went to
  // the player alone.
  EXPECT_EQ(service->gameObject().GetComponent<Animator>()->GetInteger("AnimNum"), 0);
}

TEST_F(SetAnimatorFixture, AnimationTimeTakesTheLastClipOfThatNameAndZeroForNone) {
  // The last Pose_A lasts 3 s, and 3 / 2 = 1.5; the first one would have given 4 / 2 = 2.
  EXPECT_FLOAT_EQ(service->GetAnimationTime("Pose_A", 2), 1.5f);
  EXPECT_FLOAT_EQ(service->GetAnimationTime("Pose_B", 1), 2.0f);
  EXPECT_FLOAT_EQ(service->GetAnimationTime("Pose_Missing", 1), 0);
}

TEST_F(SetAnimatorFixture, AnimationNumberFlipsAndGuardedSettersNeedAnOwner) {
  // The number switches between 0 and 1: the first call makes it 1, the second 0 again.
  service->SetAnimationNumber();
  EXPECT_EQ(playerAnimator->GetInteger("AnimNum"), 1);
  service->SetAnimationNumber();
  EXPECT_EQ(playerAnimator->GetInteger("AnimNum"), 0);
  // Only the LoadSave goes; the player's animator stays and can still be read, which shows that 9
  // and true never arrived.
  Destroy(save);
  service->SetNumber(9);
  service->SetInMenu(true);
  EXPECT_EQ(playerAnimator->GetInteger("AnimNum"), 0);
  EXPECT_FALSE(playerAnimator->GetBool("inMenu"));
}

}  // namespace torvaline
