// Sway chains: the spring at rest and after its parent jumps, the limit sphere, the chain's
// listing, and the set-up on a built avatar whose garment brings and takes the bones.
#include <gtest/gtest.h>

#include "appearance/AVDynamicBoneJiggle.h"
#include "appearance/SwayRootBone.h"
#include "appearance/TransformDeepChildExtension.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarBoneCleaner.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using platform::Avatar;
using platform::AvatarBoneCleaner;
using platform::Engine;
using platform::GameObject;
using platform::Vector3;

namespace torvaline {

namespace {
constexpr float kPhysicsStep = 0.02f;  // the engine's physics interval

// Runs sway chains on a bare engine, without the hub. The engine creates the objects, and the
// chain pointers stay null until MakeChain runs. MakeChain adds only the root, so the bones carry
// no SwayBone until a step has let the root set itself up.
class SwayTest : public ::testing::Test {
 protected:
  // top -> bone -> tip, each hanging 0.1 behind its parent; the root sits on `top`.
  void MakeChain(Vector3 offset = {0, 0, -0.1f}) {
    top = engine.CreateObject("Top");
    top->localPosition = {0, 1, 0};
    bone = top->CreateChild("Bone");
    bone->localPosition = offset;
    tip = bone->CreateChild("Tip");
    tip->localPosition = offset;
    root = top->AddComponent<SwayRootBone>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kPhysicsStep);
  }
  // Gives the world point the bone settles on. localRestingPos is held in the parent's space, so
  // the point jumps with the parent at once: when `top` goes from (0, 1, 0) to (1, 1, 0), the
  // bone's rest point goes to (1, 1, -0.1). The object needs a parent and a SwayBone, so call this
  // only after the chain's first step.
  Vector3 Rest(GameObject* g) { return g->Parent()->TransformPoint(g->GetComponent<SwayBone>()->localRestingPos); }

  Engine engine;
  GameObject *top = nullptr, *bone = nullptr, *tip = nullptr;
  SwayRootBone* root = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
  EXPECT_LT(Vector3::Distance(a, b), eps) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                          << ", " << b.y << ", " << b.z << ")";
}
}  // namespace

TEST_F(SwayTest, AChainAtRestStaysPutAndSettlesBackAfterItsParentJumps) {
  MakeChain();
  Steps(1);
  ASSERT_EQ(root->SwayBones.size(), 2u);
  EXPECT_EQ(&root->SwayBones[0]->gameObject(), bone) << "each bone before its children";
  const Vector3 bonePos = bone->Position(), tipPos = tip->Position();
  Steps(100);
  ExpectNear(bone->Position(), bonePos, 1e-6f, "bone at rest");
  ExpectNear(tip->Position(), tipPos, 1e-6f, "tip at rest");

  // The jump of 1 is five times the bone's limit of 0.2, so a bone left at its old place would be
  // far outside its sphere and has to be pulled in within the one step that follows.
  top->localPosition = top->localPosition + Vector3{1, 0, 0};
  Steps(1);
  SwayBone* s = bone->GetComponent<SwayBone>();
  EXPECT_LT(bone->Position().x, Rest(bone).x) << "the bone trails behind";
  EXPECT_LE(Vector3::Distance(bone->Position(), Rest(bone)), s->MaxDistance + 1e-5f) << "held on the limit sphere";
  EXPECT_FLOAT_EQ(s->MaxDistance, 0.2f);
  Steps(150);
  ExpectNear(bone->Position(), Rest(bone), 1e-3f, "bone settled");
  ExpectNear(tip->Position(), Rest(tip), 1e-3f, "tip settled");
}

