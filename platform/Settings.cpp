// Placeholder in-memory store; replaced by the SQLite store.
#include "platform/Settings.h"

#include <map>
#include <variant>

namespace platform {

// The order of the variant's types matters: KindOf reads index 0 as string, 1 as int and the rest
// as float. The transparent std::less<> lets a string_view be looked up without building a string.
struct Settings::Impl {
  std::map<std::string, std::variant<std::string, int, float>, std::less<>> values;
};

Settings::Settings(const std::filesystem::path& databaseFile) : file_(databaseFile), impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs that to destroy it.
Settings::~Settings() = default;

std::string Settings::GetString(std::string_view key, std::string_view d) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end() || !std::holds_alternative<std::string>(it->second)) return std::string(d);
  return std::get<std::string>(it->second);
}
// Kinds are not converted: a key set with SetFloat to 2 gives d here, not 2.
int Settings::GetInt(std::string_view key, int d) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end() || !std::holds_alternative<int>(it->second)) return d;
  return std::get<int>(it->second);
}
float Settings::GetFloat(std::string_view key, float d) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end() || !std::holds_alternative<float>(it->second)) return d;
  return std::get<float>(it->second);
}
// Replaces the value and its kind, so a key that held an int reads as text afterwards.
void Settings::SetString(std::string_view key, std::string_view v) { impl_->values[std::string(key)] = std::string(v); }
void Settings::SetInt(std::string_view key, int v) { impl_->values[std::string(key)] = v; }
void Settings::SetFloat(std::string_view key, float v) { impl_->values[std::string(key)] = v; }
bool Settings::HasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }
// Erased through the iterator found with the string_view; an absent key is ignored.
void Settings::DeleteKey(std::string_view key) {
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) impl_->values.erase(it);
}
void Settings::DeleteAll() { impl_->values.clear(); }
// Copies the names in the map's sorted order, not in the order they were set.
std::vector<std::string> Settings::Keys() const {
  std::vector<std::string> k;
  for (auto& [name, v] : impl_->values) k.push_back(name);
  return k;
}
std::string Settings::KindOf(std::string_view key) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return "";
  return it->second.index() == 0 ? "string" : it->second.index() == 1 ? "int" : "float";
}

}  // namespace platform
