// The supplement shop walked as a player does: packs of five for coins, the carousel and its
// camera, unlocking early for diamonds, the shopkeeper's introduction, and the faults it refuses.
#include <array>

#include "ShopsFixture.h"
#include "hub/Character.h"
#include "hub/Purchase.h"
#include "training/MenuSupplement.h"
#include "training/SupplementSelector.h"

using platform::GameObject;
using platform::Vector3;

namespace torvaline {

namespace {

// Each helper finds the shop through the hub on every call, so no pointer outlives a menu that is
// closed and opened again.
class SupplementShopTest : public ShopsFixture {
 protected:
  void OpenShop() { OpenFromHome("SUPPLEMENTS"); }
  // Null when the hub holds no supplement menu; a test that isn't sure the shop opened asserts on
  // this before it goes further.
  MenuSupplement* Shop() {
    GameObject* g = hub().menuSupplement.get();
    return g ? g->GetComponent<MenuSupplement>() : nullptr;
  }
  // Needs an open shop whose carousel still exists: both pointers are followed unchecked, so it
  // can't be called after the carousel has closed.
  SupplementSelector& Carousel() { return *Shop()->origSupplementSelector; }
  // Matches on the slot's ID rather than its position. A missing slot comes back with ID -1, which
  // no row uses, instead of failing the test here.
  NutritionInventorySlot StoredSlot(int id) {
    for (const auto& slot : Stored<NutritionInventoryObject>("NutritionInventory").Container)
      if (slot.ID == id) return slot;
    NutritionInventorySlot none;
    none.ID = -1;
    return none;
  }
  // The supplement inventory stored before the hub loads: {ID, owned, pieces} per slot.
  void StoreSupplements(std::initializer_list<std::array<int, 3>> slots) {
    std::string container;
    // The comma goes in front of each slot but the first, so {{0, 1, 2}, {1, 0, 4}} gives two
    // objects with one comma between them and an empty list gives a valid empty Container.
    for (const auto& s : slots)
      container += std::string(container.empty() ? "" : ",") + "{\"ID\":" + std::to_string(s[0]) +
                   ",\"owned\":" + (s[1] ? "true" : "false") + ",\"activeLevel\":" + std::to_string(s[2]) + "}";
    prefs().SetString("NutritionInventory", R"({"inventoryName":"NutritionInventory","Container":[)" + container + "]}");
    NotTheFirstRun();
  }
  Vector3 CameraAt() { return hub().ShotVcamNutritionShop->Position(); }
  // A row outside the carousel's list throws through at() rather than reading past its end.
  Vector3 MarkerOf(int row) { return Carousel().Supplements.at(static_cast<size_t>(row)).CameraPos->Position(); }
};

}  // namespace

// The inventory and the old counter start apart: the first run's piece is in the inventory alone,
// so one pack makes 1 + 5 = 6 there but 0 + 5 = 5 on the counter.
TEST_F(SupplementShopTest, APackAddsFivePiecesAndFiveOnTheMatchingOldCounter) {
  // A first run gives one piece of each; each row's pack costs exactly the coins held.
  Enter({.level = 1, .money = 30});
  OpenShop();
  ASSERT_TRUE(Shows("Supplement Shop")) << Screen();
  EXPECT_FALSE(CanTap("NEXT")) << "every supplement is known: no introduction";
  struct Row {
    const char* name;
    int price;
    // A pointer to member lets one loop read a different counter for each row.
    int SaveData::*counter;
  } rows[] = {{"PROTEIN", 30, &SaveData::NutritionProtein},
              {"CREATINE", 40, &SaveData::NutritionCreatine},
              {"FATBURNER", 50, &SaveData::NutritionFatBurner},
              {"ENERGY", 50, &SaveData::NutritionEnergy}};
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    // The first row is already showing. For the others the wait outlasts the carousel's one-second
    // camera move.
    if (i > 0) Tap(">", 1.1);
    ASSERT_TRUE(Shows(r.name) && Shows("YOU HAVE 1")) << Screen();
    // Holding exactly the price proves two things: equality is enough to buy, and the 0 coins left
    // make the second BUY below fall short.
    save().saveData.Money = r.price;
    Tap("BUY");
    EXPECT_TRUE(Shows("BUY NUTRITION") && Shows(std::string("Are you sure to buy ") + r.name + "?")) << Screen();
    Tap("YES", 1.2);
    const SaveData d = Record();
    EXPECT_EQ(d.Money, 0);
    EXPECT_EQ(d.*r.counter, 5);
    const NutritionInventorySlot slot = StoredSlot(i);
    EXPECT_TRUE(slot.owned);
    EXPECT_EQ(slot.activeLevel, 6);
    EXPECT_TRUE(Shows("YOU HAVE 6")) << Screen();
    // The other counters are untouched.
    int others = 0;
    // Rows are told apart by address. At i = 2 the protein and creatine counters hold 5 each, so
    // the sum is 10 = 5 * 2; a pack booked on a wrong counter would break it.
    for (const Row& o : rows)
      if (&o != &r) others += d.*o.counter;
    EXPECT_EQ(others, 5 * i);

    Tap("BUY");
    EXPECT_TRUE(Shows("NOT ENOUGH COINS")) << Screen();
    Tap("OK");
    EXPECT_EQ(StoredSlot(i).activeLevel, 6) << "nothing changes when short";
  }
}

