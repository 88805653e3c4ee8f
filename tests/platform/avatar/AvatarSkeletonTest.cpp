// The avatar's skeleton, body mesh, bake flags and hide flag across rebuilds.
#include <gtest/gtest.h>

#include "AvatarTestScene.h"
#include "platform/avatar/AvatarBoneCleaner.h"
#include "platform/avatar/AvatarData.h"
#include "platform/core/Log.h"

using platform::Avatar;
using platform::AvatarBoneCleaner;
using platform::AvatarData;
using platform::Color;
using platform::GameObject;
using platform::Handle;
namespace Log = platform::Log;
using platform::SkinnedMeshRenderer;
using platform::Vector3;

namespace {

// The avatar is added while the fixture is constructed, and SetUp then runs one frame, which does
// the first build. Each test therefore starts with bones and a body in place and a build count of
// 1. The log is cleared before that frame, so messages from the first build stay in it.
class AvatarSkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ClearCaptured();
    scene.Frame();
  }
  AvatarTestScene scene;
  Avatar* a = scene.AddAvatar("P");
};

}  // namespace

TEST_F(AvatarSkeletonTest, BonesAndWhatHangsOnThemSurviveRebuilds) {
  GameObject* hand = a->FindBone("lHand");
  GameObject* head = a->FindBone("head");
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(hand->Parent(), a->FindBone("hip"));
  EXPECT_EQ(a->FindBone("Root")->Parent(), &a->gameObject());
  EXPECT_NEAR(hand->Position().x, 0.7f, 1e-5f);
  EXPECT_NEAR(hand->Position().y, 1.4f, 1e-5f);
  EXPECT_EQ(a->FindHumanBone("Head"), head);
  EXPECT_EQ(a->FindHumanBone("Tail"), nullptr) << "listed, but the skeleton lacks it";
  EXPECT_EQ(a->FindBone("nope"), nullptr);

  // A child is hung on two different bones, one of them with an offset of its own, to stand for
  // game objects that a rebuild must not lose or move.
  GameObject* dumbbell = hand->CreateChild("Dumbbell");
  GameObject* camera = head->CreateChild("HeadCamera");
  camera->localPosition = {0, 0.1f, 0.2f};
  // The handle turns false once its object is destroyed, which a raw pointer could not show.
  Handle<GameObject> dumbbellHandle(dumbbell);

  // Two ways to a rebuild are tried: a plain request, then loading the avatar's own recipe
  // followed by a request with false. Each is followed by one frame, so with the build from SetUp
  // the count is 3.
  a->BuildCharacter();
  scene.Frame();
  a->LoadFromRecipeString(a->GetCurrentRecipe());
  a->BuildCharacter(false);
  scene.Frame();
  ASSERT_EQ(a->BuildCount(), 3);
  // Comparing pointers shows that the rebuilds kept the same bone objects; new ones with the same
  // names would fail.
  EXPECT_EQ(a->FindBone("lHand"), hand);
  EXPECT_EQ(a->FindBone("head"), head);
  EXPECT_TRUE(dumbbellHandle);
  EXPECT_EQ(dumbbell->Parent(), hand);
  EXPECT_EQ(camera->Parent(), head);
  EXPECT_EQ(camera->localPosition, Vector3(0, 0.1f, 0.2f));
  EXPECT_EQ(a->gameObject().GetComponentsInChildren<SkinnedMeshRenderer>().size(), 1u) << "one body, reused";
}

TEST_F(AvatarSkeletonTest, BuildDataReachesBonesAndRace) {
  // The test never adds this component: it comes with the avatar, sits on the same object and
  // points back to it.
  AvatarData* d = a->gameObject().GetComponent<AvatarData>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d, a->data());
  EXPECT_EQ(d->avatar(), a);
  EXPECT_EQ(d->RaceName(), "G8M");
  EXPECT_TRUE(d->IsHumanoid());
  EXPECT_TRUE(d->HasSkeleton());
  EXPECT_EQ(d->FindHumanBone("LeftHand"), a->FindBone("lHand"));
}

TEST_F(AvatarSkeletonTest, WardrobeBonesComeWithTheItemAndTheCleanerTakesThemAway) {
  a->SetSlot("HairA");
  a->BuildCharacter();
  scene.Frame();
  GameObject* sway = a->FindBone("HairSway");
  ASSERT_NE(sway, nullptr);
  EXPECT_EQ(sway->Parent(), a->FindBone("head"));
  ASSERT_NE(a->FindBone("HairTip"), nullptr);

  // Listed with the cleaner: it goes when the slot's item changes.
  auto* cleaner = a->gameObject().AddComponent<AvatarBoneCleaner>();
  // The listing ties a bone to a slot and to the recipe worn there. The bone stays as long as that
  // slot still holds that recipe and goes at the build after it changes.
  cleaner->AddListing({"HairSway", "Hair", "HairA"});
  a->BuildCharacter();
  scene.Frame();
  EXPECT_EQ(a->FindBone("HairSway"), sway) << "same item: kept";

  Handle<GameObject> swayHandle(sway);
  a->SetSlot("HairB");
  a->BuildCharacter();
  scene.Frame();
  EXPECT_FALSE(swayHandle);
  EXPECT_EQ(a->FindBone("HairSway"), nullptr);
  // HairTip was never listed, yet it goes along with HairSway.
  EXPECT_EQ(a->FindBone("HairTip"), nullptr);
  // The listing is used up by the removal, so a bone that comes back with HairA would have to be
  // listed again to be cleaned up later.
  EXPECT_TRUE(cleaner->Listings().empty());

  // Worn again: fresh bones.
  a->SetSlot("HairA");
  a->BuildCharacter();
  scene.Frame();
  EXPECT_NE(a->FindBone("HairSway"), nullptr);
}

