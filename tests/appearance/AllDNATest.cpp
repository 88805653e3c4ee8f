// The shape-value service on real avatars: values by name, the bake, and the body model that every
// built notice applies to the hub player's avatar; and the relay of built notices to the loading
// screen.
#include <gtest/gtest.h>

#include "appearance/AllDNA.h"
#include "appearance/LoadedCharacter.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarData.h"
#include "progress/LoadSave.h"
#include "progress/startup/Loading.h"
#include "progress/ProgressFixture.h"

namespace torvaline {

namespace {
// These tests drive AllDNA on avatars that are built as the engine runs frames. MakeAvatar
// connects the service to its avatar before the first build, and MakeHubPlayer adds the save
// component from which the body model takes muscle and fat. Tests then run frames, read shape
// values back and compare build counts to see which calls ask for a rebuild. The last test follows
// the "created" notice from an avatar through LoadedCharacter to the Loading screen.
class AllDnaTest : public ProgressTest {
 protected:
  struct Dressed {
    platform::GameObject* object;
    platform::Avatar* avatar;
    AllDNA* dna;
  };
  Dressed MakeAvatar(const std::string& name, const std::string& race = "G8M") {
    platform::Engine::Batch batch(engine);
    auto* g = engine.CreateObject(name);
    auto* a = g->AddComponent<platform::Avatar>();
    // The race is chosen before any frame runs, so the first build already uses it. "G8M" is left
    // unset, which relies on it being the default race.
    if (race != "G8M") a->SetRace(race);
    auto* d = g->AddComponent<AllDNA>();
    d->ListenTo(*a);
    return {g, a, d};
  }
  // The hub with its player: the save component holds 9000 XP per muscle and 10 % fat.
  Dressed MakeHubPlayer(const std::string& race = "G8M") {
    Dressed p = MakeAvatar("Player", race);
    auto* save = p.object->AddComponent<LoadSave>();
    save->saveData.Muscles = MusclesAt(9000);
    save->saveData.bodyFatPercent = 10;
    save->playerShapeValues = p.dna;  // as the player rig does
    return p;
  }
  // A missing value reads as -1, which no test expects, so it cannot pass for a real one.
  float Value(platform::Avatar* a, const char* name) { return a->GetShapeValue(name).value_or(-1); }
};
}  // namespace

TEST_F(AllDnaTest, ShapeValuesByNameAfterTheFirstBuild) {
  auto [player, avatar, dna] = MakeAvatar("Player");
  EXPECT_FALSE(dna->SetDNA("SWOLE", 0.9f)) << "nothing to work on before the avatar is built";
  engine.RunFrames(2);
  ASSERT_FALSE(dna->AllDNAs.empty());
  EXPECT_EQ(dna->avatar.get(), avatar);

  // This unsaved change is a marker: if setting a shape value reloaded the recipe, the item would
  // be gone at the end.
  avatar->SetSlot("G8M_Tanga_Recipe");
  const int builds = avatar->BuildCount();
  EXPECT_TRUE(dna->SetDNA("SWOLE", 0.9f));
  EXPECT_FLOAT_EQ(avatar->GetShapeValue("SWOLE").value_or(-1), 0.9f);
  // An unknown name is refused and also not added, as the next line checks.
  EXPECT_FALSE(dna->SetDNA("NoSuchValue", 1));
  EXPECT_FALSE(avatar->GetShapeValue("NoSuchValue").has_value());
  EXPECT_TRUE(dna->SetDNATo1("Neck"));
  float v = 0;
  EXPECT_TRUE(dna->GetDNA("Neck", v));
  EXPECT_FLOAT_EQ(v, 1);
  engine.RunFrames(2);
  EXPECT_EQ(avatar->BuildCount(), builds) << "setting shape values asks for no rebuild";
  EXPECT_EQ(avatar->GetWardrobeItemName("Pant"), "G8M_Tanga_Recipe") << "the recipe is never reloaded";
}

TEST_F(AllDnaTest, BakeListsTheBodyBlendshapesAndAsksForOneRebuild) {
  auto [player, avatar, dna] = MakeAvatar("Player");
  dna->BakeBlendshapes();
  EXPECT_TRUE(dna->blendshapeNames.empty()) << "no bake before the avatar was created";
  engine.RunFrames(2);
  const int builds = avatar->BuildCount();
  // Cleared so that the count below covers this one bake.
  platform::Log::ClearCaptured();
  dna->BakeBlendshapes();
  EXPECT_EQ(dna->blendshapeNames, (std::vector<std::string>{"X_Brian", "SWOLE", "Fat", "MuscleTones", "MuscleTonesLegs",
                                                            "Genesis8Male__XBMAbs", "Genesis8Male__XBMNeck"}));
  // The number in the log line is the position in the list, counted from 0: "X_Brian" is 0 and
  // "SWOLE" is 1.
  EXPECT_EQ(platform::Log::CountCaptured("Blend Shape: 1 SWOLE"), 1);
  EXPECT_TRUE(dna->data->IsBlendshapeBaked("Fat"));
  dna->BakeBlendshapes();  // a second listing replaces the first
  EXPECT_EQ(dna->blendshapeNames.size(), 7u);
  // Two bakes were asked for before this frame, yet the count may rise by only one.
  engine.RunFrames(1);
  EXPECT_EQ(avatar->BuildCount(), builds + 1) << "the requests merge into one build";

  dna->UnBakeBlendshapes();
  EXPECT_FALSE(dna->data->IsBlendshapeBaked("Fat"));
  engine.RunFrames(1);
  EXPECT_EQ(avatar->BuildCount(), builds + 2);
}

TEST_F(AllDnaTest, AMeshWithoutBlendshapesBakesNothing) {
  auto [object, avatar, dna] = MakeAvatar("Lean", "Lean");
  engine.RunFrames(2);
  const int builds = avatar->BuildCount();
  dna->BakeBlendshapes();
  // Both calls must leave the avatar alone when there are no blendshapes; the two frames below
  // give a wrongly requested rebuild time to show.
  dna->UnBakeBlendshapes();
  EXPECT_TRUE(dna->blendshapeNames.empty());
  engine.RunFrames(2);
  EXPECT_EQ(avatar->BuildCount(), builds);
}

TEST_F(AllDnaTest, EveryBuildAppliesTheBodyModelToTheHubPlayerWhoeverRaisedIt) {
  Dressed player = MakeHubPlayer();
  Dressed other = MakeAvatar("Trainer");
  engine.RunFrames(2);
  struct Expected {
    const char* name;
    float value;
  };
  // The player's numbers come from the record in MakeHubPlayer. The trainer has no save component
  // and keeps the neutral 0.5, so a model applied to the wrong avatar would show here.
  for (Expected e : {Expected{"SWOLE", 0.625f}, {"Fat", 0.625f}, {"MuscleTones", 0.75f}, {"MuscleTonesLegs", 0.75f}}) {
    EXPECT_FLOAT_EQ(Value(player.avatar, e.name), e.value) << e.name;
    EXPECT_FLOAT_EQ(Value(other.avatar, e.name), 0.5f) << e.name << " of the other avatar stays";
  }

  // A later notice from the other avatar alone rewrites the player's values again.
  player.dna->SetDNA("SWOLE", 0.1f);
  // Only the trainer is rebuilt. The player's 0.1 can return to 0.625 only if the trainer's notice
  // applies the model to the player.
  other.avatar->BuildCharacter();
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Value(player.avatar, "SWOLE"), 0.625f);
  EXPECT_EQ(platform::Log::CountCaptured("body model step"), 0);
}

