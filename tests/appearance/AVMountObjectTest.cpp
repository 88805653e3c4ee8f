// Gym weights mounted on built avatars: the copy under its bone, the weight of a difficulty, the
// mesh shaped to the carrier's tone and fat, and a cable handle tied to its machine.
#include <gtest/gtest.h>

#include "appearance/AVMountObject.h"
#include "appearance/AllDNA.h"
#include "appearance/Weight.h"
#include "hub/MenuController.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Log.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/Mesh.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/scene/Engine.h"
#include "progress/LoadSave.h"
#include "training/HandleController.h"
#include "training/Pulley.h"

using platform::Avatar;
using platform::Engine;
using platform::GameObject;
using platform::SkinnedMeshRenderer;
namespace Log = platform::Log;

namespace torvaline {

namespace {

// Each test builds avatars in its own Engine, mounts props by table index through AVMountObject
// and inspects the copy that MountedCopy returns. Prop makes the templates, MakeCarrier puts them
// in a table of four entries, and Blend and Shown read the Weight list on a copy. A mount needs
// bones, which exist only after the first build, so tests run frames before they expect a copy.
// Where a mount is refused or a piece is absent, the captured log is checked as well, and SetUp
// clears it before each test.
constexpr int kWeights = 3;

// The index in Weights is the difficulty, so difficulty 2 means the child "Weight2". All the
// children share one mesh, which the lambda holds by shared pointer so that it lives as long as
// the template. The default of 105 blendshapes gives indices 0 to 104, just enough for index 104,
// which a test below finds missing on a smaller mesh.
platform::TemplateRef Prop(const std::string& name, bool cable, int blendshapes = 105) {
  auto mesh = std::make_shared<platform::Mesh>(name + "Mesh");
  for (int i = 0; i < blendshapes; ++i) mesh->AddBlendShape("Shape" + std::to_string(i));
  return platform::MakeTemplate(name, [mesh, cable](GameObject& root) {
    Weight* w = root.AddComponent<Weight>();
    for (int d = 0; d < kWeights; ++d) {
      GameObject* part = root.CreateChild("Weight" + std::to_string(d));
      auto* sm = part->AddComponent<SkinnedMeshRenderer>();
      sm->SetSharedMesh(mesh);
      w->Weights.push_back({part, sm});
    }
    // The line renderer sits on a child and not on the root, so the cable test has to search the
    // copy's children for it.
    if (cable) root.CreateChild("Cable")->AddComponent<platform::LineRenderer>();
  });
}

class MountTest : public ::testing::Test {
 protected:
  struct Carrier {
    GameObject* object;
    Avatar* avatar;
    AVMountObject* mounts;
  };
  // A built avatar with the mount table: 0 a dumbbell in the right hand, 1 a cable handle in the
  // left, 2 a prop whose mesh has too few blendshapes, 3 a bar on a bone the race lacks.
  Carrier MakeCarrier(const std::string& name, bool withShapes) {
    // The batch stays open until the return, so the shape service and the mount table are in place
    // before it ends.
    Engine::Batch batch(engine);
    GameObject* g = engine.CreateObject(name);
    Avatar* a = g->AddComponent<Avatar>();
    // A carrier made without AllDNA has no shape service of its own; its mounts must still choose
    // a weight.
    if (withShapes) g->AddComponent<AllDNA>()->ListenTo(*a);
    AVMountObject* m = g->AddComponent<AVMountObject>();
    m->mountInfos = {{Prop("Dumbbell", false), "rHand", {0, -0.1f, 0}, {0, 90, 0}, {1, 1, 1}},
                     {Prop("CableHandle", true), "lHand", {}, {}, {1, 1, 1}},
                     {Prop("Flat", false, 3), "rHand", {}, {}, {1, 1, 1}},
                     {Prop("Bar", false), "tail", {}, {}, {1, 1, 1}}};
    return {g, a, m};
  }
  void SetUp() override { Log::ClearCaptured(); }
  // ASSERT_TRUE leaves only this helper, so a failed set is reported but the test goes on. Call it
  // after the first build, because SetDNA returns false before that.
  static void SetShape(GameObject* g, const char* name, float v) { ASSERT_TRUE(g->GetComponent<AllDNA>()->SetDNA(name, v)); }
  // Reads the shared component of the copy, not of the template. The weight must be 0 to 2, since
  // the vector is indexed without a check.
  static float Blend(GameObject* copy, int weight, int index) {
    return copy->GetComponent<Weight>()->Weights[static_cast<size_t>(weight)].sm->GetBlendShapeWeight(index);
  }
  static bool Shown(GameObject* copy, int weight) {
    return copy->GetComponent<Weight>()->Weights[static_cast<size_t>(weight)].WeightObject->ActiveSelf();
  }

