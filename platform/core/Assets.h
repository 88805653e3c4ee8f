#pragma once
// Data assets by resource path: "Menu/Inventory/Items/Food/FoodDatabase" is the file
// "<asset root>/Menu/Inventory/Items/Food/FoodDatabase.json". Each path loads once per engine and
// every caller shares that one instance, so identity comparisons between assets hold; an engine's
// end forgets them all (they carry a game's state), and the next engine loads its own.
// This header reads no JSON: loading a record needs platform/core/AssetLoad.h.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/JsonFwd.h"

namespace platform {

class Assets {
 public:
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  // Whether the asset's file is there, as first found while this engine lives (Clear forgets).
  static bool Exists(std::string_view path);
  // The raw JSON of an asset, or nullopt with a log line.
  static std::optional<Json> ReadJson(std::string_view path);
  // A check every asset read passes through (the game's table of the members each kind needs);
  // each problem it names is logged with the asset's path. None until one is set.
  using ReadCheck = std::vector<std::string> (*)(std::string_view path, const Json& asset);
  static void SetReadCheck(ReadCheck check);
  // Resource paths of the assets directly in `folder`, in name order.
  static std::vector<std::string> List(std::string_view folder);

  // The shared instance of the asset at `path`. A missing or malformed asset logs a line naming
  // the file (and the member) and yields an empty asset, never none. Defined in
  // platform/core/AssetLoad.h, which the sources that load records include.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);
  // The path an instance was loaded from ("" for one that was not).
  static std::string PathOf(const void* asset);

  // Forgets every shared instance and what Exists found (tests switch asset roots).
  static void Clear();

 private:
  struct Key {
    std::string path;
    std::type_index type;
    bool operator==(const Key& o) const { return path == o.path && type == o.type; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<std::string>()(k.path) ^ k.type.hash_code(); }
  };
  static std::unordered_map<Key, std::shared_ptr<void>, KeyHash>& Cache();
  static void Remember(const void* asset, const std::string& path);
};

}  // namespace platform
