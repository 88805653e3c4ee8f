#include "progress/Inventory.h"

#include "platform/core/AssetLoad.h"
#include "platform/core/Json.h"

#include "platform/scene/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace torvaline {

namespace inventory_detail {

std::string ReadStored(const std::string& key) {
  auto* engine = platform::Engine::TryGet();
  // The empty result makes Load() return early, so the slots already in memory stay.
  if (!engine || key.empty()) return "";
  return engine->settings().GetString(key);
}

void WriteStored(const std::string& key, const std::string& text, const std::string& what) {
  if (key.empty()) {
    platform::Debug::LogError(what + " without a storage key (inventoryName is empty); nothing stored");
    return;
  }
  auto* engine = platform::Engine::TryGet();
  if (!engine) {
    platform::Debug::LogError(what + " '" + key + "': no engine runs; nothing stored");
    return;
  }
  engine->settings().SetString(key, text);
}

void LogRelink(const std::string& inventoryName, size_t index, int id, bool found) {
  // Logged for every slot, found or not; the error below is added only for an ID without an item.
  platform::Debug::Log(std::to_string(index));
  if (!found)
    platform::Debug::LogError("inventory '" + inventoryName + "': slot " + std::to_string(index) + " has ID " +
                              std::to_string(id) + ", which its catalogue does not hold; the slot is kept without an item");
}

void LogUnreadable(const std::string& inventoryName, const std::string& error) {
  platform::Debug::LogError("inventory '" + inventoryName + "': stored text is unreadable (" + error +
                            "); the slots in memory are kept and the stored text is left as it is");
}

void LogRenamed(const std::string& inventoryName, const std::string& storedName) {
  // KeepCatalogueName passes a name that already contains quotes, X' catalogue 'Y, which the
  // quotes here complete to 'X' catalogue 'Y'.
  platform::Debug::LogWarning("inventory '" + inventoryName + "': its stored text names it " +
                              platform::Format::JsonQuoted(storedName) + "; the stored name is ignored");
}

void LogForeignItem(const std::string& inventoryName) {
  platform::Debug::LogError("inventory '" + inventoryName + "': AddItem with an item its catalogue does not hold; nothing added");
}

}  // namespace inventory_detail

void CompetitionInventoryObject::AddItem(const ItemRef& _item, StarArray _csillagok) {
  if (CompetitionInventorySlot* s = SlotOf(_item)) {
    s->CreateCsillagok(std::move(_csillagok));
    return;
  }
  int id = IdOf(_item);
  // IdOf has already logged the refusal, so a null or foreign item ends here quietly.
  if (id < 0) return;
  // Appending may reallocate Container, which invalidates Slot pointers obtained earlier from
  // SlotOf() or LinkedSlots().
  Container.emplace_back(id, _item, std::move(_csillagok));
}

void CompetitionInventoryObject::SetCsillag(const ItemRef& _item, int _categoryNumber, int _csillag) {
  if (CompetitionInventorySlot* s = SlotOf(_item)) {
    platform::Debug::Log("EGYENLŐ");
    // Replaces the old value without comparing: 3 followed by 1 leaves 1.
    s->SetHelyezes(_categoryNumber, _csillag);
  }
}

StarArray CompetitionInventoryObject::GetCsillagok(const ItemRef& _item) {
  if (CompetitionInventorySlot* s = SlotOf(_item)) return s->csillagok;
  return StarArray();
}

template <class Derived, class Database, class Slot>
const Database& InventoryObject<Derived, Database, Slot>::database() {
  if (!database_) SetDatabase(platform::Assets::Load<Database>(static_cast<Derived&>(*this).DatabasePath()));
  return *database_;
}

template <class Derived, class Database, class Slot>
std::string InventoryObject<Derived, Database, Slot>::ToStoredText() const {
  return platform::ToJsonText(static_cast<const Derived&>(*this), 4);
}

template <class Derived, class Database, class Slot>
void InventoryObject<Derived, Database, Slot>::Load() {
  database();
  std::string text = inventory_detail::ReadStored(inventoryName);
  if (text.empty()) return;
  std::string error;
  // Parsing comes first: a text that is not a JSON object changes nothing.
  const std::string key = inventoryName;
  const std::string catalogue = static_cast<Derived&>(*this).CatalogueName();
  if (!platform::FromJsonText(text, static_cast<Derived&>(*this), &error)) {
    inventory_detail::LogUnreadable(inventoryName, error);
    return;
  }
  // Where the inventory is stored and which catalogue it reads are the content's: a stored text
  // naming others (a corrupt or edited save) would send the next Save over another setting.
  if (inventoryName != key) {
    inventory_detail::LogRenamed(key, inventoryName);
    inventoryName = key;
  }
  static_cast<Derived&>(*this).KeepCatalogueName(catalogue);
  Relink();
}


// Each kind's stored form and catalogue loading, compiled here once.
#define TORVALINE_INVENTORY_KIND(Derived, Database, Slot)                                      \
  template const Database& InventoryObject<Derived, Database, Slot>::database();             \
  template std::string InventoryObject<Derived, Database, Slot>::ToStoredText() const;       \
  template void InventoryObject<Derived, Database, Slot>::Load();
TORVALINE_INVENTORY_KIND(FoodInventoryObject, FoodDatabaseObject, FoodInventorySlot)
TORVALINE_INVENTORY_KIND(NutritionInventoryObject, NutritionDatabaseObject, NutritionInventorySlot)
TORVALINE_INVENTORY_KIND(HairInventoryObject, HairDatabaseObject, HairInventorySlot)
TORVALINE_INVENTORY_KIND(TattooInventoryObject, TattooDatabaseObject, TattooInventorySlot)
TORVALINE_INVENTORY_KIND(ClothInventoryObject, ClothDatabaseObject, ClothInventorySlot)
TORVALINE_INVENTORY_KIND(PoseInventoryObject, PoseDatabaseObject, PoseInventorySlot)
TORVALINE_INVENTORY_KIND(WorkoutInventoryObject, WorkoutDatabaseObject, WorkoutInventorySlot)
TORVALINE_INVENTORY_KIND(CompetitionInventoryObject, CompetitionDatabaseObject, CompetitionInventorySlot)
#undef TORVALINE_INVENTORY_KIND

}  // namespace torvaline