TEST_F(AllDnaTest, AValueTheAvatarLacksFailsItsStepAndTheNextStepRuns) {
  Dressed player = MakeHubPlayer("Lean");  // has "SWOLE" and "MuscleTonesLegs" only
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(Value(player.avatar, "SWOLE"), 0.625f);
  // One step sets both tones, "MuscleTones" first. That name is missing here, so the step stops
  // before the legs, which keep 0.5 instead of the 0.75 seen on a full avatar.
  EXPECT_FLOAT_EQ(Value(player.avatar, "MuscleTonesLegs"), 0.5f) << "skipped with the failed \"MuscleTones\"";
  EXPECT_EQ(platform::Log::CountCaptured("body model step \"Fat\""), 1);
  EXPECT_EQ(platform::Log::CountCaptured("body model step \"MuscleTones\""), 1);
  EXPECT_EQ(platform::Log::CountCaptured("body model step \"SWOLE\""), 0);
}

TEST_F(AllDnaTest, RelayPassesEachBuiltNoticeToTheLoadingScreen) {
  auto* relay = engine.CreateObject("Relay")->AddComponent<LoadedCharacter>();
  relay->PlayerCreated();
  EXPECT_EQ(platform::Log::CountCaptured("no loading screen is in play"), 1) << "nothing to tell yet";

  auto* loading = engine.CreateObject("Loading")->AddComponent<Loading>();
  relay->PlayerBuilt.AddListener(loading, [loading] { loading->PlayerCreated(); });
  Dressed player = MakeAvatar("Player");
  relay->ListenToPlayer(*player.avatar);
  engine.RunFrames(2);
  EXPECT_EQ(loading->Counted(), 1);
  player.avatar->BuildCharacter();
  engine.RunFrames(2);
  EXPECT_EQ(loading->Counted(), 1) << "\"created\" comes with the first build only";
  relay->PlayerCreated();
  EXPECT_EQ(platform::Log::CountCaptured("the player was already counted"), 1) << "a second notice is relayed too";
}

}  // namespace torvaline
