#include "platform/core/Assets.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
std::filesystem::path& RootPath() {
  static std::filesystem::path root = TORVALINE_ASSET_DIR;
  return root;
}
std::unordered_map<const void*, std::string>& Paths() {
  static std::unordered_map<const void*, std::string> m;
  return m;
}
std::filesystem::path FileOf(std::string_view path) { return RootPath() / (std::string(path) + ".json"); }
Assets::ReadCheck& TheReadCheck() {
  static Assets::ReadCheck check = nullptr;
  return check;
}
}  // namespace

void Assets::SetRoot(const std::filesystem::path& root) {
  RootPath() = root;
  // Cache keys hold path and type but not the root, so without this "Avatar/Recipes" would still
  // yield the old root's instance.
  Clear();
}

const std::filesystem::path& Assets::Root() { return RootPath(); }

namespace {
struct PathHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
// What Exists found, per path: content does not come and go while a game runs, and a scene
// build asks again and again for the same pictures.
std::unordered_map<std::string, bool, PathHash, std::equal_to<>>& Found() {
  static std::unordered_map<std::string, bool, PathHash, std::equal_to<>> found;
  return found;
}
}  // namespace

bool Assets::Exists(std::string_view path) {
  auto& found = Found();
  if (auto it = found.find(path); it != found.end()) return it->second;
  std::error_code ec;
  const bool exists = std::filesystem::is_regular_file(FileOf(path), ec);
  found.emplace(std::string(path), exists);
  return exists;
}

namespace {
// The whole file in one buffer (a scene build reads many small ones), or nullopt when it cannot
// be opened.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  struct stat st {};
  if (::fstat(::fileno(f), &st) == 0 && st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
  char chunk[1 << 14];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
  std::fclose(f);
  return text;
}
}  // namespace

std::optional<Json> Assets::ReadJson(std::string_view path) {
  auto file = FileOf(path);
  const std::optional<std::string> text = ReadWhole(file);
  if (!text) {
    Debug::LogError("asset '" + std::string(path) + "': file " + file.string() + " not found");
    return std::nullopt;
  }
  std::string err;
  auto j = ParseJson(*text, &err);
  if (!j) Debug::LogError("asset '" + std::string(path) + "': " + err + " in " + file.string());
  else if (TheReadCheck())
    for (const std::string& problem : TheReadCheck()(path, *j)) Debug::LogError("asset '" + std::string(path) + "': " + problem);
  return j;
}

void Assets::SetReadCheck(ReadCheck check) { TheReadCheck() = check; }

std::vector<std::string> Assets::List(std::string_view folder) {
  std::vector<std::string> out;
  std::error_code ec;
  auto dir = RootPath() / std::string(folder);
  // A missing folder sets ec, which ends the loop at once and yields an empty list.
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::string stem = it->path().stem().string();
    // Dropping trailing slashes makes "Menu/" and "Menu" list the same paths, and so the same
    // cache keys in Load.
    std::string f(folder);
    while (!f.empty() && f.back() == '/') f.pop_back();
    out.push_back(f.empty() ? stem : f + "/" + stem);
  }
  // Directory iteration has no promised order.
  std::sort(out.begin(), out.end());
  return out;
}

std::string Assets::PathOf(const void* asset) {
  auto it = Paths().find(asset);
  return it == Paths().end() ? std::string() : it->second;
}

// The values are untyped, so the type in the key is what makes the cast in Load right: one path
// loaded as two types gets two entries.
std::unordered_map<Assets::Key, std::shared_ptr<void>, Assets::KeyHash>& Assets::Cache() {
  static std::unordered_map<Key, std::shared_ptr<void>, KeyHash> cache;
  return cache;
}

void Assets::Remember(const void* asset, const std::string& path) { Paths()[asset] = path; }

void Assets::Clear() {
  Cache().clear();
  Paths().clear();
  Found().clear();
}

}  // namespace platform