TEST_F(SwayTest, EveryStepSpringsFromTheTrueRestPointOfAParentThatMovesTurnsAndScales) {
  MakeChain();
  top->localScale = {1.5f, 0.8f, 1.2f};
  Steps(1);
  SwayBone* swayBone = bone->GetComponent<SwayBone>();
  SwayBone* swayTip = tip->GetComponent<SwayBone>();
  for (int i = 0; i < 60; ++i) {
    top->localPosition = top->localPosition + Vector3{0.01f, 0, 0.02f};
    top->localRotation = platform::Quaternion::Euler(0, 3.0f * static_cast<float>(i), 2.0f);
    Steps(1);
    // The rest point is kept in targetvector after a step; the bone's own walk finds the same.
    ExpectNear(swayBone->targetvector, Rest(bone), 1e-5f, "the bone's rest point");
    ExpectNear(swayTip->targetvector, Rest(tip), 1e-5f, "the tip's rest point, under the moved bone");
    ExpectNear(swayBone->LastWorldPos, bone->Position(), 1e-5f, "where the bone is");
    ExpectNear(swayTip->LastWorldPos, tip->Position(), 1e-5f, "where the tip is");
  }
}

TEST_F(SwayTest, NoRestOffsetHoldsTheBoneOnItsRestPointAndOrientOnlyMovesNothing) {
  // With both offsets zero the limit radius comes out as 0, so the parent's jump leaves the spring
  // no room: one step must already put the bone on its rest point.
  MakeChain({0, 0, 0});
  Steps(1);
  top->localPosition = top->localPosition + Vector3{0, 0.5f, 0};
  Steps(1);
  EXPECT_FLOAT_EQ(bone->GetComponent<SwayBone>()->MaxDistance, 0);
  ExpectNear(bone->Position(), Rest(bone), 1e-6f, "held on the rest point");

  // The earlier chain stays in the engine; from here the members point at the new one.
  MakeChain();  // a second chain
  root->OrientOnly = true;
  Steps(1);
  top->localPosition = top->localPosition + Vector3{1, 0, 0};
  Steps(3);
  // The local position changes only when a bone moves against its parent, so any trailing would
  // show here.
  ExpectNear(bone->localPosition, {0, 0, -0.1f}, 1e-6f, "follows its parent unchanged");
  ExpectNear(bone->GetComponent<SwayBone>()->LastWorldPos, bone->Position(), 1e-6f, "the spring still tracks it");
}

TEST_F(SwayTest, TheSetUpListsEachBoneOnceAndKeepsItsRestPose) {
  MakeChain();
  GameObject* excluded = bone->CreateChild("Excluded");
  excluded->CreateChild("Below");
  // Excluding a bone cuts off its whole subtree, so `Below` needs no entry of its own. The list is
  // filled before the first step because that step runs the set-up.
  root->Exclusions.emplace_back(excluded);
  Steps(1);  // the component's own start runs the set-up
  root->SetupBoneChains();
  root->SetupBoneChains();
  // Three set-ups have run by now; one that appended without a check would have left 6 entries for
  // the two bones.
  ASSERT_EQ(root->SwayBones.size(), 2u) << "every bone steps once per physics step";
  EXPECT_EQ(excluded->GetComponent<SwayBone>(), nullptr);
  EXPECT_EQ(excluded->Child(0)->GetComponent<SwayBone>(), nullptr);

  top->localPosition = top->localPosition + Vector3{1, 0, 0};
  Steps(1);  // mid-swing
  // The bone is off its rest point here, so a set-up that took the current local position as the
  // rest pose would make the displacement permanent.
  root->SetupBoneChains();
  EXPECT_EQ(bone->GetComponent<SwayBone>()->localRestingPos, (Vector3{0, 0, -0.1f}));
  Steps(150);
  ExpectNear(bone->Position(), top->TransformPoint({0, 0, -0.1f}), 1e-3f, "settles on its true rest point");

  platform::Destroy(tip);
  Steps(1);
  EXPECT_EQ(root->SwayBones.size(), 1u) << "a destroyed bone drops out of the chain";
}

TEST_F(SwayTest, FindDeepChildPrefersADirectChildThenTheFirstSubtree) {
  GameObject* a = engine.CreateObject("A");
  // `First` is created before the direct child `X`, so a plain depth-first walk would return the
  // deeper `X` inside it.
  GameObject* first = a->CreateChild("First");
  GameObject* deepInFirst = first->CreateChild("X");
  GameObject* second = a->CreateChild("Second");
  GameObject* deepInSecond = second->CreateChild("Y");
  GameObject* direct = a->CreateChild("X");
  using TransformDeepChildExtension::FindDeepChild;
  EXPECT_EQ(FindDeepChild(a, "X"), direct);
  EXPECT_EQ(FindDeepChild(first, "X"), deepInFirst);
  EXPECT_EQ(FindDeepChild(a, "Y"), deepInSecond);
  EXPECT_EQ(FindDeepChild(a, "Z"), nullptr);
  EXPECT_EQ(FindDeepChild(nullptr, "X"), nullptr);
}

