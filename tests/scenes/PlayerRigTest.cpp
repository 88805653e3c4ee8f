// The player rig the hub builds: its progress owner writes the body model to the player's own
// avatar through the shape-value service the rig hands it, on the first entry, during play and
// after a return from the world map.
#include "platform/avatar/Avatar.h"
#include "progress/startup/HubLoadingFixture.h"

namespace torvaline {

namespace {

class PlayerRigTest : public HubLoadingFixture {
 protected:
  // The player's shape values {SWOLE, Fat, MuscleTones, MuscleTonesLegs}.
  std::vector<float> Body() {
    auto* avatar = hub().PlayerDCA->GetComponent<platform::Avatar>();
    std::vector<float> out;
    for (const char* name : {"SWOLE", "Fat", "MuscleTones", "MuscleTonesLegs"})
      out.push_back(avatar->GetShapeValue(name).value_or(-1));
    return out;
  }
};

TEST_F(PlayerRigTest, TheBodyModelReachesThePlayersAvatarOnEveryEntry) {
  StoreRecord(9000);  // level 26 in every muscle, no fat
  EnterMainScreen();
  EXPECT_EQ(Body(), (std::vector<float>{0.625f, 0.5f, 1.0f, 1.0f}));

  save().AddBodyFat(10);
  engine().Advance(0.1);
  EXPECT_EQ(Body(), (std::vector<float>{0.625f, 0.625f, 0.75f, 0.75f})) << "a change in play reaches the avatar";
  save().SaveGame();

  platform::Handle<MenuController> before = MenuController::instance;
  Tap("COMPETITION", 0.05);
  for (int i = 0; i < 100 && before; ++i) engine().Advance(0.05);
  ASSERT_EQ(engine().ActiveScene(), "Map");
  engine().Advance(0.3);
  Tap("BACK", 0.05);
  for (int i = 0; i < 200 && !MainScreenOpen(); ++i) engine().Advance(0.05);
  ASSERT_TRUE(MainScreenOpen()) << "back from the world map";
  EXPECT_EQ(Body(), (std::vector<float>{0.625f, 0.625f, 0.75f, 0.75f})) << "the rig's avatar after the return";
  EXPECT_EQ(platform::Log::CountCaptured("body model step"), 0);
}

}  // namespace

}  // namespace torvaline
