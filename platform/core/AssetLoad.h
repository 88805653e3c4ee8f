#pragma once
// Assets::Load and Assets::LoadAll: reading a data asset into its record. Only the sources that
// load records include this (and with it the JSON reader).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {

template <class T>
std::shared_ptr<T> Assets::Load(std::string_view path) {
  Key key{std::string(path), std::type_index(typeid(T))};
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
  auto asset = std::make_shared<T>();
  if (auto j = ReadJson(path)) {
    std::vector<std::string> mismatches;
    detail::jsonMismatches = &mismatches;
    T loaded{};
    bool ok = FromJson(*j, loaded);
    detail::jsonMismatches = nullptr;
    if (!ok) {
      Debug::LogError("asset '" + key.path + "': not a JSON object; using an empty asset");
    } else if (!mismatches.empty()) {
      std::string names;
      for (auto& m : mismatches) names += (names.empty() ? "" : ", ") + m;
      Debug::LogError("asset '" + key.path + "': member(s) of the wrong type: " + names + "; using an empty asset");
    } else {
      *asset = std::move(loaded);
    }
  }
  cache.emplace(key, asset);
  Remember(asset.get(), key.path);
  return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> Assets::LoadAll(std::string_view folder) {
  std::vector<std::shared_ptr<T>> out;
  for (auto& p : List(folder)) out.push_back(Load<T>(p));
  return out;
}

}  // namespace platform
