// Avatar build events: when builds run, how requests merge, and the exact created/updated counts.
#include <gtest/gtest.h>

#include "AvatarTestScene.h"
#include "platform/core/Log.h"

using platform::Avatar;
using platform::Color;
using platform::Component;

namespace {

class AvatarBuildTest : public ::testing::Test {
 protected:
  AvatarTestScene scene;
};

// A component that asks for a build each frame, from its own Update (created after the avatar,
// so it runs after the avatar's Update in the same frame).
struct LateRequester : Component {
  Avatar* avatar = nullptr;
  bool ask = false;
  void Update() override {
    if (ask && avatar) avatar->BuildCharacter();
    ask = false;
  }
};

}  // namespace

TEST_F(AvatarBuildTest, FirstUpdateBuildsOnceRaisingCreatedThenUpdated) {
  Avatar* a = scene.AddAvatar("P");
  // Scene data may dress the avatar before its first update; that all goes into the first build.
  a->SetSlot("HairB");
  a->BuildCharacter();
  a->ForceUpdate(true, true, true);
  EXPECT_EQ(a->BuildCount(), 0);
  EXPECT_EQ(a->FindBone("head"), nullptr);

  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 1);
  EXPECT_EQ(scene.notices, (std::vector<std::string>{"dna:P", "created:P", "updated:P"}));

  scene.engine.RunFrames(10);
  EXPECT_EQ(a->BuildCount(), 1) << "no build without a request";
  EXPECT_EQ(scene.Count("created:P"), 1);
}

TEST_F(AvatarBuildTest, RecipeLoadFromTheCreatedNoticeThenRebuildsCountExactly) {
  // The saved-look flow: on "created" the wardrobe is emptied, the stored look loaded and a
  // rebuild asked for; the load and the rebuild merge into one build on the next frame.
  Avatar* a = scene.AddAvatar("P");
  Avatar* b = scene.AddAvatar("Saved");
  b->SetSlot("HairA");
  b->SetShapeValue("SWOLE", 0.9f);
  const std::string saved = b->GetCurrentRecipe();
  b->gameObject().SetActive(false);
  a->CharacterCreated.AddListener(&a->gameObject(), [&](Avatar& av) {
    av.ClearSlots();
    EXPECT_TRUE(av.LoadFromRecipeString(saved));
    av.MarkChanged(true, false, false);
    av.BuildCharacter();
  });

  scene.Frame();
  EXPECT_EQ(scene.Count("created:P"), 1);
  EXPECT_EQ(scene.Count("updated:P"), 1);
  scene.Frame();
  EXPECT_EQ(scene.Count("created:P"), 1);
  EXPECT_EQ(scene.Count("updated:P"), 2);
  EXPECT_EQ(a->GetWardrobeItemName("Hair"), "HairA");

  // A double request in one frame: one build.
  a->BuildCharacter();
  a->ForceUpdate(false, true, false);
  scene.Frame();
  EXPECT_EQ(scene.Count("updated:P"), 3);
  scene.engine.RunFrames(5);
  EXPECT_EQ(scene.Count("updated:P"), 3);

  // A later rebuild: one more "updated", never a second "created".
  scene.engine.Advance(1.0);
  a->BuildCharacter();
  scene.Frame();
  EXPECT_EQ(scene.Count("updated:P"), 4);
  EXPECT_EQ(scene.Count("created:P"), 1);
  EXPECT_EQ(a->BuildCount(), 4);
}

TEST_F(AvatarBuildTest, RequestsAfterTheAvatarsUpdateWaitForTheNextFrameAndStillMerge) {
  Avatar* a = scene.AddAvatar("P");
  auto* late = scene.engine.CreateObject("Late")->AddComponent<LateRequester>();
  late->avatar = a;
  scene.Frame();
  ASSERT_EQ(a->BuildCount(), 1);

  late->ask = true;
  a->BuildCharacter();  // before the frame: runs in it
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 2);  // the late request of that frame has not run yet
  EXPECT_TRUE(a->BuildPending());
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 3);
  EXPECT_FALSE(a->BuildPending());
}

TEST_F(AvatarBuildTest, ShapeValuesSetFromTheUpdatedNoticeApplyWithoutAnotherBuild) {
  // The shape-value service rewrites body values each time the avatar is built; marking them
  // changed must not start a build, or the avatar would rebuild forever.
  Avatar* a = scene.AddAvatar("P");
  a->CharacterUpdated.AddListener(&a->gameObject(), [](Avatar& av) {
    auto setters = av.GetShapeSetters();
    EXPECT_TRUE(setters.at("SWOLE").Set(0.75f));
    av.MarkChanged(true, false, false);
  });
  scene.engine.RunFrames(10);
  EXPECT_EQ(a->BuildCount(), 1);
  EXPECT_EQ(scene.notices, (std::vector<std::string>{"dna:P", "created:P", "updated:P", "dna:P"}));
  // The quiet apply moved the body's blendshape.
  EXPECT_FLOAT_EQ(a->BodyRenderer()->GetBlendShapeWeight(0), 75.0f);
}

TEST_F(AvatarBuildTest, HandlersAskingForABuildGetItOnTheNextFrame) {
  Avatar* a = scene.AddAvatar("P");
  int asked = 0;
  a->CharacterUpdated.AddListener(&a->gameObject(), [&](Avatar& av) {
    if (asked++ < 2) av.BuildCharacter();
  });
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 1);
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 2);
  scene.engine.RunFrames(5);
  EXPECT_EQ(a->BuildCount(), 3);
}

TEST_F(AvatarBuildTest, WithAutoRebuildOffImplicitRequestsWaitAndMergeWithTheExplicitOne) {
  Avatar* a = scene.AddAvatar("P");
  a->autoRebuild = false;
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 1) << "the first build runs whatever autoRebuild says";

  std::string text = a->GetCurrentRecipe();
  EXPECT_TRUE(a->LoadFromRecipeString(text));
  a->SetColor("Skin", Color(0.1f, 0.2f, 0.3f), true);
  scene.engine.RunFrames(5);
  EXPECT_EQ(a->BuildCount(), 1);

  a->autoRebuild = true;
  a->BuildCharacter();
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 2);
  EXPECT_EQ(scene.Count("updated:P"), 2);
  EXPECT_EQ(a->BodyRenderer()->material().GetColor("Skin"), Color(0.1f, 0.2f, 0.3f));

  // Turned back on, a held request runs by itself.
  a->autoRebuild = false;
  a->SetColor("Skin", Color(0.5f, 0.5f, 0.5f), true);
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 2);
  a->autoRebuild = true;
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 3);
}

TEST_F(AvatarBuildTest, AnInactiveAvatarBuildsWhenSwitchedOn) {
  Avatar* a = scene.AddAvatar("Opponent");
  a->gameObject().SetActive(false);
  scene.engine.RunFrames(3);
  EXPECT_EQ(a->BuildCount(), 0);
  a->gameObject().SetActive(true);
  scene.Frame();
  EXPECT_EQ(a->BuildCount(), 1);
  EXPECT_EQ(scene.Count("created:Opponent"), 1);
}

TEST_F(AvatarBuildTest, RebuildWithoutKeepingShapeValuesResetsThemAtTheBuild) {
  Avatar* a = scene.AddAvatar("P");
  scene.Frame();
  a->SetShapeValue("Fat", 0.9f);
  a->BuildCharacter(false);
  EXPECT_FLOAT_EQ(*a->GetShapeValue("Fat"), 0.9f) << "until the build runs";
  scene.Frame();
  EXPECT_FLOAT_EQ(*a->GetShapeValue("Fat"), 0.5f);
}