  Engine engine;
};

TEST_F(MountTest, AWeightAtDifficulty2FollowsTone075AndFat05) {
  Carrier trainer = MakeCarrier("Trainer", true);
  engine.RunFrames(2);
  SetShape(trainer.object, "MuscleTones", 0.75f);
  SetShape(trainer.object, "Fat", 0.5f);
  // The shapes are set before this call, and the blendshapes are read straight after it with no
  // frame in between, so the mount itself has to shape the mesh.
  trainer.mounts->MountObjectWeight(0, 2, false, 0);
  GameObject* copy = trainer.mounts->MountedCopy(0);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Parent(), trainer.avatar->FindBone("rHand"));
  EXPECT_EQ(copy->name, "Dumbbell");
  EXPECT_FLOAT_EQ(copy->localPosition.y, -0.1f);
  // The expected numbers in these tests fit (value - 0.5) * 200: tone 0.75 gives 50, and fat 0.5
  // gives 0.
  EXPECT_FLOAT_EQ(Blend(copy, 2, AVMountObject::kToneBlendshape), 50);
  EXPECT_FLOAT_EQ(Blend(copy, 2, AVMountObject::kFatBlendshape), 0);
  EXPECT_TRUE(Shown(copy, 2));
  EXPECT_FALSE(Shown(copy, 0));
  EXPECT_FALSE(Shown(copy, 1));
  EXPECT_EQ(Log::CountCaptured("VAN DNA"), 1);
}

TEST_F(MountTest, ARemountReplacesTheCopyAndMinusOneCountsAsTheFirstWeight) {
  Carrier trainer = MakeCarrier("Trainer", true);
  engine.RunFrames(2);
  trainer.mounts->MountObjectWeight(0, 1, false, 0);
  GameObject* first = trainer.mounts->MountedCopy(0);
  trainer.mounts->MountObjectWeight(0, -1, false, 0);
  GameObject* second = trainer.mounts->MountedCopy(0);
  ASSERT_TRUE(second);
  // Only the two addresses are compared. The first copy has been replaced by now, so it must not
  // be dereferenced.
  EXPECT_NE(first, second);
  GameObject* hand = trainer.avatar->FindBone("rHand");
  int copies = 0;
  // No frame runs between the remount and this count, so the old copy has to leave the bone within
  // the call itself.
  for (size_t i = 0; i < hand->ChildCount(); ++i) copies += hand->Child(i)->name == "Dumbbell" ? 1 : 0;
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(Shown(second, 0));
  EXPECT_FLOAT_EQ(Blend(second, 0, AVMountObject::kToneBlendshape), 0) << "the race's default tone 0.5";
  // Unmounting hides the copy; mounting shows the same copy again.
  trainer.mounts->UnMountAll();
  // The copy is hidden and not destroyed, which is why the same pointer can still be used after
  // UnMountAll.
  EXPECT_FALSE(second->ActiveSelf());
  trainer.mounts->MountObject("Dumbbell");
  EXPECT_TRUE(second->ActiveSelf());
  // No prop in the table has this name, so the call only logs it.
  trainer.mounts->UnMountObject("Kettlebell");
  EXPECT_EQ(Log::CountCaptured("Kettlebell not found in list!"), 1);
}

TEST_F(MountTest, ShapesComeFromThePlayerOnlyWhenAskedAndAreSkippedWithoutAShapeService) {
  Carrier player = MakeCarrier("Player", true);
  LoadSave* save = player.object->AddComponent<LoadSave>();
  // The trainer's later call passes just a flag and no player, so the player's avatar has to be
  // found through components such as this one.
  save->avatar = player.avatar;
  Carrier trainer = MakeCarrier("Trainer", false);
  engine.RunFrames(2);
  // The two ends of the range are used so that the player's shapes cannot be mistaken for a
  // neutral 0.5, which would give blendshape weight 0.
  SetShape(player.object, "MuscleTones", 1.0f);
  SetShape(player.object, "Fat", 0.0f);
  trainer.mounts->MountObjectWeight(0, 1, false, 0);
  GameObject* own = trainer.mounts->MountedCopy(0);
  EXPECT_TRUE(Shown(own, 1)) << "the weight is chosen all the same";
  EXPECT_FLOAT_EQ(Blend(own, 1, AVMountObject::kToneBlendshape), 0);
  // The third argument switches the source of the shapes to the player, while the copy still hangs
  // on the trainer. Tone 1 gives (1 - 0.5) * 200 = 100 and fat 0 gives -100, so negative weights
  // must not be clamped to zero.
  trainer.mounts->MountObjectWeight(0, 1, true, 0);
  GameObject* players = trainer.mounts->MountedCopy(0);
  EXPECT_FLOAT_EQ(Blend(players, 1, AVMountObject::kToneBlendshape), 100);
  EXPECT_FLOAT_EQ(Blend(players, 1, AVMountObject::kFatBlendshape), -100);
}

TEST_F(MountTest, IndicesFromDataAreCheckedAndMissingPiecesSkipped) {
  Carrier trainer = MakeCarrier("Trainer", true);
  trainer.mounts->MountObjectWeight(0, 0, false, 0);
  EXPECT_FALSE(trainer.mounts->MountedCopy(0)) << "not built yet: no bones";
  engine.RunFrames(2);
  // The table holds indices 0 to 3, so 7 is past its end and -1 is before its start; each call
  // logs one line. A table index of -1 is refused, unlike a difficulty of -1, which counts as the
  // first weight.
  trainer.mounts->MountObjectWeight(7, 0, false, 0);
  trainer.mounts->MountObjectWeight(-1, 0, false, 0);
  EXPECT_EQ(Log::CountCaptured("does not hold"), 2);
  trainer.mounts->MountObjectWeight(3, 0, false, 0);  // the race has no bone "tail"
  EXPECT_FALSE(trainer.mounts->MountedCopy(3));
  trainer.mounts->MountObjectWeight(2, 1, false, 0);  // too few blendshapes: the weight still shows
  GameObject* flat = trainer.mounts->MountedCopy(2);
  ASSERT_TRUE(flat);
  EXPECT_TRUE(Shown(flat, 1));
  EXPECT_EQ(Log::CountCaptured("has no blendshape 104"), 1);
  // Difficulty 9 lies outside 0 to 2. The copy is still made, but all three of its weights stay
  // hidden.
  trainer.mounts->MountObjectWeight(0, 9, false, 0);  // no such weight: none shows
  GameObject* copy = trainer.mounts->MountedCopy(0);
  for (int d = 0; d < kWeights; ++d) EXPECT_FALSE(Shown(copy, d));
}

TEST_F(MountTest, ACableHandleDrivesItsMachineAndHandleZeroNone) {
  Carrier player = MakeCarrier("Player", true);
  GameObject* hubObject = engine.CreateObject("Hub");
  MenuController* hub = hubObject->AddComponent<MenuController>();
  GameObject* cables = engine.CreateObject("HandleController");
  HandleController* controller = cables->AddComponent<HandleController>();
  hub->handleController = cables;
  // Two machines are made so that the test can tell the chosen one from its neighbour.
  for (int i = 0; i < 2; ++i) {
    GameObject* m = engine.CreateObject("CableMachine" + std::to_string(i));
    Pulley* p = m->AddComponent<Pulley>();
    p->weightsObject = m->CreateChild("Stack");
    p->MachineObject = m->CreateChild("Frame");
    // The plates start under the frame, so finding them under the stack later proves that the
    // mount moved them.
    for (int k = 0; k < 3; ++k) {
      p->weights.push_back(p->MachineObject->CreateChild("Plate"));
      p->weightsInside.push_back(p->weightsObject->CreateChild("Place"));
    }
    controller->Pulleys.push_back(p);
  }
  engine.RunFrames(2);
  player.mounts->MountObjectWeight(1, 2, false, 0);
  EXPECT_FALSE(controller->Pulleys[0]->isActive);
  EXPECT_EQ(Log::CountCaptured("AddHandleToPulley"), 0);
  // The last argument counts machines from 1: handle 1 drives Pulleys[0], and 0 means no machine.
  player.mounts->MountObjectWeight(1, 2, false, 1);
  Pulley* first = controller->Pulleys[0].get();
  EXPECT_TRUE(first->isActive);
  EXPECT_FALSE(controller->Pulleys[1]->isActive);
  EXPECT_EQ(first->Handle_A.get(), player.mounts->MountedCopy(1)->GetComponentInChildren<platform::LineRenderer>(true));
  // At difficulty 2 all three plates, 0 to 2, change parent from the frame to the stack.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(first->weights[static_cast<size_t>(k)]->Parent(), first->weightsObject.get());
  // Handle 5 becomes index 4, beyond the two machines. Both steps that look the machine up log the
  // miss and the mount carries on.
  player.mounts->MountObjectWeight(1, 0, false, 5);
  EXPECT_EQ(Log::CountCaptured("no cable machine 4"), 2) << "the line, then the stack";
}

}  // namespace

}  // namespace torvaline
