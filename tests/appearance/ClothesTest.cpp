// The clothes store walked as a player does: unlock for diamonds below an item's level, buy once
// for coins from it on, then wear for free; colour channels; the look restored on leaving.
#include "ShopFixture.h"
#include "appearance/MenuClothes.h"

namespace torvaline {

namespace {
// Adds reading of the stored cloth inventory to the shop fixture, so a purchase can be checked in
// the saved data as well as on the avatar.
class ClothesTest : public ShopFixture {
 protected:
  // The stored cloth slot of a catalogue item, by the item's name.
  ClothInventorySlot StoredCloth(const std::string& clothName) {
    // The catalogue is set before the text is read, and Relink then ties the slots to its items;
    // the search needs that link to compare names.
    ClothInventoryObject stored;
    stored.SetDatabase(hub().databaseCloth);
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("ClothInventory"), stored));
    stored.Relink();
    for (auto* slot : stored.LinkedSlots())
      if (slot->item->ClothName == clothName) return *slot;
    // An unknown name gives a default slot instead of ending the test.
    return {};
  }
  MenuClothes& store() { return *hub().menuClothes->GetComponent<MenuClothes>(); }
  bool Offers(const std::string& action) { return CanTap(action); }
};
}  // namespace

// At level 1 the level 2 sneakers can only be unlocked. Their price of 3 comes off the 5 diamonds
// and leaves 2, while the 100 coins stay untouched.
TEST_F(ClothesTest, UnlockForDiamondsBelowTheLevelThenWear) {
  EnterAt(1, 100, 5);
  OpenShop("CLOTHES");
  EXPECT_EQ(hub().HudScriptObject->TextMenuName->text, "Clothes store");
  EXPECT_TRUE(hub().ShotVcamCloth_Main->ActiveSelf());
  Tap("Shoe");
  Tap("FLIP-FLOPS");
  EXPECT_TRUE(Offers("WEAR")) << "a free item is held from the first visit";
  EXPECT_EQ(OfferPrice(), "");
  EXPECT_FALSE(Offers("BUY") || Offers("UNLOCK"));

  EXPECT_EQ(Details("SNEAKERS"), std::vector<std::string>{"LEVEL 2"});
  Tap("SNEAKERS");
  EXPECT_EQ(Worn("Shoe"), "G8M_Sneakers_Recipe") << "tried on at once";
  EXPECT_TRUE(Offers("UNLOCK"));
  EXPECT_EQ(OfferPrice(), "3");
  Confirm("UNLOCK");
  EXPECT_EQ(StoredRecord().Diamond, 2);
  EXPECT_EQ(StoredRecord().Money, 100);
  EXPECT_EQ(StoredSlot("Shoe"), "G8M_Sneakers_Recipe");
  ClothInventorySlot sneakers = StoredCloth("SNEAKERS");
  EXPECT_TRUE(sneakers.owned);
  EXPECT_EQ(sneakers.number, 1);
  EXPECT_TRUE(Details("SNEAKERS").empty()) << "the list is rebuilt without the lock";

  // The item is picked again from the rebuilt list, and being held it now offers WEAR instead of a
  // price.
  Tap("SNEAKERS");
  EXPECT_TRUE(Offers("WEAR"));
  Tap("WEAR");
  EXPECT_FALSE(Offers("WEAR")) << "the offer panel closes";
  LeaveShop();
  EXPECT_EQ(Worn("Shoe"), "G8M_Sneakers_Recipe");
  EXPECT_FALSE(hub().ShotVcamCloth_Main->ActiveSelf());
  EXPECT_FALSE(hub().ClothesShop->ActiveSelf());
}

// At level 2 the same sneakers cost coins: 100 less 50 leaves 50. Having no diamonds makes the
// later unlock of the running shoes fail.
TEST_F(ClothesTest, BuyOnceForCoinsFromTheLevelOnThenWearForFree) {
  EnterAt(2, 100, 0);
  OpenShop("CLOTHES");
  Tap("Shoe");
  EXPECT_TRUE(Details("SNEAKERS").empty()) << "level 2 is reached";
  Tap("SNEAKERS");
  EXPECT_TRUE(Offers("BUY"));
  EXPECT_EQ(OfferPrice(), "50");
  Confirm("BUY");
  EXPECT_EQ(StoredRecord().Money, 50);
  EXPECT_EQ(StoredCloth("SNEAKERS").number, 1);
  EXPECT_EQ(StoredSlot("Shoe"), "G8M_Sneakers_Recipe");

  Tap("SNEAKERS");
  EXPECT_TRUE(Offers("WEAR"));
  EXPECT_EQ(OfferPrice(), "") << "no price for a held item";
  Tap("RUNNING SHOES");
  Tap("UNLOCK");
  EXPECT_TRUE(Shows("NOT ENOUGH DIAMONDS"));
  Tap("OK");
  Tap("Watch");
  EXPECT_EQ(Worn("Shoe"), "G8M_RunningShoes_Recipe") << "a tab change keeps the item tried on";
  LeaveShop();
  // The running shoes were only tried on, so leaving brings back the stored look with the bought
  // sneakers.
  EXPECT_EQ(Worn("Shoe"), "G8M_Sneakers_Recipe");
  EXPECT_EQ(StoredRecord().Money, 50);
}

// Covers a cloth with two channels, one with a single channel and one with none, because stepping
// behaves differently for each.
TEST_F(ClothesTest, ColourChannelsWrapAndAClothWithoutChannelsHasNoneToStep) {
  EnterAt(3, 100, 0);
  OpenShop("CLOTHES");
  Tap("Shoe");
  Tap("SNEAKERS");  // two channels
  EXPECT_TRUE(Shows("UPPER"));
  Tap("PREV");
  EXPECT_TRUE(Shows("SOLE")) << "back from the first channel to the last";
  Tap("NEXT");
  EXPECT_TRUE(Shows("UPPER")) << "on from the last to the first";
  Tap("Red");
  EXPECT_NEAR(player().GetColor("Shoe")->r, 0.8f, 1e-4);
  Tap("CLOSE");
  EXPECT_NE(player().GetColor("Shoe")->r, 0.8f) << "an unbought colour goes with the panel";

  Tap("FLIP-FLOPS");  // one channel: no arrows
  EXPECT_TRUE(Shows("STRAPS"));
  EXPECT_FALSE(CanTap("NEXT"));

  Tap("Pant");
  Tap("PINEAPPLE SHORTS");  // no channel: the picture instead
  EXPECT_FALSE(Shows("STRAPS"));
  EXPECT_FALSE(CanTap("Red"));
  // Taken with the shorts already tried on, so any later difference must come from the colour
  // calls.
  const std::string look = player().GetCurrentRecipe();
  // Called directly because the arrows and swatches cannot be tapped here. With no channels,
  // stepping must leave ColorNum at 0 and setting a colour must not alter the look.
  store().NextColor();
  store().PrevColor();
  store().SetClothColor(3);
  EXPECT_EQ(store().ColorNum, 0);
  EXPECT_EQ(player().GetCurrentRecipe(), look);
}

}  // namespace torvaline
