// What the three appearance shops share: trying on and leaving without buying changes nothing
// that is stored and takes the tried item off; the main camera is live again afterwards.
#include "ShopFixture.h"
#include "platform/avatar/AvatarData.h"

namespace torvaline {

TEST_F(ShopFixture, TryingOnAndLeavingWithoutBuyingKeepsTheRecordAndTheLook) {
  struct Case {
    const char* shop;
    const char* tab;
    const char* item;
    const char* slot;
  } cases[] = {
      {"BARBER", "FACIAL HAIR", "MOUSTACHE", "Face"},
      {"CLOTHES", "Underwear", "T-SHIRT", "Underwear"},
      {"TATTOO", "Legs", "WAVE (LEFT CALF)", "LCalfTattoo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shop);
    TearDown();
    SetUp();
    EnterAt(5, 500, 20);
    const std::string record = prefs().GetString("GameData");
    const std::string before = Worn(c.slot);
    OpenShop(c.shop);
    EXPECT_FALSE(hub().ShotVcamMainCam->ActiveSelf());
    Tap(c.tab);
    Tap(c.item);
    EXPECT_NE(Worn(c.slot), before) << "tried on at once";
    LeaveShop();
    EXPECT_EQ(Worn(c.slot), before);
    EXPECT_EQ(prefs().GetString("GameData"), record);
    EXPECT_TRUE(player().data()->BakedBlendshapes().empty());
    EXPECT_TRUE(hub().ShotVcamMainCam->ActiveSelf());
  }
}

}  // namespace torvaline
