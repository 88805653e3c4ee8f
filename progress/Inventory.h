#pragma once
// Inventories: the player's holdings of one item kind, a data asset whose slot list is stored as
// indented JSON under its own stored setting, the key `inventoryName`:
//
//   {
//       "inventoryName": "FoodInventory",
//       "Container": [ {"ID": 2, "item": {"ID": 2}, "owned": true, "number": 0}, ... ]
//   }
//
// (workout inventories add "databaseName" after "inventoryName"). Reading re-links every slot to
// its catalogue item by "ID"; a slot whose ID the catalogue lacks is kept without an item and
// logged, and LinkedSlots() / SlotOf() skip it.
//
// Life of an inventory: its asset is loaded (Assets::Load, possibly with initial slots), its
// catalogue is loaded on first use (or given with SetDatabase), the scene object that uses it calls
// Load(), changes go through AddItem or the slot fields, and the caller calls Save() after each.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "progress/Catalogue.h"
#include "progress/InventorySlots.h"

namespace torvaline {

namespace inventory_detail {
// The stored text under `key`, "" when absent (or when no engine runs).
std::string ReadStored(const std::string& key);
// Stores `text` under `key`; an empty key is logged and nothing is stored.
void WriteStored(const std::string& key, const std::string& text, const std::string& what);
void LogRelink(const std::string& inventoryName, size_t index, int id, bool found);
void LogUnreadable(const std::string& inventoryName, const std::string& error);
void LogForeignItem(const std::string& inventoryName);
void LogRenamed(const std::string& inventoryName, const std::string& storedName);
}  // namespace inventory_detail

template <class Derived, class Database, class Slot>
class InventoryObject {
 public:
  using Item = typename Slot::ItemKind;
  using ItemRef = std::shared_ptr<const Item>;
  using DatabaseType = Database;
  using SlotType = Slot;

  std::string inventoryName;
  std::vector<Slot> Container;

  // The catalogue, loaded from its resource path on first use ("enabling" the inventory).
  // Enabling also links the slots that came with the inventory's asset (they hold only IDs).
  const Database& database();
  void SetDatabase(std::shared_ptr<const Database> db) {
    database_ = db ? std::move(db) : std::make_shared<const Database>();
    for (size_t i = 0; i < Container.size(); ++i)
      if (!Container[i].HasItem()) LinkSlot(i);
  }
  void OnEnable() { database(); }

  // The first slot holding this catalogue item, or none.
  Slot* SlotOf(const Item* item) {
    if (!item) return nullptr;
    for (auto& s : Container)
      if (s.item.get() == item) return &s;
    return nullptr;
  }
  Slot* SlotOf(const ItemRef& item) { return SlotOf(item.get()); }
  // The slot at a position of the list when it holds an item, else none (an index from data).
  Slot* LinkedSlotAt(int index) {
    if (index < 0 || index >= static_cast<int>(Container.size())) return nullptr;
    Slot& s = Container[static_cast<size_t>(index)];
    return s.HasItem() ? &s : nullptr;
  }
  // Every slot that holds an item, in list order: the list users iterate.
  std::vector<Slot*> LinkedSlots() {
    std::vector<Slot*> out;
    for (auto& s : Container)
      if (s.HasItem()) out.push_back(&s);
    return out;
  }

  // The stored form: indented JSON, members in declaration order.
  // (These two and database() are defined in progress/Inventory.cpp, for each kind below: the
  // header reads no JSON.)
  std::string ToStoredText() const;
  void Save() const { inventory_detail::WriteStored(inventoryName, ToStoredText(), "inventory"); }
  // Reads the stored setting; nothing stored (or unreadable text, which is logged) keeps the slots
  // in memory. Otherwise the stored members replace these and every slot is re-linked.
  void Load();
  // Kinds whose catalogue is named in the stored text (the workout places) keep the content's.
  std::string CatalogueName() const { return ""; }
  void KeepCatalogueName(const std::string&) {}
  // item := catalogue item of ID, for every slot in order.
  void Relink() {
    database();
    for (size_t i = 0; i < Container.size(); ++i) LinkSlot(i);
  }

  template <class V>
  void Visit(V& v) {
    v("inventoryName", inventoryName);
    v("Container", Container);
  }

  std::string DatabasePath() const { return Database::kResourcePath; }

 protected:
  void LinkSlot(size_t i) {
    Slot& s = Container[i];
    s.item = database_->GetItem(s.ID);
    if constexpr (requires { s.Normalise(); }) s.Normalise();
    inventory_detail::LogRelink(inventoryName, i, s.ID, s.item != nullptr);
  }
  // The catalogue item's ID, or -1 (logged) for an item of another catalogue or none.
  int IdOf(const ItemRef& item) {
    int id = database().GetId(item);
    if (id < 0) inventory_detail::LogForeignItem(inventoryName);
    return id;
  }

