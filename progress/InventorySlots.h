#pragma once
// Inventory slots: one held catalogue item each. A slot's only stored link to its item is "ID";
// "item" is filled from the catalogue after every read and stays none when the ID is not in the
// catalogue (such a slot is kept so its data survives, and every user skips it: HasItem()).
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "progress/ItemObject.h"

namespace torvaline {

// The ID of no catalogue item. A slot starts with it, so a stored slot whose "ID" is missing or
// unreadable (not an int, beyond an int's range) stays without an item instead of reading as
// catalogue item 0.
constexpr int kNoItemId = -1;

// How "item" is written: {"ID": n}, n the linked item's ID or kNoItemId for a slot without an item.
// Reading ignores it; slots are re-linked by their own "ID".
struct ItemLink {
  int ID = kNoItemId;
  template <class V>
  void Visit(V& v) {
    v("ID", ID);
  }
};

// The first two members of every slot: "ID", then "item" as its link.
template <class V>
void VisitIdAndLink(V& v, int& ID, bool linked) {
  v("ID", ID);
  ItemLink link{linked ? ID : kNoItemId};
  v("item", link);
}

// {ID, item, owned, number}: food, hair, tattoo, cloth and pose slots.
template <class Item>
struct NumberSlot {
  using ItemKind = Item;
  int ID = kNoItemId;
  std::shared_ptr<const Item> item;
  bool owned = false;
  int number = 0;  // cloth: times bought; pose: 1 once unlocked; food, hair, tattoo: stays 0

  NumberSlot() = default;
  NumberSlot(int _id, std::shared_ptr<const Item> _item, bool _owned, int _number)
      : ID(_id), item(std::move(_item)), owned(_owned), number(_number) {}

  bool HasItem() const { return item != nullptr; }
  void SetOwned(bool _value) { owned = _value; }
  void AddNumber(int _value) { number += _value; }

  template <class V>
  void Visit(V& v) {
    VisitIdAndLink(v, ID, item != nullptr);
    v("owned", owned);
    v("number", number);
  }
};

// {ID, item, owned, activeLevel}: supplement slots (activeLevel = pieces held, AddNumber adds) and
// workout slots (activeLevel = highest unlocked difficulty, -1 for none; AddNumber sets).
enum class LevelRule { Add, Set };

template <class Item, LevelRule rule>
struct LevelSlot {
  using ItemKind = Item;
  int ID = kNoItemId;
  std::shared_ptr<const Item> item;
  bool owned = false;
  int activeLevel = 0;

  LevelSlot() = default;
  LevelSlot(int _id, std::shared_ptr<const Item> _item, bool _owned, int _activeLevel)
      : ID(_id), item(std::move(_item)), owned(_owned), activeLevel(_activeLevel) {}

  bool HasItem() const { return item != nullptr; }
  void SetOwned(bool _value) { owned = _value; }
  void AddNumber(int _value) {
    if constexpr (rule == LevelRule::Add)
      activeLevel += _value;
    else
      activeLevel = _value;
  }

  template <class V>
  void Visit(V& v) {
    VisitIdAndLink(v, ID, item != nullptr);
    v("owned", owned);
    v("activeLevel", activeLevel);
  }
};

// A competition's best stars per category (index = category number). Copies share one array: the
// array a caller holds is the slot's own, so changing it changes the slot, and it stays valid
// whatever happens to the slot list (appending moves slots, never their arrays). A new array is
// made only by the constructors.
class StarArray {
 public:
  static constexpr int kCategories = 3;
  // Three zeros.
  StarArray() : stars_(std::make_shared<std::vector<int>>(kCategories, 0)) {}
  StarArray(std::vector<int> stars) : stars_(std::make_shared<std::vector<int>>(std::move(stars))) {}
  StarArray(std::initializer_list<int> stars) : stars_(std::make_shared<std::vector<int>>(stars)) {}

  // Stars of one category; 0 for a category outside the array.
  int Get(int category) const;
  // stars[category] := value; false (changing nothing) for a category outside the array.
  bool Set(int category, int value);
  int size() const { return static_cast<int>(stars_->size()); }
  std::vector<int>& values() { return *stars_; }
  const std::vector<int>& values() const { return *stars_; }
  // The same array (not merely equal values).
  bool Shares(const StarArray& other) const { return stars_ == other.stars_; }

 private:
  std::shared_ptr<std::vector<int>> stars_;
};

// {ID, item, csillagok}: a competition slot; csillagok holds the best stars (0 to 3) won in each
// category, index = category number. There is no owned.
struct CompetitionInventorySlot {
  using ItemKind = CompetitionObject;
  static constexpr int kCategories = StarArray::kCategories;
  int ID = kNoItemId;
  std::shared_ptr<const CompetitionObject> item;
  StarArray csillagok;

  CompetitionInventorySlot() = default;
  // The slot takes the array itself, not a copy.
  CompetitionInventorySlot(int _id, std::shared_ptr<const CompetitionObject> _item, StarArray _csillagok);

  bool HasItem() const { return item != nullptr; }
  // The slot takes the array itself, not a copy.
  void CreateCsillagok(StarArray _csillagok);
  // csillagok[_categoryNumber] := _csillag; a category outside the array is logged and ignored.
  void SetHelyezes(int _categoryNumber, int _csillag);
  // Stars of one category; 0 for a category outside the array.
  int Stars(int categoryNumber) const { return csillagok.Get(categoryNumber); }
  // A stored array shorter than three entries is padded with zeros (longer ones are kept).
  void Normalise();

  template <class V>
  void Visit(V& v) {
    VisitIdAndLink(v, ID, item != nullptr);
    v("csillagok", csillagok.values());
  }
};

using FoodInventorySlot = NumberSlot<FoodObject>;
using HairInventorySlot = NumberSlot<HairObject>;
using TattooInventorySlot = NumberSlot<TattooObject>;
using ClothInventorySlot = NumberSlot<ClothObject>;
using PoseInventorySlot = NumberSlot<PoseObject>;
using NutritionInventorySlot = LevelSlot<SupplementObject, LevelRule::Add>;
using WorkoutInventorySlot = LevelSlot<WorkoutObject, LevelRule::Set>;

}  // namespace torvaline
