// Buying and unlocking in the hub: the price test, the not-enough dialogs, the price tested again
// when yes is pressed, and dialogs that can never spend twice.
#include "HubFixture.h"
#include "hub/Purchase.h"
#include "platform/core/Json.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"

using platform::Destroy;
using platform::GameObject;

namespace torvaline {

namespace {
using Purchase::Currency;
using Purchase::Payment;
using Purchase::Price;

class PurchaseTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    StoreRecord(0, 100, 3);
    EnterHub();
    shop = engine().CreateObject("Shop");
  }
  // An offer whose yes charges and counts how often it ran.
  bool OfferCharging(const Price& price, GameObject* owner = nullptr) {
    return Purchase::Offer(owner ? owner : shop, price, "SHOP", "Buy it?", [this](Payment& pay) {
      ++yesRuns;
      if (pay.Charge()) ++charges;
    });
  }
  GameObject* shop = nullptr;
  int yesRuns = 0;
  int charges = 0;
};
}  // namespace

TEST_F(PurchaseTest, ExactlyThePriceIsEnoughAndAShortPurseGetsItsDialog) {
  struct Case {
    Currency currency;
    int price;
    const char* refusal;  // "" when the yes/no dialog asks
    int coinsAfter, diamondsAfter;
  } cases[] = {
      {Currency::Coins, 100, "", 0, 3},
      {Currency::Coins, 101, "NOT ENOUGH COINS", 100, 3},
      {Currency::Diamonds, 3, "", 100, 0},
      {Currency::Diamonds, 4, "NOT ENOUGH DIAMONDS", 100, 3},
      {Currency::Coins, -20, "", 100, 3},  // a negative price never pays the player
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    save().saveData.Money = 100;
    save().saveData.Diamond = 3;
    hub().HudScriptObject->SetHUDFull();
    engine().Advance(1.1);
    yesRuns = charges = 0;
    const bool asked = OfferCharging({c.currency, c.price});
    EXPECT_EQ(asked, !*c.refusal);
    engine().Advance(0.5);
    if (*c.refusal) {
      EXPECT_TRUE(Shows(c.refusal));
      EXPECT_FALSE(CanTap("YES"));
      Tap("OK");
    } else {
      EXPECT_TRUE(Shows("Buy it?"));
      Tap("YES", 1.1);
      EXPECT_EQ(charges, 1);
    }
    EXPECT_EQ(save().saveData.Money, c.coinsAfter);
    EXPECT_EQ(save().saveData.Diamond, c.diamondsAfter);
    EXPECT_EQ(hub().HudScriptObject->TextMoney->text, std::to_string(c.coinsAfter)) << "the HUD counts to the record";
    EXPECT_EQ(hub().HudScriptObject->TextDiamond->text, std::to_string(c.diamondsAfter));
  }
}

TEST_F(PurchaseTest, WhatTheYesStoresReachesTheFileTogether) {
  // Another reader of the file (a later start of the game) sees the goods and the payment at once:
  // a game killed between the two writes keeps neither.
  const std::filesystem::path file = engine().settings().File();
  std::string seenMidway = "unread";
  ASSERT_TRUE(Purchase::Offer(shop, {Currency::Coins, 40}, "SHOP", "Buy it?", [&](Payment& pay) {
    engine().settings().SetString("Goods", "bought");
    seenMidway = platform::Settings(file, platform::Settings::Access::Inspect).GetString("Goods");
    pay.Charge();
    save().SaveGame();
  }));
  engine().Advance(0.5);
  Tap("YES");
  EXPECT_EQ(seenMidway, "");
  const platform::Settings later(file, platform::Settings::Access::Inspect);
  EXPECT_EQ(later.GetString("Goods"), "bought");
  SaveData stored;
  ASSERT_TRUE(platform::FromJsonText(later.GetString("GameData"), stored));
  EXPECT_EQ(stored.Money, 60);
}

TEST_F(PurchaseTest, YesTestsThePriceAgainWhenItRuns) {
  ASSERT_TRUE(OfferCharging({Currency::Coins, 80}));
  engine().Advance(0.5);
  save().saveData.Money = 50;  // spent elsewhere while the question was open
  Tap("YES");
  EXPECT_EQ(yesRuns, 0) << "the purchase's own steps never run";
  EXPECT_TRUE(Shows("NOT ENOUGH COINS"));
  EXPECT_EQ(save().saveData.Money, 50);
  Tap("OK");
  EXPECT_FALSE(Purchase::IsOfferOpen());
}

TEST_F(PurchaseTest, StackedOffersNeverSpendTwice) {
  ASSERT_TRUE(OfferCharging({Currency::Coins, 40}));
  EXPECT_FALSE(OfferCharging({Currency::Coins, 40})) << "a second purchase dialog does not open over the first";
  engine().Advance(0.5);
  Tap("YES");
  EXPECT_FALSE(CanTap("YES")) << Screen();
  EXPECT_EQ(charges, 1);
  EXPECT_EQ(save().saveData.Money, 60);

  // Once answered, the next offer opens; NO spends nothing.
  ASSERT_TRUE(OfferCharging({Currency::Coins, 40}));
  engine().Advance(0.5);
  Tap("NO");
  EXPECT_EQ(save().saveData.Money, 60);
  EXPECT_FALSE(Purchase::IsOfferOpen());
}

TEST_F(PurchaseTest, APaymentIsTakenOnceAndNeverBelowZero) {
  Payment pay({Currency::Diamonds, 2});
  EXPECT_TRUE(pay.Charge());
  EXPECT_FALSE(pay.Charge());
  EXPECT_EQ(save().saveData.Diamond, 1);
  Payment tooMuch({Currency::Diamonds, 2});
  EXPECT_FALSE(tooMuch.Charge());
  EXPECT_EQ(save().saveData.Diamond, 1);
}

TEST_F(PurchaseTest, NothingIsBoughtForAScreenThatHasClosed) {
  GameObject* screen = engine().CreateObject("Screen");
  ASSERT_TRUE(OfferCharging({Currency::Coins, 10}, screen));
  engine().Advance(0.5);
  Destroy(screen);
  Tap("YES");
  EXPECT_EQ(yesRuns, 0);
  EXPECT_EQ(save().saveData.Money, 100);
}

}  // namespace torvaline