TEST_F(SupplementShopTest, TheCarouselWrapsAndFilmsEachRowsShelf) {
  Enter({});
  OpenShop();
  ASSERT_TRUE(Shows("PROTEIN")) << Screen();
  EXPECT_TRUE(hub().ShotVcamNutritionShop->ActiveSelf());
  EXPECT_NEAR((CameraAt() - MarkerOf(0)).Length(), 0, 1e-4) << "the first row is filmed at once";
  // Stops a fifth of the way through the move, so the name must change at once while the camera is
  // still between markers. The 0.9 s that follow bring the total to 1.1 s.
  Tap("<", 0.2);
  EXPECT_TRUE(Shows("ENERGY")) << "before the first comes the last\n" << Screen();
  EXPECT_GT((CameraAt() - MarkerOf(3)).Length(), 0.01) << "the camera is on its way";
  engine().Advance(0.9);
  EXPECT_NEAR((CameraAt() - MarkerOf(3)).Length(), 0, 1e-4) << "there after 1 s";
  Tap(">", 1.1);
  EXPECT_TRUE(Shows("PROTEIN")) << "after the last comes the first\n" << Screen();
  EXPECT_NEAR((CameraAt() - MarkerOf(0)).Length(), 0, 1e-4);
  LeaveToMain();
  EXPECT_FALSE(hub().ShotVcamNutritionShop->ActiveSelf());
}

TEST_F(SupplementShopTest, ASupplementAboveTheLevelUnlocksForExactlyItsDiamonds) {
  StoreSupplements({{0, 1, 2}});  // protein known; creatine (level 3, 3 diamonds) is not
  // Two diamonds are one short of creatine's price, so the first UNLOCK must be refused; raising
  // them to exactly 3 later must leave 0. The 100 coins are there to show that unlocking doesn't
  // touch them.
  Enter({.level = 1, .money = 100, .diamond = 2});
  OpenShop();
  Tap(">", 1.1);
  ASSERT_TRUE(Shows("CREATINE") && Shows("LOCKED") && Shows("LEVEL 3")) << Screen();
  EXPECT_FALSE(CanTap("BUY")) << "only an available supplement can be bought";
  Tap("UNLOCK");
  EXPECT_TRUE(Shows("NOT ENOUGH DIAMONDS")) << Screen();
  Tap("OK");
  save().saveData.Diamond = 3;
  Tap("UNLOCK");
  EXPECT_TRUE(Shows("UNLOCK NUTRITION") && Shows("Are you sure to unlock CREATINE?")) << Screen();
  Tap("YES", 1.2);
  EXPECT_EQ(Record().Diamond, 0);
  EXPECT_EQ(Record().Money, 100);
  const NutritionInventorySlot creatine = StoredSlot(1);
  EXPECT_TRUE(creatine.owned);
  // Unlocking gives the right to buy but no pieces, unlike the first run's gift.
  EXPECT_EQ(creatine.activeLevel, 0);
  EXPECT_TRUE(CanTap("BUY")) << Screen();
  EXPECT_FALSE(CanTap("UNLOCK"));
}

