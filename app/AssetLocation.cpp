/*
 * Finds the folder that holds the game's content by trying candidates in a fixed order and keeping
 * the first that passes MissingContent. DefaultAssetSearch collects the inputs from the process
 * and the build settings, and FindAssetRoot takes them as an argument, so a search can also be set
 * up by hand. Each rejected folder adds its reason to one text, which becomes the error when
 * nothing fits.
 */
#include "app/AssetLocation.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/avatar/AvatarRace.h"
#include "platform/avatar/RecipeLibrary.h"
#include "platform/core/Json.h"
#include "progress/Catalogue.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The male base every athlete, trainer and opponent is built on.
constexpr const char* kBaseRace = "G8M";

std::vector<std::string> EssentialAssets() {
  return {torvaline::FoodDatabaseObject::kResourcePath,
          torvaline::NutritionDatabaseObject::kResourcePath,
          torvaline::HairDatabaseObject::kResourcePath,
          torvaline::TattooDatabaseObject::kResourcePath,
          torvaline::ClothDatabaseObject::kResourcePath,
          torvaline::PoseDatabaseObject::kResourcePath,
          torvaline::CompetitionDatabaseObject::kResourcePath,
          platform::RecipeLibrary::kPath,
          platform::AvatarRace::PathFor(kBaseRace)};
}

std::string ReadableJsonObject(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return "missing";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // Streaming an empty buffer puts `text` in the fail state, so a file of zero bytes ends here and
  // never reaches the JSON parser.
  if (!(in && text << in.rdbuf())) return "cannot be read";
  std::string error;
  std::optional<platform::Json> j = platform::ParseJson(text.str(), &error);
  if (!j) return "is not JSON (" + error + ")";
  return j->is_object() ? "" : "is not a JSON object";
}

// Compares whole path components, not characters: with the folder /src/build, the path
// /src/build/bin/game is inside because every part of the folder matches, while /src/build2/game
// differs at the third part.
bool Inside(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(path, ec);
  const fs::path f = fs::weakly_canonical(folder, ec);
  if (ec || f.empty()) return false;
  auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
  return fi == f.end();
}

}  // namespace

std::string MissingContent(const fs::path& root) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return fs::exists(root, ec) ? "not a folder" : "no such folder";
  // Stops at the first asset that fails, so the answer names one file even when several are bad.
  for (const std::string& asset : EssentialAssets())
    if (std::string why = ReadableJsonObject(root / (asset + ".json")); !why.empty())
      return asset + ".json " + why;
  return "";
}

AssetSearch DefaultAssetSearch() {
  AssetSearch s;
  if (const char* v = std::getenv(kAssetDirVariable); v && *v) s.fromEnvironment = fs::path(v);
  std::error_code ec;
  // An unknown path stays empty, which makes FindAssetRoot skip both the installed and the source
  // folder.
  s.executable = fs::read_symlink("/proc/self/exe", ec);
  if (ec) s.executable.clear();
  s.installedRelative = TORVALINE_INSTALLED_ASSETS;
  s.sourceAssets = TORVALINE_ASSET_DIR;
  s.buildFolder = TORVALINE_BUILD_DIR;
  return s;
}

AssetRootResult FindAssetRoot(const AssetSearch& s) {
  AssetRootResult r;
  std::string tried;
  auto consider = [&](const fs::path& given, const std::string& what) {
    // Folds `..` steps away so the root and the error show plain paths: /opt/bin/../share becomes
    // /opt/share.
    const fs::path folder = given.lexically_normal();
    std::string why = MissingContent(folder);
    if (why.empty()) {
      r.root = folder;
      return true;
    }
    tried += "\n  " + what + folder.string() + ": " + why;
    return false;
  };
  if (s.fromEnvironment) {
    if (consider(*s.fromEnvironment, std::string(kAssetDirVariable) + "=")) return r;
    r.error = "the game's content is not where " + std::string(kAssetDirVariable) + " says:" + tried +
              "\nPoint it at the game's assets folder, or unset it to use the installed one.";
    return r;
  }
  if (!s.executable.empty()) {
    if (consider(s.executable.parent_path() / s.installedRelative, "")) return r;
    // A binary outside the build folder does not fall back to the source tree, even on the machine
    // that built it.
    if (Inside(s.executable, s.buildFolder) && consider(s.sourceAssets, "")) return r;
  }
  r.error = "the game's content (its assets folder) was not found; looked in:" + tried +
            (tried.empty() ? std::string("\n  nowhere: the binary's own path is unknown") : std::string()) +
            "\nInstall the game with `cmake --install`, or set " + kAssetDirVariable + " to its assets folder.";
  return r;
}

}  // namespace app
