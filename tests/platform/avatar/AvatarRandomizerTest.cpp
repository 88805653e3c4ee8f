// The randomizer for opponents, and the shipped G8M race carrying the game's look vocabulary.
#include <gtest/gtest.h>

#include <map>

#include "AvatarTestScene.h"
#include "platform/avatar/AvatarRandomizer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/avatar/RecipeLibrary.h"

using platform::Assets;
using platform::Avatar;
using platform::AvatarRandomizer;
using platform::Engine;
namespace Log = platform::Log;
using platform::RecipeLibrary;
using platform::WardrobeChoices;
namespace Random = platform::Random;

// The generator is seeded after the avatar is added, right before Randomize, so any draws made
// while creating it cannot shift the sequence. Both rounds use seed 7, and equal recipe texts mean
// that every slot, colour and shape in them came out the same.
TEST(AvatarRandomizerTest, SameSeedSameLook) {
  AvatarTestScene scene;
  auto randomizer = AvatarRandomizer::Load();
  ASSERT_EQ(randomizer->descriptions.size(), 1u);
  std::vector<std::string> looks;
  for (uint64_t seed : {7u, 7u}) {
    Avatar* a = scene.AddAvatar("Opponent");
    Random::Seed(seed);
    ASSERT_TRUE(randomizer->Randomize(*a));
    looks.push_back(a->GetCurrentRecipe());
    EXPECT_EQ(a->GetWardrobeItemName("Face"), "Beard") << "a single option always comes out";
    // These bounds come from the fixture's randomizer description, so they must change together
    // with it.
    EXPECT_GE(*a->GetShapeValue("X_Brian"), 0.25f);
    EXPECT_LE(*a->GetShapeValue("X_Brian"), 0.75f);
    EXPECT_LE(*a->GetShapeValue("Fat"), 0.1f);
    EXPECT_EQ(a->BuildCount(), 0) << "the caller asks for the build";
  }
  EXPECT_EQ(looks[0], looks[1]);
}

TEST(AvatarRandomizerTest, OptionsComeOutInProportionToTheirChances) {
  // The chances add up to 100, so they read as shares of 0.5, 0.3 and 0.2. The option with the
  // empty recipe name is drawn by its chance like the other two.
  WardrobeChoices c{"Hair", {{"HairA", 50, {}}, {"HairB", 30, {}}, {"", 20, {}}}};
  Random::Seed(3);
  std::map<std::string, int> seen;
  // With 20000 draws the standard deviation of a share is at most about 0.0035 (the root of 0.25 /
  // 20000), so the tolerance of 0.02 is more than five times that. The fixed seed also makes the
  // outcome repeatable.
  const int n = 20000;
  for (int i = 0; i < n; ++i) ++seen[AvatarRandomizer::ChooseOption(c)->recipe];
  EXPECT_NEAR(seen["HairA"] / double(n), 0.5, 0.02);
  EXPECT_NEAR(seen["HairB"] / double(n), 0.3, 0.02);
  EXPECT_NEAR(seen[""] / double(n), 0.2, 0.02);

  // With a total of 0 there is nothing to weigh by, yet neither option may be shut out. If both
  // are equally likely, the chance that 200 draws miss one of them is practically nil.
  WardrobeChoices zeros{"Hair", {{"HairA", 0, {}}, {"HairB", 0, {}}}};
  std::map<std::string, int> both;
  for (int i = 0; i < 200; ++i) ++both[AvatarRandomizer::ChooseOption(zeros)->recipe];
  EXPECT_EQ(both.size(), 2u) << "all chances 0: every option can come out";
  // Null is the answer when there are no options at all, so a caller must check before using the
  // result; the draws above skip the check because their lists are not empty.
  EXPECT_EQ(AvatarRandomizer::ChooseOption(WardrobeChoices{}), nullptr);
}

TEST(AvatarRandomizerTest, AnEmptyRandomizerKeepsTheLook) {
  AvatarTestScene scene;
  Avatar* a = scene.AddAvatar("Opponent");
  a->SetSlot("HairB");
  const std::string before = a->GetCurrentRecipe();
  Log::ClearCaptured();
  // Loading a path that does not exist still gives an object that can be called. It has nothing to
  // choose from, so Randomize returns false and leaves HairB on.
  auto missing = AvatarRandomizer::Load("Avatar/NoSuchRandomizer");
  EXPECT_FALSE(missing->Randomize(*a));
  EXPECT_EQ(a->GetCurrentRecipe(), before);
  EXPECT_GE(Log::CountCaptured("error"), 1);
}

