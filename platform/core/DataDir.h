#pragma once
// Where the player's data (settings database, log) lives.
#include <filesystem>
#include <optional>

namespace platform {

// The first that is given: the --data-dir flag, $TORVALINE_DATA_DIR, $XDG_DATA_HOME/torvaline
// (only when absolute, as XDG asks), $HOME/.local/share/torvaline (HOME from the user database
// when unset). Empty values count as not given. The folder is created; a failure is logged and
// the path still returned (the settings then live in memory). The result is absolute.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& flag);
// The same folder without creating it (what only looks at a save must create nothing).
std::filesystem::path FindDataDir(const std::optional<std::filesystem::path>& flag);

// $HOME, else the user database's home folder, else the current folder (logged).
std::filesystem::path HomeFolder();

}  // namespace platform