 private:
  std::shared_ptr<const Database> database_;
};

// The kinds whose AddItem takes (item, owned, number): the count rule lives in the slot.
template <class Derived, class Database, class Slot>
class CountingInventory : public InventoryObject<Derived, Database, Slot> {
 public:
  using typename InventoryObject<Derived, Database, Slot>::ItemRef;
  // The first slot holding the item gets owned := _owned and its count rule with _number; with
  // none a slot {ID, item, _owned, _number} is appended. Does not store: call Save() after.
  void AddItem(const ItemRef& _item, bool _owned, int _number) {
    if (Slot* s = this->SlotOf(_item)) {
      s->SetOwned(_owned);
      s->AddNumber(_number);
      return;
    }
    int id = this->IdOf(_item);
    if (id < 0) return;
    this->Container.emplace_back(id, _item, _owned, _number);
  }
};

class FoodInventoryObject : public CountingInventory<FoodInventoryObject, FoodDatabaseObject, FoodInventorySlot> {
 public:
  static constexpr const char* kAssetPath = "Menu/Inventory/Items/Food/FoodInventory";
};
class NutritionInventoryObject
    : public CountingInventory<NutritionInventoryObject, NutritionDatabaseObject, NutritionInventorySlot> {
 public:
  static constexpr const char* kAssetPath = "Menu/Inventory/Items/Supplement/NutritionInventory";
};
class HairInventoryObject : public CountingInventory<HairInventoryObject, HairDatabaseObject, HairInventorySlot> {
 public:
  static constexpr const char* kAssetPath = "Menu/Inventory/Items/Barber/HairInventory";
};
class TattooInventoryObject
    : public CountingInventory<TattooInventoryObject, TattooDatabaseObject, TattooInventorySlot> {
 public:
  static constexpr const char* kAssetPath = "Menu/Inventory/Items/Tattoo/TattooInventory";
};
class ClothInventoryObject : public CountingInventory<ClothInventoryObject, ClothDatabaseObject, ClothInventorySlot> {
 public:
  static constexpr const char* kAssetPath = "Menu/Inventory/Items/Cloth/ClothInventory";
};
class PoseInventoryObject : public CountingInventory<PoseInventoryObject, PoseDatabaseObject, PoseInventorySlot> {
 public:
  static constexpr const char* kAssetPath = "Menu/Inventory/Items/Poses/PoseInventory";
};

// One per workout place; its catalogue is "Menu/Inventory/Items/Workout/" + databaseName.
class WorkoutInventoryObject
    : public CountingInventory<WorkoutInventoryObject, WorkoutDatabaseObject, WorkoutInventorySlot> {
 public:
  // The three places' inventory assets, indexed by place (0 beach, 1 outside gym, 2 inside gym).
  static constexpr std::array<const char*, 3> kAssetPaths = {"Menu/Inventory/Items/Workout/StreetWorkoutInventory",
                                                             "Menu/Inventory/Items/Workout/OutsideGymInventory",
                                                             "Menu/Inventory/Items/Workout/InsideGymInventory"};
  std::string databaseName;

  std::string DatabasePath() const { return std::string(WorkoutDatabaseObject::kResourceFolder) + databaseName; }
  std::string CatalogueName() const { return databaseName; }
  void KeepCatalogueName(const std::string& content) {
    if (databaseName == content) return;
    inventory_detail::LogRenamed(inventoryName + "' catalogue '" + content, databaseName);
    databaseName = content;
  }
  template <class V>
  void Visit(V& v) {
    v("inventoryName", inventoryName);
    v("databaseName", databaseName);
    v("Container", Container);
  }
};

// Competitions: one slot per competition holding the best stars per category.
class CompetitionInventoryObject
    : public InventoryObject<CompetitionInventoryObject, CompetitionDatabaseObject, CompetitionInventorySlot> {
 public:
  static constexpr const char* kAssetPath = "Menu/Inventory/Items/Competition/CompetitionInventory";
  // The first slot holding the item takes the array itself (not a copy) as its csillagok; with none
  // a slot {ID, item, the array} is appended.
  void AddItem(const ItemRef& _item, StarArray _csillagok);
  // On the first slot holding the item: csillagok[_categoryNumber] := _csillag. No slot: nothing.
  void SetCsillag(const ItemRef& _item, int _categoryNumber, int _csillag);
  // The first matching slot's own array (changing it changes the slot; it stays the slot's across
  // later appends), or, when no slot holds the item, a new array of three zeros, made at each call,
  // that belongs to no slot.
  StarArray GetCsillagok(const ItemRef& _item);
};

}  // namespace torvaline