TEST_F(SwayTest, TheHairChainComesAndGoesWithTheHairstyle) {
  GameObject* g = engine.CreateObject("Player");
  Avatar* avatar = g->AddComponent<Avatar>();
  avatar->SetSlot("G8M_Hair_Jake_Recipe");
  auto* jiggle = g->AddComponent<AVDynamicBoneJiggle>();
  jiggle->jiggleBoneName = "HairSway";
  jiggle->deleteBoneWithSlot = true;
  jiggle->slotToWatch = "Hair";
  jiggle->ListenTo(*avatar);
  engine.RunFrames(2);
  GameObject* sway = avatar->FindBone("HairSway");
  ASSERT_NE(sway, nullptr);
  SwayRootBone* chain = sway->GetComponent<SwayRootBone>();
  ASSERT_NE(chain, nullptr);
  EXPECT_FLOAT_EQ(chain->inertia, jiggle->reduceEffect);

  for (int i = 0; i < 3; ++i) {  // rebuilds run the set-up again
    avatar->BuildCharacter();
    engine.RunFrames(2);
  }
  // `chain` is still read after three rebuilds: with the same hairstyle worn, the sway bone and
  // its component are kept, and the repeated set-ups add neither a second bone entry nor a second
  // cleaner listing.
  EXPECT_EQ(chain->SwayBones.size(), 1u) << "HairSwayTip, listed once";
  auto* cleaner = g->GetComponent<AvatarBoneCleaner>();
  ASSERT_NE(cleaner, nullptr);
  EXPECT_EQ(cleaner->Listings().size(), 1u);
  EXPECT_EQ(jiggle->linkedRecipe, "G8M_Hair_Jake_Recipe");

  avatar->SetSlot("G8M_Hair_Drifter_Recipe");
  avatar->BuildCharacter();
  engine.RunFrames(2);
  // The new hairstyle brings a bone of the same name that is another object, so it is looked up
  // again. From here `sway` serves only as an address to compare; do not dereference it or
  // `chain`.
  GameObject* fresh = avatar->FindBone("HairSway");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, sway) << "the old hairstyle's bones went with it";
  ASSERT_NE(fresh->GetComponent<SwayRootBone>(), nullptr);
  EXPECT_EQ(fresh->GetComponent<SwayRootBone>()->SwayBones.size(), 1u);
  EXPECT_EQ(jiggle->linkedRecipe, "G8M_Hair_Drifter_Recipe");

  avatar->ClearSlot("Hair");
  avatar->BuildCharacter();
  engine.RunFrames(4);
  EXPECT_EQ(avatar->FindBone("HairSway"), nullptr);
  EXPECT_EQ(jiggle->linkedRecipe, "");
}

TEST_F(SwayTest, AMissingJiggleBoneSetsNothingUpButStillListsTheBone) {
  GameObject* g = engine.CreateObject("Player");
  Avatar* avatar = g->AddComponent<Avatar>();
  auto* jiggle = g->AddComponent<AVDynamicBoneJiggle>();
  jiggle->jiggleBoneName = "NoSuchBone";
  jiggle->deleteBoneWithSlot = true;
  jiggle->slotToWatch = "Hair";
  jiggle->ListenTo(*avatar);
  engine.RunFrames(2);
  EXPECT_TRUE(engine.FindComponents<SwayRootBone>().empty());
  auto* cleaner = g->GetComponent<AvatarBoneCleaner>();
  ASSERT_NE(cleaner, nullptr);
  // The listing is made from the name, whether or not such a bone exists. The size is asserted,
  // not just expected, because the next line indexes the first entry.
  ASSERT_EQ(cleaner->Listings().size(), 1u);
  EXPECT_EQ(cleaner->Listings()[0].boneName, "NoSuchBone");
}

}  // namespace torvaline
