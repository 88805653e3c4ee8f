#pragma once
// Where the game's content (the `assets/` folder) is, for a binary that may be installed anywhere:
//   1. $TORVALINE_ASSET_DIR when it is set: that folder alone. A folder the player named is used
//      or reported, never silently swapped for another content set.
//   2. beside the binary's install prefix: <prefix>/share/torvaline/assets for <prefix>/bin/torvaline
//      (the relative path comes from the install layout the build was configured with).
//   3. the source tree the binary was built from, while the binary runs from its build folder.
// A folder counts only when it holds a readable content set (see MissingContent). The game refuses
// to start when none does, before it touches the save.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr const char* kAssetDirVariable = "TORVALINE_ASSET_DIR";

struct AssetSearch {
  std::optional<std::filesystem::path> fromEnvironment;  // the variable's value, when set and not empty
  std::filesystem::path executable;                      // the running binary ("" when unknown)
  std::filesystem::path installedRelative;               // from the binary's folder to the installed assets
  std::filesystem::path sourceAssets;                    // the source tree's assets folder
  std::filesystem::path buildFolder;                     // where the build put the binary
};

struct AssetRootResult {
  std::filesystem::path root;  // empty when no folder holds the content
  std::string error;           // why, with every place looked at, ready to print
  bool Found() const { return !root.empty(); }
};

// The search for this binary: the environment, /proc/self/exe and the configured layout.
AssetSearch DefaultAssetSearch();
AssetRootResult FindAssetRoot(const AssetSearch& search);

// What keeps `root` from being a content set ("" when it is one): the folder must exist and hold
// the catalogues, the recipe library and the base race, each a readable JSON object.
std::string MissingContent(const std::filesystem::path& root);

}  // namespace app
