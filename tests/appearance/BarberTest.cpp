// The barber walked as a player does: from the home panel, by taps, with the stored record, the
// hair inventory and the look checked afterwards.
#include "ShopFixture.h"
#include "appearance/MenuBarber.h"
#include "platform/avatar/AvatarData.h"
#include "platform/media/Audio.h"

using platform::AudioSource;
using platform::Color;

namespace torvaline {

namespace {
// The tests enter the hub with a chosen level and purse, tap through the barber's menus and
// compare three things: the look worn now, the look in the stored record, and the coins. Trying a
// style on changes only the worn look, while BUY also changes the record and the coins.
// UseSmallCatalogue swaps in four styles with known prices, and it has to run after EnterAt and
// before the shop is opened.
class BarberTest : public ShopFixture {
 protected:
  // A small hair catalogue: a 100-coin cut and a buzz cut at level 1, a cut at level 3, a moustache.
  void UseSmallCatalogue() {
    auto db = std::make_shared<HairDatabaseObject>();
    auto add = [&](const char* name, const char* recipe, int level, int price, bool facial) {
      HairObject h;
      h.HairName = name;
      h.RecipeName = recipe;
      h.levelToActivate = level;
      h.price = price;
      h.isFacialHair = facial;
      db->Add(h);
    };
    add("CREW CUT", "G8M_Hair_Jake_Recipe", 1, 100, false);
    add("BUZZ", "G8M_Hair_Texture", 1, 10, false);
    add("LONG HAIR", "G8M_Hair_Drifter_Recipe", 3, 50, false);
    add("MOUSTACHE", "G8M_FacialHair_Bajusz", 1, 20, true);
    hub().databseHair = db;
    // A fresh inventory: the shared asset keeps the shipped catalogue for the other tests.
    auto inventory = std::make_shared<HairInventoryObject>();
    inventory->inventoryName = "HairInventory";
    // The inventory must point at the same small catalogue as the hub, since its slots refer to
    // items by their catalogue IDs.
    inventory->SetDatabase(db);
    hub().inventoryHair = inventory;
  }
  // Counts the slots in the saved preferences and not in the live inventory, so it shows what was
  // really written. Text that cannot be parsed fails the test.
  size_t StoredHairSlots() {
    HairInventoryObject stored;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("HairInventory"), stored));
    return stored.Container.size();
  }
};
}  // namespace

TEST_F(BarberTest, CutsArePaidEachTimeAndTheLookLastBoughtStays) {
  EnterAt(1, 300, 0);
  UseSmallCatalogue();
  OpenShop("BARBER");
  EXPECT_EQ(hub().HudScriptObject->TextMenuName->text, "Babrer Shop");
  EXPECT_TRUE(hub().ShotVcamBarber->ActiveSelf());
  EXPECT_FALSE(hub().ShotVcamMainCam->ActiveSelf());
  EXPECT_FALSE(player().data()->BakedBlendshapes().empty()) << "baked while the shop is open";
  // Of the four styles, the crew cut, the buzz cut and the moustache are level 1. The long hair
  // needs level 3 and gets no slot.
  EXPECT_EQ(StoredHairSlots(), 3u) << "the three styles of level 1 are noted as seen";
  EXPECT_TRUE(ShownLocked("LONG HAIR"));
  EXPECT_EQ(Details("LONG HAIR"), std::vector<std::string>{"LEVEL 3"});
  EXPECT_TRUE(Details("CREW CUT").empty());

  // With 300 coins and a price of 100, the purchases leave 200, 100 and 0. Owning the cut already
  // does not make it free.
  for (int coinsLeft : {200, 100, 0}) {  // the same cut, bought three times; exactly 100 is enough
    Tap("CREW CUT");
    EXPECT_EQ(OfferPrice(), "100");
    Confirm("BUY");
    EXPECT_EQ(StoredRecord().Money, coinsLeft);
  }
  Tap("CREW CUT");
  Tap("BUY");
  EXPECT_TRUE(Shows("NOT ENOUGH COINS"));
  Tap("OK");
  // The refused fourth purchase leaves the record as the third one wrote it. A cut in "Hair"
  // leaves "HairTexture" empty, as the two exclude each other.
  EXPECT_EQ(StoredSlot("Hair"), "G8M_Hair_Jake_Recipe");
  EXPECT_EQ(StoredSlot("HairTexture"), "");

  Tap("BUZZ");  // tried on, not bought
  // The buzz cut goes the other way: it fills "HairTexture" and empties "Hair", so leaving the
  // shop has to restore both slots.
  EXPECT_EQ(Worn("HairTexture"), "G8M_Hair_Texture");
  EXPECT_EQ(Worn("Hair"), "");
  LeaveShop();
  EXPECT_EQ(Worn("Hair"), "G8M_Hair_Jake_Recipe") << "leaving restores the look last bought";
  EXPECT_EQ(Worn("HairTexture"), "");
  EXPECT_TRUE(player().data()->BakedBlendshapes().empty()) << "unbaked when the shop closes";
  EXPECT_FALSE(hub().ShotVcamBarber->ActiveSelf());
  EXPECT_EQ(StoredRecord().Money, 0);

  OpenShop("BARBER");
  EXPECT_EQ(StoredHairSlots(), 3u) << "a second visit adds no slot";
  EXPECT_EQ(hub().inventoryHair->Container.size(), 3u);
}

TEST_F(BarberTest, ColoursAndUnsavedChangesGoWhenThePanelCloses) {
  EnterAt(1, 300, 0);
  // The colour is copied here, so the later tap cannot change the value compared against.
  const Color hairBefore = *player().GetColor("Hair");
  player().SetSlot("G8M_SportWatch_Recipe");  // worn but never saved
  OpenShop("BARBER");
  // This test keeps the shipped catalogue, which is where "JAKE" comes from.
  Tap("JAKE");
  Tap("Black");
  EXPECT_EQ(Worn("Hair"), "G8M_Hair_Jake_Recipe");
  EXPECT_NE(player().GetColor("Hair")->r, hairBefore.r);
  Tap("CLOSE");
  EXPECT_EQ(Worn("Hair"), "");
  // The player starts with the textured hair, so closing must put it back as well as remove the
  // cut tried on.
  EXPECT_EQ(Worn("HairTexture"), "G8M_Hair_Texture");
  EXPECT_EQ(player().GetColor("Hair")->r, hairBefore.r);
  EXPECT_EQ(Worn("Watch"), "") << "the barber brings back the look saved in the record";
  EXPECT_EQ(StoredRecord().Money, 300);
}

TEST_F(BarberTest, TheFirstListPlaysNoSelectAndTheBeardTabTurnsToTheFace) {
  EnterAt(1, 300, 0);
  Tap("MENU");
  // Cleared after MENU so that the log holds only the sounds of opening the barber. The first list
  // is shown without a tap on a tab and must not play the tab's sound.
  AudioSource::ClearPlayLog();
  Tap("BARBER");
  for (const auto& play : AudioSource::PlayLog()) EXPECT_NE(play.clip, "Select");
  Tap("FACIAL HAIR");
  EXPECT_EQ(AudioSource::LastPlayedClip(), "Select");
  EXPECT_TRUE(hub().ShotVcamBarberFace->ActiveSelf());
  EXPECT_FALSE(hub().ShotVcamBarber->ActiveSelf());
  EXPECT_TRUE(CanTap("MOUSTACHE"));
  EXPECT_FALSE(CanTap("JAKE")) << "the hairstyle page is hidden";
}

}  // namespace torvaline
