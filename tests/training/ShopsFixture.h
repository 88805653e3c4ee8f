#pragma once
// The hub entered from a stored record, with the food truck, the supplement shop and the pose
// screen reached as a player reaches them, and what they store read back.
#include <memory>
#include <string>
#include <vector>

#include "hub/HubFixture.h"
#include "platform/core/Json.h"
#include "progress/Inventory.h"

namespace torvaline {

class ShopsFixture : public HubFixture {
 protected:
  struct Start {
    int level = 1;
    int money = 250;
    int diamond = 3;
    int energy = 85;
    float fat = 0;
  };
  // A stored record, then the hub entered.
  void Enter(const Start& s) {
    StoreRecord(XpForLevel(s.level), s.money, s.diamond, s.energy);
    SaveData d = Record();
    d.bodyFatPercent = s.fat;
    prefs().SetString("GameData", platform::ToJsonText(d));
    EnterHub();
    ASSERT_EQ(save().characterLevel, s.level);
  }
  // The hub's first run of this installation gives a piece of every supplement; a later one
  // leaves the supplement inventory as it is stored.
  void NotTheFirstRun() { prefs().SetInt("loadedOnce", 1); }

  // The home panel, then its button; the switch fades in 0.3 s.
  void OpenFromHome(const std::string& button) {
    Tap("MENU");
    Tap(button);
  }
  // Taps NEXT until the talk on show has ended.
  int TapThroughTalk() {
    int taps = 0;
    while (CanTap("NEXT") && taps < 20) {
      Tap("NEXT", 0.6);
      ++taps;
    }
    return taps;
  }
  void Confirm(const std::string& control) {
    Tap(control);
    Tap("YES", 1.2);
  }
  void LeaveToMain() {
    Tap("BACK");
    ASSERT_TRUE(MainScreenOpen()) << Screen();
  }

  SaveData Record() {
    SaveData d;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d));
    return d;
  }
  // The stored inventory under its key.
  template <class Inventory>
  Inventory Stored(const std::string& key) {
    Inventory inv;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString(key), inv)) << key << ": " << prefs().GetString(key);
    return inv;
  }
  // A control's texts besides its label (a card's price, its lock).
  std::vector<std::string> Details(const std::string& label) {
    auto model = platform::DescribeScreen(engine());
    const platform::ScreenItem* c = model.FindControl(label);
    return c ? c->details : std::vector<std::string>{"<no such control>"};
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const auto& t : texts)
      if (t == text) return true;
    return false;
  }
  // The hub's catalogue and inventory of a kind replaced for this visit by fresh ones: the
  // catalogue made of `items`, the inventory holding owned slots for `owned` (catalogue IDs). The
  // shared assets stay untouched.
  template <class Database, class Inventory, class Item>
  static void Replace(std::shared_ptr<Database>& database, std::shared_ptr<Inventory>& inventory, const char* key,
                      const std::vector<Item>& items, const std::vector<int>& owned, int number = 0) {
    auto db = std::make_shared<Database>();
    for (const Item& item : items) db->Add(item);
    auto inv = std::make_shared<Inventory>();
    inv->inventoryName = key;
    inv->SetDatabase(db);
    for (int id : owned) inv->AddItem(db->GetItem(id), true, number);
    inv->Save();
    database = db;
    inventory = inv;
  }
};

}  // namespace torvaline
