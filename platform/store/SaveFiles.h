#pragma once
// The save on disk: the store's file and the files SQLite keeps beside it (the write-ahead log
// "-wal", its shared-memory index "-shm", a rollback "-journal"). What the store does with them
// while it opens: note what lay beside the file before an open that may fail and remove what that
// open made, read a file without writing beside it, and move a damaged file aside whole.
// Nothing here opens a database.
#include <array>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

namespace platform::SaveFiles {

// True when anything is at `path`, a dangling link or a folder included (false when it cannot
// be looked at).
bool Exists(const std::filesystem::path& path);

// The files an open of the store makes beside it: the write-ahead log and its index.
inline constexpr const char* kMadeBeside[] = {"-wal", "-shm"};
// Which of them lay beside a store file.
using Beside = std::array<bool, std::size(kMadeBeside)>;
Beside BesideOf(const std::filesystem::path& file);
// An open that failed may have left an empty log and its index, which the next run or a `prefs
// get` would trip on (they would need to write beside the file); what it made is removed again.
// A log that holds something, and whatever lay there `before`, stay.
void RemoveMade(const std::filesystem::path& file, const Beside& before);

// A read-only SQLite URI for `file`, its path percent-encoded. With no log or journal holding
// anything beside it and no index, no writer is connected and none is halfway through a commit,
// so it is read as immutable: no lock and no shared-memory file, which a read-only folder could
// not hold and a plain read-only connection would leave behind.
std::string ReadOnlyUri(const std::filesystem::path& file);

// Renames the file and its logs to <file>.corrupt-<UTC yyyymmddThhmmssZ>[-n] and returns the new
// name, or nothing (with `why`) when the file cannot be renamed. The index and empty logs hold
// nothing and are removed, as is a log that cannot be moved: left beside the fresh file, it
// would be replayed into it.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& why);

}  // namespace platform::SaveFiles
