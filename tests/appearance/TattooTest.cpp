// The tattoo saloon walked as a player does: put on for coins, removed for free, bought again,
// unlocked for diamonds below its level, each place in front of its camera.
#include "ShopFixture.h"
#include "appearance/MenuTattoo.h"

namespace torvaline {

namespace {
class TattooTest : public ShopFixture {
 protected:
  float PlayerYaw() { return hub().PlayerDCA->Rotation().EulerAngles().y; }
  bool Live(const platform::Handle<platform::GameObject>& cam) { return cam && cam->ActiveSelf(); }
  // Reads ownership from the stored text, not from the running inventory. The catalogue is set
  // before parsing and Relink runs after it, so that each linked slot's `item` has a name to
  // compare. A name with no linked slot gives false, the same answer as a tattoo not owned.
  bool StoredOwned(const std::string& tattooName) {
    TattooInventoryObject stored;
    stored.SetDatabase(hub().databaseTattoo);
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("TattooInventory"), stored));
    stored.Relink();
    for (auto* slot : stored.LinkedSlots())
      if (slot->item->TattooName == tattooName) return slot->owned;
    return false;
  }
};
constexpr const char* kTribal = "TRIBAL (LEFT ARM)";
constexpr const char* kTribalRecipe = "G8M_Tattoo_LArm_Tribal";
}  // namespace

TEST_F(TattooTest, BuyRemoveAndBuyAgainKeepThePaidTattooInTheStoredLook) {
  // The purse starts at 100 coins and the tattoo costs 40, so it goes 100, 60, 60, 20: the removal
  // neither charges nor refunds, and the second purchase pays in full.
  EnterAt(3, 100, 0);
  OpenShop("TATTOO");
  EXPECT_EQ(hub().HudScriptObject->TextMenuName->text, "Tattoo Saloon");
  EXPECT_TRUE(Live(hub().ShotVcamTattoo_Main));
  Tap("Arms");
  Tap(kTribal);
  EXPECT_TRUE(Live(hub().ShotVcamTattoo_LArm));
  EXPECT_FALSE(Live(hub().ShotVcamTattoo_Main));
  EXPECT_TRUE(CanTap("BUY"));
  EXPECT_EQ(OfferPrice(), "40");
  Confirm("BUY");
  EXPECT_EQ(StoredRecord().Money, 60);
  EXPECT_EQ(StoredSlot("LArmTattoo"), kTribalRecipe);
  EXPECT_TRUE(StoredOwned(kTribal));

  Tap(kTribal);
  EXPECT_TRUE(CanTap("REMOVE"));
  EXPECT_EQ(OfferPrice(), "") << "removing is free";
  Confirm("REMOVE");
  EXPECT_EQ(Worn("LArmTattoo"), "");
  EXPECT_EQ(StoredSlot("LArmTattoo"), "");
  EXPECT_EQ(StoredRecord().Money, 60);
  // No tile is tapped between the removal and this check, so the removal itself must have
  // refreshed the offer.
  EXPECT_TRUE(CanTap("BUY")) << "the offer follows the look as it now is\n" << Screen();
  EXPECT_EQ(OfferPrice(), "40");

  Confirm("BUY");
  EXPECT_EQ(StoredRecord().Money, 20);
  EXPECT_EQ(Worn("LArmTattoo"), kTribalRecipe);
  EXPECT_EQ(StoredSlot("LArmTattoo"), kTribalRecipe) << "a paid tattoo is never missing from the stored look";
  LeaveShop();
  EXPECT_EQ(Worn("LArmTattoo"), kTribalRecipe);
  for (auto* cam : {&hub().ShotVcamTattoo_Main, &hub().ShotVcamTattoo_LArm, &hub().ShotVcamTattoo_ChestBack})
    EXPECT_FALSE(Live(*cam));
  EXPECT_FALSE(hub().TattooShop->ActiveSelf());
}

TEST_F(TattooTest, TheBackTurnsTheAthleteRoundAndTheChestTurnsHimBack) {
  EnterAt(3, 100, 0);
  OpenShop("TATTOO");
  const float facing = PlayerYaw();
  Tap("WINGS (BACK)");
  EXPECT_TRUE(Live(hub().ShotVcamTattoo_ChestBack));
  // The difference can be negative and fmod keeps the sign, so a full turn is added first: facing
  // 180 and now 0 gives -180 + 360 = 180, while facing 0 and now 180 gives 540, which wraps to
  // 180.
  EXPECT_NEAR(std::fmod(PlayerYaw() - facing + 360.0f, 360.0f), 180.0f, 0.01f);
  EXPECT_TRUE(CanTap("UNLOCK")) << "level 10 is far off";
  Tap("HEART (LEFT CHEST)");
  EXPECT_NEAR(PlayerYaw(), facing, 0.01f);
  EXPECT_EQ(Worn("BackTattoo"), "") << "each try-on starts from the look before it";
  // Turns him round again, so that opening the tab has a turn to undo.
  Tap("WINGS (BACK)");
  Tap("Legs");
  EXPECT_NEAR(PlayerYaw(), facing, 0.01f) << "a tab opening turns him back";
  LeaveShop();
  EXPECT_EQ(Worn("BackTattoo"), "");
}

TEST_F(TattooTest, UnlockingBelowTheLevelWearsAndSavesTheTattoo) {
  // Level 3 is below the tattoo's level 5 and there are no coins, so only the diamonds can pay;
  // the unlock takes all five.
  EnterAt(3, 0, 5);
  OpenShop("TATTOO");
  EXPECT_EQ(Details("HEART (LEFT CHEST)"), std::vector<std::string>{"LEVEL 5"});
  Tap("HEART (LEFT CHEST)");
  Confirm("UNLOCK");
  EXPECT_EQ(StoredRecord().Diamond, 0);
  EXPECT_EQ(StoredSlot("LChestTattoo"), "G8M_Tattoo_LChest_Heart");
  EXPECT_TRUE(StoredOwned("HEART (LEFT CHEST)"));
  EXPECT_TRUE(Details("HEART (LEFT CHEST)").empty()) << "the list is rebuilt";
  Tap("HEART (LEFT CHEST)");
  // REMOVE is offered for a tattoo he wears, so the unlock has also put it on in the running shop,
  // not only in the record.
  EXPECT_TRUE(CanTap("REMOVE"));
}

}  // namespace torvaline