TEST_F(AvatarSkeletonTest, BodyMeshHasNamedBlendshapesAndShapeValuesDriveThem) {
  SkinnedMeshRenderer* body = a->BodyRenderer();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->gameObject().name, "Body");
  EXPECT_EQ(a->gameObject().Child(0), &body->gameObject()) << "the body is the first child";
  EXPECT_EQ(a->gameObject().GetComponentInChildren<SkinnedMeshRenderer>(), body);
  auto mesh = body->sharedMesh();
  ASSERT_EQ(mesh->blendShapeCount(), 3);
  EXPECT_EQ(mesh->GetBlendShapeName(2), "Smile");
  EXPECT_EQ(mesh->bounds.size, Vector3(0.8f, 1.8f, 0.4f));
  // Shape values run on a scale of 1 and blendshape weights on a scale of 100, so 0.5 becomes 50
  // here and 0.2 becomes 20 below.
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), 50.0f);  // "SWOLE" at its default 0.5
  EXPECT_EQ(body->material().GetColor("Skin"), Color(0.8f, 0.6f, 0.5f, 1));
  EXPECT_EQ(body->material().shader->name(), "Lit");

  a->SetShapeValue("SWOLE", 0.2f);
  scene.Frame();
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), 50.0f) << "nothing visible until marked or built";
  // The first flag is the one for shapes. It is enough to bring the new value to the mesh on the
  // next frame.
  a->MarkChanged(true, false, false);
  scene.Frame();
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), 20.0f);
}

TEST_F(AvatarSkeletonTest, BakingAllBlendshapesAsksForOneRebuildAndFreezesThemUntilUnbaked) {
  AvatarData* d = a->data();
  auto mesh = a->BodyRenderer()->sharedMesh();
  const int builds = a->BuildCount();
  const int n = mesh->blendShapeCount();
  // The last argument asks for the rebuild and is true only for the final index. With three
  // blendshapes the calls pass false, false, true, so the whole batch costs one build.
  for (int i = 0; i < n; ++i) EXPECT_TRUE(d->SetBlendshapeBaked(mesh->GetBlendShapeName(i), true, i == n - 1));
  // The list holds the mesh's names, so it says "Swole" where the shape value that drives it is
  // called "SWOLE".
  EXPECT_EQ(d->BakedBlendshapes(), (std::vector<std::string>{"Swole", "Fat", "Smile"}));
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), builds + 1);
  // More frames without a new request must not build again.
  scene.engine.RunFrames(3);
  EXPECT_EQ(a->BuildCount(), builds + 1);

  // The value is stored although the frozen weight does not follow it. That is why the weight
  // jumps to 90 after unbaking without being set again.
  a->SetShapeValue("SWOLE", 0.9f);
  a->MarkChanged(true, false, false);
  scene.Frame();
  EXPECT_FLOAT_EQ(a->BodyRenderer()->GetBlendShapeWeight(0), 50.0f) << "baked: frozen between builds";

  for (int i = 0; i < n; ++i) d->SetBlendshapeBaked(mesh->GetBlendShapeName(i), false, i == n - 1);
  EXPECT_TRUE(d->BakedBlendshapes().empty());
  scene.Frame();
  // Only the baking and the unbaking were built; marking the shape as changed in between added
  // nothing to the count.
  EXPECT_EQ(a->BuildCount(), builds + 2);
  EXPECT_FLOAT_EQ(a->BodyRenderer()->GetBlendShapeWeight(0), 90.0f);

  // A rebuild is asked for here too, but an unknown name is refused before that counts, so nothing
  // is pending afterwards.
  EXPECT_FALSE(d->SetBlendshapeBaked("Tail", true, true));
  EXPECT_EQ(Log::CountCaptured("no body blendshape named 'Tail'"), 1);
  EXPECT_FALSE(a->BuildPending());
}

TEST_F(AvatarSkeletonTest, HideFlagTurnsTheBodyOffAndOnWithoutABuild) {
  // The flag is picked up by the next frame. Of the three frames below only the one after
  // BuildCharacter may raise the count, which is why it ends at exactly one more.
  const int builds = a->BuildCount();
  a->hide = true;
  scene.Frame();
  EXPECT_FALSE(a->BodyRenderer()->IsVisible());
  a->BuildCharacter();
  scene.Frame();
  EXPECT_FALSE(a->BodyRenderer()->IsVisible()) << "a hidden avatar stays hidden through builds";
  a->hide = false;
  scene.Frame();
  EXPECT_TRUE(a->BodyRenderer()->IsVisible());
  EXPECT_EQ(a->BuildCount(), builds + 1);
}
