#pragma once
// What the barber, the clothes store and the tattoo saloon share. The player's avatar is placed in
// the shop and filmed by its cameras; an item from a list is tried on at once; a purchase makes the
// look on show the look to return to and saves it; whatever was only tried on is taken off again.
//
// A shop's screen derives from this: its Show opens with BeginOpening, PlacePlayer and the camera
// and overlay helpers, it restores (ShowOrig) at its own moments, and its purchases (Offer) call
// KeepLook and charge and save in the shop's own order. When the screen is destroyed the look is restored, the player's blendshapes are
// unbaked (while the hub lives) and CloseShop switches off the shop's cameras and scenery.
#include <string>

#include "appearance/ShopLayout.h"
#include "hub/HubScreen.h"
#include "hub/Purchase.h"
#include "platform/scene/Engine.h"

namespace platform {
class Avatar;
}

namespace torvaline {

class Hub;
struct HubStage;

class AppearanceShop : public HubScreen {
 public:
  std::string OriginalRecipe;  // the look (the avatar's recipe text) the shop returns to
  bool fromUnlock = true;      // while true the next list opening plays no Select sound

  // The restore: when the player's look differs from OriginalRecipe, every wardrobe slot is
  // emptied and the look is loaded from OriginalRecipe. Nothing when they are equal.
  virtual void ShowOrig();

  void OnDestroy() override;

 protected:
  // The opening's first steps: the shop's scenery on, the HUD title with the back button, the
  // opening's look (KeepOriginalOrRestore) and the screen on. None when there is no hub.
  using SceneryField = platform::Handle<platform::GameObject> HubStage::*;
  Hub* BeginOpening(SceneryField scenery, const char* title);
  // The opening's look: on the first opening OriginalRecipe := the player's look and the
  // player's blendshapes are baked; on a later opening of the same screen, the restore.
  void KeepOriginalOrRestore();
  // Buy or unlock through the game's one purchase dialog; yes runs `step` on this shop.
  template <class Shop>
  void Offer(Purchase::Currency currency, int price, const char* header, const char* question,
             void (Shop::*step)(Purchase::Payment&)) {
    Shop* shop = static_cast<Shop*>(this);
    Purchase::Offer(this, {currency, price}, header, question,
                    [shop, step](Purchase::Payment& payment) { (shop->*step)(payment); });
  }
  // Lists a catalogue. For each item `owned` is what its slots held before this listing; from
  // the item's level on, its first slot becomes owned when `marks(slot)` agrees for a slot that
  // holds it. The inventory is saved once when that changed anything. Then show(item, owned).
  template <class Database, class Inventory, class Marks, class Show>
  static void ListCatalogue(const Database& database, Inventory& inventory, Marks marks, Show show) {
    const int level = PlayerLevel();
    bool changed = false;
    const auto slots = inventory.LinkedSlots();  // marking changes slots, never the list
    for (const auto& item : database.Items) {
      if (!item) continue;
      bool owned = false;
      for (auto* slot : slots) {
        if (slot->item.get() != item.get()) continue;
        owned = owned || slot->owned;
        if (level >= item->levelToActivate && marks(*slot)) {
          changed = changed || !inventory.SlotOf(item.get())->owned;
          inventory.AddItem(item, true, 0);
          break;
        }
      }
      show(item, owned);
    }
    if (changed) inventory.Save();
  }
  // A list button from `prefab` at the next place of `content`'s grid; none without either.
  template <class Button>
  Button* PlaceButton(const platform::TemplateRef& prefab, platform::GameObject* content) {
    if (!prefab || !content) return nullptr;
    platform::GameObject* g = engine().Instantiate(*prefab, content);
    ShopLayout::PlaceInGrid(*g);
    return g->GetComponent<Button>();
  }
  // A purchase recorded in the inventory: the item's slot owned, `number` added, and stored.
  template <class Inventory, class Item>
  static void Record(Inventory* inventory, const Item& item, int number) {
    if (!inventory || !item) return;
    inventory->AddItem(item, true, number);
    inventory->Save();
  }
  // The tried-on look becomes the look to return to (a purchase, a wear).
  void KeepLook();
  // Select, except on the list opening that follows the screen's creation or an unlock, which
  // only clears fromUnlock.
  void PlayListSound();
  // The shop's own cameras and scenery off; runs last when the screen is destroyed.
  virtual void CloseShop() {}

  static Hub* LiveHub();
  static platform::Avatar* PlayerAvatar();
  static std::string PlayerLook();
  // Every slot emptied, then the look loaded from `recipe` (a build follows on its own).
  static void LoadLook(const std::string& recipe);
  // Saves the record with the player's present look.
  static void SaveGame();
  // Rebuilds the player's avatar keeping its shape values (after a try-on).
  static void BuildPlayer();
  static int PlayerLevel();
  // The player's avatar object takes the anchor's position and rotation.
  static void PlacePlayer(platform::GameObject* anchor);
  // Switches a scene object (camera, scenery, page) on or off when it is there.
  static void SetOn(const platform::Handle<platform::GameObject>& object, bool on);
  // The hub's black overlay of the switch that opened this screen goes away.
  static void RemoveOverlay();
};

}  // namespace torvaline
