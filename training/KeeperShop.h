#pragma once
// What the food truck and the supplement shop share: a shop with a keeper who introduces each item
// the player's level has newly made available. Opening such a shop first runs the new-item check;
// when it finds an item, the keeper is made from its template and starts the talk of that item
// (one talk per catalogue item, in catalogue order), and the talk's last step opens the shop's
// view through its event. Otherwise the black overlay of the screen switch goes and the view
// opens at once.
//
//   bool MenuFood::CheckForCharacter(db, inv) { return IntroduceNewItem(db, inv); }
//   void MenuFood::CreateCharacter() { foodCharacter = CreateKeeper(FoodCharacterPrefab, gameObject()); }
#include <functional>

#include "hub/HubScreen.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class Character;

class KeeperShop : public HubScreen {
 public:
  int talkingNum = 0;  // catalogue index of the item being introduced

 protected:
  // The new-item check. Walks the catalogue in order, skipping items above the player's level;
  // the first one left that has no owned slot becomes owned with nothing held (an existing slot
  // becomes owned, otherwise one is appended), the inventory is stored, talkingNum := its
  // catalogue index, and the answer is true. False when every item within the level is owned:
  // one visit introduces at most one item.
  template <class Database, class Inventory>
  bool IntroduceNewItem(const Database& database, Inventory& inventory) {
    const int level = PlayerLevel();
    for (int id = 0; id < database.Count(); ++id) {
      auto item = database.GetItem(id);
      if (!item || item->levelToActivate > level) continue;
      if (auto* slot = inventory.SlotOf(item); slot && slot->owned) continue;
      inventory.AddItem(item, true, 0);
      inventory.Save();
      talkingNum = id;
      LogIntroduction(id);
      return true;
    }
    return false;
  }
  // Makes the keeper from `prefab` at `spot`'s world position and rotation, under the hub's
  // characters' transform keeping that pose, sets its TalkingNum to talkingNum and shows it, which
  // starts the talk and removes the black overlay. None (logged) without a template or hub: the
  // caller then opens its view at once.
  Character* CreateKeeper(const platform::TemplateRef& prefab, const platform::GameObject& spot);
  // The opening after the new-item check: with a new item `createKeeper` makes the keeper into
  // `keeper`, whose talk opens the view; otherwise, or when no keeper could be made, the black
  // overlay goes and `view` runs at once.
  void OpenShop(bool newItem, const std::function<void()>& createKeeper, const platform::Handle<Character>& keeper,
                const std::function<void()>& view);
  // The keeper goes with the shop.
  static void DestroyKeeper(platform::Handle<Character>& keeper);
  // The hub's black overlay of the switch that opened this screen goes away, when present.
  static void RemoveOverlay();
  // Switches a scene object (a camera, a view) on or off when it is there.
  static void SetOn(const platform::Handle<platform::GameObject>& object, bool on);
  static int PlayerLevel();

 private:
  void LogIntroduction(int id) const;
};

}  // namespace torvaline