TEST_F(SupplementShopTest, TheShopkeeperIntroducesTheNewSupplementOnce) {
  // Not owned yet holding 4 pieces: the introduction has to set the one without resetting the
  // other.
  StoreSupplements({{0, 1, 2}, {1, 0, 4}});  // creatine held but never introduced
  Enter({.level = 3});
  OpenShop();
  ASSERT_TRUE(Shop() && Shop()->supplementCharacter) << Screen();
  EXPECT_FALSE(Carousel().gameObject().ActiveSelf()) << "the carousel waits for the talk";
  EXPECT_TRUE(Shows("NEW SUPPLEMENT: CREATINE")) << Screen();
  const NutritionInventorySlot creatine = StoredSlot(1);
  EXPECT_TRUE(creatine.owned) << "stored as the talk starts";
  EXPECT_EQ(creatine.activeLevel, 4) << "the pieces held stay";
  TapThroughTalk();
  engine().Advance(2.1);
  EXPECT_TRUE(Shows("Supplement Shop") && Shows("PROTEIN")) << Screen();
  LeaveToMain();
  // The shopkeeper's figure hangs under this transform, so a count of zero shows that leaving the
  // shop removed it.
  EXPECT_EQ(hub().CharactersTransform->ChildCount(), 0u);

  OpenShop();  // the fat burner is level 5: nothing new
  EXPECT_FALSE(Shop()->supplementCharacter);
  EXPECT_TRUE(Shows("Supplement Shop")) << Screen();
}

TEST_F(SupplementShopTest, ARowOutsideTheNutritionIndexChargesNothingAndClosingWithoutAKeptPoseIsSafe) {
  Enter({.money = 100});
  OpenShop();
  SupplementSelector& carousel = Carousel();
  const std::string inventoryBefore = prefs().GetString("NutritionInventory");
  // The rows run from 0 to 3, so these are one before the first, one past the last and one far
  // outside.
  for (int row : {-1, 4, 99}) {
    SCOPED_TRACE(row);
    carousel.activeSupplement = row;
    // The 30 coins asked are well within the 100 held, so a refusal can only come from the row,
    // not from a lack of money.
    Purchase::Payment payment({Purchase::Currency::Coins, 30});
    carousel.CanBuy(payment);
    EXPECT_FALSE(payment.charged());
    carousel.Buy();
    EXPECT_FALSE(Purchase::IsOfferOpen()) << "no dialog for a row that is not there";
  }
  EXPECT_EQ(save().saveData.Money, 100);
  EXPECT_EQ(prefs().GetString("NutritionInventory"), inventoryBefore);

  carousel.activeSupplement = 0;
  // Drops the pose that Close would put the camera back to. The position is read before closing,
  // so the comparison shows whether Close moved it.
  carousel.DefaultCamPos.reset();
  const Vector3 at = CameraAt();
  carousel.Close();
  EXPECT_EQ(CameraAt().x, at.x) << "nothing kept: the camera stays";
  // The carousel is checked only after the engine has advanced, which gives its removal time to
  // take effect.
  engine().Advance(0.1);
  EXPECT_FALSE(Shop()->origSupplementSelector);
  LeaveToMain();
}

}  // namespace torvaline
