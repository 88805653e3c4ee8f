#pragma once
// The hub entered from a stored record dressed in a new athlete's look, with the appearance shops
// reached from the home panel as a player reaches them.
#include <fstream>
#include <sstream>
#include <string>

#include "hub/HubFixture.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Json.h"
#include "platform/ui/Text.h"

namespace torvaline {

class ShopFixture : public HubFixture {
 protected:
  // A new athlete's look: short hair, swim shorts, flip-flops, tank top.
  static std::string DefaultLook() {
    std::ifstream in(std::string(TORVALINE_ASSET_DIR) + "/Avatar/G8M/DefaultLook.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A stored record at `level` with the default look, then the hub entered.
  void EnterAt(int level, int money, int diamond) {
    StoreRecord(XpForLevel(level), money, diamond);
    SaveData d = StoredRecord();
    d.recipe = CompactLook();
    prefs().SetString("GameData", platform::ToJsonText(d));
    EnterHub();
    ASSERT_EQ(save().characterLevel, level);
  }
  // Home panel, then the shop's button; the switch fades in 0.3 s.
  void OpenShop(const std::string& homeButton) {
    Tap("MENU");
    Tap(homeButton);
    ASSERT_FALSE(hub().IsSwitching()) << Screen();
  }
  void LeaveShop() {
    Tap("BACK");
    ASSERT_TRUE(hub().menuMain) << Screen();
  }
  // Taps an offer's action and answers its dialog with YES.
  void Confirm(const std::string& action) {
    Tap(action);
    Tap("YES");
  }

  SaveData StoredRecord() {
    SaveData d;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d));
    return d;
  }
  // The wardrobe item in a slot of the stored look ("" when empty).
  std::string StoredSlot(const std::string& slot) {
    platform::AvatarRecipe look;
    if (!platform::FromJsonText(StoredRecord().recipe, look)) return "";
    for (const auto& s : look.slots)
      if (s.slot == slot) return s.recipe;
    return "";
  }
  platform::Avatar& player() { return *save().avatar; }
  std::string Worn(const std::string& slot) { return player().GetWardrobeItemName(slot); }
  // A control's texts besides its label ("LEVEL 3" under a locked item).
  std::vector<std::string> Details(const std::string& label) {
    auto model = platform::DescribeScreen(engine());
    const platform::ScreenItem* c = model.FindControl(label);
    return c ? c->details : std::vector<std::string>{"<no such control>"};
  }
  // The offer panel's price as shown; "" while it is hidden.
  std::string OfferPrice() {
    auto model = platform::DescribeScreen(engine());
    for (const platform::ScreenItem* i : model.Items())
      if (i->kind == platform::ScreenItemKind::Text && i->name == "TextPrice" && i->visible) return i->text;
    return "";
  }
  // Whether the control is there, but refuses a press because it is not interactable.
  bool ShownLocked(const std::string& label) {
    auto model = platform::DescribeScreen(engine());
    const platform::ScreenItem* c = model.FindControl(label);
    return c && !c->interactable;
  }

 private:
  static std::string CompactLook() {
    platform::AvatarRecipe look;
    EXPECT_TRUE(platform::FromJsonText(DefaultLook(), look));
    return platform::ToJsonText(look);
  }
};

}  // namespace torvaline