TEST(AvatarShippedRaceTest, G8MCarriesTheGamesLookVocabulary) {
  // The real assets, not the test fixtures.
  const std::filesystem::path oldRoot = Assets::Root();
  // The root has to be switched before the engine creates the avatar, which looks up its race
  // under it. A plain Engine is used because AvatarTestScene would point the root at the fixtures.
  Assets::SetRoot(TORVALINE_ASSET_DIR);
  Log::ClearCaptured();
  Engine engine;
  Avatar* a = engine.CreateObject("Player")->AddComponent<Avatar>();
  // One frame runs the first build. The ASSERT on the count ends the test if there was none,
  // before the bone and mesh lookups that rely on a built avatar.
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(Log::CountCaptured("error"), 0);
  ASSERT_EQ(a->BuildCount(), 1);
  // An unknown shape gives an empty optional, so having a value, whatever it is, proves that the
  // race knows the name.
  for (const char* shape : {"X_Brian", "X_Christopher", "X_Damien", "X_David", "X_Jin", "X_Matt", "X_Mike", "X_Raj",
                            "X_Ray", "X_Ryu", "X_Trey", "X_Tyler", "SWOLE", "Fat", "MuscleTones", "MuscleTonesLegs",
                            "Abs", "Biceps", "Forearm", "Chest", "Shoulder", "Back", "Triceps", "Neck", "Thigh", "Calf",
                            "Gluteus"})
    EXPECT_TRUE(a->GetShapeValue(shape).has_value()) << shape;
  auto race = a->Race();
  for (const char* slot : {"Hair", "HairTexture", "Face", "Pant", "Shoe", "Underwear", "Sock", "Watch", "LArmTattoo",
                           "RArmTattoo", "LForeArmTattoo", "RForeArmTattoo", "LThighTattoo", "RThighTattoo",
                           "LCalfTattoo", "RCalfTattoo", "BackTattoo", "LChestTattoo", "RChestTattoo"})
    EXPECT_TRUE(race->HasSlot(slot)) << slot;
  for (const char* color : {"Skin", "Hair", "Eyes", "Pant"}) EXPECT_TRUE(a->GetColor(color).has_value()) << color;
  auto lib = RecipeLibrary::Get();
  for (const char* recipe : {"G8M_Hair_Texture", "G8M_Hair_Jake_Recipe", "G8M_Hair_Drifter_Recipe",
                             "G8M_Hair_Afro_Recipe", "G8M_FacialHair_Bajusz", "G8M_FacialHair_Szakal",
                             "G8M_FacialHair_Szakal2", "G8M_FacialHair_Szakal3", "G8M_Tanga_Recipe"}) {
    // Each recipe finds its own slot and may push out the one before it, so only the return value
    // counts here and not what is worn at the end.
    EXPECT_TRUE(a->SetSlot(recipe)) << recipe;
    EXPECT_NE(lib->ThumbnailFor(recipe, "G8M"), "") << recipe;
  }
  for (const char* bone : {"head", "lHand", "rHand", "hip"}) EXPECT_NE(a->FindBone(bone), nullptr) << bone;
  for (const char* human : {"Head", "Chest", "Spine", "Hips", "LeftFoot", "LeftHand", "LeftLowerArm", "LeftLowerLeg",
                            "LeftShoulder", "LeftUpperArm", "LeftUpperLeg", "RightFoot", "RightHand", "RightLowerArm",
                            "RightLowerLeg", "RightShoulder", "RightUpperArm", "RightUpperLeg"})
    EXPECT_NE(a->FindHumanBone(human), nullptr) << human;
  // The muscles' blendshapes, by the names the save record gives them.
  auto mesh = a->BodyRenderer()->sharedMesh();
  // Looked up on the built body mesh and not among the race's shape names, as the two sets of
  // names differ.
  for (const char* b : {"Genesis8Male__XBMAbs", "Genesis8Male__XBMForeArm", "Genesis8Male__XBMGluteus"})
    EXPECT_GE(mesh->GetBlendShapeIndex(b), 0) << b;
  auto randomizer = AvatarRandomizer::Load();
  ASSERT_FALSE(randomizer->descriptions.empty());
  EXPECT_TRUE(randomizer->Randomize(*a));
  // The log was last cleared before the engine was made, so this covers loading, building, the
  // lookups, the recipes and the randomizer run together.
  EXPECT_EQ(Log::CountCaptured("error"), 0);
  Assets::SetRoot(oldRoot);
}
